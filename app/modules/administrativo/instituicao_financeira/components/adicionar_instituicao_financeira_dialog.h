#pragma once

#include <QCoroTask>

#include <memory>

#include "app/modules/administrativo/instituicao_financeira/stores/instituicao_financeira_store.h"

class QWidget;

// "Instituição financeira": edits one institution's name, CNPJ and default flag. Confirming
// validates the fields and refuses a name (trimmed, in lower case) or a CNPJ that another
// listed, live institution already has; a refusal keeps the dialog open with what was typed.
class AdicionarInstituicaoFinanceiraDialog {
public:
    using Stores = QList<std::shared_ptr<InstituicaoFinanceiraStore>>;

    // `store` is edited (a new one when null); `listadas` are the institutions on the list.
    // Gives the confirmed store, or null when the dialog was closed without confirming.
    static QCoro::Task<std::shared_ptr<InstituicaoFinanceiraStore>> show(
        QWidget* context, std::shared_ptr<InstituicaoFinanceiraStore> store, Stores listadas);
    static void verificarDuplicada(const InstituicaoFinanceiraStore& store, const Stores& listadas);
};
