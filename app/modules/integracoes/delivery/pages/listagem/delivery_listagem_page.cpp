/*
 * Shows the delivery board: a waiting view while the orders load, then the order list beside the
 * open order's pane in landscape, or the list alone in portrait, where an order opens on a page of
 * its own. Controller signals and orientation changes lead to mostrar(), which recomputes what is
 * visible from the controller's state. Taps and buttons start coroutines that call the controller,
 * and the page can be destroyed while one is suspended, so they hold a QPointer to it and test it
 * before touching the page again. The open order is kept in the shared order controller, which the
 * list, the pane and the pushed page all work from.
 */
#include "app/modules/integracoes/delivery/pages/listagem/delivery_listagem_page.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QResizeEvent>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/modules/integracoes/delivery/components/popup_menu_filtro_pedidos.h"
#include "app/modules/integracoes/delivery/controllers/delivery_controller.h"
#include "app/modules/integracoes/delivery/enums/enum_integrador.h"
#include "app/modules/integracoes/delivery/pages/components/delivery_status_tick.h"
#include "app/modules/integracoes/delivery/pages/components/lista_pedidos_delivery.h"
#include "app/modules/integracoes/delivery/pages/pedido/delivery_pedido_controller.h"
#include "app/modules/integracoes/delivery/pages/pedido/delivery_pedido_widget.h"
#include "app/modules/integracoes/delivery/submodules/ifood/merchant/components/merchant_detail_widget.h"
#include "app/modules/integracoes/delivery/submodules/ifood/sincronizacao/components/ifood_helper.h"
#include "app/modules/integracoes/delivery/submodules/integracoes_pedido_error/components/integracoes_pedido_error_dialog.h"
#include "app/modules/integracoes/delivery/submodules/integracoes_pedido_error/components/pedido_error_icon_button.h"
#include "app/modules/pdv/submodules/venda/stores/venda_delivery_lista_store.h"
#include "app/modules/pdv/submodules/venda/stores/venda_store.h"
#include "app/shared/components/app_bar/app_bar_widget.h"
#include "app/shared/components/default_list/default_list_base.h"
#include "app/shared/components/dialogs/dialog_action.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/info/nenhum_registro_widget.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/components/widgets/load_widget.h"
#include "app/shared/router/modular.h"
#include "app/shared/router/routing.h"
#include "app/shared/time/app_timer.h"

namespace {
// The new-order button floats this far from the list's lower right corner.
constexpr int kMargemNovoPedido = 15;
constexpr int kMargemLateral = 15;

// Records where the filter button was pressed: the popup opens there.
class ToqueFiltro : public QObject {
public:
    // Writes through the reference on each press, so the page has the position by the time the
    // button's click opens the popup.
    ToqueFiltro(QObject* parent, QPoint& destino) : QObject(parent), destino_(destino) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress)
            destino_ = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
        // The base implementation returns false, so the press goes on to the button and still
        // becomes a click.
        return QObject::eventFilter(watched, event);
    }

private:
    QPoint& destino_;
};
}  // namespace

