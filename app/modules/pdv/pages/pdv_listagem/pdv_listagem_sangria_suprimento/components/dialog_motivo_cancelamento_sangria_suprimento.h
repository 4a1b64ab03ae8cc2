#pragma once

#include <QCoroTask>
#include <QString>
#include <functional>

#include "app/shared/components/dialogs/dialog_route.h"

class QPlainTextEdit;

// "Motivo do cancelamento": one text field, "CONFIRMAR" (or Enter in the field) hands its text
// to `onSaved` and closes with true; "CANCELAR" closes without a result. No reason is required.
class DialogMotivoCancelamentoSangriaSuprimento : public DialogRoute {
    Q_OBJECT
public:
    DialogMotivoCancelamentoSangriaSuprimento(QWidget* context, std::function<void(const QString&)> onSaved);

    // True when confirmed, none otherwise.
    static QCoro::Task<std::optional<bool>> show(QWidget* context, std::function<void(const QString&)> onSaved);

    void salvar();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void(const QString&)> onSaved_;
    QPlainTextEdit* campo_;
};
