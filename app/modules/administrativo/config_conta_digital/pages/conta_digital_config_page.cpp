/*
 * Shows the account's switch and the catalogue's payment methods, and turns clicks into changes on
 * the controller's stores. State flows one way: a handler changes the store and marks the form as
 * altered, then refresh() copies the store back to the widgets. Handlers that must ask or fetch
 * something are coroutines, which first put the box back to the stored state and apply the change
 * only after the answer. The page may be closed during such a wait, so they hold a QPointer to it
 * and test it before touching the page again. Loading and saving are left to the scaffold, which
 * shares the controller.
 */
#include "app/modules/administrativo/config_conta_digital/pages/conta_digital_config_page.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include "app/modules/administrativo/config_conta_digital/components/conta_digital_ativacao_dialog.h"
#include "app/modules/administrativo/dados_empresa/exceptions/dados_empresa_incompleto_exception.h"
#include "app/shared/components/buttons/center_box.h"
#include "app/shared/components/dialogs/confirm_dialog.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/dialogs/loading_dialog.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/scaffold_form/scaffold_form.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/components/widgets/cartao_configuracao.h"
#include "app/shared/router/modular.h"
#include "app/shared/utils/open_url_utils.h"

namespace conta_digital_config_page {

QLabel* subtitulo(const QString& texto) {
    QLabel* label = CartaoConfiguracao::texto(texto, 13);
    label->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::muted().name()));
    return label;
}

}  // namespace conta_digital_config_page

// Builds the two cards and wires them to the handlers. The boxes are connected through clicked,
// which Qt emits for a user's click but not for setChecked(); with toggled, refresh() would set
// the handlers off again.
ContaDigitalConfigPage::ContaDigitalConfigPage(std::shared_ptr<ContaDigitalConfigController> controller, QWidget* parent)
    : QWidget(parent), controller_(std::move(controller)) {
    using namespace conta_digital_config_page;
    setObjectName(QStringLiteral("ContaDigitalConfigPage"));
    ContaDigitalConfigController* c = controller_.get();

    habilitar_ = CartaoConfiguracao::opcao(QStringLiteral("Habilitar"), 16);
    connect(habilitar_, &QCheckBox::clicked, this, [this](bool marcado) { mudarHabilitado(marcado); });
    plataforma_ = new QPushButton(QStringLiteral("Acessar a plataforma Conta Digital"));
    plataforma_->setObjectName(QStringLiteral("Acessar a plataforma Conta Digital"));
    plataforma_->setFlat(true);
    plataforma_->setIcon(QIcon(AppIcons::openInNew(18, AppTheme::current().colors().primary)));
    // Right-to-left layout puts the icon after the text.
    plataforma_->setLayoutDirection(Qt::RightToLeft);
    connect(plataforma_, &QPushButton::clicked, this, [this] { abrirPlataforma(false); });

    catalogoTitulo_ = new QLabel(QStringLiteral("Catálogo Online"));
    catalogoTitulo_->setFont(AppTheme::current().font(16, QFont::DemiBold));
    auto* divisor = new QFrame;
    divisor->setFrameShape(QFrame::HLine);
    divisor->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::lightGrey().name()));
    cartao_ = CartaoConfiguracao::opcao(QStringLiteral("Cartão"));
    pix_ = CartaoConfiguracao::opcao(QStringLiteral("Pix"));
    // The card method needs no question, so it is applied at once, unlike PIX, which may have to
    // displace another configuration.
    connect(cartao_, &QCheckBox::clicked, this, [this, c](bool marcado) {
        c->config().habilitarFormaPagamentoCatalogo(marcado, EnumCatalogoFormaPagamento::cartao);
        c->marcarAlteracao();
        refresh();
    });
    connect(pix_, &QCheckBox::clicked, this, [this](bool marcado) { mudarPix(marcado); });

    ScaffoldFormOptions options;
    options.scaffoldKey = QStringLiteral("ContaDigitalConfigScaffold");
    options.saveMessage = QStringLiteral("Salvando configuração da Conta Digital...");
    // The store may be filled after the page is built, so the widgets are read again once loading
    // ends.
    options.onLoaded = [this] { refresh(); };
    scaffold_ = new ScaffoldForm(
        QStringLiteral("Conta Digital"), controller_,
        {CenterBox::cartao(QString(), {habilitar_, subtitulo(QStringLiteral("Use a Conta Digital para receber pagamentos.")), plataforma_}),
         CenterBox::cartao(QString(),
                           {catalogoTitulo_,
                            subtitulo(QStringLiteral(
                                "Defina as formas de pagamento que serão aplicadas na página do seu Catálogo Online")),
                            divisor, cartao_, pix_})},
        options);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scaffold_);
    connect(c, &ContaDigitalConfigController::changed, this, &ContaDigitalConfigPage::refresh);
    refresh();
}

