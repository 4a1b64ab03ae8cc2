/*
 * Shows whether cloud sync is on, lets the operator switch it, and blocks leaving while a load is
 * unresolved. Controller and store signals lead to `atualizar`, which rebuilds the whole content
 * from current state, so handlers change state and never patch widgets. The longer flows are
 * coroutines: they ask, run the work through a dialog or off the UI thread, then check that the
 * page still exists. Failures of switching on or off meet in `baseCentralizadaSwitchStatusChange`,
 * and an interrupted load is offered again through `oferecerCargaInterrompida`.
 */
#include "app/modules/administrativo/base_centralizada/pages/sincronizacao_base_centralizada_page.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/modules/administrativo/base_centralizada/components/sincronizacao_cloud_dialogs.h"
#include "app/modules/administrativo/base_centralizada/components/status_sincronizacao_cloud.h"
#include "app/modules/administrativo/base_centralizada/controllers/sincronizacao_base_centralizada_controller.h"
#include "app/modules/administrativo/base_centralizada/exceptions/ip_servidor_local_nao_informado.h"
#include "app/modules/administrativo/base_centralizada/stores/base_centralizada_store.h"
#include "app/modules/administrativo/sincronizacao/stores/sincronizacao_store.h"
#include "app/shared/components/app_bar/app_bar_widget.h"
#include "app/shared/components/buttons/center_box.h"
#include "app/shared/components/dialogs/confirm_dialog.h"
#include "app/shared/components/dialogs/default_dialog.h"
#include "app/shared/components/dialogs/dialog_route.h"
#include "app/shared/components/dialogs/dialog_texts.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/dialogs/info_dialog.h"
#include "app/shared/components/dialogs/loading_dialog.h"
#include "app/shared/components/dialogs/loading_dialog_cancel_exception.h"
#include "app/shared/components/dialogs/off_ui_thread.h"
#include "app/shared/components/dialogs/warning_dialog.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/components/widgets/load_widget.h"
#include "app/shared/components/widgets/pop_scope_widget.h"
#include "app/shared/components/widgets/scroll_area.h"
#include "app/shared/router/modular.h"
#include "app/shared/router/routing.h"

namespace sincronizacao_base_centralizada_page {
namespace {

// A settings row: icon, title over an optional subtitle, an arrow; tapping runs `onTap` while
// enabled.
class LinhaConfiguracao : public QFrame {
public:
    // The key names the row and, with " subtitulo" appended, its subtitle label; an empty subtitle
    // creates no label at all, so a lookup by that name then finds nothing.
    LinhaConfiguracao(const QString& key, const QPixmap& icone, const QString& titulo, const QString& subtitulo,
                      bool enabled, std::function<void()> onTap)
        : onTap_(std::move(onTap)) {
        setObjectName(key);
        setEnabled(enabled);
        setCursor(enabled ? Qt::PointingHandCursor : Qt::ArrowCursor);
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(8, 10, 8, 10);
        row->setSpacing(16);
        auto* iconLabel = new QLabel;
        iconLabel->setPixmap(icone);
        row->addWidget(iconLabel);
        auto* texts = new QVBoxLayout;
        texts->setSpacing(2);
        auto* title = new QLabel(titulo);
        title->setFont(AppTheme::current().font(15, QFont::Medium));
        texts->addWidget(title);
        if (!subtitulo.isEmpty()) {
            auto* sub = new QLabel(subtitulo);
            sub->setObjectName(key + QStringLiteral(" subtitulo"));
            sub->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::muted().name()));
            texts->addWidget(sub);
        }
        row->addLayout(texts, 1);
        auto* seta = new QLabel(QStringLiteral("›"));
        seta->setFont(AppTheme::current().font(20));
        row->addWidget(seta);
        // The subtitle has a style sheet of its own, which takes precedence over this inherited
        // one: the grey reaches the title and the arrow, while the subtitle keeps its muted
        // colour.
        if (!enabled) setStyleSheet(QStringLiteral("QLabel { color: #9E9E9E; }"));
    }

protected:
    // Acts on release and only when the pointer is still inside the row, so dragging off before
    // letting go cancels the tap. An empty `onTap_` is skipped, since calling it would throw.
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (isEnabled() && rect().contains(event->position().toPoint()) && onTap_) onTap_();
    }

