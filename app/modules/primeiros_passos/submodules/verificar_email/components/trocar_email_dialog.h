#pragma once

#include <QCoroTask>

#include "app/shared/components/dialogs/dialog_route.h"

class FormWidget;
class VerificarEmailController;

// The change of the account's e-mail before it was ever activated: a new code goes to the
// new address.
class TrocarEmailDialog : public DialogRoute {
    Q_OBJECT
public:
    TrocarEmailDialog(QWidget* context, VerificarEmailController& controller);

    static RouteResult show(QWidget* context, VerificarEmailController& controller);

private:
    QCoro::Task<> confirmar();

    VerificarEmailController& controller_;
    // A change is under way; a second confirmation waits for it.
    bool changing_ = false;
    FormWidget* form_;
    QString email_;
};
