/*
 * Builds the right side of an order's action bar and runs the flow behind its button. A tap enters
 * the controller's guard, refreshes the order from the cloud, works out the next status from the
 * refreshed data, applies it and hands the applied status to printing. These steps are coroutines
 * during which the bar may be destroyed, so they watch themselves through a QPointer, and locals
 * copied before a wait keep the shared objects alive. Exceptions thrown along the way travel up to
 * the tap handler, which shows them; print failures are settled within the printing loop. The bar
 * is not redrawn at the end of the flow here: that takes a call to atualizar().
 */
#include "app/modules/integracoes/delivery/pages/pedido/delivery_pedido_acoes_widget.h"

#include <QHBoxLayout>
#include <QPointer>

#include "app/modules/integracoes/delivery/controllers/delivery_controller.h"
#include "app/modules/integracoes/delivery/pages/components/delivery_button_widget.h"
#include "app/modules/integracoes/delivery/pages/components/delivery_status_cores.h"
#include "app/modules/integracoes/delivery/pages/pedido/delivery_pedido_controller.h"
#include "app/modules/integracoes/delivery/pages/pedido/delivery_pedido_helper.h"
#include "app/modules/integracoes/delivery/pages/pedido/delivery_pedido_helper_dialogos.h"
#include "app/modules/integracoes/delivery/services/delivery_service.h"
#include "app/modules/pdv/submodules/venda/enums/enum_tipo_venda.h"
#include "app/modules/pdv/submodules/venda/factories/venda_store_factory.h"
#include "app/modules/pdv/submodules/venda/stores/venda_store.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/dialogs/info_dialog.h"
#include "app/shared/components/dialogs/loading_dialog.h"
#include "app/shared/components/dialogs/printer_error_dialog.h"
#include "pkg_utils/exceptions/app_exception.h"

namespace {
constexpr int kLarguraMinimaProximo = 160;

// An order without a delivery part, or whose delivery has no iFood part, counts as having no
// request, so counter orders pass through here without a special case.
bool cancelamentoSolicitado(const VendaStore& pedido) {
    const auto& delivery = pedido.delivery();
    return delivery && delivery->iFood() && delivery->iFood()->consumidorSolicitouCancelamento();
}
}  // namespace

// The layout must be installed before atualizar() runs, because that method casts layout() to
// QHBoxLayout and adds to it. The controller may have no open order yet; the right side then stays
// empty.
DeliveryPedidoAcoesWidget::DeliveryPedidoAcoesWidget(std::shared_ptr<DeliveryPedidoController> pedido,
                                                     std::shared_ptr<DeliveryController> controller,
                                                     std::shared_ptr<DeliveryService> deliveryService, QWidget* parent)
    : QWidget(parent), pedido_(std::move(pedido)), controller_(std::move(controller)), deliveryService_(std::move(deliveryService)) {
    setObjectName(QStringLiteral("acoes pedido"));
    auto* linha = new QHBoxLayout(this);
    linha->setContentsMargins(20, 10, 20, 10);
    // The stretch takes the free width, so what atualizar() appends after it sits against the
    // right edge.
    linha->addStretch();
    atualizar();
}

// The caption belongs to the status being entered, not the one being left: an order awaiting
// confirmation leads to aberto and so reads "CONFIRMAR PEDIDO". aguardandoConfirmacao itself has
// no caption as a destination. With no default label, the compiler can warn when a new status is
// added to the enum without a case.
QString DeliveryPedidoAcoesWidget::rotuloProximoStatus(std::optional<EnumDeliveryPedidoStatus> proximo) {
    if (!proximo) return {};
    switch (*proximo) {
        case EnumDeliveryPedidoStatus::aberto: return QStringLiteral("CONFIRMAR PEDIDO");
        case EnumDeliveryPedidoStatus::emPreparo: return QStringLiteral("INICIAR PREPARO");
        case EnumDeliveryPedidoStatus::prontoParaEntregar:
        case EnumDeliveryPedidoStatus::prontoParaRetirar: return QStringLiteral("CONCLUIR PREPARO");
        case EnumDeliveryPedidoStatus::saiuParaEntrega: return QStringLiteral("ENTREGAR");
        case EnumDeliveryPedidoStatus::entregue: return QStringLiteral("ENTREGUE");
        case EnumDeliveryPedidoStatus::finalizado: return QStringLiteral("FINALIZAR");
        case EnumDeliveryPedidoStatus::aguardandoConfirmacao: break;
    }
    return {};
}

bool DeliveryPedidoAcoesWidget::podeAgir(const VendaStore& pedido) {
    const auto& delivery = pedido.delivery();
    // The null test has to come first, since the later checks and the return below dereference the
    // delivery part.
    if (!delivery || delivery->statusEmFinalizado() || pedido.dataHoraDeletado().isValid()) return false;
    return !(delivery->iFood() && delivery->iFood()->canceladoPeloIFood());
}

