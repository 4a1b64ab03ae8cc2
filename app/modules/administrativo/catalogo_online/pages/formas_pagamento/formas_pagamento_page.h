#pragma once

#include <QList>
#include <QWidget>
#include <memory>
#include <utility>

#include "app/modules/administrativo/catalogo_online/pages/formas_pagamento/controllers/formas_pagamento_controller.h"

class QCheckBox;
class QVBoxLayout;

// "Formas de pagamento": the prepayments at the catalogue's checkout, each opening its own
// settings page and showing "habilitado" while it is on, and the methods taken at delivery or
// pickup. Only the latter are this page's to save; leaving after ticking one asks.
class FormasPagamentoPage : public QWidget {
    Q_OBJECT
public:
    // The page edits a copy of `config`.
    FormasPagamentoPage(std::shared_ptr<FormasPagamentoController> controller, const ConfiguracaoCatalogoStore& config,
                        QWidget* parent = nullptr);

    FormasPagamentoController& controller() const { return *controller_; }

private:
    void refresh();

    std::shared_ptr<FormasPagamentoController> controller_;
    QVBoxLayout* antecipado_;
    QList<std::pair<EnumCatalogoFormaPagamento, QCheckBox*>> formas_;
};
