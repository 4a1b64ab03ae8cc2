#include "app/modules/integracoes/delivery/submodules/ifood/polling/services/polling_ifood_service.h"

#include <utility>

#include "app/modules/integracoes/delivery/controllers/delivery_controller.h"
#include "app/modules/integracoes/delivery/repositories/integracoes_pedido_error_repository_local.h"
#include "app/modules/integracoes/delivery/services/aviso_sonoro_controller.h"
#include "app/modules/integracoes/delivery/services/delivery_notification_service.h"
#include "app/modules/integracoes/delivery/submodules/ifood/configuracao/services/configuracao_ifood_service.h"
#include "app/modules/integracoes/delivery/submodules/ifood/order/services/order_ifood_service.h"
#include "app/modules/integracoes/delivery/submodules/ifood/polling/repositories/event_ifood_repository_local.h"
#include "app/modules/integracoes/delivery/submodules/ifood/workers/api/api_ifood.h"
#include "app/modules/integracoes/delivery/submodules/ifood/workers/api/api_ifood_exceptions.h"
#include "app/modules/nota_fiscal/repositories/nota_fiscal_repository_local.h"
#include "app/modules/pdv/submodules/venda/factories/venda_store_factory.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_repository_local.h"
#include "app/modules/pdv/submodules/venda/services/i_venda_service.h"
#include "app/modules/pdv/submodules/venda/stores/venda_store.h"
#include "app/shared/components/dialogs/off_ui_thread.h"
#include "app/shared/dtos/base_centralizada_state.h"
#include "app/shared/polling/dispositivo_do_polling.h"
#include "app/shared/api/api_exception.h"
#include "app/shared/exceptions/nao_pertence_caixa_exception.h"
#include "app/shared/utils/logger.h"
#include "pkg_utils/exceptions/connection_exception.h"
#include "pkg_utils/exceptions/timeout_exception.h"
#include "pkg_utils/http/http_network_exception.h"

namespace polling_ifood_service {

using Json = nlohmann::ordered_json;

QString texto(const Json& objeto, const char* chave) {
    const auto it = objeto.find(chave);
    return it != objeto.end() && it->is_string() ? QString::fromStdString(it->get<std::string>()) : QString();
}

// The reason a refused cancellation carries; an event without metadata cannot tell one.
QString motivoDaRecusa(const Json& evento) {
    const auto metadata = evento.find("metadata");
    if (metadata == evento.end() || !metadata->is_object())
        throw FormatException(QStringLiteral("Evento de cancelamento recusado sem \"metadata\"."));
    return texto(*metadata, "CANCEL_REASON");
}

// A failure the next pass may not meet: no network, no answer, a server that failed. Any other
// would come back the same at every pass.
bool falhaPassageira(const std::exception& e) {
    if (const auto* api = dynamic_cast<const ApiException*>(&e))
        return api->isUnanswered() || api->statusCode().value_or(0) >= 500 || api->statusCode() == 408 ||
               api->statusCode() == 429;
    return dynamic_cast<const ConnectionException*>(&e) || dynamic_cast<const TimeoutException*>(&e) ||
           dynamic_cast<const HttpNetworkException*>(&e) || dynamic_cast<const BadGatewayException*>(&e);
}

QString mensagemDe(const std::exception& e) {
    if (const auto* app = dynamic_cast<const AppException*>(&e)) return app->text();
    return QString::fromUtf8(e.what());
}

// The sale's document, removed or not, is a cancelled one.
bool notaCancelada(const QString& idNotaFiscal) {
    if (idNotaFiscal.isEmpty()) return false;
    const std::optional<NotaFiscalDto> nota = NotaFiscalRepositoryLocal().getById(idNotaFiscal, true);
    return nota && nota->situacao == EnumSituacaoNotaFiscal::cancelada;
}

}  // namespace polling_ifood_service

// What one pass gathers while it treats the events.
struct PollingIFoodService::Ciclo {
    bool estoqueAlterado = false;
    QList<VendaDto> novas;
};

PollingIFoodService::PollingIFoodService(QObject* parent) : Polling(parent, kIntervaloMs) {}

// The pass reads the collaborators: it must end before they go.
PollingIFoodService::~PollingIFoodService() { finish(); }

void PollingIFoodService::setMontagem(Montagem montagem) { montagem_ = std::move(montagem); }

void PollingIFoodService::naInterface(const std::function<void()>& passo) const {
    OffUiThread::runOnThreadOf(const_cast<PollingIFoodService*>(this), passo);
}