DeliveryListagemPage::DeliveryListagemPage(Dependencias d, QWidget* parent) : QWidget(parent), d_(std::move(d)) {
    setObjectName(QStringLiteral("DeliveryListagemPage"));
    const AppTheme& tema = AppTheme::current();

    erros_ = new PedidoErrorIconButton;
    AppBarOptions barra;
    barra.actions = {erros_};
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(new AppBarWidget(QStringLiteral("Delivery"), barra));

    corpo_ = new QStackedWidget;
    carregando_ = new LoadWidget(true);
    auto* areaCarregando = new QWidget;
    auto* centro = new QVBoxLayout(areaCarregando);
    centro->setContentsMargins(15, 15, 15, 15);
    centro->addWidget(carregando_, 0, Qt::AlignCenter);
    // The stack is addressed by position: this waiting view has to be added first, as index 0, and
    // the content second, as index 1, because mostrar() selects them by number.
    corpo_->addWidget(areaCarregando);

    auto* conteudo = new QWidget;
    auto* linha = new QHBoxLayout(conteudo);
    linha->setContentsMargins(0, 0, 0, 0);
    linha->setSpacing(0);

    painel_ = new QWidget;
    painel_->setObjectName(QStringLiteral("listaPedidos"));
    auto* coluna = new QVBoxLayout(painel_);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(0);
    merchant_ = new MerchantDetailWidget;
    merchant_->setObjectName(QStringLiteral("iFoodMerchantDataStatusWidget"));
    merchant_->setVisible(false);
    coluna->addWidget(merchant_);

    auto* cabecalho = new QHBoxLayout;
    cabecalho->setContentsMargins(kMargemLateral, 8, kMargemLateral - 6, 8);
    auto* titulo = new QLabel(QStringLiteral("Pedidos"));
    titulo->setFont(tema.font(18, QFont::DemiBold));
    filtro_ = AppBarWidget::iconButton(AppIcons::filter(24, AppTheme::onSurface()), QStringLiteral("Filtrar"),
                                       QStringLiteral("filtroDelivery"));
    // A click on the filter leaves the keyboard focus where it was.
    filtro_->setFocusPolicy(Qt::NoFocus);
    filtro_->installEventFilter(new ToqueFiltro(filtro_, toqueFiltro_));
    cabecalho->addWidget(titulo);
    cabecalho->addStretch();
    cabecalho->addWidget(filtro_);
    coluna->addLayout(cabecalho);

    sincronizacao_ = new QWidget;
    sincronizacao_->setObjectName(QStringLiteral("sincronizacaoIFood"));
    auto* blocoSincronizacao = new QVBoxLayout(sincronizacao_);
    blocoSincronizacao->setContentsMargins(0, 0, 0, 0);
    blocoSincronizacao->setSpacing(0);
    auto* conteudoSincronizacao = new QWidget;
    auto* banner = new QVBoxLayout(conteudoSincronizacao);
    banner->setContentsMargins(15, 15, 15, 15);
    banner->addWidget(new QLabel(QStringLiteral("Pendente de sincronização com o iFood")));
    auto* aviso = new QLabel(QStringLiteral("Toda a alteração realizada, deve ser sincronizada com o iFood manualmente."));
    aviso->setWordWrap(true);
    aviso->setFont(tema.font(12));
    banner->addWidget(aviso);
    banner->addSpacing(15);
    auto* sincronizar = new DialogTextButton(QStringLiteral("SINCRONIZAR AGORA"));
    sincronizar->setObjectName(QStringLiteral("btn sincronizar ifood"));
    connect(sincronizar, &QPushButton::clicked, this, [this] { sincronizarComIFood(); });
    banner->addWidget(sincronizar, 0, Qt::AlignLeft);
    blocoSincronizacao->addWidget(conteudoSincronizacao);
    auto* linhaSincronizacao = new QFrame;
    linhaSincronizacao->setFixedHeight(1);
    linhaSincronizacao->setStyleSheet(QStringLiteral("background: #BDC1C6;"));
    blocoSincronizacao->addWidget(linhaSincronizacao);
    sincronizacao_->setVisible(false);
    coluna->addWidget(sincronizacao_);

    lista_ = new ListaPedidosDelivery(d_.controller.get(), d_.pedido.get(), d_.tick.get());
    coluna->addWidget(lista_, 1);
    vazio_ = new NenhumRegistroWidget(EnumNenhumRegistroIcon::empty, QStringLiteral("Nenhum pedido encontrado."));
    vazio_->setObjectName(QStringLiteral("nenhumPedido"));
    // The same stretch as the list: mostrar() shows one of the two at a time, and the visible one
    // takes the whole remaining height.
    coluna->addWidget(vazio_, 1);
    linha->addWidget(painel_);

    divisor_ = new QFrame;
    divisor_->setFixedWidth(1);
    divisor_->setStyleSheet(QStringLiteral("background: #BDC1C6;"));
    linha->addWidget(divisor_);
    vista_ = new DeliveryPedidoWidget({d_.pedido, d_.controller, d_.tick, d_.deliveryService});
    linha->addWidget(vista_, 1);
    corpo_->addWidget(conteudo);
    layout->addWidget(corpo_, 1);

    // The button is in no layout. It is a direct child of the page raised above the others, so
    // placeNovoPedido() has to move it whenever the size or the orientation changes.
    novo_ = DefaultListBase::standardAddButton([this] { novoDelivery(); }, QStringLiteral("BtnNovoDelivery"));
    novo_->setParent(this);
    novo_->raise();

    connect(d_.controller.get(), &DeliveryController::changed, this, &DeliveryListagemPage::mostrar);
    connect(d_.controller.get(), &DeliveryController::pedidosChanged, this, &DeliveryListagemPage::mostrar);
    connect(lista_, &ListaPedidosDelivery::pedidoTocado, this,
            [this](std::shared_ptr<VendaDeliveryListaStore> row) { abrirPedido(std::move(row)); });
    // The lambda discards the returned task, which does not stop the coroutine. Nobody awaits it
    // either, so an error has to be dealt with inside the coroutine to reach the operator.
    connect(erros_, &QToolButton::clicked, this, [this] { abrirPedidosComErro(); });
    connect(filtro_, &QToolButton::clicked, this, [this] { abrirFiltro(); });
    // Only after all widgets exist, as mostrar() touches nearly all of them, the floating button
    // included. iniciar() comes last: it runs at once up to its first suspension and may cause
    // further calls to mostrar().
    mostrar();
    iniciar();
}

