/*
 * Builds the online catalogue's options, whose clicks write to the controller's settings, mark the
 * visit as changed and redraw the boxes from those settings. Login takes a path of its own:
 * switching it off first runs a check off the UI thread, and a refusal because of a coupon opens a
 * dialog. Saving passes through confirmarSalvar, hooked in as confirmSave. Both coroutines hold
 * the controller by shared_ptr and the page by QPointer, since the page may be gone when they
 * resume.
 */
#include "app/modules/administrativo/catalogo_online/pages/opcoes_pedido/opcoes_pedido_catalogo_online_page.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPointer>

#include "app/modules/administrativo/catalogo_online/components/confirm_loja_fechada_dialog.h"
#include "app/modules/administrativo/catalogo_online/exceptions/login_obrigatorio_por_cupom_exception.h"
#include "app/modules/administrativo/catalogo_online/pages/opcoes_pedido/components/desabilitar_limite_cliente_cupom_dialog.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/dialogs/off_ui_thread.h"
#include "app/shared/components/scaffold_form/scaffold_form.h"
#include "app/shared/components/theme/app_theme.h"

// The base receives a copy of the pointer and is initialised before catalogo_, so the move comes
// last.
OpcoesPedidoCatalogoOnlinePage::OpcoesPedidoCatalogoOnlinePage(std::shared_ptr<OpcoesPedidoCatalogoOnlineController> controller,
                                                               QWidget* parent)
    : OpcoesPedidoPage(controller, parent), catalogo_(std::move(controller)) {
    setObjectName(QStringLiteral("OpcoesPedidoCatalogoOnlinePage"));
    QWidget* linhaLogin = nullptr;
    login_ = opcao(QStringLiteral("Login do usuário"),
                   QStringLiteral("Será obrigatório o login para realizar pedidos e acessar histórico, cartões e endereços."),
                   nullptr, &linhaLogin);
    // opcao got no action for this box, so this is its click handler; the usual one would store
    // the new value at once, ahead of the coupon check.
    connect(login_, &QCheckBox::clicked, this, [this](bool marcado) {
        if (!catalogo_->config()) return;
        if (!marcado) {
            // The click has already cleared the box, so it is ticked again until the check allows
            // the change. setChecked emits no clicked signal and cannot re-enter this handler.
            login_->setChecked(true);
            desligarLogin();
            return;
        }
        // Switching login on needs no check and follows the same three steps as opcao's handler.
        catalogo_->config()->setLoginHabilitado(true);
        catalogo_->setChanged();
        refresh();
    });
    QWidget* linhaBloquear = nullptr;
    bloquear_ = opcao(QStringLiteral("Bloquear pedidos fora do horário"),
                      QStringLiteral("Não será possível realizar pedidos fora do horário de atendimento."),
                      [this](bool v) { catalogo_->config()->setBloquearPedidosForaDoHorario(v); }, &linhaBloquear);
    QWidget* linhaNotificacao = nullptr;
    notificacao_ = opcao(QStringLiteral("Notificação"),
                         QStringLiteral("Receberá uma notificação quando um novo pedido for recebido do Catálogo Online."),
                         [this](bool v) { catalogo_->config()->setNotificacaoHabilitada(v); }, &linhaNotificacao);
    QWidget* linhaAviso = nullptr;
    avisoSonoro_ = opcao(QStringLiteral("Aviso sonoro"),
                         QStringLiteral("Será emitido um aviso sonoro quando um novo pedido for recebido."),
                         [this](bool v) { catalogo_->config()->setAvisoSonoro(v); }, &linhaAviso);
    QWidget* continuo = nullptr;
    continuo_ = opcao(QStringLiteral("Aviso sonoro contínuo"),
                      QStringLiteral("O aviso sonoro será contínuo até que o pedido do Catálogo Online seja alterado para "
                                     "\"Aberto\" ou excluído."),
                      [this](bool v) { catalogo_->config()->setAvisoSonoroContinuo(v); }, &continuo);
    // Indented under the sound, with a grey line at its left edge.
    linhaContinuo_ = new QWidget;
    linhaContinuo_->setObjectName(QStringLiteral("Linha aviso sonoro contínuo"));
    auto* recuo = new QHBoxLayout(linhaContinuo_);
    recuo->setContentsMargins(24, 0, 0, 0);
    auto* traco = new QWidget;
    traco->setFixedWidth(2);
    traco->setAttribute(Qt::WA_StyledBackground);
    traco->setStyleSheet(QStringLiteral("background: %1;").arg(AppTheme::lightGrey().name()));
    recuo->addWidget(traco);
    recuo->addWidget(continuo, 1);

    ScaffoldFormOptions options;
    options.scaffoldKey = QStringLiteral("OpcoesPedidoCatalogoOnlineScaffold");
    options.confirmSave = [this] { return confirmarSalvar(); };
    montar({linhaLogin, linhaBloquear, linhaNotificacao, linhaAviso, linhaContinuo_}, QStringLiteral("Catálogo Online"),
           QStringLiteral("Menu Digital"), std::move(options));
    // Without settings the boxes start clear; onLoaded refreshes them again after the load.
    refresh();
}