private:
    std::function<void()> onTap_;
};

}  // namespace
}  // namespace sincronizacao_base_centralizada_page

namespace sbcp = sincronizacao_base_centralizada_page;

SincronizacaoBaseCentralizadaPage::SincronizacaoBaseCentralizadaPage(
    std::shared_ptr<SincronizacaoBaseCentralizadaController> controller, std::function<void()> abrirLogin, QWidget* parent)
    : QWidget(parent), controller_(std::move(controller)), abrirLogin_(std::move(abrirLogin)) {
    setObjectName(QStringLiteral("SincronizacaoBaseCentralizadaPage"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    // The bar is white: its icons are drawn in black, like every other bar's.
    QToolButton* ajuda = AppBarWidget::iconButton(AppIcons::helpOutline(24, Qt::black), QStringLiteral("Ajuda"),
                                                  QStringLiteral("Btn ajuda sincronizacao"));
    connect(ajuda, &QToolButton::clicked, this, [this] { AjudaSincronizacaoCloudDialog::show(this); });
    outer->addWidget(new AppBarWidget(QStringLiteral("Sincronização"), {.actions = {ajuda}}));
    auto* corpo = new QWidget;
    corpo_ = new QVBoxLayout(corpo);
    corpo_->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(corpo, 1);
    // Created with popping disallowed, so an attempt to leave arrives here with `didPop` false and
    // is decided by `sair`. When the pop did happen there is nothing left to decide.
    guarda_ = new PopScopeWidget(nullptr, false, this);
    guarda_->hide();
    guarda_->setOnPopInvoked([this](bool didPop) {
        if (!didPop) sair();
    });
    SincronizacaoBaseCentralizadaController* c = controller_.get();
    // Connected before `carregar` starts, so changes signalled during the load already redraw the
    // page.
    connect(c, &SincronizacaoBaseCentralizadaController::changed, this, &SincronizacaoBaseCentralizadaPage::atualizar);
    connect(&c->baseCentralizada(), &BaseCentralizadaStore::registroChanged, this, &SincronizacaoBaseCentralizadaPage::atualizar);
    connect(&c->baseCentralizada(), &BaseCentralizadaStore::statusChanged, this, &SincronizacaoBaseCentralizadaPage::atualizar);
    // The returned task is not awaited: the coroutine runs up to its first suspension here and
    // goes on by itself after the constructor returns.
    carregar();
}

QCoro::Task<> SincronizacaoBaseCentralizadaPage::carregar() {
    // The page may be destroyed while the coroutine is suspended. `self` becomes null in that case
    // and is tested after the wait, while the shared `c` keeps the controller alive for the work
    // still using it.
    QPointer<SincronizacaoBaseCentralizadaPage> self(this);
    const std::shared_ptr<SincronizacaoBaseCentralizadaController> c = controller_;
    c->setLoading(true);
    std::function<void()> ler = [c] { c->load(); };
    // A failure of `load` comes back as a value and not as a throw, which matters because nobody
    // awaits this task from the constructor.
    const std::exception_ptr falha = co_await OffUiThread::outcomeOf(std::move(ler));
    if (!self) co_return;
    if (falha) {
        ErrorDialog::show(self, falha);
        co_return;
    }
    co_await oferecerCargaInterrompida();
}

void SincronizacaoBaseCentralizadaPage::atualizar() {
    // Deletion is deferred because a rebuild can be set off by a handler of a widget inside this
    // very content, such as the switch or a row; deleting at once would destroy the object whose
    // handler is still running.
    if (conteudo_) conteudo_->deleteLater();
    SincronizacaoBaseCentralizadaController* c = controller_.get();
    if (c->isLoading()) {
        conteudo_ = new LoadWidget(true);
        corpo_->addWidget(conteudo_);
        return;
    }
    BaseCentralizadaStore& base = c->baseCentralizada();
    const QColor cor = AppTheme::current().colors().primary;
    auto* card = new QWidget;
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);

    auto* habilitar = new QWidget;
    auto* habilitarRow = new QHBoxLayout(habilitar);
    habilitarRow->setContentsMargins(8, 4, 8, 4);
    auto* chave = new QCheckBox;
    chave->setObjectName(QStringLiteral("btn switch sincronizacao"));
    chave->setChecked(base.ativada());
    chave->setCursor(Qt::PointingHandCursor);
    // By the time `clicked` arrives the box has already flipped, so it is put back and the flow
    // decides. Example: sync is off and the box is tapped; `value` is true, the box returns to
    // unchecked, and it shows checked only when a rebuild finds `ativada()` true. `setChecked`
    // does not emit `clicked`, so this doesn't call itself.
    connect(chave, &QCheckBox::clicked, this, [this, chave](bool value) {
        // It follows the state, never the tap.
        chave->setChecked(!value);
        baseCentralizadaSwitchStatusChange(value);
    });
    habilitarRow->addWidget(chave);
    auto* textos = new QVBoxLayout;
    auto* titulo = new QLabel(QStringLiteral("Habilitar"));
    titulo->setFont(AppTheme::current().font(15, QFont::Medium));
    auto* subtitulo = new QLabel(QStringLiteral("Sincronize os dados entre dispositivos."));
    subtitulo->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::muted().name()));
    textos->addWidget(titulo);
    textos->addWidget(subtitulo);
    habilitarRow->addLayout(textos, 1);
    column->addWidget(habilitar);

    // Can be tapped only while sync is on; the subtitle shows the name last set by
    // `toIdentificacao`.
    column->addWidget(new sbcp::LinhaConfiguracao(QStringLiteral("Identificação"), AppIcons::devices(24, cor),
                                                  QStringLiteral("Identificação"), c->dispositivoCliente().nome(),
                                                  base.ativada(), [this] { toIdentificacao(); }));
    auto* divisor = new QFrame;
    divisor->setFrameShape(QFrame::HLine);
    divisor->setStyleSheet(QStringLiteral("color: #E0E0E0;"));
    column->addWidget(divisor);
    // Enabled even with sync off, because activation can fail for lack of a local server IP and
    // that is corrected on the screen this row opens.
    column->addWidget(new sbcp::LinhaConfiguracao(
        QStringLiteral("Ambiente do servidor"), AppIcons::server(24, cor), QStringLiteral("Ambiente do servidor"),
        EnumAmbienteServidorCloudHelper::descricao(base.ambienteServidorCloud()), true, [this] { toAmbienteServidor(); }));

    // Read once per rebuild, so the card's message, its tap action and the pending-data card below
    // all describe the same status.
    const EnumStatusCloud status = c->statusExibido();
    StatusSincronizacaoCloudCard::Options statusCard{.status = status, .mensagem = base.displayStatus(status)};
    // Only the error status gets a tap action; the details dialog reads the store through the
    // controller, which the page keeps alive through `controller_`.
    if (status == EnumStatusCloud::erro) {
        statusCard.onTap = [this, c] { StatusSincronizacaoCloudDialog::show(this, c->baseCentralizada()); };
    }
    column->addSpacing(8);
    column->addWidget(new StatusSincronizacaoCloudCard(statusCard));
    if (status == EnumStatusCloud::erro) column->addWidget(new DadosPendentesEnvioCloudCard(c->qtdDadosEnviar()));
    auto* nota = new QLabel(QStringLiteral("O sistema verifica periodicamente se há novidades. Caso não haja alterações, a "
                                           "data de atualização permanece a mesma."));
    nota->setWordWrap(true);
    nota->setFont(AppTheme::current().font(12));
    nota->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::muted().name()));
    column->addWidget(nota);
    column->addStretch(1);

    conteudo_ = newScrollArea(new CenterBox(card, {.behavior = BoxBehavior::card}));
    corpo_->addWidget(conteudo_);
}

