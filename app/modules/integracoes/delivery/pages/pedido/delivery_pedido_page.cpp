/*
 * Shows a single order as a page of its own, with sharing and printing in the app bar. The order
 * handed to the constructor is loaded into the controller after a short pause; from then on the
 * controller's signals drive `mostrar`, which picks between loader, notice and order view. Sharing
 * and printing run as coroutines started by a click, and they report their own failures because no
 * caller awaits them. A resize past the landscape width starts a delayed close, which checks its
 * conditions again before it pops the route.
 */
#include "app/modules/integracoes/delivery/pages/pedido/delivery_pedido_page.h"

#include <QPointer>
#include <QResizeEvent>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/modules/integracoes/delivery/controllers/delivery_controller.h"
#include "app/modules/pdv/submodules/venda/stores/venda_store.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/dialogs/loading_dialog.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/snackbar/snack_bar_open_file.h"
#include "app/shared/components/theme/app_theme.h"

#include "app/modules/integracoes/delivery/pages/pedido/delivery_pedido_controller.h"
#include "app/modules/integracoes/delivery/pages/pedido/delivery_pedido_widget.h"
#include "app/shared/components/app_bar/app_bar_widget.h"
#include "app/shared/components/info/nenhum_registro_widget.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/components/widgets/load_widget.h"
#include "app/shared/time/app_timer.h"

namespace delivery_pedido_page {
namespace {

// Carries the value of the sharing task out through `resposta`, since the loading dialog awaits a
// task without a result. The shared pointer keeps the slot alive for as long as either side needs
// it.
QCoro::Task<> guardar(QCoro::Task<std::optional<SharePluginResponse>> compartilhamento,
                      std::shared_ptr<std::optional<SharePluginResponse>> resposta) {
    *resposta = co_await std::move(compartilhamento);
}

}  // namespace
}  // namespace delivery_pedido_page

