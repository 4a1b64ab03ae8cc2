#pragma once

#include <QCoroTask>

#include <QString>
#include <memory>
#include <optional>

#include "app/modules/produto/submodules/prod_complemento/enums/enum_tipo_complemento.h"

class ProdComplementoStore;
class QWidget;

// "Complemento": the name of an add-on group ("Descrição", required) and its kind, one
// option per kind. "CONFIRMAR" or Enter in the name closes it with the name trimmed and the
// chosen kind; a blank name stays with "Campo obrigatório". None after "CANCELAR".
class AdicionarComplementoDialog {
public:
    struct Resultado {
        QString nome;
        EnumTipoComplemento tipo = EnumTipoComplemento::outro;
    };

    // Opens on `grupo`'s name and kind, or empty and "Outro" for a new group.
    static QCoro::Task<std::optional<Resultado>> show(QWidget* context, std::shared_ptr<ProdComplementoStore> grupo);
};
