#pragma once

#include <QList>

#include "app/modules/administrativo/catalogo_online/dtos/catalogo_cupom_dto.h"
#include "pkg_utils/exceptions/app_exception.h"

// Customer login cannot be switched off while these coupons limit their uses per customer; the
// message lists their codes, one a line.
class LoginObrigatorioPorCupomException : public AppException {
public:
    explicit LoginObrigatorioPorCupomException(QList<CatalogoCupomDto> cupons)
        : AppException(mensagem(cupons)), cupons_(std::move(cupons)) {}

    const QList<CatalogoCupomDto>& cupons() const { return cupons_; }

    static QString mensagem(const QList<CatalogoCupomDto>& cupons) {
        QStringList linhas;
        for (const CatalogoCupomDto& cupom : cupons) linhas << QStringLiteral("• ") + cupom.codigoCupom;
        return QStringLiteral("O login do usuário é obrigatório enquanto houver cupons com a opção \"Limitar uso por "
                              "cliente\" ativada.\nPara desativar o login, desabilite essa opção nos seguintes cupons:\n") +
               linhas.join(QLatin1Char('\n'));
    }

private:
    QList<CatalogoCupomDto> cupons_;
};
