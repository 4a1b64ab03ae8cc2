#pragma once

#include <QCoroTask>

#include <QMap>
#include <QWidget>
#include <memory>
#include <optional>

#include "app/modules/administrativo/operadores/controllers/operador_cadastro_controller.h"

class QCheckBox;
class QLabel;
class QRadioButton;
class ScaffoldForm;
class SenhaFormFieldWidget;
class TextFormFieldWidget;

// The form "Usuário": name, login, password twice and sales commission, the role as one of
// five tiles, and in the onboarding variant the switch that turns user control on, "PULAR"
// and "Continuar" instead of the role tiles and the save icon. An operator's stored password
// is never shown: both password fields hold "********" until a new one is typed.
class OperadorCadastroPage : public QWidget {
    Q_OBJECT
public:
    OperadorCadastroPage(std::shared_ptr<OperadorCadastroController> controller, const std::optional<OperadorDto>& operador,
                         bool podeSalvarSomenteAdministrador, bool primeirosPassos, QWidget* parent = nullptr);

    ScaffoldForm* scaffold() const { return scaffold_; }

    // What a password field holds while the stored password is kept.
    static QString senhaGuardada() { return QStringLiteral("********"); }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* cardIdentificacao();
    QWidget* cardFuncao();
    void ordenarTabulacao();
    QWidget* cardControleUsuarios();
    SenhaFormFieldWidget* campoSenha(const QString& label, const QString& key, bool confirmacao);
    // Whether the fields may be edited: always, or in the onboarding while the switch is on.
    bool habilitado() const;
    void atualizarHabilitados();
    void atualizarFuncoes();
    QCoro::Task<> pular();
    QCoro::Task<bool> confirmarExclusaoPropria();

    std::shared_ptr<OperadorCadastroController> controller_;
    bool primeirosPassos_;
    ScaffoldForm* scaffold_ = nullptr;
    TextFormFieldWidget* nome_ = nullptr;
    TextFormFieldWidget* login_ = nullptr;
    SenhaFormFieldWidget* senha_ = nullptr;
    SenhaFormFieldWidget* confirmacao_ = nullptr;
    TextFormFieldWidget* comissao_ = nullptr;
    QCheckBox* controleUsuarios_ = nullptr;
    QLabel* nota_ = nullptr;
    // Each role's radio; its tile is the radio's parent.
    QMap<EnumFuncaoOperador, QRadioButton*> funcoes_;
    // A new password was typed in the field (the stored one is no longer kept).
    bool senhaDigitada_ = false;
    bool confirmacaoDigitada_ = false;
    bool mostrarSenha_ = false;
    bool mostrarConfirmacao_ = false;
};
