#pragma once

#include <QCoroTask>

class QWidget;

// Asks whether to discard the changes: true for "Descartar", false for "Continuar editando"
// or a dismissal.
class DiscardConfirmationWidget {
public:
    static QCoro::Task<bool> show(QWidget* context);
};
