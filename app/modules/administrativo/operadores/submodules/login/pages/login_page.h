#pragma once

#include <QCoroTask>

#include <QWidget>
#include <memory>

#include "app/modules/administrativo/operadores/submodules/login/controllers/login_controller.h"

class AppController;
class ButtonWidget;
class DropDownButtonWidget;
class FormWidget;
class QCheckBox;
class QFrame;
class QPushButton;
class SenhaFormFieldWidget;

// The login page: "Olá!", the drop-down of the operators' logins, the password (a remembered
// one stands as "********" and is never shown), remember or forget the password, "Redefinir
// senha" and "Entrar". From 992 pixels of width on the form stands on a card sized after the
// window ("LoginPageLarge"); below it takes the whole width ("LoginPageSmall"). Every
// decision is the controller's.
class LoginPage : public QWidget {
    Q_OBJECT
public:
    LoginPage(std::shared_ptr<LoginController> controller, AppController& app, QWidget* parent = nullptr);

    static constexpr int kLarguraMinimaGrande = 992;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QCoro::Task<> carregar();
    QCoro::Task<> entrar();
    QCoro::Task<> esquecerSenha();
    QCoro::Task<> redefinirSenha();
    // Whether `operador` goes in: asked only while this device's register is open and another
    // operator was the last to log in here.
    QCoro::Task<bool> assumirCaixa(const OperadorDto& operador);
    // Follows the controller: the entries, the chosen one, the password and the remember row.
    void atualizar();
    void dimensionar();

    std::shared_ptr<LoginController> controller_;
    AppController& app_;
    QFrame* card_;
    FormWidget* form_;
    DropDownButtonWidget* operadores_;
    SenhaFormFieldWidget* senha_;
    QCheckBox* lembrar_;
    QPushButton* esquecer_;
    ButtonWidget* entrar_;
    // The remembered password is in use: the field shows its stand-in.
    bool usandoLembrada_ = false;
    bool ocupado_ = false;
};
