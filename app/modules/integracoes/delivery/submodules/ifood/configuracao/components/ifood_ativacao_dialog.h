#pragma once

#include <QCoroTask>

class ConfiguracaoIFoodController;
class QWidget;

// "Ativar aplicativo": the marketplace's device-code sign-in. It asks the marketplace for a
// user code once, shows it with the portal's address, and "CONCLUIR" exchanges the
// authorisation code the operator pasted for the token pair, which goes, with the integration
// switched on, into the settings being edited (saved by the screen afterwards). A refused code
// is shown and the dialog stays, with the same user code.
class IFoodAtivacaoDialog {
public:
    static QCoro::Task<> show(QWidget* context, ConfiguracaoIFoodController& controller);
};