// The page disposes of both controllers although it holds them by shared pointer: they are
// finished with the page, whoever else still keeps a reference.
DeliveryListagemPage::~DeliveryListagemPage() {
    d_.pedido->dispose();
    d_.controller->dispose();
}

void DeliveryListagemPage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The orientation comes first because the button's place depends on it. The second call is
    // still needed: avaliarOrientacao() does nothing when the orientation stays the same, yet the
    // button must follow every resize.
    avaliarOrientacao();
    placeNovoPedido();
}

void DeliveryListagemPage::placeNovoPedido() {
    // The body's rectangle in page coordinates, so the app bar above it is accounted for.
    const QRect area(corpo_->mapTo(this, QPoint()), corpo_->size());
    const int largura = paisagem() ? kLarguraLista : area.width();
    // In landscape the button keeps to the corner of the list column, not of the page. With the
    // area at 0, a width of 1000 and a button 56 wide, x is 1000 - 56 - 15 = 929. QRect::bottom()
    // is one less than top plus height, hence the + 1 below.
    novo_->move(area.left() + largura - novo_->width() - kMargemNovoPedido,
                area.bottom() + 1 - novo_->height() - kMargemNovoPedido);
    novo_->raise();
}

void DeliveryListagemPage::avaliarOrientacao() {
    // A width of exactly kLarguraPaisagem is still portrait. The comparison with the stored value
    // lets the rest run only on a real change, not on every resize.
    const bool paisagem = width() > kLarguraPaisagem;
    if (paisagem_ == paisagem) return;
    paisagem_ = paisagem;
    d_.controller->setOrientation(paisagem ? Qt::Horizontal : Qt::Vertical);
    lista_->setPaisagem(paisagem);
    mostrar();
    if (paisagem) return;
    QPointer<DeliveryListagemPage> self(this);
    // Turning to portrait hides the pane, so an order open in it moves to its own page, but only
    // after a delay. The conditions are tested when the timer fires: if the window is wide again
    // or no order is open by then, nothing is pushed.
    AppTimer::singleShot(kEsperaOrientacaoMs, this, [self] {
        if (self && !self->paisagem() && self->d_.pedido->pedido()) self->abrirPaginaDoPedido();
    });
}