// Copies the store to the widgets and changes nothing in the store, so it can be called at any
// moment, also to undo a tick that was not accepted. While the account is off the method boxes are
// disabled but still show what the store's list holds.
void ContaDigitalConfigPage::refresh() {
    const ContaDigitalConfigStore& config = controller_->config();
    const bool ligada = config.habilitado();
    habilitar_->setChecked(ligada);
    plataforma_->setEnabled(ligada);
    plataforma_->setFont(AppTheme::current().font(15, ligada ? QFont::DemiBold : QFont::Normal));
    catalogoTitulo_->setStyleSheet(
        QStringLiteral("color: %1;").arg((ligada ? AppTheme::onSurface() : AppTheme::lightGrey()).name()));
    cartao_->setChecked(config.catalogoFormasPagamento().contains(EnumCatalogoFormaPagamento::cartao));
    pix_->setChecked(config.catalogoFormasPagamento().contains(EnumCatalogoFormaPagamento::pix));
    cartao_->setEnabled(ligada);
    pix_->setEnabled(ligada);
}

// Handles a click on the account's switch in one of three ways. Switching on without a token opens
// the activation dialog; switching on with a token first asks the service whether the sign-up is
// complete; switching off is applied directly. Failures from any of them end in mostrarFalha().
QCoro::Task<> ContaDigitalConfigPage::mudarHabilitado(bool valor) {
    QPointer<ContaDigitalConfigPage> self(this);
    ContaDigitalConfigController* c = controller_.get();
    // Qt has already flipped the box by the time clicked arrives. This puts it back to the stored
    // state, so it does not look switched on while a dialog or a request is still pending.
    refresh();
    try {
        bool aplicar = true;
        if (valor && c->config().token().isEmpty()) {
            // Runs before the dialog so that a company record that does not qualify throws here,
            // and the user is not asked for a code that could not be used.
            c->validar();
            QCoro::Task<> ativacao = ContaDigitalAtivacaoDialog::show(this, *c);
            co_await std::move(ativacao);
            // The dialog works on the controller itself, so the switch is not set a second time
            // here. If it closes without activating, the box stays as the store has it.
            aplicar = false;
        } else if (valor) {
            QCoro::Task<bool> verificacao = LoadingDialog::inProgress(
                this, QStringLiteral("Verificando cadastro na Conta Digital..."),
                [c](LoadingDialogController&) { return c->isCadastroCompleto(); });
            const bool completo = co_await std::move(verificacao);
            if (!self) co_return;
            if (!completo) {
                // An unfinished sign-up keeps the account off, whichever button is chosen.
                // Finishing happens on the platform, and the user has to tick the box again
                // afterwards.
                aplicar = false;
                ConfirmDialogOptions opcoes;
                opcoes.textCancelButton = QStringLiteral("FECHAR");
                opcoes.textConfirmButton = QStringLiteral("FINALIZAR CADASTRO");
                opcoes.width = 500;
                QCoro::Task<bool> aviso = ConfirmDialog::confirm(
                    this, QStringLiteral("Conta Digital - Finalizar cadastro"),
                    QStringLiteral("Finalize seu cadastro e libere o recebimento de pagamentos via Pix e cartão de crédito "
                                   "no seu Catálogo Online."),
                    opcoes);
                const bool finalizar = co_await std::move(aviso);
                if (!self) co_return;
                // Started without waiting: it reports its own failures, and this handler has
                // nothing left to do with its outcome.
                if (finalizar) abrirPlataforma(true);
            }
        }
        if (!self) co_return;
        if (aplicar) c->setHabilitado(valor);
        // Without a token there is nothing new to save, as after an activation that was given up,
        // so the form is not marked as altered.
        if (!c->config().token().isEmpty()) c->marcarAlteracao();
    } catch (...) {
        // C++ does not allow co_await inside a catch block, so the dialog is started and not
        // awaited. The refresh below therefore runs while it may still be open.
        if (self) mostrarFalha(std::current_exception());
    }
    if (self) refresh();
}

