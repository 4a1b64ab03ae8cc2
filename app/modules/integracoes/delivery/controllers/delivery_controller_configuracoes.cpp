/*
 * Keeps the settings the board shows beside its orders: screen orientation, devices, driver app
 * settings and delivery fees, and renders the whole controller as text. The setters store a value
 * and emit changed. The searches read through noTrabalhador and touch members only after checking
 * that the controller still exists. What buscarRovix stores may be older than the row, so
 * rovixConfigurado reads the row again instead of using it.
 */
#include <QPointer>

#include "app/modules/integracoes/delivery/controllers/delivery_controller.h"
#include "app/modules/integracoes/delivery/controllers/delivery_controller_trabalho.h"
#include "app/modules/integracoes/delivery/pages/pedido/delivery_pedido_controller.h"
#include "app/modules/integracoes/delivery/enums/enum_delivery_filter_status.h"
#include "app/modules/pdv/submodules/venda/stores/venda_delivery_lista_store.h"
#include "app/modules/pdv/submodules/venda/stores/venda_store.h"
#include "app/modules/rovix/factories/rovix_factory.h"
#include "app/modules/rovix/services/i_rovix_service.h"

void DeliveryController::setOrientation(std::optional<Qt::Orientation> orientation) {
    // An equal value, including unset over unset, emits nothing, so repeated reports of the same
    // orientation cause no refresh.
    if (orientation_ == orientation) return;
    orientation_ = orientation;
    emit changed();
}

bool DeliveryController::podeImprimir() const {
    // Without an order page there is no order to print, the same as a page that shows none.
    const std::shared_ptr<VendaStore> pedido = s_.pedido ? s_.pedido->pedido() : nullptr;
    // An unset optional never equals Qt::Horizontal, so printing stays off until the orientation
    // has been told.
    return pedido && !pedido->cancelada() && orientation_ == Qt::Horizontal;
}

// Emits on every call, even for an equal list, unlike setOrientation.
void DeliveryController::setDispositivos(QList<DispositivoClienteDto> dispositivos) {
    dispositivos_ = std::move(dispositivos);
    emit changed();
}

// Not a coroutine itself: it hands back the task for the caller to await. The lambda holds the
// service and not this, so the read survives the controller.
QCoro::Task<std::optional<RovixDto>> DeliveryController::lerRovix() const {
    const std::shared_ptr<IRovixService> rovix = s_.rovixService;
    // A missing service gives the same answer as a missing row, so callers have a single empty
    // case to handle.
    std::function<std::optional<RovixDto>()> leitura = [rovix] { return rovix ? rovix->get() : std::nullopt; };
    return delivery_controller::noTrabalhador(std::move(leitura));
}

QCoro::Task<> DeliveryController::buscarRovix() {
    QPointer<DeliveryController> self(this);
    QCoro::Task<std::optional<RovixDto>> leitura = lerRovix();
    std::optional<RovixDto> lido = co_await std::move(leitura);
    // An empty read leaves rovix_ as it was and emits nothing: once settings have been seen, a row
    // that disappears does not clear them.
    if (!self || !lido) co_return;
    rovix_ = RovixFactory::fromDto(*lido);
    emit changed();
}

// Uses only its local result after the wait, never a member, so it needs no QPointer check. If the
// row is switched off after buscarRovix stored it as on, this gives false while rovix_ still says
// on.
QCoro::Task<bool> DeliveryController::rovixConfigurado() {
    QCoro::Task<std::optional<RovixDto>> leitura = lerRovix();
    const std::optional<RovixDto> lido = co_await std::move(leitura);
    co_return lido && lido->rovixHabilitado;
}

QCoro::Task<> DeliveryController::buscarTaxaDelivery() {
    QPointer<DeliveryController> self(this);
    std::function<QList<TaxaDeliveryDto>()> leitura = s_.taxasDelivery;
    // With no reader configured, the fees already held stay and no signal goes out.
    if (!leitura) co_return;
    QCoro::Task<QList<TaxaDeliveryDto>> busca = delivery_controller::noTrabalhador(std::move(leitura));
    QList<TaxaDeliveryDto> taxas = co_await std::move(busca);
    if (!self) co_return;
    // Replaces the whole list, so an empty result clears it, in contrast to the driver app
    // settings, which survive an empty read.
    taxasDelivery_ = std::move(taxas);
    emit changed();
}

namespace delivery_controller_texto {
namespace {

QString sim(bool valor) { return valor ? QStringLiteral("true") : QStringLiteral("false"); }

// A record by its id alone: settings rows carry credentials and orders carry customers, and
// neither belongs in a log.
template <typename Dto>
QString registro(const std::optional<Dto>& dto) {
    // Tells apart no record at all ("none") from a record without a base ("(no id)").
    if (!dto) return QStringLiteral("none");
    return dto->base ? dto->base->id : QStringLiteral("(no id)");
}

// Overload for the store form, whose base is a plain member: only the pointer can be missing.
QString registro(const std::shared_ptr<RovixStore>& store) { return store ? store->base.id : QStringLiteral("none"); }

// Two rows p1 and p2 give "[p1, p2]", and an empty list gives "[]".
QString ids(const QList<std::shared_ptr<VendaDeliveryListaStore>>& rows) {
    QStringList lista;
    for (const auto& row : rows) lista << row->base().id;
    return QStringLiteral("[%1]").arg(lista.join(QStringLiteral(", ")));
}

}  // namespace
}  // namespace delivery_controller_texto