// Safe to repeat at any time: everything is derived again from the controller and the orientation,
// and nothing depends on what the previous call showed except the merchant card.
void DeliveryListagemPage::mostrar() {
    const DeliveryController& c = *d_.controller;
    corpo_->setCurrentIndex(c.isLoading() ? 0 : 1);
    // The wait holds the operator on the board only while it shows.
    carregando_->setShown(c.isLoading());
    const bool vazio = c.pedidosFiltrados().isEmpty();
    sincronizacao_->setVisible(c.sincronizacaoIFoodPendente());
    // The empty notice replaces the list only in portrait and with no synchronisation pending. An
    // empty board in landscape, or one under the synchronisation banner, keeps the blank list in
    // place.
    const bool estadoVazio = !paisagem() && vazio && !c.sincronizacaoIFoodPendente();
    lista_->setVisible(!estadoVazio);
    vazio_->setVisible(estadoVazio);
    vista_->setVisible(paisagem());
    divisor_->setVisible(paisagem());
    // Equal minimum and maximum widths fix the column in landscape; 0 and QWIDGETSIZE_MAX release
    // it again in portrait.
    painel_->setMinimumWidth(paisagem() ? kLarguraLista : 0);
    painel_->setMaximumWidth(paisagem() ? kLarguraLista : QWIDGETSIZE_MAX);
    // A new store is set only while the card is not visible, so repeated calls leave a card on
    // screen alone. Note that isVisible() is also false while a parent is hidden, for example
    // behind the waiting view. Without merchant data the card is hidden.
    if (const auto& m = c.iFoodMerchantData(); m && !merchant_->isVisible()) {
        merchant_->setStore(std::make_shared<IFoodMerchantDataStore>(d_.merchants, IFoodMerchantData{{}, m->details, m->status}));
        merchant_->setVisible(true);
    } else if (!m) {
        merchant_->setVisible(false);
    }
    erros_->setQuantidade(c.qtdPedidosComErro());
    // Muted while no status is selected, in the primary colour as soon as the filter has one.
    filtro_->setIcon(AppIcons::filter(24, c.filtrosStatusSelecionados().isEmpty() ? AppTheme::muted() : AppTheme::current().colors().primary));
    placeNovoPedido();
}

QCoro::Task<> DeliveryListagemPage::iniciar() {
    QPointer<DeliveryListagemPage> self(this);
    try {
        QCoro::Task<> carga = d_.controller->load();
        co_await std::move(carga);
        if (!self) co_return;
        // The orientation is read after the load, so a turn made meanwhile counts. Landscape opens
        // the first order of the whole board, whatever the filter, to fill the pane; portrait
        // opens none, as that would push a page unasked.
        if (!d_.controller->pedidos().isEmpty() && paisagem()) {
            QCoro::Task<std::shared_ptr<VendaStore>> venda = d_.controller->buscarVendaCompleta(d_.controller->pedidos().first());
            std::shared_ptr<VendaStore> primeira = co_await std::move(venda);
            if (self) d_.pedido->setPedido(std::move(primeira));
        }
    } catch (const std::exception& e) {
        if (self) ErrorDialog::show(this, e);
    }
    // Reached after a failure too, so the page shows the controller's state even when the load did
    // not finish.
    if (self) mostrar();
}

// The row holds only what the card needs, so the full sale is fetched before it is opened. In
// landscape setting it is enough, as the pane is beside the list; in portrait the page is pushed
// as well, and an error from that push is rethrown to the handler here.
QCoro::Task<> DeliveryListagemPage::abrirPedido(std::shared_ptr<VendaDeliveryListaStore> row) {
    QPointer<DeliveryListagemPage> self(this);
    try {
        QCoro::Task<std::shared_ptr<VendaStore>> busca = d_.controller->buscarVendaCompleta(std::move(row));
        std::shared_ptr<VendaStore> venda = co_await std::move(busca);
        if (!self) co_return;
        d_.pedido->setPedido(std::move(venda));
        if (!paisagem()) {
            QCoro::Task<> pagina = abrirPaginaDoPedido();
            co_await std::move(pagina);
        }
    } catch (const std::exception& e) {
        if (self) ErrorDialog::show(this, e);
    }
}