// Switches PIX for the catalogue on or off. The catalogue takes PIX either through the account or
// through the configuration without automatic confirmation, so switching it on here while the
// other is active needs the user's consent. Switching it off asks nothing.
QCoro::Task<> ContaDigitalConfigPage::mudarPix(bool valor) {
    QPointer<ContaDigitalConfigPage> self(this);
    ContaDigitalConfigController* c = controller_.get();
    // The box returns to its stored state before the question, which is why a cancel can simply
    // leave.
    refresh();
    if (valor && c->pixConfig().catalogoHabilitado()) {
        ConfirmDialogOptions opcoes;
        opcoes.textCancelButton = QStringLiteral("CANCELAR");
        opcoes.titleIcon = QIcon(AppIcons::warningRounded(24, AppTheme::current().colors().primary));
        opcoes.width = 500;
        QCoro::Task<bool> pergunta = ConfirmDialog::confirm(
            this, QStringLiteral("Atenção!"),
            QStringLiteral("Ao habilitar o Pix na Conta Digital, a configuração atual de Pix no sistema, sem confirmação "
                           "automática, será desabilitada para uso no Catálogo Online."),
            opcoes);
        const bool confirmado = co_await std::move(pergunta);
        if (!self || !confirmado) co_return;
        // Both changes go together: the other PIX is switched off just before this one is added,
        // with no wait in between, so the catalogue is not left with both.
        c->pixConfig().setCatalogoHabilitado(false);
    }
    c->config().habilitarFormaPagamentoCatalogo(valor, EnumCatalogoFormaPagamento::pix);
    c->marcarAlteracao();
    refresh();
}

// Fetches the platform's address behind a loading dialog and opens it in the browser. With
// concluirCadastro set, the address asked for is the one for finishing the sign-up. Since callers
// do not wait for it, errors are caught and shown here.
QCoro::Task<> ContaDigitalConfigPage::abrirPlataforma(bool concluirCadastro) {
    QPointer<ContaDigitalConfigPage> self(this);
    ContaDigitalConfigController* c = controller_.get();
    try {
        QCoro::Task<QString> endereco = LoadingDialog::inProgress(
            this, QStringLiteral("Carregando acesso a Conta Digital..."),
            [c, concluirCadastro](LoadingDialogController&) { return c->getUrlContaDigital(concluirCadastro); });
        const QString url = co_await std::move(endereco);
        // The address comes from the service's answer: only an absolute https one reaches the browser.
        OpenUrlUtils::open(QUrl(url));
    } catch (...) {
        if (self) ErrorDialog::show(self, std::current_exception());
    }
}

// Chooses the dialog by the kind of exception: incomplete company data is something the user can
// complete, so it gets a question that leads there instead of an error.
QCoro::Task<> ContaDigitalConfigPage::mostrarFalha(std::exception_ptr falha) {
    if (!DadosEmpresaIncompletoException::em(falha)) {
        ErrorDialog::show(this, falha);
        co_return;
    }
    QCoro::Task<> pergunta = perguntarDadosEmpresa();
    co_await std::move(pergunta);
}

QCoro::Task<> ContaDigitalConfigPage::perguntarDadosEmpresa() {
    QPointer<ContaDigitalConfigPage> self(this);
    ConfirmDialogOptions opcoes;
    // The action sits on the cancel button, so a false answer is the one that navigates. Swapping
    // the two labels would also require inverting the test below.
    opcoes.textCancelButton = QStringLiteral("CONFIGURAR");
    opcoes.textConfirmButton = QStringLiteral("OK");
    QCoro::Task<bool> pergunta = ConfirmDialog::confirm(
        this, QString(),
        QStringLiteral("Para habilitar a confirmação automática de pagamento é necessário preencher o endereço completo "
                       "nos dados da empresa."),
        opcoes);
    const bool ok = co_await std::move(pergunta);
    if (self && !ok) Modular::instance().pushNamed(QStringLiteral("/dados_empresa"));
}
