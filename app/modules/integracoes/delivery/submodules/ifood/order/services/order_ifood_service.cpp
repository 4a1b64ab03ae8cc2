/*
 * Carries the shop's side of an order's life at the marketplace: it fetches orders, sends the
 * shop's actions and dispute answers, and moves the matching sale's status. Requests go through
 * api().execute with one path variable. Orders that fail are kept in the local error repository
 * under their id and the iFood integrator. Marketplace events reach the sale through
 * updateOrderStatus, which ranks statuses so that a late or repeated event changes nothing.
 * autoAccept joins the two sides: it confirms at the marketplace, then opens the sale and prints.
 */
#include "app/modules/integracoes/delivery/submodules/ifood/order/services/order_ifood_service.h"

#include "app/modules/administrativo/config_comprovantes/services/config_comprovantes_service.h"
#include "app/modules/comprovante/services/i_comprovante_service.h"
#include "app/modules/integracoes/delivery/repositories/integracoes_pedido_error_repository_local.h"
#include "app/modules/integracoes/delivery/submodules/ifood/workers/api/api_ifood_exceptions.h"
#include "app/modules/pdv/submodules/venda/factories/venda_store_factory.h"
#include "app/modules/pdv/submodules/venda/services/i_venda_service.h"
#include "app/modules/pdv/submodules/venda/stores/venda_store.h"
#include "app/shared/dtos/base_centralizada_state.h"
#include "app/shared/repositories/argument_error.h"
#include "app/shared/utils/logger.h"

namespace order_ifood_service {

// The trimming serves only the test; the value itself is used as given. The name ends up in the
// error, so the caller learns which argument was blank.
void exigir(const QString& value, const char* name) {
    if (value.trimmed().isEmpty()) throw ArgumentError::notNull(QLatin1String(name));
}

// The name includes the colon, just as the placeholder stands in the path: ":id" for
// "/order/v1.0/orders/:id".
ApiIFoodRequestOptions comVariavel(const QString& name, const QString& value,
                                   const std::optional<nlohmann::ordered_json>& body = std::nullopt) {
    ApiIFoodRequestOptions options;
    options.pathVariables = {{name, value}};
    options.data = body;
    return options;
}

// The order of the statuses, for moving forward only.
int posicao(std::optional<EnumDeliveryPedidoStatus> status) {
    using S = EnumDeliveryPedidoStatus;
    // A sale without a status ranks below all the others, so the first event with a known status
    // can move it.
    if (!status) return -1;
    switch (*status) {
        case S::aguardandoConfirmacao: return 0;
        case S::aberto: return 1;
        case S::emPreparo: return 2;
        case S::prontoParaRetirar:
        case S::prontoParaEntregar: return 3;
        case S::saiuParaEntrega: return 4;
        case S::entregue: return 5;
        case S::finalizado: return 6;
    }
    return -1;
}

std::optional<EnumDeliveryPedidoStatus> statusDoEvento(const QString& fullCode) {
    using S = EnumDeliveryPedidoStatus;
    // These four codes match exactly. Events therefore lead only to ranks 1, 3 and 4; emPreparo,
    // entregue and finalizado are never set from here.
    if (fullCode == QLatin1String("CONFIRMED")) return S::aberto;
    if (fullCode == QLatin1String("READY_TO_PICKUP")) return S::prontoParaRetirar;
    if (fullCode == QLatin1String("READY_TO_DELIVER")) return S::prontoParaEntregar;
    if (fullCode == QLatin1String("DISPATCHED")) return S::saiuParaEntrega;
    return std::nullopt;
}

}  // namespace order_ifood_service

Order OrderIFoodService::get(const QString& orderId) const {
    // The request stays outside the try: a failure of the client goes straight to the caller and
    // queues nothing, as there is no answer to keep.
    const nlohmann::ordered_json answer = api().execute(ApiIFoodMethod::get, QStringLiteral("/order/v1.0/orders/:id"),
                                                        order_ifood_service::comVariavel(QStringLiteral(":id"), orderId));
    try {
        // The snapshot comes before the reading, so an answer that fromJson refuses has already
        // been handed over for keeping.
        eventos_->createPlaced(answer);
        return Order::fromJson(answer);
    } catch (const FormatException& e) {
        Logger::saveLogFile(e);
        // The id comes from the argument, because an unreadable answer may have no usable "id".
        enfileirarErro(orderId, QString::fromStdString(answer.dump()), e.text());
        throw;
    }
}

void OrderIFoodService::saveOrderError(const Order& order, const QString& error) const {
    if (!order.id || order.id->isEmpty()) throw ArgumentError::notNull(QStringLiteral("id"));
    // The text is written anew from the records, so it lacks what toJson leaves out, such as the
    // additional fees' list. The record queued by get holds the answer itself.
    enfileirarErro(*order.id, QString::fromStdString(order.toJson().dump()), error);
}

