#pragma once

#include <QCoroTask>

#include <QString>
#include <functional>

class FormWidget;
class QLineEdit;
class QWidget;

struct FormEntryDialogOptions {
    // The route's and the card's object names, for tests and the walk.
    QString routeKey{};
    QString cardKey{};
    QString title{};
    int width = 420;
    // The confirming button's text and key.
    QString textoConfirmar = QStringLiteral("CONFIRMAR");
    QString chaveConfirmar = QStringLiteral("btn confirmar");
    // Runs after the form is saved; a throw refuses the entry with its message.
    std::function<void()> verificar{};
    // Enter in this field confirms as "CONFIRMAR" does.
    QLineEdit* confirmarComEnter = nullptr;
    // Takes the keyboard focus when the dialog opens.
    QWidget* foco = nullptr;
    // Without it the dialog has no "CANCELAR": only confirming closes it.
    bool cancelavel = true;
};

// A dialog that edits one entry of a list in `form`, with "CANCELAR" and "CONFIRMAR" (or the
// options' confirming text).
// Confirming validates the form (then validating as the operator types), saves it and runs
// the options' check; a refusal shows its message and keeps the dialog open with what was
// typed. Answers whether the entry was confirmed.
class FormEntryDialog {
public:
    static QCoro::Task<bool> show(QWidget* context, FormWidget* form, FormEntryDialogOptions options);
};