void DeliveryPedidoAcoesWidget::atualizar() {
    // Deleting the widget also takes it out of the layout, and deleting null on the first run does
    // nothing. The pointer is cleared at once because the early returns below would otherwise
    // leave it dangling for the next call to delete again.
    delete direita_;
    direita_ = nullptr;
    const std::shared_ptr<VendaStore>& pedido = pedido_->pedido();
    // The left side is handled even when there is no open order, so it comes before the null check
    // and receives the possibly null pointer.
    montarGestao(pedido);
    if (!pedido) return;
    // Where the marketplace's orders are received, the customer's cancellation request is
    // answered there and then: moving the order on would step past it.
    if (cancelamentoSolicitado(*pedido) && controller_->isDispositivoIFood()) {
        direita_ = respostasDisputa();
        static_cast<QHBoxLayout*>(layout())->addWidget(direita_);
        return;
    }
    if (!podeAgir(*pedido)) return;
    const std::optional<EnumDeliveryPedidoStatus> proximo = DeliveryController::proximoStatus(*pedido);
    // The colour, like the caption, is that of the destination status.
    DeliveryButtonWidget::Opcoes opcoes{.fundo = getStatusPrimaryColor(proximo, pedido->cancelada()),
                                        .texto = Qt::white,
                                        .larguraMinima = kLarguraMinimaProximo,
                                        .key = QStringLiteral("btnProximoStatus")};
    direita_ = new DeliveryButtonWidget(rotuloProximoStatus(proximo), opcoes, [this] { onSendToNextActionTap(); });
    static_cast<QHBoxLayout*>(layout())->addWidget(direita_);
}

// The order is copied before the first wait, so opening another order meanwhile does not redirect
// the action. The local controller pointer likewise keeps the controller alive if the bar goes
// away during the wait.
QCoro::Task<> DeliveryPedidoAcoesWidget::onSendToNextActionTap() {
    QPointer<DeliveryPedidoAcoesWidget> self(this);
    const std::shared_ptr<VendaStore> pedido = pedido_->pedido();
    const std::shared_ptr<DeliveryController> controller = controller_;
    try {
        // The guard starts the flow at once, while this bar is surely there.
        QCoro::Task<> guardada = controller->executingAction([this, pedido] { return proximoStatus(pedido); });
        co_await std::move(guardada);
    } catch (const std::exception& e) {
        // The dialog needs this bar as its parent; if the bar was destroyed during the wait, the
        // failure ends here without being shown.
        if (self) ErrorDialog::show(this, e);
    }
}

