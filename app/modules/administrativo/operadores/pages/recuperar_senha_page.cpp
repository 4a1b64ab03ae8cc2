#include "app/modules/administrativo/operadores/pages/recuperar_senha_page.h"

#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>

#include "app/shared/components/form_fields/senha_form_field_widget.h"
#include "app/shared/components/scaffold_form/scaffold_form.h"

RecuperarSenhaPage::RecuperarSenhaPage(std::shared_ptr<RecuperarSenhaController> controller, const OperadorDto& operador,
                                       QWidget* parent)
    : QWidget(parent), controller_(std::move(controller)) {
    setObjectName(QStringLiteral("RecuperarSenhaPage"));
    controller_->setOperador(operador);

    auto* texto = new QLabel(QStringLiteral("Escolha uma nova senha para o usuário <span style=\"font-weight:600\">") +
                             operador.nome.toHtmlEscaped() + QStringLiteral("</span>"));
    texto->setObjectName(QStringLiteral("RecuperarSenhaTexto"));
    texto->setTextFormat(Qt::RichText);
    texto->setWordWrap(true);
    texto->setContentsMargins(0, 0, 0, 15);

    SenhaFormFieldWidget::Options senha;
    senha.label = QStringLiteral("Senha");
    senha.key = QStringLiteral("RecuperarSenhaSenha");
    senha.required = true;
    senha.onSaved = [c = controller_](const QString& digitada) { c->setNovaSenha(digitada); };
    senha.onToggleObscure = [this] { senha_->setObscureText(!(mostrarSenha_ = !mostrarSenha_)); };
    senha_ = new SenhaFormFieldWidget(senha);

    SenhaFormFieldWidget::Options confirmacao;
    confirmacao.label = QStringLiteral("Confirmar senha");
    confirmacao.key = QStringLiteral("RecuperarSenhaConfirmacao");
    confirmacao.required = true;
    confirmacao.validator = [this](const QString& digitada) {
        const QString vazio = InputValidator::required(digitada);
        if (!vazio.isNull()) return vazio;
        return digitada == senha_->text() ? QString() : QStringLiteral("Senha de confirmação errada");
    };
    confirmacao.onToggleObscure = [this] {
        confirmacao_->setObscureText(!(mostrarConfirmacao_ = !mostrarConfirmacao_));
    };
    confirmacao_ = new SenhaFormFieldWidget(confirmacao);
    confirmacao_->setContentsMargins(0, 15, 0, 0);

    ScaffoldFormOptions options;
    options.scaffoldKey = QStringLiteral("RecuperarSenhaScaffold");
    // Every attempt to leave before a save logs nobody in; a later save logs him in again.
    options.onBack = [c = controller_] { c->sair(); };
    scaffold_ = new ScaffoldForm(QStringLiteral("Redefinir senha"), controller_, {texto, senha_, confirmacao_}, options);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scaffold_);
}

void RecuperarSenhaPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    QTimer::singleShot(0, senha_->lineEdit(), [edit = senha_->lineEdit()] { edit->setFocus(Qt::OtherFocusReason); });
}
