#pragma once

#include <QCoroTask>
#include <optional>

class AppController;
class QWidget;

// "Atenção": the kiosk needs a registered user. "CADASTRAR" opens the operator registration
// (only an administrator may be saved there while nobody is logged in) and, once it closes,
// answers whether an operator is logged in now; cancelling answers nothing.
class AutoatendimentoNecessarioCriarUsuarioDialog {
public:
    static QCoro::Task<std::optional<bool>> show(QWidget* context, AppController& app);
};