// `vista` is moved into the order view last. Members are initialised in the order the class
// declares them, so `controller_` and `delivery_` must stay declared before `vista_`, or they
// would read pointers already moved away.
DeliveryPedidoPage::DeliveryPedidoPage(DeliveryPedidoWidget::Dependencias vista, std::shared_ptr<VendaStore> pedido,
                                       QWidget* parent)
    : QWidget(parent),
      controller_(vista.pedido),
      delivery_(vista.controller),
      compartilhar_(AppBarWidget::iconButton(AppIcons::share(24, AppTheme::onSurface()), QStringLiteral("Compartilhar"),
                                             QStringLiteral("btn compartilhar pedido"))),
      imprimir_(AppBarWidget::iconButton(AppIcons::printer(24, AppTheme::onSurface()), QStringLiteral("Imprimir"),
                                         QStringLiteral("btn imprimir pedido"))),
      carregando_(new LoadWidget(false)),
      semPedido_(new NenhumRegistroWidget(EnumNenhumRegistroIcon::empty, QStringLiteral("Não foi possível carregar o pedido."))),
      vista_(new DeliveryPedidoWidget(std::move(vista))) {
    setObjectName(QStringLiteral("DeliveryPedidoPage"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(new AppBarWidget(QStringLiteral("Pedido"), {.actions = {compartilhar_, imprimir_}}));
    connect(compartilhar_, &QToolButton::clicked, this, [this] { compartilhar(); });
    connect(imprimir_, &QToolButton::clicked, this, [this] { imprimir(); });
    // All three share the same stretch, and `mostrar` leaves one of them visible, which then fills
    // the page below the app bar.
    layout->addWidget(carregando_, 1);
    layout->addWidget(semPedido_, 1);
    layout->addWidget(vista_, 1);
    connect(controller_.get(), &DeliveryPedidoController::pedidoChanged, this, &DeliveryPedidoPage::mostrar);
    connect(controller_.get(), &DeliveryPedidoController::isLoadingChanged, this, &DeliveryPedidoPage::mostrar);
    // Sets the first state by hand, as no signal has been emitted for this page yet.
    mostrar();
    AppTimer::singleShot(kEsperaPrimeiraCargaMs, this, [this, pedido = std::move(pedido)] { controller_->load(pedido); });
}

// While loading only the loader shows; afterwards it is the order view or the notice, depending on
// whether there is an order. The buttons ignore the loading state: with an order present that is
// being loaded again, the view is hidden but the buttons stay.
void DeliveryPedidoPage::mostrar() {
    carregando_->setShown(controller_->isLoading());
    carregando_->setVisible(controller_->isLoading());
    semPedido_->setVisible(!controller_->isLoading() && !controller_->pedido());
    vista_->setVisible(!controller_->isLoading() && controller_->pedido());
    const bool acoes = controller_->pedido() && !controller_->pedido()->cancelada();
    compartilhar_->setVisible(acoes);
    imprimir_->setVisible(acoes);
}

QCoro::Task<> DeliveryPedidoPage::compartilhar() {
    QPointer<DeliveryPedidoPage> self(this);
    const std::shared_ptr<DeliveryController> delivery = delivery_;
    // Held from the click on, so the order shared stays the same if the controller moves to
    // another one during the wait.
    const std::shared_ptr<VendaStore> pedido = controller_->pedido();
    try {
        auto resposta = std::make_shared<std::optional<SharePluginResponse>>();
        std::function<QCoro::Task<>(LoadingDialogController&)> espera = [delivery, pedido, resposta](LoadingDialogController&) {
            return delivery_pedido_page::guardar(delivery->compartilharComprovantes(pedido), resposta);
        };
        QCoro::Task<> pdf = LoadingDialog::whileAwaiting(this, QStringLiteral("Preparando PDF..."), std::move(espera));
        co_await std::move(pdf);
        // The snack bar appears only when the page still exists, an answer came back, its mode is
        // SO and its text is not blank. The order matters: `*resposta` is tested before its
        // content is read.
        if (self && *resposta && (*resposta)->mode == EnumSharingMode::SO && !(*resposta)->text.trimmed().isEmpty())
            SnackBarOpenFile::show(this, (*resposta)->text);
    } catch (const std::exception& e) {
        if (self) ErrorDialog::show(this, e);
    }
}

QCoro::Task<> DeliveryPedidoPage::imprimir() {
    QPointer<DeliveryPedidoPage> self(this);
    // Keeps the controller alive while printing, should the page be closed meanwhile.
    const std::shared_ptr<DeliveryController> delivery = delivery_;
    try {
        QCoro::Task<> impressao = delivery->imprimirComprovantes(this, controller_->pedido());
        co_await std::move(impressao);
    } catch (const std::exception& e) {
        if (self) ErrorDialog::show(this, e);
    }
}

// Acts on a change of side, not on every resize. `paisagem_` is empty until the first resize, so
// the first layout counts as a change: 680 stores false, 681 stores true and starts the close.
void DeliveryPedidoPage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const bool paisagem = width() > kLarguraPaisagem;
    if (paisagem_ == paisagem) return;
    paisagem_ = paisagem;
    orientacaoMudou(paisagem);
}

// Only the page on top closes: a dialog over it, or the page no longer the current one,
// keeps it where it is.
void DeliveryPedidoPage::orientacaoMudou(bool paisagem) {
    // Turning narrow needs no action of its own, because a close already pending reads `paisagem_`
    // again.
    if (!paisagem) return;
    QPointer<DeliveryPedidoPage> self(this);
    // The state may differ once the pause ends. A page widened to 700 and narrowed to 600 within
    // 150 ms finds `paisagem_` false and stays. `self` is tested first, as the other conditions
    // read the page.
    AppTimer::singleShot(kEsperaFecharMs, this, [self] {
        Navigator& navegador = Navigator::instance();
        if (!self || !self->paisagem_.value_or(false) || navegador.topDialog() || !navegador.mainWindow() ||
            navegador.mainWindow()->currentPage() != self.data())
            return;
        navegador.popRoute();
    });
}
