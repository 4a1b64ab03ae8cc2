#include "app/modules/administrativo/operadores/pages/operador_cadastro_page.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/app_controller.h"
#include "app/shared/components/buttons/center_box.h"
#include "app/shared/components/dialogs/confirm_dialog.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/form_fields/senha_form_field_widget.h"
#include "app/shared/components/form_fields/text_form_field_widget.h"
#include "app/shared/components/scaffold_form/scaffold_form.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/components/widgets/tappable_frame.h"
#include "pkg_utils/extensions/double_extension.h"
#include "pkg_utils/extensions/string_extension.h"
#include "pkg_utils/masked/input_masked.h"
#include "pkg_utils/validators/double_validator.h"
#include "pkg_utils/validators/valor_maximo_validator.h"

namespace operador_cadastro_page {

constexpr double kComissaoMaxima = 100;

double comissaoDigitada(const QString& texto) {
    return texto.trimmed().isEmpty() ? 0 : StringExtension::convertToDouble(texto);
}

}  // namespace operador_cadastro_page

OperadorCadastroPage::OperadorCadastroPage(std::shared_ptr<OperadorCadastroController> controller,
                                           const std::optional<OperadorDto>& operador,
                                           bool podeSalvarSomenteAdministrador, bool primeirosPassos, QWidget* parent)
    : QWidget(parent), controller_(std::move(controller)), primeirosPassos_(primeirosPassos) {
    setObjectName(QStringLiteral("OperadorCadastroPage"));
    controller_->abrir(operador, podeSalvarSomenteAdministrador, primeirosPassos);
    // A stored password stays as it is until another one is typed.
    senhaDigitada_ = confirmacaoDigitada_ = !operador || operador->senha.isEmpty();

    QList<QWidget*> cards;
    if (primeirosPassos_) cards << cardControleUsuarios();
    cards << cardIdentificacao();
    if (!primeirosPassos_) cards << cardFuncao();

    ScaffoldFormOptions options;
    options.scaffoldKey = QStringLiteral("OperadorCadastroScaffold");
    options.contentInsets = QMargins(16, 16, 16, 0);
    if (primeirosPassos_) {
        auto* pularButton = new QPushButton(QStringLiteral("PULAR"));
        pularButton->setObjectName(QStringLiteral("btn pular config operador"));
        pularButton->setFlat(true);
        pularButton->setCursor(Qt::PointingHandCursor);
        pularButton->setStyleSheet(QStringLiteral("QPushButton { font-weight: 600; border: none; padding: 8px 12px; }"));
        connect(pularButton, &QPushButton::clicked, this, [this] { pular(); });
        options.actions = {pularButton};
        options.saveButtonText = QStringLiteral("Continuar");
    }
    options.confirmDelete = [self = QPointer<OperadorCadastroPage>(this)]() -> QCoro::Task<bool> {
        if (!self) co_return false;
        co_return co_await self->confirmarExclusaoPropria();
    };
    scaffold_ = new ScaffoldForm(QStringLiteral("Usuário"), controller_, cards, options);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scaffold_);
    ordenarTabulacao();
    atualizarHabilitados();
    atualizarFuncoes();
    connect(controller_.get(), &OperadorCadastroController::funcaoChanged, this, [this] {
        atualizarFuncoes();
        atualizarHabilitados();
    });
}

QWidget* OperadorCadastroPage::cardControleUsuarios() {
    controleUsuarios_ = new QCheckBox(QStringLiteral("Habilitar controle de usuários"));
    controleUsuarios_->setObjectName(QStringLiteral("Habilitar controle de usuários"));
    controleUsuarios_->setChecked(controller_->habilitarControleUsuariosPrimeirosPassos());
    connect(controleUsuarios_, &QCheckBox::toggled, this, [this](bool marcado) {
        controller_->setHabilitarControleUsuariosPrimeirosPassos(marcado);
        atualizarHabilitados();
    });
    return CenterBox::cartao(QString(), {controleUsuarios_});
}

