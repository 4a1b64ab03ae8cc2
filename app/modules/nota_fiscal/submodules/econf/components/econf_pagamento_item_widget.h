#pragma once

#include <QFrame>
#include <functional>
#include <memory>

#include "app/modules/nota_fiscal/submodules/econf/stores/econf_pagamento_store.h"

// One payment line of the event editor: the method and the indicator, the payment date and
// the brand, the amount and, when lines may be removed, the "Remover" button.
class EconfPagamentoItemWidget : public QFrame {
    Q_OBJECT
public:
    EconfPagamentoItemWidget(std::shared_ptr<EconfPagamentoStore> pagamento, std::function<void()> aoTocar,
                             std::function<void()> aoRemover = {}, QWidget* parent = nullptr);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::function<void()> aoTocar_;
};