// Runs the requested switch and turns its failure into one of three answers: a notice for a
// cancelled operation, a way to the server settings for a missing IP, or the error dialog for the
// rest. Declining a question inside `ativar` or `desativar` is a normal return and shows nothing
// here.
QCoro::Task<> SincronizacaoBaseCentralizadaPage::baseCentralizadaSwitchStatusChange(bool value) {
    QPointer<SincronizacaoBaseCentralizadaPage> self(this);
    // `ativar` chooses between upload and download from these two flags after its check; clearing
    // them keeps the answer of an earlier attempt from deciding this one.
    controller_->empresaCadastrada = false;
    controller_->cargaInicialRealizada = false;
    // C++ forbids `co_await` inside a catch handler, so the exception is stored here, sorted below
    // into a plain value, and the dialogs are awaited once the handlers are over.
    std::exception_ptr falha;
    try {
        if (value)
            co_await ativar();
        else
            co_await desativar();
    } catch (...) {
        falha = std::current_exception();
    }
    if (!self || !falha) co_return;
    enum class Resposta { cancelada, semIp, outra } resposta = Resposta::outra;
    try {
        std::rethrow_exception(falha);
    } catch (const LoadingDialogCancelException&) {
        resposta = Resposta::cancelada;
    } catch (const IpServidorLocalNaoInformado&) {
        resposta = Resposta::semIp;
    } catch (...) {
    }
    if (resposta == Resposta::cancelada) {
        co_await InfoDialog::ok(self, QStringLiteral("Operação cancelada pelo usuário"), QString());
    } else if (resposta == Resposta::semIp) {
        ConfirmDialogOptions options;
        options.textConfirmButton = QStringLiteral("IR PARA CONFIGURAÇÕES");
        const bool ir = co_await ConfirmDialog::confirm(self, QStringLiteral("Atenção"),
                                                        IpServidorLocalNaoInformado().text(), options);
        // The page is tested again because it may have gone while the question was open.
        if (self && ir) co_await toAmbienteServidor();
    } else {
        co_await ErrorDialog::show(self, falha);
        // A failed switch can leave the store still marked as synchronizing; the operator is then
        // asked what to do with that load.
        if (self) co_await oferecerCargaInterrompida();
    }
}