// Lists one "name: value" pair per line, mixing stored fields with figures computed at the moment
// of the call, such as the filtered orders and the counts by status. The names on the left are
// part of the text and often differ from the members, as with configuracaoCatalogoDto for
// catalogo_.
QString DeliveryController::toString() const {
    using namespace delivery_controller_texto;
    QStringList filtros;
    // Walks the values of the enum rather than filtros_, so the labels come out in the same order
    // whatever order the filters were chosen in.
    for (EnumDeliveryFilterStatus status : EnumDeliveryFilterStatusHelper::values())
        if (filtros_.contains(status)) filtros << EnumDeliveryFilterStatusHelper::label(status);
    QStringList porStatus;
    const QMap<EnumDeliveryFilterStatus, int> quantidades = qtdByStatus();
    // QMap iterates in key order, which keeps the counts in a stable sequence too.
    for (auto it = quantidades.cbegin(); it != quantidades.cend(); ++it)
        porStatus << QStringLiteral("%1: %2").arg(EnumDeliveryFilterStatusHelper::label(it.key())).arg(it.value());
    // Three outcomes: unset must be tested first, because the next test dereferences the optional.
    const QString orientacao = !orientation_                      ? QStringLiteral("none")
                               : *orientation_ == Qt::Horizontal ? QStringLiteral("landscape")
                                                                 : QStringLiteral("portrait");
    // Both the merchant and its id may be absent, and either absence prints "none".
    const QString merchant = merchant_ && merchant_->details.id ? *merchant_->details.id : QStringLiteral("none");
    const QStringList linhas{
        QStringLiteral("configuracaoEntregadorDto: %1").arg(registro(entregador_)),
        QStringLiteral("pedidos: %1").arg(ids(pedidos_)),
        QStringLiteral("configuracaoCatalogoDto: %1").arg(registro(catalogo_)),
        QStringLiteral("configuracaoIFoodDto: %1").arg(registro(iFood_)),
        QStringLiteral("rovix: %1").arg(registro(rovix_)),
        QStringLiteral("qtdPedidosComErroCatalogo: %1").arg(erros_.catalogo),
        QStringLiteral("qtdPedidosComErroIFood: %1").arg(erros_.iFood),
        QStringLiteral("isLoading: %1").arg(sim(isLoading_)),
        QStringLiteral("filtrosStatusSelecionados: [%1]").arg(filtros.join(QStringLiteral(", "))),
        QStringLiteral("isExecutingAction: %1").arg(sim(isExecutingAction_)),
        QStringLiteral("mostrarBotaoEmitirNotaFiscal: %1").arg(sim(mostrarBotaoEmitirNotaFiscal_)),
        QStringLiteral("podeEmitirNotaFiscal: %1").arg(sim(podeEmitirNotaFiscal_)),
        QStringLiteral("iFoodConfigurado: %1").arg(sim(iFoodConfigurado_)),
        QStringLiteral("aceitarPedidoAutomaticamente: %1").arg(sim(aceitarPedidoAutomaticamente_)),
        QStringLiteral("sincronizacaoIFoodPendente: %1").arg(sim(sincronizacaoIFoodPendente_)),
        QStringLiteral("orientation: %1").arg(orientacao),
        QStringLiteral("dispositivos: %1").arg(dispositivos_.size()),
        QStringLiteral("iFoodMerchantData: %1").arg(merchant),
        QStringLiteral("qtdPedidosComErro: %1").arg(qtdPedidosComErro()),
        QStringLiteral("qtdPedidosAbertoCatalogo: %1").arg(qtdPedidosAbertoCatalogo()),
        QStringLiteral("qtdPedidosAbertoIFood: %1").arg(qtdPedidosAbertoIFood()),
        QStringLiteral("temPedidosParaAvisar: %1").arg(sim(temPedidosParaAvisar())),
        QStringLiteral("possuiEntregadorCadastrado: %1").arg(sim(possuiEntregadorCadastrado())),
        QStringLiteral("pedidosFiltrados: %1").arg(ids(pedidosFiltrados())),
        QStringLiteral("qtdByStatus: {%1}").arg(porStatus.join(QStringLiteral(", "))),
        QStringLiteral("qtdPedidosAguardandoConfirmacao: %1").arg(qtdPedidosAguardandoConfirmacao()),
        QStringLiteral("podeImprimir: %1").arg(sim(podeImprimir())),
    };
    return linhas.join(QLatin1Char('\n'));
}