void PollingIFoodService::recarregarQuadro(const Colaboradores& c) const {
    OffUiThread::awaitOnThreadOf(const_cast<PollingIFoodService*>(this), [&c]() -> QCoro::Task<> {
        const std::shared_ptr<DeliveryController> quadro = c.quadro ? c.quadro() : nullptr;
        if (!quadro) co_return;
        try {
            co_await quadro->load();
        } catch (const std::exception& e) {
            Logger::saveLogFile(e);
        }
    });
}

void PollingIFoodService::reconhecer(const QString& idEvento) {
    if (!idEvento.isEmpty() && !reconhecimentos_.contains(idEvento)) reconhecimentos_ << idEvento;
}

void PollingIFoodService::enviarReconhecimentos(const ApiIFood& api) {
    if (reconhecimentos_.isEmpty()) return;
    polling_ifood_service::Json corpo = polling_ifood_service::Json::array();
    for (const QString& id : std::as_const(reconhecimentos_)) corpo.push_back({{"id", id.toStdString()}});
    ApiIFoodRequestOptions options;
    options.data = corpo;
    api.execute(ApiIFoodMethod::post, QStringLiteral("/order/v1.0/events/acknowledgment"), options);
    reconhecimentos_.clear();
}

bool PollingIFoodService::dispositivoDoPolling(const Colaboradores& c) {
    if (!BaseCentralizadaState::ativada()) return true;
    std::optional<ConfiguracaoIFoodDto> config = c.configuracao->get();
    if (!config) return false;
    return ehDispositivoDoPolling(config->idDispositivoPolling, [&] {
        c.configuracao->saveOrUpdate(*config);
        reivindicado_ = true;
    });
}

// Two devices may claim the role at once, each from its own copy holding nobody, and the base
// keeps the last claim: both reading the events then would make one order two sales. So a
// claim polls from the next tick on, once the base still names this device, and every pass
// reads the base's copy again first: a device whose claim another overtook steps back before
// it reads the events the other reads. A confirmed device the base does not answer goes on
// polling (the shop keeps getting its orders); a claim not yet confirmed waits.
bool PollingIFoodService::confirmadoNaNuvem(const Colaboradores& c, const ConfiguracaoIFoodDto& config) {
    if (!BaseCentralizadaState::ativada() || !c.configuracaoNaNuvem) return true;
    if (std::exchange(reivindicado_, false)) {
        confirmado_ = false;
        return false;
    }
    ConfiguracaoIFoodDto naNuvem;
    try {
        naNuvem = c.configuracaoNaNuvem(config.base ? config.base->id : QString());
    } catch (const std::exception& e) {
        if (!confirmado_) throw;
        Logger::saveLogFile(e);
        return true;
    }
    // Switched off on another device: this copy only has not heard of it yet.
    if (!naNuvem.iFoodHabilitado) {
        confirmado_ = false;
        stop();
        return false;
    }
    // A copy there that names nobody is claimed again on that copy, which may hold changes this
    // one has not received, and confirmed as any claim.
    if (naNuvem.idDispositivoPolling == ConfiguracaoIFoodDto::kIdDispositivoZero) {
        naNuvem.idDispositivoPolling = BaseCentralizadaState::idDispositivo();
        c.configuracao->saveOrUpdate(naNuvem);
        confirmado_ = false;
        return false;
    }
    confirmado_ = naNuvem.idDispositivoPolling == BaseCentralizadaState::idDispositivo();
    if (!confirmado_) stop();
    return confirmado_;
}