// Checks the company's registration first, then asks for consent to the direction that results,
// and only then activates. Exceptions from either loading step are left to
// `baseCentralizadaSwitchStatusChange`.
QCoro::Task<> SincronizacaoBaseCentralizadaPage::ativar() {
    QPointer<SincronizacaoBaseCentralizadaPage> self(this);
    const std::shared_ptr<SincronizacaoBaseCentralizadaController> c = controller_;
    auto verificar = [c](LoadingDialogController& loading) {
        c->invalidarCachesEmpresa();
        loading.setMessage(QStringLiteral("Verificando cadastro..."));
        c->verificaCadastroCloud();
    };
    co_await LoadingDialog::inProgress(this, QStringLiteral("Verificando ambiente do servidor da empresa..."),
                                       std::move(verificar));
    if (!self) co_return;
    // Upload is chosen unless the company is registered and its initial load is done. Registered
    // with no load done gives true and asks to send; both flags true gives false and warns that
    // the local data will be replaced.
    const bool envia = !c->empresaCadastrada || !c->cargaInicialRealizada;
    bool confirmado = false;
    if (envia) {
        ConfirmDialogOptions options;
        options.textConfirmButton = QStringLiteral("ENVIAR");
        confirmado = co_await ConfirmDialog::confirm(
            self, QStringLiteral("Enviar dados para nuvem"),
            QStringLiteral("Ao continuar, os dados salvos neste dispositivo serão enviados para nuvem."), options);
    } else {
        confirmado = co_await WarningDialog::show(
            self, QStringLiteral("Baixar dados da nuvem"),
            QStringLiteral("Ao continuar, você perderá os dados salvos neste dispositivo e substituirá pelos dados "
                           "salvos em nuvem."),
            QStringLiteral("BAIXAR"));
    }
    if (!self || !confirmado) co_return;
    auto ativacao = [c](LoadingDialogController& loading) { c->ativarBaseCentralizada(loading); };
    co_await LoadingDialog::inProgress(self, QStringLiteral("Ativando sincronização com a nuvem..."), std::move(ativacao),
                                       {}, true);
    // The success dialog belongs to the upload path; after a download the flow goes straight to
    // the login check.
    if (self && envia) co_await SincronizacaoHabilitadaSuccessDialog::show(self);
    if (self) loginSeExigido();
}