SenhaFormFieldWidget* OperadorCadastroPage::campoSenha(const QString& label, const QString& key, bool confirmacao) {
    bool& digitada = confirmacao ? confirmacaoDigitada_ : senhaDigitada_;
    bool& mostrar = confirmacao ? mostrarConfirmacao_ : mostrarSenha_;
    SenhaFormFieldWidget::Options o;
    o.label = label;
    o.key = key;
    o.required = true;
    o.validator = [this, confirmacao](const QString& texto) {
        const QString vazio = InputValidator::required(texto);
        if (!vazio.isNull() || !habilitado()) return habilitado() ? vazio : QString();
        if (confirmacao && texto != senha_->text()) return QStringLiteral("Senha de confirmação errada");
        return QString();
    };
    o.onChanged = [&digitada](const QString&) { digitada = true; };
    if (!confirmacao) {
        o.onSaved = [this](const QString& texto) {
            if (senhaDigitada_) controller_->setSenha(texto);
        };
    }
    auto* campo = new SenhaFormFieldWidget(o);
    connect(campo->eyeButton(), &QAbstractButton::clicked, campo, [campo, &digitada, &mostrar] {
        mostrar = !mostrar;
        // The stored password's stand-in is never shown as text.
        campo->setObscureText(!(mostrar && digitada));
    });
    if (!digitada) campo->setText(senhaGuardada());
    campo->lineEdit()->installEventFilter(this);
    return campo;
}

bool OperadorCadastroPage::eventFilter(QObject* watched, QEvent* event) {
    for (SenhaFormFieldWidget* campo : {senha_, confirmacao_}) {
        if (!campo || watched != campo->lineEdit()) continue;
        const bool digitada = campo == senha_ ? senhaDigitada_ : confirmacaoDigitada_;
        if (digitada) break;
        // Entering a field that keeps the stored password starts a new one; leaving it empty
        // keeps the stored one.
        if (event->type() == QEvent::FocusIn) campo->setText(QString());
        if (event->type() == QEvent::FocusOut && campo->text().isEmpty()) campo->setText(senhaGuardada());
        break;
    }
    return QWidget::eventFilter(watched, event);
}

QWidget* OperadorCadastroPage::cardIdentificacao() {
    const OperadorDto& operador = controller_->operador();
    nome_ = new TextFormFieldWidget({.label = QStringLiteral("Nome"),
                                     .required = true,
                                     .validator =
                                         [this](const QString& texto) {
                                             return habilitado() ? InputValidator::required(texto) : QString();
                                         },
                                     .onSaved = [this](const QString& texto) { controller_->setNome(texto); },
                                     .capitalizeSentences = true,
                                     .key = QStringLiteral("Nome-Operador")});
    nome_->setText(operador.nome);
    login_ = new TextFormFieldWidget({.label = QStringLiteral("Login"),
                                      .required = true,
                                      .validator =
                                          [this](const QString& texto) {
                                              return habilitado() ? InputValidator::required(texto) : QString();
                                          },
                                      .onSaved = [this](const QString& texto) { controller_->setLogin(texto); },
                                      .key = QStringLiteral("Login-Operador")});
    login_->setText(operador.login);
    senha_ = campoSenha(QStringLiteral("Senha"), QStringLiteral("Senha-Operador"), false);
    confirmacao_ = campoSenha(QStringLiteral("Confirmar senha"), QStringLiteral("Confirmar senha - Operador"), true);
    comissao_ = new TextFormFieldWidget(
        {.label = QStringLiteral("Comissão de venda"),
         .required = true,
         .validators = {std::make_shared<DoubleValidator>(),
                        std::make_shared<ValorMaximoValidator>(operador_cadastro_page::kComissaoMaxima)},
         .formatter = InputMasked::decimal(2),
         .onSaved =
             [this](const QString& texto) {
                 controller_->setComissaoPercentual(operador_cadastro_page::comissaoDigitada(texto));
             },
         .prefix = QStringLiteral("%"),
         .key = QStringLiteral("Comissão de venda")});
    comissao_->lineEdit()->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    comissao_->setText(DoubleExtension::moneyWithoutSymbol(operador.comissaoPercentual));

    QList<QWidget*> linhas{nome_, login_, senha_, confirmacao_, comissao_};
    if (primeirosPassos_) {
        nota_ = new QLabel(QStringLiteral(
            "* Você está cadastrando um usuário Administrador e existe a possibilidade de cadastrar outros perfis "
            "através do módulo \"Usuário\" no menu de configurações."));
        nota_->setWordWrap(true);
        linhas << nota_;
    }
    return CenterBox::cartao(QStringLiteral("Identificação"), linhas);
}

