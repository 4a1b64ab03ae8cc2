#pragma once

#include "app/modules/administrativo/operadores/dtos/operador_dto.h"
#include "app/shared/components/busca/entidade_busca/entidade_busca_controller.h"

// The operator chosen in an operator search box. While `operadorAdmin` is false the box only
// shows the operator already chosen: a listing sets it, with the logged-in operator, for an
// operator who is not an administrator, so he sees his own records only.
class OperadorBuscaWidgetController : public EntidadeBusca<OperadorDto> {
    Q_OBJECT
public:
    inline static const QString kRotaBusca = QStringLiteral("/operador/buscar");

    explicit OperadorBuscaWidgetController(AbrirRota abrirRota = {}, QObject* parent = nullptr)
        : EntidadeBusca(kRotaBusca, [](const OperadorDto& o) { return o.nome; }, std::move(abrirRota), parent) {}

    const std::optional<OperadorDto>& operador() const { return escolha(); }
    void setOperador(std::optional<OperadorDto> operador) { escolher(std::move(operador)); }
    QCoro::Task<> selecionarOperador() { return selecionar(); }
    std::optional<QString> idOperador() const { return idEscolha(); }

    bool operadorAdmin() const { return operadorAdmin_; }
    void setOperadorAdmin(bool operadorAdmin) {
        operadorAdmin_ = operadorAdmin;
        emit changed();
    }
    bool editavel() const override { return operadorAdmin_; }

private:
    bool operadorAdmin_ = true;
};