bool OrderIFoodService::enfileirarOrderError(const Order& order, const QString& error) const {
    if (!order.id || order.id->isEmpty()) throw ArgumentError::notNull(QStringLiteral("id"));
    IntegracoesPedidoErrorDto erro;
    erro.idPedido = *order.id;
    erro.integrador = EnumIntegrador::iFood;
    erro.json = QString::fromStdString(order.toJson().dump());
    erro.error = error;
    return IntegracoesPedidoErrorRepositoryLocal::enfileirar(erro);
}

std::optional<QString> OrderIFoodService::getOrderErrorByOrderId(const QString& orderId) const {
    const std::optional<IntegracoesPedidoErrorDto> erro =
        IntegracoesPedidoErrorRepositoryLocal::getByIdPedido(orderId, EnumIntegrador::iFood);
    if (!erro) return std::nullopt;
    return erro->error;
}

void OrderIFoodService::updateOrderError(const QString& orderId, const QString& error) const {
    IntegracoesPedidoErrorRepositoryLocal::atualizarErro(orderId, EnumIntegrador::iFood, error);
}

void OrderIFoodService::enfileirarErro(const QString& orderId, const QString& json, const QString& error) const {
    IntegracoesPedidoErrorRepositoryLocal::salvar(orderId, EnumIntegrador::iFood, json, error);
}

void OrderIFoodService::deleteOrderErrorByOrderId(const QString& orderId) const {
    // Without a queued record this ends quietly, so it may be called for an order that never
    // failed.
    if (!IntegracoesPedidoErrorRepositoryLocal::existe(orderId, EnumIntegrador::iFood)) return;
    IntegracoesPedidoErrorRepositoryLocal::deleteByIdPedido(orderId, EnumIntegrador::iFood, BaseDtoTime::now());
}

// The common road of the order actions: the id is checked before anything is sent, the path must
// contain ":id", and the answer's content is dropped. A failure is neither logged nor queued here.
void OrderIFoodService::acao(const QString& orderId, const QString& path,
                             const std::optional<nlohmann::ordered_json>& body) const {
    order_ifood_service::exigir(orderId, "orderId");
    api().execute(ApiIFoodMethod::post, path, order_ifood_service::comVariavel(QStringLiteral(":id"), orderId, body));
}

void OrderIFoodService::confirm(const QString& orderId) const {
    acao(orderId, QStringLiteral("/order/v1.0/orders/:id/confirm"));
}

void OrderIFoodService::dispatch(const QString& orderId) const {
    acao(orderId, QStringLiteral("/order/v1.0/orders/:id/dispatch"));
}

void OrderIFoodService::readyToPickup(const QString& orderId) const {
    acao(orderId, QStringLiteral("/order/v1.0/orders/:id/readyToPickup"));
}

void OrderIFoodService::requestCancellation(const QString& orderId, const QString& cancellationCode,
                                            const QString& reason) const {
    // Both checks run before the request; with both values blank, the error names orderId. The
    // reason is not checked and may be empty.
    order_ifood_service::exigir(orderId, "orderId");
    order_ifood_service::exigir(cancellationCode, "cancellationCode");
    acao(orderId, QStringLiteral("/order/v1.0/orders/:id/requestCancellation"),
         nlohmann::ordered_json{{"cancellationCode", cancellationCode.toStdString()}, {"reason", reason.toStdString()}});
}

void OrderIFoodService::responderDisputa(const QString& orderId, const QString& path, const QString& reason) const {
    try {
        // The marketplace addresses a dispute by its own id, so the order id serves only to find
        // the stored event that holds it.
        const std::optional<EventIFoodDto> disputa = eventos_->getByOrderIdAndPollingEventType(orderId);
        // Thrown inside the try on purpose of the flow: the catch below logs it like a failed
        // request before passing it on.
        if (!disputa || disputa->idDispute.trimmed().isEmpty()) throw ApiIFoodOrderCancellationRequestNotFoundException();
        api().execute(ApiIFoodMethod::post, path,
                      order_ifood_service::comVariavel(QStringLiteral(":disputeId"), disputa->idDispute,
                                                       nlohmann::ordered_json{{"reason", reason.toStdString()}}));
    } catch (const std::exception& e) {
        Logger::saveLogFile(e);
        throw;
    }
}

void OrderIFoodService::acceptDisputeCancellation(const QString& orderId, const std::optional<QString>& reason) const {
    // The default replaces only an absent reason; an empty text counts as given and is sent as it
    // is.
    responderDisputa(orderId, QStringLiteral("/order/v1.0/disputes/:disputeId/accept"),
                     reason.value_or(QStringLiteral("OTHER_REASONS")));
}

void OrderIFoodService::rejectDisputeCancellation(const QString& orderId, const QString& reason) const {
    responderDisputa(orderId, QStringLiteral("/order/v1.0/disputes/:disputeId/reject"), reason);
}

bool OrderIFoodService::checkHandshakeReasons(const QString& orderId) const {
    try {
        const std::optional<EventIFoodDto> disputa = eventos_->getByOrderIdAndPollingEventType(orderId);
        if (!disputa || disputa->idDispute.trimmed().isEmpty()) {
            Logger::saveLogFile(QStringLiteral("iFood Dispute não encontrado. ifoodOrderId = ") + orderId);
            // The exception is built only to be logged; it is not thrown, and the caller just gets
            // false.
            Logger::saveLogFile(ApiIFoodOrderCancellationRequestNotFoundException());
            return false;
        }
        // Only the presence of the key counts, so an empty list under it still gives true.
        return disputa->metadata.is_object() && disputa->metadata.contains("acceptCancellationReasons");
    } catch (const std::exception& e) {
        Logger::saveLogFile(e);
        return false;
    }
}