// The order page shows the open order; back from it, none is open.
// One at a time: the turn to portrait's late look could otherwise push a second page over the
// first, or push it again between the back press and the order being cleared.
QCoro::Task<> DeliveryListagemPage::abrirPaginaDoPedido() {
    if (paginaDoPedidoAberta_) co_return;
    // Set before the first suspension, so a second call made while the page is open returns at the
    // check above.
    paginaDoPedidoAberta_ = true;
    QPointer<DeliveryListagemPage> self(this);
    // The arguments hold their own shared pointer to the sale, which keeps it alive for the page
    // even if the order controller lets go of it.
    const QVariantMap argumentos{{QStringLiteral("pedido"), QVariant::fromValue(d_.pedido->pedido())}};
    try {
        co_await Modular::instance().pushNamed(route().module(QStringLiteral("delivery")).page(QStringLiteral("visualizar")).to(),
                                               argumentos);
    } catch (...) {
        // A refused or failed push opened nothing: the next tap must still open the page, and
        // no order stays open unseen for the turn to portrait's late look to open after all.
        if (self) {
            paginaDoPedidoAberta_ = false;
            d_.pedido->setPedido(nullptr);
        }
        // Passed on after the clean-up, so that abrirPedido() can show the error.
        throw;
    }
    if (!self) co_return;
    d_.pedido->setPedido(nullptr);
    paginaDoPedidoAberta_ = false;
}

QCoro::Task<> DeliveryListagemPage::abrirFiltro() {
    // A click without a recorded press opens the popup under the button's lower left corner.
    // QPoint::isNull() means (0, 0), so that point counts as no press. The position is kept
    // between clicks, and a new press replaces it.
    const QPoint onde = toqueFiltro_.isNull() ? filtro_->mapToGlobal(QPoint(0, filtro_->height())) : toqueFiltro_;
    QCoro::Task<std::optional<QVariant>> popup = PopupMenuFiltroPedidos::show(this, *d_.controller, onde);
    co_await std::move(popup);
}

QCoro::Task<> DeliveryListagemPage::abrirPedidosComErro() {
    QPointer<DeliveryListagemPage> self(this);
    // Without the error service the dialog is skipped, but the counts and the board are still
    // refreshed below.
    if (d_.pedidosComErro) {
        QCoro::Task<> lista =
            IntegracoesPedidoErrorDialog::show(this, d_.pedidosComErro, {EnumIntegrador::iFood, EnumIntegrador::catalogoOnline});
        co_await std::move(lista);
    }
    if (!self) co_return;
    // What the operator did there (a retry, a removal) shows in the counts and on the board.
    d_.controller->getQtdPedidosComErro();
    try {
        QCoro::Task<> carga = d_.controller->load();
        co_await std::move(carga);
    } catch (const std::exception& e) {
        if (self) ErrorDialog::show(this, e);
    }
}

// The customer pane, then the counter on the new sale; the board reloads after it.
QCoro::Task<> DeliveryListagemPage::novoDelivery() {
    QPointer<DeliveryListagemPage> self(this);
    try {
        // Nothing is redrawn here by hand: changes on the board come back through the controller's
        // signals, which are connected to mostrar().
        QCoro::Task<> novo = d_.controller->novoDelivery();
        co_await std::move(novo);
    } catch (const std::exception& e) {
        if (self) ErrorDialog::show(this, e);
    }
}

// The waiting menu changes sent under the runner's dialogs; the board reloads after a run, and
// the next run starts uncancelled however this one ended.
QCoro::Task<> DeliveryListagemPage::sincronizarComIFood() {
    QPointer<DeliveryListagemPage> self(this);
    // Both callbacks and the last line use this copy instead of d_, so the controller stays alive
    // and reachable until the run ends, even if the page is gone by then.
    const std::shared_ptr<DeliveryController> controller = d_.controller;
    std::function<bool()> cancelar = [controller] {
        controller->setCancel(true);
        return true;
    };
    // The lambda is not a coroutine itself, it only returns the controller's task, so its capture
    // does not have to outlive the call.
    std::function<QCoro::Task<>()> sincronizar = [controller] { return controller->sincronizarComIFood(); };
    try {
        QCoro::Task<> execucao = IFoodHelper::executarSincronizacaoIFood(this, std::move(cancelar),
                                                                        controller->sincronizacaoIFoodContext(), std::move(sincronizar));
        co_await std::move(execucao);
    } catch (const std::exception& e) {
        if (self) ErrorDialog::show(this, e);
    }
    // Outside the try and without testing `self`, so it runs after a success, an error or the loss
    // of the page. A flag left at true by `cancelar` would carry over into the next run.
    controller->setCancel(false);
}