void PollingIFoodService::process() {
    if (!montagem_) return;
    if (!c_) naInterface([this] { c_ = montagem_(); });
    const Colaboradores& c = *c_;

    // The settings decide every pass whether this device polls at all: switched off or handed
    // to another device, the poller stops; a failure here comes back at the next tick.
    const std::optional<ConfiguracaoIFoodDto> inicial = c.configuracao->get();
    if (!inicial || !inicial->iFoodHabilitado || !dispositivoDoPolling(c)) {
        stop();
        return;
    }
    if (!confirmadoNaNuvem(c, *inicial)) return;

    const ApiIFood api(c.configuracao);
    polling_ifood_service::Json eventos;
    try {
        ApiIFoodRequestOptions options;
        options.queryString = {{QStringLiteral("types"), QStringLiteral("HSD,PLC,CARF,CAN,CCR,CCA,CCD")}};
        options.adicionalHeaders = {{"x-polling-merchants", inicial->merchantId.toUtf8()}};
        eventos = api.execute(ApiIFoodMethod::get, QStringLiteral("/order/v1.0/events:polling"), options);
    } catch (const ApiIFoodException& e) {
        // No events; the pending acknowledgments wait for an answer that carries some.
        if (e.statusCode() == 204) return;
        throw;
    }

    Ciclo ciclo;
    std::exception_ptr falha;
    try {
        if (!eventos.is_array()) throw FormatException(QStringLiteral("A resposta do polling do iFood não é uma lista."));
        const std::optional<ConfiguracaoIFoodDto> config = c.configuracao->get();
        if (!config) throw AppException(QStringLiteral("Configuração do iFood não encontrada"));
        for (const polling_ifood_service::Json& evento : eventos) {
            if (!evento.is_object() || polling_ifood_service::texto(evento, "merchantId") != config->merchantId) continue;
            try {
                tratar(c, evento, eventos, ciclo);
            } catch (const std::exception& e) {
                Logger::saveLogFile(e, QString(), true);
            }
        }
        avisar(c, *config, ciclo);
    } catch (...) {
        falha = std::current_exception();
    }
    enviarReconhecimentos(api);
    if (falha) std::rethrow_exception(falha);
}

void PollingIFoodService::tratar(const Colaboradores& c, const Json& evento, const Json& resposta, Ciclo& ciclo) {
    const QString codigo = polling_ifood_service::texto(evento, "fullCode");
    const QString idEvento = polling_ifood_service::texto(evento, "id");
    const QString idPedido = polling_ifood_service::texto(evento, "orderId");
    // A refused cancellation brings a deleted sale back, its goods out of stock again.
    if (codigo == u"PLACED" || codigo == u"CANCELLED" || codigo == u"CONSUMER_CANCELLATION_ACCEPTED" ||
        codigo == u"CANCELLATION_REQUEST_FAILED" || codigo == u"CONSUMER_CANCELLATION_DENIED")
        ciclo.estoqueAlterado = true;
    if (codigo == u"PLACED") {
        if (std::optional<VendaDto> nova = novoPedido(c, idPedido)) ciclo.novas << std::move(*nova);
        reconhecer(idEvento);
    } else if (codigo == u"CONFIRMED" || codigo == u"READY_TO_PICKUP" || codigo == u"READY_TO_DELIVER" ||
               codigo == u"DISPATCHED") {
        atualizarStatus(c, idPedido, codigo);
        reconhecer(idEvento);
    } else if (codigo == u"CANCELLED" || codigo == u"CONSUMER_CANCELLATION_ACCEPTED") {
        cancelado(c, idPedido, idEvento);
    } else if (codigo == u"CANCELLATION_REQUEST_FAILED" || codigo == u"CONSUMER_CANCELLATION_DENIED") {
        cancelamentoRecusado(c, idPedido, polling_ifood_service::motivoDaRecusa(evento));
        reconhecer(idEvento);
    } else if (codigo == u"CONSUMER_CANCELLATION_REQUESTED" || codigo == u"HANDSHAKE_DISPUTE") {
        // The dispute's id and message are read back when the operator answers it.
        if (codigo == u"HANDSHAKE_DISPUTE") c.eventos->createEvents(resposta);
        clientePediuCancelamento(c, idPedido);
        reconhecer(idEvento);
    }
}

std::optional<VendaDto> PollingIFoodService::novoPedido(const Colaboradores& c, const QString& idPedido) {
    // An order already queued as unreadable, or already a sale, is only acknowledged.
    if (IntegracoesPedidoErrorRepositoryLocal::existe(idPedido, EnumIntegrador::iFood)) return std::nullopt;
    const std::optional<VendaDto> existente = c.vendas->getByIdIFood(idPedido);
    if (existente && !(existente->base && existente->base->isDeleted())) return std::nullopt;
    // One that cannot be read is queued with its text by `get`, and acknowledged next pass.
    const Order order = c.pedidos->get(idPedido);
    if (order.deliveryBoyOrder()) return std::nullopt;
    VendaDto venda;
    try {
        venda = c.pedidos->placed(order);
    } catch (const std::exception& e) {
        c.pedidos->saveOrderError(order, QString::fromUtf8(e.what()));
        recarregarQuadro(c);
        throw;
    }
    try {
        c.pedidos->autoAccept(venda);
    } catch (const std::exception& e) {
        // The sale stays; the next pass finds it and acknowledges the order.
        Logger::saveLogFile(QStringLiteral("Falha na aceitação automática do pedido %1 do iFood: %2")
                                .arg(order.displayId.value_or(idPedido), QString::fromUtf8(e.what())));
        recarregarQuadro(c);
        throw;
    }
    recarregarQuadro(c);
    return venda;
}