void OrderIFoodService::checkOrderStillAlive(const QString& orderId) const {
    order_ifood_service::exigir(orderId, "orderId");
    // The same request as in get, but the answer is ignored: no snapshot is kept and nothing is
    // parsed, so an order that fromJson would refuse still passes.
    api().execute(ApiIFoodMethod::get, QStringLiteral("/order/v1.0/orders/:id"),
                  order_ifood_service::comVariavel(QStringLiteral(":id"), orderId));
}

void OrderIFoodService::updateOrderStatus(const Order& order, const QString& fullCode) const {
    // The code is translated before the sale is searched for, so an unknown code fails the same
    // way whether or not the sale exists.
    const std::optional<EnumDeliveryPedidoStatus> novo = order_ifood_service::statusDoEvento(fullCode);
    if (!novo)
        throw AppException(QStringLiteral("Método não implementado para atualização do pedido. Método Evento: \"%1\".")
                               .arg(fullCode));
    std::optional<VendaDto> venda = vendas_->getByIdIFood(order.id.value_or(QString()));
    // A sale marked as deleted is treated like a missing one, so an event cannot bring it back.
    if (!venda || (venda->base && venda->base->isDeleted()))
        throw AppException(QStringLiteral("Pedido nº %1 não encontrado.").arg(order.displayId.value_or(QString())));
    // The lines below read and write through delivery, so a sale without one gets an empty one
    // first.
    if (!venda->delivery) venda->delivery = VendaDelivery();
    // With the sale at prontoParaRetirar (3), CONFIRMED (1) and READY_TO_DELIVER (3) stop here,
    // unsaved and unlogged; DISPATCHED (4) goes on to the check of the delivery type.
    if (order_ifood_service::posicao(novo) <= order_ifood_service::posicao(venda->delivery->status)) return;
    // The marketplace tells every order's steps; one this kind of order has no place for
    // (out for delivery on a pickup) is left, or the sale's own check would refuse it.
    if (const std::optional<QString> motivo =
            EnumDeliveryPedidoStatusHelper::incompatibilidade(*novo, venda->delivery->tipoEntrega)) {
        Logger::saveLogFile(QStringLiteral("Pedido nº %1: evento %2 ignorado. %3")
                                .arg(order.displayId.value_or(QString()), fullCode, *motivo));
        return;
    }
    venda->delivery->status = novo;
    // The time is that of this update, not one taken from the event.
    venda->delivery->statusDataHora = BaseDtoTime::now();
    vendas_->saveOrUpdate(*venda);
}

void OrderIFoodService::autoAccept(const VendaDto& venda) const {
    const ConfiguracaoIFoodDto config = getConfig();
    // A scheduled order, or a sale without iFood data, is left awaiting.
    if (!config.aceitarPedidoAutomaticamente || !venda.delivery || !venda.delivery->iFood || venda.delivery->iFood->agendado)
        return;
    // The marketplace is told first: if it refuses, the exception leaves before the sale is
    // touched, and the order still awaits confirmation.
    confirm(venda.delivery->iFood->id);
    // The change is made on a copy, so the caller's sale keeps its old status. Once saved as
    // aberto (rank 1), a later CONFIRMED event finds the same rank and changes nothing.
    VendaDto aberta = venda;
    aberta.delivery->status = EnumDeliveryPedidoStatus::aberto;
    aberta.delivery->statusDataHora = BaseDtoTime::now();
    vendas_->updateStatusPedidoDelivery(aberta);
    // From here on the order is confirmed and saved, so a printing exception is logged and goes no
    // further. Cadastros must supply comprovantes and configComprovantes; its default leaves both
    // null.
    try {
        const IComprovanteService& comprovantes = *cadastros_.comprovantes;
        // Either an enabled printer or a configured printing point is enough to go on.
        if (!comprovantes.temImpressoraHabilitada() && !comprovantes.temPontoImpressaoConfigurado()) return;
        const std::optional<ConfigComprovantesDto> recibos = cadastros_.configComprovantes->get();
        if (!recibos || !recibos->habilitadoPedidoAtendimento) return;
        const VendaDto impressa = VendaStoreFactory::fromDto(aberta)->toDto();
        cadastros_.comprovantes->imprimirPedidoAtendimento(impressa, recibos->habilitadoLogoEmpresa, true);
    } catch (const std::exception& e) {
        Logger::saveLogFile(e);
    }
}

bool OrderIFoodService::isDispositivoIFood() const {
    if (!BaseCentralizadaState::ativada()) return true;
    try {
        // Settings that cannot be read give false, so with the centralised base active a device
        // must be positively named to be the one.
        return getConfig().idDispositivoPolling == BaseCentralizadaState::idDispositivo();
    } catch (const std::exception&) {
        return false;
    }
}