// Switching on logs the operator out, and a download may bring the shop's operators: the login
// comes next, as on a start, since every other screen would refuse this device now.
void SincronizacaoBaseCentralizadaPage::loginSeExigido() {
    // `abrirLogin_` may be empty, in which case no login is opened.
    if (abrirLogin_ && controller_->exigeLogin()) abrirLogin_();
}

// Asks twice before doing anything, and `resetarBaseCentralizada` may ask a third time through the
// callback it receives. Refusing either of the first two leaves sync untouched.
QCoro::Task<> SincronizacaoBaseCentralizadaPage::desativar() {
    QPointer<SincronizacaoBaseCentralizadaPage> self(this);
    const bool desabilitar = co_await WarningDialog::show(
        this, QStringLiteral("Desabilitar sincronização"),
        QStringLiteral("Este aparelho deixará de enviar e receber dados dos demais dispositivos.\n\nOs dados "
                       "registrados permanecerão apenas neste aparelho e não serão enviados após reativar a "
                       "sincronização."),
        QStringLiteral("DESABILITAR"), true);
    if (!self || !desabilitar) co_return;
    QString texto = QStringLiteral(
        "Se a sincronização for reativada no futuro, os dados registrados com a sincronização desativada serão PERDIDOS.");
    // Counted after the first answer, so the second question mentions unsent data only when there
    // is some at that moment.
    if (controller_->qtdDadosEnviar() > 0)
        texto += QStringLiteral("\nExistem dados pendentes de envio para a nuvem. Ao prosseguir, estes dados também serão "
                                "perdidos.");
    ConfirmDialogOptions options;
    options.textConfirmButton = QStringLiteral("CONTINUAR");
    const bool continuar = co_await ConfirmDialog::confirm(self, QStringLiteral("Atenção"), texto, options);
    if (!self || !continuar) co_return;
    const std::shared_ptr<SincronizacaoBaseCentralizadaController> c = controller_;
    std::function<void()> desativacao = [c, self] {
        // The callback has three results: true or false is the operator's answer, while an empty
        // optional means the page was gone and nobody could be asked.
        c->resetarBaseCentralizada([c, self]() -> std::optional<bool> {
            std::optional<bool> resposta;
            // The reset runs off the UI thread, but a dialog must be opened on it, so the question
            // is sent to the thread that owns the controller. `resposta` is captured by reference,
            // which relies on this call returning only after the question has been answered.
            OffUiThread::awaitOnThreadOf(c.get(), [&resposta, self]() -> QCoro::Task<> {
                if (!self) co_return;
                ConfirmDialogOptions perguntar;
                perguntar.textCancelButton = QStringLiteral("CANCELAR");
                perguntar.textConfirmButton = QStringLiteral("DESABILITAR");
                resposta = co_await ConfirmDialog::confirm(
                    self, QStringLiteral("Atenção"),
                    QStringLiteral("Este dispositivo é o responsável por receber os pedidos do Catálogo Online e do Menu "
                                   "Digital.\nAo desabilitar a sincronização, estes serviços serão desabilitados."),
                    perguntar);
            });
            return resposta;
        });
    };
    const std::exception_ptr falha = co_await OffUiThread::outcomeOf(std::move(desativacao));
    // Thrown again so that a failed deactivation is sorted and shown by the same code as a failed
    // activation.
    if (falha) std::rethrow_exception(falha);
}

