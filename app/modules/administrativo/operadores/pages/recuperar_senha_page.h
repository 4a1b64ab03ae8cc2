#pragma once

#include <QWidget>
#include <memory>

#include "app/modules/administrativo/operadores/controllers/recuperar_senha_controller.h"

class ScaffoldForm;
class SenhaFormFieldWidget;

// The page "Redefinir senha": the new password of the operator who forgot his, typed twice.
// Saving logs him in and closes the page with true; leaving it otherwise logs nobody in.
class RecuperarSenhaPage : public QWidget {
    Q_OBJECT
public:
    RecuperarSenhaPage(std::shared_ptr<RecuperarSenhaController> controller, const OperadorDto& operador,
                       QWidget* parent = nullptr);

    ScaffoldForm* scaffold() const { return scaffold_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::shared_ptr<RecuperarSenhaController> controller_;
    ScaffoldForm* scaffold_;
    SenhaFormFieldWidget* senha_;
    SenhaFormFieldWidget* confirmacao_;
    bool mostrarSenha_ = false;
    bool mostrarConfirmacao_ = false;
};