void PollingIFoodService::atualizarStatus(const Colaboradores& c, const QString& idPedido, const QString& codigo) {
    c.pedidos->updateOrderStatus(c.pedidos->get(idPedido), codigo);
    const std::optional<VendaDto> venda = c.vendas->getByIdIFood(idPedido);
    if (!venda) return;
    const std::shared_ptr<VendaStore> store = VendaStoreFactory::fromDto(*venda);
    naInterface([&c, store] {
        if (const std::shared_ptr<DeliveryController> quadro = c.quadro ? c.quadro() : nullptr)
            quadro->sincronizarStatusLista(*store);
    });
}

void PollingIFoodService::cancelado(const Colaboradores& c, const QString& idPedido, const QString& idEvento) {
    std::optional<VendaDto> venda = c.vendas->getByIdIFood(idPedido);
    if (!venda) {
        c.pedidos->deleteOrderErrorByOrderId(idPedido);
        reconhecer(idEvento);
        return;
    }
    if (venda->base && venda->base->isDeleted()) {
        reconhecer(idEvento);
        return;
    }
    // Deleted as the board deletes, list open or not: stock back, receivables gone, the cloud
    // told. A refusal of the shop's rules would be the same at every pass.
    std::optional<QString> recusa;
    try {
        if (!ExclusaoPedidoDelivery(c.exclusao).excluir(*venda, std::nullopt, true))
            recusa = QStringLiteral("A nota fiscal não foi cancelada. O pedido não foi excluído.");
    } catch (const NaoPertenceCaixaException& e) {
        recusa = e.text();
    } catch (const ExclusaoPedidoDelivery::CrediarioLiquidadoException& e) {
        recusa = e.text();
    }
    if (recusa) {
        const VendaDto& mantida = *venda;
        const QString& motivo = *recusa;
        enfileirarRecusa(c, idPedido, QStringLiteral("O iFood cancelou o pedido, mas ele não foi excluído: ") + motivo,
                         [&c, &mantida, &motivo] {
                             if (c.notificacoes)
                                 c.notificacoes->notificarCancelamentoNaoAplicado(mantida, EnumIntegrador::iFood, motivo);
                         });
        reconhecer(idEvento);
        return;
    }
    const QString idVenda = venda->base->id;
    naInterface([&c, idVenda] {
        if (const std::shared_ptr<DeliveryController> quadro = c.quadro ? c.quadro() : nullptr)
            quadro->removerPedido(idVenda);
    });
    reconhecer(idEvento);
}

// The order waits in the error queue with `erro`, where the operator settles it by hand; the
// operator is told the first time, not at each repetition of the event.
void PollingIFoodService::enfileirarRecusa(const Colaboradores& c, const QString& idPedido, const QString& erro,
                                           const std::function<void()>& avisar) {
    Logger::saveLogFile(QStringLiteral("Pedido %1 do iFood: %2").arg(idPedido, erro), QString(), true);
    if (!c.pedidos->enfileirarOrderError(c.pedidos->get(idPedido), erro)) return;
    naInterface(avisar);
    recarregarQuadro(c);
}

void PollingIFoodService::clientePediuCancelamento(const Colaboradores& c, const QString& idPedido) {
    std::optional<VendaDto> venda = c.vendas->getByIdIFood(idPedido);
    // A deleted order has nothing left to cancel.
    if (!venda || (venda->base && venda->base->isDeleted())) return;
    const std::optional<EventIFoodDto> disputa = c.eventos->getByOrderIdAndPollingEventType(idPedido);
    if (!venda->delivery) venda->delivery = VendaDelivery();
    if (!venda->delivery->iFood) venda->delivery->iFood = VendaDeliveryIFood();
    venda->delivery->iFood->consumidorSolicitouCancelamento = true;
    if (disputa && disputa->metadata.is_object()) {
        const QString mensagem = polling_ifood_service::texto(disputa->metadata, "message");
        if (!mensagem.isEmpty())
            venda->observacao += QStringLiteral("* O cliente enviou um pedido de cancelamento. Motivo: \"") + mensagem +
                                 QStringLiteral("\".\n");
    }
    c.vendas->update(*venda, true);
    c.vendaService->updateStatusPedidoDelivery(*venda);
    recarregarQuadro(c);
}

