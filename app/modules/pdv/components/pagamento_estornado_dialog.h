#pragma once

#include <QCoroTask>

class QWidget;

// The warning that a payment of the negotiation was already reversed to the customer, so the
// changes must be saved and cannot be discarded.
class PagamentoEstornadoDialog {
public:
    static QCoro::Task<> show(QWidget* context);
};
