#pragma once

class QWidget;

// Asks whether to delete a record: true for "Deletar", false for "Cancelar" or a dismissal.
class DeleteConfirmationWidget {
public:
    static bool show(QWidget* context);
};
