#pragma once

#include "app/shared/components/dialogs/dialog_route.h"

class FormWidget;
class VerificarEmailController;

// The change of the account's e-mail before it was ever activated: a new code goes to the
// new address.
class TrocarEmailDialog : public DialogRoute {
    Q_OBJECT
public:
    TrocarEmailDialog(QWidget* context, VerificarEmailController& controller);

    static void show(QWidget* context, VerificarEmailController& controller);

private:
    void confirmar();

    VerificarEmailController& controller_;
    FormWidget* form_;
    QString email_;
};
