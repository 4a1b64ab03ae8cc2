#pragma once

#include <QCoroTask>
#include <functional>

class QWidget;

// Asks what to do with unsaved changes: "Cancelar" stays, "Descartar" drops them and, when
// offered, "Salvar" saves them under the loading dialog first.
class FormConfirmationWidget {
public:
    std::function<void()> onDiscard;
    std::function<void()> onCancel;
    // Runs off the user-interface thread under "Salvando..."; required with showSave.
    std::function<void()> onSave;
    bool showSave = false;

    // True only when the operator chose "Descartar". A failed save leaves the sheet open.
    // The object must outlive the returned task.
    QCoro::Task<bool> show(QWidget* context) const;
};
