#pragma once

#include <QCoroTask>

class QWidget;

// Asks whether to delete a record: true for "Deletar", false for "Cancelar" or a dismissal.
class DeleteConfirmationWidget {
public:
    static QCoro::Task<bool> show(QWidget* context);
};