void OpcoesPedidoCatalogoOnlinePage::refresh() {
    const ConfiguracaoCatalogoStore* c = catalogo_->config();
    login_->setChecked(c && c->loginHabilitado());
    bloquear_->setChecked(c && c->bloquearPedidosForaDoHorario());
    notificacao_->setChecked(c && c->notificacaoHabilitada());
    avisoSonoro_->setChecked(c && c->avisoSonoro());
    continuo_->setChecked(c && c->avisoSonoroContinuo());
    // Disabling the row greys the box and its line but keeps the stored choice: with the sound off
    // and continuous on, the box is ticked yet cannot be clicked.
    linhaContinuo_->setEnabled(c && c->avisoSonoro());
}

QCoro::Task<> OpcoesPedidoCatalogoOnlinePage::desligarLogin() {
    QPointer<OpcoesPedidoCatalogoOnlinePage> self(this);
    std::shared_ptr<OpcoesPedidoCatalogoOnlineController> c = catalogo_;
    std::function<void()> validar = [c] { c->validarDesabilitarLogin(); };
    // outcomeOf hands back the exception as a value; null means the check passed and login may go
    // off.
    const std::exception_ptr falha = co_await OffUiThread::outcomeOf(std::move(validar));
    if (!self) co_return;
    if (!falha) {
        c->config()->setLoginHabilitado(false);
        c->setChanged();
        refresh();
        co_return;
    }
    // co_await is not allowed inside a catch handler, so the message is carried out and the dialog
    // awaited afterwards.
    std::optional<QString> cupons;
    try {
        std::rethrow_exception(falha);
    } catch (const LoginObrigatorioPorCupomException& e) {
        cupons = e.message();
    } catch (...) {
        ErrorDialog::show(this, std::current_exception());
    }
    if (cupons) {
        QCoro::Task<> dialogo = DesabilitarLimiteClienteCupomDialog::show(c->configStore(), this, *cupons);
        co_await std::move(dialogo);
    }
    // The dialog worked with the same store and may have outlived the page, hence the new test
    // before the boxes are read again.
    if (self) refresh();
}

// Answers whether the save may go on.
QCoro::Task<bool> OpcoesPedidoCatalogoOnlinePage::confirmarSalvar() {
    QPointer<OpcoesPedidoCatalogoOnlinePage> self(this);
    std::shared_ptr<OpcoesPedidoCatalogoOnlineController> c = catalogo_;
    // Shared by the coroutine and the callable, which writes it on another thread; it is read only
    // after the await.
    auto avisar = std::make_shared<bool>(false);
    std::function<void()> perguntar = [c, avisar] { *avisar = c->exibirMensagemLojaFechadaCatalogoOnline(); };
    const std::exception_ptr falha = co_await OffUiThread::outcomeOf(std::move(perguntar));
    // Thrown again here so that a failed check ends the task with the error instead of counting as
    // consent.
    if (falha) std::rethrow_exception(falha);
    // No warning due gives true while the page lives; a destroyed page gives false. The dialog is
    // reached only with a warning due and a live page.
    if (!*avisar || !self) co_return self != nullptr;
    QCoro::Task<bool> confirmacao = ConfirmLojaFechadaDialog::show(this);
    co_return co_await std::move(confirmacao);
}