// Refresh, check, apply and print, in that order: each stage relies on the data the previous one
// left in the order. Refusals are thrown as AppException so that they reach the tap handler's
// dialog, while a plain co_return ends the flow quietly.
QCoro::Task<> DeliveryPedidoAcoesWidget::proximoStatus(std::shared_ptr<VendaStore> pedido) {
    QPointer<DeliveryPedidoAcoesWidget> self(this);
    if (!pedido) throw AppException(QStringLiteral("Não foi possível carregar o pedido."));
    // The cloud's newer copy is the one shown, also when it may not be changed here.
    const std::shared_ptr<DeliveryService> servico = deliveryService_;
    const VendaDto local = pedido->toDto();
    // The work captures its own copies of the service and the order data rather than this, so it
    // does not depend on the bar while it runs.
    auto verificacao = [servico, local](LoadingDialogController&) { return servico->validarVendasComCloud(local); };
    const QString mensagem = QStringLiteral("Atualizando a ") + EnumTipoVendaHelper::descricao(EnumTipoVenda::negociacao).toLower() +
                             QStringLiteral("...");
    QCoro::Task<std::optional<VendaDto>> espera = LoadingDialog::inProgress(this, mensagem, verificacao);
    const std::optional<VendaDto> nuvem = co_await std::move(espera);
    if (!self) co_return;
    // An empty result leaves the local order as it is, and the flow goes on with it.
    if (nuvem) {
        std::shared_ptr<VendaStore> atualizada = VendaStoreFactory::fromDto(*nuvem);
        // The existing store is updated in place instead of being replaced, so other holders of
        // the same pointer see the new data too.
        pedido->atualizarDados(*atualizada);
        if (const std::optional<QString> recusa = DeliveryService::recusa(*nuvem)) throw AppException(*recusa);
    }
    // This is tested after the refresh so that a request that arrived with the cloud's copy is
    // noticed, even if the button was drawn before it.
    if (cancelamentoSolicitado(*pedido) && !controller_->isDispositivoIFood()) {
        QCoro::Task<bool> aviso = InfoDialog::ok(this, QStringLiteral("É necessário aceitar ou rejeitar no dispositivo que recebe os pedidos do iFood."),
                                                 QStringLiteral("O cliente enviou um pedido de cancelamento."));
        co_await std::move(aviso);
        co_return;
    }
    // The step is computed again from the refreshed order instead of being taken from the button's
    // caption, which may date from an older status.
    const std::optional<EnumDeliveryPedidoStatus> proximo = DeliveryController::proximoStatus(*pedido);
    if (!proximo) throw AppException(QStringLiteral("Não existe ação para esse pedido."));
    if (*proximo == EnumDeliveryPedidoStatus::saiuParaEntrega) {
        QCoro::Task<> endereco = validarGeolocalizacaoCliente(pedido);
        co_await std::move(endereco);
        if (!self) co_return;
    }
    std::optional<EnumDeliveryPedidoStatus> aplicado;
    // C++ does not allow co_await inside a catch handler, so the flag carries this case out to
    // where the helper can be awaited.
    bool desconhecido = false;
    try {
        QCoro::Task<std::optional<EnumDeliveryPedidoStatus>> aplicar = controller_->atualizarStatusPedido(pedido, *proximo);
        aplicado = co_await std::move(aplicar);
    } catch (const std::exception& e) {
        // The marketplace no longer knows the order: it can only be finished here.
        const QString texto = ErrorDialog::textOf(e);
        // The case is recognised by the error's text, either the Portuguese sentence or the code,
        // so changing those texts changes the flow. Other errors are rethrown and end in the tap
        // handler's dialog.
        if (!texto.contains(QLatin1String("O pedido solicitado não foi encontrado")) && !texto.contains(QLatin1String("OrderNotFound")))
            throw;
        desconhecido = true;
    }
    if (!self) co_return;
    if (desconhecido) {
        // The helper lives in this coroutine's frame, which stays alive until forcarFinalizacao
        // has finished.
        DeliveryPedidoHelper helper(controller_, std::make_shared<DeliveryPedidoHelperDialogos>(
                                                     this, controller_->servicos().verificaOperadorPodeCancelar),
                                    pedido);
        QCoro::Task<> oferta = helper.forcarFinalizacao(QStringLiteral("Pedido não encontrado no iFood."));
        co_await std::move(oferta);
        co_return;
    }
    // No applied status means there is nothing to print a receipt for.
    if (!aplicado) co_return;
    QCoro::Task<> impressao = imprimir(pedido, *aplicado);
    co_await std::move(impressao);
}

// Repeats preparation and printing until a print succeeds, the user declines another try, the bar
// is gone or no configuration comes back.
QCoro::Task<> DeliveryPedidoAcoesWidget::imprimir(std::shared_ptr<VendaStore> pedido, EnumDeliveryPedidoStatus aplicado) {
    QPointer<DeliveryPedidoAcoesWidget> self(this);
    const std::shared_ptr<DeliveryController> controller = controller_;
    // Only aberto, the result of a confirmation, selects the order receipt. Any other status asks
    // for the delivery receipt, and prepararImpressaoPedido may still answer with nothing:
    // starting the preparation gets this far with entrega true.
    const bool entrega = aplicado != EnumDeliveryPedidoStatus::aberto;
    bool deNovo = true;
    while (deNovo && self) {
        // Cleared at the start of each round, so only a positive answer to the retry question
        // brings another one.
        deNovo = false;
        // The configuration is requested again on each attempt, so a retry does not reuse the one
        // that came with the failed print.
        QCoro::Task<std::optional<ConfigComprovantesDto>> preparo = controller->prepararImpressaoPedido(pedido, entrega);
        const std::optional<ConfigComprovantesDto> config = co_await std::move(preparo);
        if (!self || !config) co_return;
        // The failure is kept here because the retry question must be awaited, which a catch
        // handler does not permit. The exception_ptr also keeps the exception alive for the
        // dialog.
        std::exception_ptr falha;
        try {
            std::function<QCoro::Task<>(LoadingDialogController&)> trabalho = [controller, pedido, entrega,
                                                                                config](LoadingDialogController&) {
                return entrega ? controller->imprimirPedidoEntrega(pedido, *config) : controller->imprimirPedido(pedido, *config);
            };
            QCoro::Task<> espera = LoadingDialog::whileAwaiting(this, QStringLiteral("Imprimindo pedido..."), std::move(trabalho));
            co_await std::move(espera);
        } catch (const std::exception&) {
            falha = std::current_exception();
        }
        if (!falha || !self) co_return;
        QCoro::Task<bool> pergunta = PrinterErrorDialog::askToRetry(this, falha);
        deNovo = co_await std::move(pergunta);
    }
}
