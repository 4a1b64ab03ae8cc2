#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

#include "app/modules/nota_fiscal/submodules/econf/enums/enum_indicador_pagamento.h"
#include "app/modules/pdv/submodules/venda/enums/enum_forma_pagamento.h"
#include "app/shared/dtos/i_base_dto.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/pag/enum_bandeira_cartao.h"

// One payment line of an ECONF event.
class EconfPagamentoDto : public IChildBaseDto {
public:
    QString idEconf;
    EnumIndicadorPagamento indicadorPagamento = EnumIndicadorPagamento::aVista;
    EnumFormaPagamento formaPagamento = EnumFormaPagamento::dinheiro;
    double valor = 0;
    QDateTime dataPagamento;
    std::optional<QString> cnpjPagador;
    std::optional<QString> ufPagador;
    // The acquirer's CNPJ without its mask.
    std::optional<QString> cnpjInstituicaoFinanceira;
    std::optional<EnumBandeiraCartao> bandeira;
    std::optional<QString> codigoAutorizacao;

    // A null id leaves the line's event as it was.
    void setParentId(const QString& id) override {
        if (!id.isNull()) idEconf = id;
    }
};
