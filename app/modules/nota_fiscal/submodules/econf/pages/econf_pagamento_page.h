#pragma once

#include <QWidget>
#include <memory>

#include "app/modules/nota_fiscal/submodules/econf/stores/econf_pagamento_store.h"

class FormWidget;

// "Pagamento": one payment line of an event (the indicator, the method, the date, the amount,
// and under "Informações adicionais" the acquirer's CNPJ, the brand and the authorisation
// code). It edits a copy of the given line (a new one when none) and answers it on "Salvar";
// leaving any other way answers nothing.
class EconfPagamentoPage : public QWidget {
    Q_OBJECT
public:
    EconfPagamentoPage(std::shared_ptr<EconfPagamentoStore> pagamento, bool editavel, QWidget* parent = nullptr);

    const EconfPagamentoStore& pagamento() const { return *pagamento_; }
    void salvar();

private:
    std::shared_ptr<EconfPagamentoStore> pagamento_;
    FormWidget* form_;
};