void PollingIFoodService::cancelamentoRecusado(const Colaboradores& c, const QString& idPedido, const QString& motivo) {
    std::optional<VendaDto> venda = c.vendas->getByIdIFood(idPedido);
    const bool excluida = venda && venda->base && venda->base->isDeleted();
    const bool canceladoPeloIFood = venda && venda->delivery && venda->delivery->iFood && venda->delivery->iFood->canceladoPeloIFood;
    const bool clientePediu =
        venda && venda->delivery && venda->delivery->iFood && venda->delivery->iFood->consumidorSolicitouCancelamento;
    if (!venda || (!excluida && !canceladoPeloIFood && !clientePediu)) {
        if (const std::optional<QString> anterior = c.pedidos->getOrderErrorByOrderId(idPedido))
            c.pedidos->updateOrderError(idPedido, QStringLiteral("O iFood recusou o cancelamento do pedido. Motivo:\n\"") +
                                                      motivo + QStringLiteral("\"\n\nErro anterior: \"") + *anterior +
                                                      u'"');
        return;
    }
    if (!clientePediu)
        venda->observacao = QStringLiteral("O iFood recusou o cancelamento deste pedido. Motivo:\n\"") + motivo +
                            QStringLiteral("\"\n\n") + venda->observacao;
    if (excluida) {
        // The deletion gave the stock back, removed the receivables and told the cloud: all of
        // it is undone in the sale's own save, the flags cleared with it.
        VendaRepositoryLocal::limparCancelamentoIFood(*venda);
        std::optional<QString> recusa;
        VendaDto restaurada;
        try {
            restaurada = ExclusaoPedidoDelivery(c.exclusao).restaurar(*venda);
        } catch (const std::exception& e) {
            // Without the network the event comes back at the next pass; any other refusal
            // would be the same at every pass.
            if (polling_ifood_service::falhaPassageira(e)) throw;
            recusa = polling_ifood_service::mensagemDe(e);
        }
        if (recusa) {
            const VendaDto& excluidaAqui = *venda;
            const QString& motivo = *recusa;
            enfileirarRecusa(c, idPedido, QStringLiteral("O iFood recusou o cancelamento, mas o pedido não foi restaurado: ") + motivo,
                             [&c, &excluidaAqui, &motivo] {
                                 if (c.notificacoes) c.notificacoes->notificarRestauracaoNaoAplicada(excluidaAqui, EnumIntegrador::iFood, motivo);
                             });
            return;
        }
        // SEFAZ cannot undo the cancellation the deletion made: the order is back with that
        // document, kept as the record a new one replaces, and the operator issues one again. A
        // link to a document discarded unsent (nothing the deletion could cancel) says nothing.
        if (polling_ifood_service::notaCancelada(restaurada.idNotaFiscal))
            naInterface([&c, &restaurada] {
                if (c.notificacoes) c.notificacoes->notificarNotaFiscalCancelada(restaurada, EnumIntegrador::iFood);
            });
    } else {
        VendaDto restaurada = c.vendas->restorePedidoIFood(*venda);
        c.vendas->update(restaurada, true);
        c.vendaService->updateStatusPedidoDelivery(restaurada);
    }
    recarregarQuadro(c);
}

void PollingIFoodService::avisar(const Colaboradores& c, const ConfiguracaoIFoodDto& config, const Ciclo& ciclo) {
    const QList<VendaDto> novas = ciclo.novas;
    const bool estoque = ciclo.estoqueAlterado;
    OffUiThread::postToThreadOf(this, [&c, config, novas, estoque] {
        if (estoque && c.notificarAlteracaoEstoque) c.notificarAlteracaoEstoque();
        const bool autoatendimento = c.autoatendimentoAtivo && c.autoatendimentoAtivo();
        if (config.avisoSonoro && !novas.isEmpty() && !autoatendimento && c.avisoSonoro)
            c.avisoSonoro->play(!config.aceitarPedidoAutomaticamente && config.avisoSonoroContinuo, EnumIntegrador::iFood);
        const bool atendente = c.operadorAtendente && c.operadorAtendente();
        if (config.notificacaoHabilitada && !novas.isEmpty() && !atendente && !autoatendimento && c.notificacoes)
            c.notificacoes->notificarNovosPedidos(novas, EnumIntegrador::iFood);
        if (c.atualizarQuantidadeDeliveriesAguardando) c.atualizarQuantidadeDeliveriesAguardando();
    });
}