// Offers to abort an unfinished load or try it again. The abort and retry callbacks hold the
// controller alone, so they don't depend on the page; the follow-up touches the page and therefore
// goes through `self`.
QCoro::Task<> SincronizacaoBaseCentralizadaPage::cancelarSincronizacao() {
    // One choice at a time: a leave attempt can reach the screen in the turn its content shows,
    // before the screen's own offer runs.
    if (escolhaAberta_) co_return;
    escolhaAberta_ = true;
    const std::shared_ptr<SincronizacaoBaseCentralizadaController> c = controller_;
    QPointer<SincronizacaoBaseCentralizadaPage> self(this);
    CancelarSincronizacaoDialog::Abortar abortar = [c] { c->abortarSincronizacao(); };
    CancelarSincronizacaoDialog::TentarNovamente tentar = [c](LoadingDialogController& loading) {
        c->ativarBaseCentralizada(loading);
    };
    // A successful retry ends as a normal activation does, with the login check; a failed one goes
    // back to the offer, which checks by itself whether a load is still unfinished.
    std::function<void(bool)> depois = [self](bool sucesso) {
        if (!self) return;
        if (sucesso)
            self->loginSeExigido();
        else
            self->oferecerCargaInterrompida();
    };
    co_await CancelarSincronizacaoDialog::show(this, std::move(abortar), std::move(tentar), std::move(depois));
    // Released only after the dialog is over; left set, it would make later offers and leave
    // attempts return without showing anything.
    if (self) escolhaAberta_ = false;
}

// The store says synchronizing while no activation or deactivation is running: that combination
// means a load that stopped halfway. During a running operation the second test is false, so its
// own progress isn't taken for an interruption.
QCoro::Task<> SincronizacaoBaseCentralizadaPage::oferecerCargaInterrompida() {
    if (controller_->baseCentralizada().sincronizando() && !controller_->processandoAtivacaoOuDesativacao())
        co_await cancelarSincronizacao();
}

// Opens the name form with the device and the serial, under the keys "dispositivoCliente" and
// "serial", and waits for the saved device to come back.
QCoro::Task<> SincronizacaoBaseCentralizadaPage::toIdentificacao() {
    QPointer<SincronizacaoBaseCentralizadaPage> self(this);
    QVariantMap data;
    data.insert(QStringLiteral("dispositivoCliente"), QVariant::fromValue(controller_->dispositivoCliente().toDto()));
    data.insert(QStringLiteral("serial"), controller_->serial());
    const RouteAnswer resposta =
        co_await Modular::instance().pushNamed(route().page(QStringLiteral("identificacao_base_centralizada")).to(), data);
    // Leaving the form without saving gives no usable answer, and the device shown here then stays
    // as it was.
    if (!self || !resposta || !resposta->canConvert<DispositivoClienteDto>()) co_return;
    DispositivoClienteStore editado;
    editado.fromDto(resposta->value<DispositivoClienteDto>());
    controller_->setDispositivoCliente(editado);
}

// No answer is read, unlike in `toIdentificacao`; the environment row shows what the store holds
// at the next rebuild.
QCoro::Task<> SincronizacaoBaseCentralizadaPage::toAmbienteServidor() {
    co_await Modular::instance().pushNamed(route().page(QStringLiteral("ambiente_servidor_cloud")).to());
}

// Decides a leave attempt that the guard held back. While loading or while a switch is running the
// attempt is ignored; with an unfinished load the choice dialog comes first; otherwise the page
// closes.
QCoro::Task<> SincronizacaoBaseCentralizadaPage::sair() {
    QPointer<SincronizacaoBaseCentralizadaPage> self(this);
    if (controller_->isLoading() || controller_->processandoAtivacaoOuDesativacao()) co_return;
    if (controller_->baseCentralizada().sincronizando()) {
        co_await cancelarSincronizacao();
        // The state is read again after the dialog: if the load was aborted and the store no
        // longer synchronizes, leaving goes on; if it still does, the page stays.
        if (!self || controller_->baseCentralizada().sincronizando()) co_return;
    }
    // The guard must be opened before popping, otherwise this pop would be held back as well and
    // lead to `sair` again.
    guarda_->setCanPop(true);
    Navigator::instance().popRoute();
}
