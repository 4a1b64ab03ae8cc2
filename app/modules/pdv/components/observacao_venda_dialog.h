#pragma once

#include <QCoroTask>
#include <QString>
#include <functional>

class QWidget;

// Edits the note of the sale ("Observação da venda") or of a line ("Observação do item"):
// one field of up to four lines starting with the present note. "CONFIRMAR" (or submitting
// the field) hands the text to `salvar` and closes; a failure there is shown and the dialog
// stays. "CANCELAR" saves nothing.
class ObservacaoVendaDialog {
public:
    static QCoro::Task<> show(QWidget* context, QString titulo, QString texto, std::function<void(const QString&)> salvar);
};