QWidget* OperadorCadastroPage::cardFuncao() {
    QList<QWidget*> linhas;
    for (const EnumFuncaoOperador funcao : EnumFuncaoOperadorExtension::values()) {
        const QString descricao = EnumFuncaoOperadorExtension::descricao(funcao);
        // The whole row answers a tap, not only the radio's caption: the radio takes no mouse
        // of its own, so every press on the tile reaches the tile, and keeps the keyboard's.
        auto* tile = new TappableFrame;
        tile->setObjectName(QStringLiteral("Operador-") + descricao);
        auto* radio = new QRadioButton(descricao + QLatin1Char('\n') + EnumFuncaoOperadorExtension::detalhe(funcao), tile);
        radio->setAutoExclusive(false);
        radio->setAttribute(Qt::WA_TransparentForMouseEvents);
        radio->setStyleSheet(QStringLiteral("QRadioButton { padding: 6px 0; }"));
        auto* linha = new QVBoxLayout(tile);
        linha->setContentsMargins(0, 0, 0, 0);
        linha->addWidget(radio);
        tile->aoTocar = [radio] { radio->click(); };
        connect(radio, &QRadioButton::clicked, this, [this, funcao] {
            try {
                controller_->escolherFuncao(funcao);
            } catch (...) {
                ErrorDialog::show(this, std::current_exception());
            }
            if (funcao == EnumFuncaoOperador::supervisor && controller_->funcao() == funcao)
                comissao_->setText(QStringLiteral("0"));
            atualizarFuncoes();
        });
        funcoes_.insert(funcao, radio);
        linhas << tile;
    }
    return CenterBox::cartao(QStringLiteral("Função"), linhas);
}

// Tab follows the reading order: the fields, top to bottom, then the roles as listed. Set once
// the cards share the page's window, as Qt ignores an order between two windows.
void OperadorCadastroPage::ordenarTabulacao() {
    QList<QWidget*> ordem;
    if (controleUsuarios_) ordem << controleUsuarios_;
    ordem << nome_->lineEdit() << login_->lineEdit() << senha_->lineEdit() << confirmacao_->lineEdit() << comissao_->lineEdit();
    for (const EnumFuncaoOperador funcao : EnumFuncaoOperadorExtension::values())
        if (QRadioButton* radio = funcoes_.value(funcao)) ordem << radio;
    for (qsizetype i = 1; i < ordem.size(); ++i) setTabOrder(ordem.at(i - 1), ordem.at(i));
}

bool OperadorCadastroPage::habilitado() const {
    return !primeirosPassos_ || controller_->habilitarControleUsuariosPrimeirosPassos();
}

void OperadorCadastroPage::atualizarHabilitados() {
    const bool ativo = habilitado();
    for (TextFormFieldWidget* campo : {nome_, login_, static_cast<TextFormFieldWidget*>(senha_),
                                       static_cast<TextFormFieldWidget*>(confirmacao_)}) {
        campo->setFieldEnabled(ativo);
        campo->setRequired(ativo);
    }
    comissao_->setFieldEnabled(ativo && controller_->funcao() != EnumFuncaoOperador::supervisor);
    if (nota_) nota_->setStyleSheet(QStringLiteral("color: %1;").arg(ativo ? AppTheme::onSurface().name()
                                                                          : AppTheme::lightGrey().name()));
}

void OperadorCadastroPage::atualizarFuncoes() {
    for (auto it = funcoes_.cbegin(); it != funcoes_.cend(); ++it) {
        it.value()->setChecked(it.key() == controller_->funcao());
        // The tile, so that a role that may not be chosen takes no tap anywhere on it.
        const bool habilitada = controller_->funcaoHabilitada(it.key());
        it.value()->parentWidget()->setEnabled(habilitada);
        // A disabled widget keeps its own cursor: the hand would offer a tap the tile refuses.
        it.value()->parentWidget()->setCursor(habilitada ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }
}

QCoro::Task<> OperadorCadastroPage::pular() {
    QPointer<OperadorCadastroPage> self(this);
    if (controller_->formChanged()) {
        ConfirmDialogOptions options;
        options.textConfirmButton = QStringLiteral("PULAR");
        options.confirmKey = QStringLiteral("btn confirma pular config operador");
        const bool confirmado = co_await ConfirmDialog::confirm(
            this, QString(), QStringLiteral("Pular configuração de controle de usuários?"), options);
        if (!self || !confirmado) co_return;
    }
    try {
        controller_->proximaEtapa();
    } catch (...) {
        if (self) ErrorDialog::show(self, std::current_exception());
    }
}

QCoro::Task<bool> OperadorCadastroPage::confirmarExclusaoPropria() {
    if (!controller_->excluindoUsuarioLembrado()) co_return true;
    ConfirmDialogOptions options;
    options.textConfirmButton = QStringLiteral("SIM");
    co_return co_await ConfirmDialog::confirm(this, QStringLiteral("Deletar usuário"),
                                              QStringLiteral("Deseja realmente deletar seu próprio usuário?"), options);
}

void OperadorCadastroPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    QTimer::singleShot(0, nome_->lineEdit(), [edit = nome_->lineEdit()] { edit->setFocus(Qt::OtherFocusReason); });
}
