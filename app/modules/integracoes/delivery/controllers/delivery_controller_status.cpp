/*
 * Takes an order from one delivery status to the next and tells those concerned: the payment
 * terminal, the driver app, the marketplace, the stored sale and the online catalogue.
 * atualizarStatusPedido refuses a scheduled order that is too early, then picks finalizacao, which
 * closes the sale and reads it again, or aplicarStatus, which makes the outside calls, saves, and
 * updates the order on screen last. Service calls run on a worker over captured copies and shared
 * pointers. A coroutine that uses the controller after a wait checks its QPointer first, because
 * the board may have closed meanwhile.
 */
#include <QPointer>

#include "app/modules/entregador/stores/entregador_store.h"
#include "app/modules/integracoes/delivery/controllers/delivery_controller.h"
#include "app/modules/integracoes/delivery/controllers/delivery_controller_trabalho.h"
#include "app/modules/integracoes/delivery/pages/pedido/delivery_pedido_controller.h"
#include "app/modules/integracoes/delivery/submodules/ifood/order/services/order_ifood_service.h"
#include "app/modules/pdv/submodules/venda/factories/venda_pagamento_store_factory.h"
#include "app/modules/pdv/submodules/venda/services/i_venda_service.h"
#include "app/modules/pdv/submodules/venda/stores/venda_cliente_store.h"
#include "app/modules/pdv/submodules/venda/stores/venda_store.h"
#include "app/modules/rovix/services/i_rovix_service.h"
#include "app/shared/dtos/base_dto_fields.h"
#include "app/shared/utils/logger.h"
#include "app/modules/pdv/submodules/venda/stores/venda_delivery_lista_store.h"

namespace delivery_controller_status {
namespace {

// A missing delivery or payment gives false, so the raw pointer of an order without delivery data
// may be passed in.
bool cobradoNaEntrega(const VendaDeliveryStore* d) {
    return d && d->pagamento() && d->pagamento()->momentoCobranca() == EnumDeliveryMomentoCobranca::cobrancaNaEntrega;
}

// Whether the step to `status` sends a payment order to a POS first.
bool pedeOrdemPagamento(const VendaDeliveryStore* d, EnumDeliveryPedidoStatus status) {
    // For a pickup the form of payment plays no part: being charged on delivery is enough.
    if (status == EnumDeliveryPedidoStatus::prontoParaRetirar) return cobradoNaEntrega(d);
    if (status != EnumDeliveryPedidoStatus::saiuParaEntrega || !d || !d->pagamento()) return false;
    const std::optional<EnumDeliveryFormaPagamentoEntrega> forma = d->pagamento()->formaPagamentoEntrega();
    // Going out for delivery needs card or Pix, and no charge in advance. A form that was never
    // set equals neither value, so it sends nothing.
    return (forma == EnumDeliveryFormaPagamentoEntrega::cartao || forma == EnumDeliveryFormaPagamentoEntrega::pix) &&
           d->pagamento()->momentoCobranca() != EnumDeliveryMomentoCobranca::cobrancaAntecipada;
}

// Whether the app already holds the order for its driver: an earlier try of the step handed it
// over and a later step failed. The app refuses an order id it holds.
bool appJaTemOPedido(const VendaDeliveryStore* d) {
    // The id alone is not enough. With an id but a refusal, or an id with no status, the answer is
    // false and aplicarStatus goes on to the handover.
    return d && !d->idPedidoAppEntregador().isEmpty() &&
           (d->statusRovix() == EnumStatusEntregaRovix::pendente || d->statusRovix() == EnumStatusEntregaRovix::aceito);
}

}  // namespace
}  // namespace delivery_controller_status

// The services may bring their own clock, which lets a test move time by hand; without one, the
// system's local time is used.
QDateTime DeliveryController::agora() const { return s_.agora ? s_.agora() : QDateTime::currentDateTime(); }

// An empty result means there is no further step. The two chains part at emPreparo: an address
// delivery goes through prontoParaEntregar, saiuParaEntrega and entregue to finalizado, while any
// other kind goes through prontoParaRetirar straight to finalizado.
std::optional<EnumDeliveryPedidoStatus> DeliveryController::proximoStatus(const VendaStore& pedido) {
    const VendaDeliveryStore* d = pedido.delivery().get();
    if (!d || !d->status()) return std::nullopt;
    switch (*d->status()) {
        case EnumDeliveryPedidoStatus::aguardandoConfirmacao: return EnumDeliveryPedidoStatus::aberto;
        case EnumDeliveryPedidoStatus::aberto: return EnumDeliveryPedidoStatus::emPreparo;
        case EnumDeliveryPedidoStatus::emPreparo:
            return d->tipoEntrega() == EnumDeliveryTipoEntrega::entregaNoEndereco ? EnumDeliveryPedidoStatus::prontoParaEntregar
                                                                                 : EnumDeliveryPedidoStatus::prontoParaRetirar;
        case EnumDeliveryPedidoStatus::prontoParaRetirar: return EnumDeliveryPedidoStatus::finalizado;
        case EnumDeliveryPedidoStatus::prontoParaEntregar: return EnumDeliveryPedidoStatus::saiuParaEntrega;
        case EnumDeliveryPedidoStatus::saiuParaEntrega: return EnumDeliveryPedidoStatus::entregue;
        case EnumDeliveryPedidoStatus::entregue: return EnumDeliveryPedidoStatus::finalizado;
        case EnumDeliveryPedidoStatus::finalizado: return std::nullopt;
    }
    // Reached only by a value that is none of the cases. The switch has no default, so a compiler
    // can warn when a new status is not handled.
    return std::nullopt;
}

// Lets one action run at a time. The flag goes up before the first wait, so a second call made
// meanwhile returns without running its action and without an error; it is dropped, not queued.
// acao is taken by value because the coroutine it starts may read captures held inside it, and
// those must live until it ends.
QCoro::Task<> DeliveryController::executingAction(std::function<QCoro::Task<>()> acao) {
    if (isExecutingAction_) co_return;
    QPointer<DeliveryController> self(this);
    isExecutingAction_ = true;
    emit changed();
    try {
        co_await acao();
    } catch (...) {
        // The flag has to fall before the error goes on, or every later action would be ignored.
        // If the controller died during the action there is no flag left to lower, but the caller
        // still gets the exception.
        if (self) {
            isExecutingAction_ = false;
            emit changed();
        }
        throw;
    }
    if (!self) co_return;
    isExecutingAction_ = false;
    emit changed();
}

// Entry point of a status step. The result is whatever aplicarStatus gives back; the finalisation
// path always returns empty.
QCoro::Task<std::optional<EnumDeliveryPedidoStatus>> DeliveryController::atualizarStatusPedido(std::shared_ptr<VendaStore> pedido,
                                                                                               EnumDeliveryPedidoStatus status) {
    const std::shared_ptr<VendaDeliveryStore> d = pedido ? pedido->delivery() : nullptr;
    // The check looks at the status the order has now, not the one asked for, so a scheduled order
    // can still be prepared early. Only the start of the window is compared, and strictly: with a
    // start at 12:00, a step at 11:30 throws and one at 12:00 passes. Nothing has been sent or
    // saved when it throws.
    if (pedido && pedido->isIFood() && d && d->iFood() && d->iFood()->agendado() &&
        (d->statusEmProntoParaRetirar() || d->statusEmProntoParaEntregar()) &&
        d->iFood()->dataHoraInicioAgendamento().isValid() && d->iFood()->dataHoraInicioAgendamento() > agora())
        throw AppException(
            QStringLiteral("Não é possível trocar o status deste pedido porque ele está fora do horário de agendamento.\n") +
            d->iFood()->agendamentoDisplayCompleto() + QStringLiteral("."));
    // Two ways lead to finalisation. One is the step to finalizado of an unfinished sale that is
    // charged on delivery, where the payment still has to be closed. The other is an order the
    // driver app reports as finished, whatever status was asked for. Anything else is a plain
    // status change.
    const bool finalizar = (status == EnumDeliveryPedidoStatus::finalizado && !pedido->vendaFinalizada() &&
                            delivery_controller_status::cobradoNaEntrega(d.get())) ||
                           (d && !d->idPedidoAppEntregador().isEmpty() && d->statusRovix() == EnumStatusEntregaRovix::finalizado);
    if (finalizar) {
        co_await finalizacao(pedido, status);
        co_return std::nullopt;
    }
    co_return co_await aplicarStatus(pedido, status);
}

QCoro::Task<std::optional<EnumDeliveryPedidoStatus>> DeliveryController::aplicarStatus(std::shared_ptr<VendaStore> pedido,
                                                                                       EnumDeliveryPedidoStatus status) {
    QPointer<DeliveryController> self(this);
    // This copy carries the new status for the payment order alone. pedido keeps its old status
    // until the save has gone through, and the record to be stored is built afresh further down.
    VendaDto copia = pedido->toDto();
    // Read once, so the copy and the stored record carry the same time however long the dialogs
    // and calls below take.
    const QDateTime quando = agora();
    if (copia.delivery) {
        copia.delivery->status = status;
        copia.delivery->statusDataHora = quando;
    }

    // The driver is optional. Saying no to the question, or leaving the picker without a choice,
    // does not stop the step: the order goes out with no driver.
    if (status == EnumDeliveryPedidoStatus::saiuParaEntrega && !pedido->entregador() && possuiEntregadorCadastrado() &&
        s_.dialogos) {
        QCoro::Task<bool> pergunta = s_.dialogos->perguntarSelecionarEntregador();
        const bool selecionar = co_await std::move(pergunta);
        if (!self) co_return std::nullopt;
        if (selecionar) {
            if (s_.pedido) s_.pedido->setPedido(pedido);
            QCoro::Task<std::optional<EntregadorConfigDto>> busca = s_.dialogos->selecionarEntregador();
            const std::optional<EntregadorConfigDto> escolhido = co_await std::move(busca);
            if (!self) co_return std::nullopt;
            if (escolhido) {
                // Both need the driver: copia was made before the choice, and the later toDto()
                // calls read from pedido. The choice stays on the order even if a later step
                // fails.
                pedido->setEntregador(EntregadorConfigFactory::fromDto(*escolhido));
                copia.entregador = escolhido;
            }
        }
    }

    if (delivery_controller_status::pedeOrdemPagamento(pedido->delivery().get(), status)) {
        QCoro::Task<bool> envio = enviarOrdemPagamento(pedido, copia);
        const bool seguir = co_await std::move(envio);
        // A payment order that was not sent ends the step quietly, before the driver app, the
        // marketplace and the save, so the status stays as it was.
        if (!self || !seguir) co_return std::nullopt;
    }

    if (status == EnumDeliveryPedidoStatus::saiuParaEntrega && pedido->possuiVinculacaoERovixHabilitado() &&
        !delivery_controller_status::appJaTemOPedido(pedido->delivery().get())) {
        // The worker gets its own hold on the service and does not reach into the controller,
        // which may be gone by the time it runs.
        const std::shared_ptr<IRovixService> rovix = s_.rovixService;
        std::function<bool()> leitura = [rovix] {
            // No service, or no stored configuration, counts as switched off.
            const std::optional<RovixDto> config = rovix ? rovix->get() : std::nullopt;
            return config && config->rovixHabilitado;
        };
        QCoro::Task<bool> configurado = delivery_controller::noTrabalhador(std::move(leitura));
        const bool rovixConfigurado = co_await std::move(configurado);
        if (!self) co_return std::nullopt;
        if (rovixConfigurado) {
            // An id the order already has came from an earlier try that handed it over: the
            // centralised base's answer to that try's save carries no app status, so the order
            // read again with the id and no status may be handed over once more, and the app's
            // conflict then means it holds it. With a status the app gave (a driver's refusal),
            // the conflict is the operator's to see.
            const bool idDeAntes = !pedido->delivery()->idPedidoAppEntregador().isEmpty();
            // True for an id without a status, and only then. Traced: no id gives false, an id
            // with a refusal gives false, an id read back with an empty status gives true. An id
            // with pendente or aceito was already turned away by appJaTemOPedido above.
            const bool semStatusDoApp = idDeAntes && !pedido->delivery()->statusRovix();
            QCoro::Task<> envio = entregarAoApp(pedido, semStatusDoApp);
            co_await std::move(envio);
            if (!self) co_return std::nullopt;
            // The app holds the order from now on: its id is stored on its own, before the steps
            // that may still fail, so that a refusal neither loses it (the delivered-orders poll
            // reads it from the row) nor has the next try hand the order over a second time.
            auto comApp = std::make_shared<VendaDto>(pedido->toDto());
            // comApp still has the old status, because pedido has not changed yet: this save
            // records the app's id and does not move the order on. The record is shared with the
            // worker, since its versao and idDispositivo are read back once the save has ended.
            std::function<void()> guardar = [vendas = s_.vendaService, comApp] { vendas->updateStatusPedidoDelivery(*comApp); };
            QCoro::Task<> guarda = delivery_controller::noTrabalhador(std::move(guardar));
            // The failure is kept and dealt with after the handler, because C++ does not allow
            // co_await inside a catch block.
            std::exception_ptr naoGuardado;
            try {
                co_await std::move(guarda);
            } catch (...) {
                naoGuardado = std::current_exception();
            }
            if (!self) co_return std::nullopt;
            if (naoGuardado) {
                // A new id lives only on screen; one the row already names is not lost.
                if (!idDeAntes) {
                    QCoro::Task<> guardaLocal = guardarAppNoDispositivo(pedido);
                    co_await std::move(guardaLocal);
                }
                // The caller gets the failure of the save itself, and the step ends here: the
                // marketplace is not told and the new status is not stored.
                std::rethrow_exception(naoGuardado);
            }
            // The record saved further down is built from pedido, so it must carry the version
            // this first save ended with, not the one from before it.
            pedido->setVersaoVenda(comApp->versao);
            pedido->setIdDispositivo(comApp->idDispositivo);
        }
    }

    // A refusal leaves by exception before the save. What the step did earlier, such as the chosen
    // driver or the stored app id, remains, and the next try finds it there.
    if (pedido->isIFood()) {
        QCoro::Task<> aviso = avisarIFood(pedido->delivery()->iFood()->id(), status);
        co_await std::move(aviso);
        if (!self) co_return std::nullopt;
    }

    // The order on screen takes the new status only once it is stored: a refused save leaves
    // both as they were.
    auto registro = std::make_shared<VendaDto>(pedido->toDto());
    if (registro->delivery) {
        registro->delivery->status = status;
        registro->delivery->statusDataHora = quando;
    }
    const std::shared_ptr<IVendaService> vendas = s_.vendaService;
    std::function<void()> gravar = [vendas, registro] { vendas->updateStatusPedidoDelivery(*registro); };
    QCoro::Task<> gravacao = delivery_controller::noTrabalhador(std::move(gravar));
    co_await std::move(gravacao);
    if (!self) co_return std::nullopt;
    // Taken from the saved record and not from the status parameter, so the screen shows what was
    // stored.
    if (const std::shared_ptr<VendaDeliveryStore>& d = pedido->delivery()) {
        d->setStatus(registro->delivery ? registro->delivery->status : std::nullopt);
        d->setStatusDataHora(registro->delivery ? registro->delivery->statusDataHora : QDateTime());
    }
    pedido->setVersaoVenda(registro->versao);
    pedido->setIdDispositivo(registro->idDispositivo);
    // The board's row is an object apart from the order. It is brought in line after the order has
    // taken its new status, because the order is what it is given.
    sincronizarStatusLista(*pedido);

    // Told after the save: the platform's refusal leaves the status stored and reaches the caller.
    std::function<void()> catalogo = [vendas, registro] { vendas->atualizarStatusPedidoCatalogoOnline(*registro); };
    QCoro::Task<> aoCatalogo = delivery_controller::noTrabalhador(std::move(catalogo));
    co_await std::move(aoCatalogo);
    // Only these two statuses are handed back to the caller. An empty result is therefore no sign
    // of failure: it also stands for a stored emPreparo, a payment order that was not sent, and a
    // board closed during the step.
    if (status == EnumDeliveryPedidoStatus::aberto || status == EnumDeliveryPedidoStatus::prontoParaEntregar) co_return status;
    co_return std::nullopt;
}

// Closes the sale through finalizarVenda, then reads it from the store again and copies the result
// onto the order on screen. The status parameter is used only for the notice to the marketplace;
// it is neither saved nor shown here.
QCoro::Task<> DeliveryController::finalizacao(std::shared_ptr<VendaStore> pedido, EnumDeliveryPedidoStatus status) {
    QPointer<DeliveryController> self(this);
    const QString id = pedido->base().id;
    QCoro::Task<bool> pagamento = finalizarVenda(id);
    // A false answer does not end the method. The sale is read again either way, and only the
    // notice to the marketplace depends on it.
    const bool finalizada = co_await std::move(pagamento);
    if (!self) co_return;
    const std::shared_ptr<IVendaService> vendas = s_.vendaService;
    std::function<std::optional<VendaDto>()> leitura = [vendas, id] { return vendas->getById(id); };
    QCoro::Task<std::optional<VendaDto>> releitura = delivery_controller::noTrabalhador(std::move(leitura));
    const std::optional<VendaDto> lido = co_await std::move(releitura);
    if (!self || !lido) co_return;
    auto registro = std::make_shared<VendaDto>(*lido);

    // The order on screen shows what is stored before anything else may fail.
    pedido->setCliente(VendaClienteStoreFactory::fromDto(registro->cliente));
    pedido->setPagamento(VendaPagamentoStoreFactory::fromDto(registro->pagamento));
    // The stored status is shown, so a finalisation that did not go through leaves the order
    // looking as it really is.
    if (const std::shared_ptr<VendaDeliveryStore>& d = pedido->delivery()) {
        d->setStatus(registro->delivery ? registro->delivery->status : std::nullopt);
        d->setStatusDataHora(registro->delivery ? registro->delivery->statusDataHora : QDateTime());
    }
    sincronizarStatusLista(*pedido);
    pedido->setDescontoPercentual(registro->descontoPercentual);
    pedido->setDataHoraFinalizada(registro->dataHoraFinalizada);
    pedido->setVersaoVenda(registro->versao);
    pedido->setIdDispositivo(registro->idDispositivo);
    // Payment orders are matched by id and only their status is copied. One found on a single side
    // is left alone: this loop neither adds nor removes any.
    for (const VendaOrdemPagamentoDto& lida : registro->ordensPagamento)
        for (const std::shared_ptr<VendaOrdemPagamentoStore>& ordem : pedido->ordensPagamento())
            if (lida.base && ordem->base.id == lida.base->id) ordem->setStatus(lida.status);

    // avisarIFood has no call for finalizado, so nothing is sent for it. The notice matters when
    // the driver app's finished status led here while another step was asked for: with
    // saiuParaEntrega, the dispatch is still sent.
    if (finalizada && registro->delivery && registro->delivery->iFood && !registro->delivery->iFood->id.isEmpty()) {
        QCoro::Task<> aviso = avisarIFood(registro->delivery->iFood->id, status);
        co_await std::move(aviso);
    }
    std::function<void()> catalogo = [vendas, registro] { vendas->atualizarStatusPedidoCatalogoOnline(*registro); };
    QCoro::Task<> aoCatalogo = delivery_controller::noTrabalhador(std::move(catalogo));
    co_await std::move(aoCatalogo);
}

// Three statuses have a call at the marketplace: aberto confirms, saiuParaEntrega dispatches,
// prontoParaRetirar announces the pickup. The rest return at once, so an app without the
// marketplace configured fails only on those three.
QCoro::Task<> DeliveryController::avisarIFood(QString orderId, EnumDeliveryPedidoStatus status) {
    const std::shared_ptr<OrderIFoodService> iFood = s_.pedidosIFood;
    std::function<void()> chamada;
    switch (status) {
        case EnumDeliveryPedidoStatus::aberto: chamada = [iFood, orderId] { iFood->confirm(orderId); }; break;
        case EnumDeliveryPedidoStatus::saiuParaEntrega: chamada = [iFood, orderId] { iFood->dispatch(orderId); }; break;
        case EnumDeliveryPedidoStatus::prontoParaRetirar: chamada = [iFood, orderId] { iFood->readyToPickup(orderId); }; break;
        default: co_return;
    }
    // Checked after the switch but before the call is run: the lambda may already hold a null
    // service, which does no harm until it is invoked.
    if (!iFood) throw AppException(QStringLiteral("Configuração do iFood não realizada."));
    QCoro::Task<> envio = delivery_controller::noTrabalhador(std::move(chamada));
    co_await std::move(envio);
}

// Sends a snapshot of the order, taken before the worker starts. Neither the board's list nor the
// order is changed here, and a failure reaches the caller through the awaited task.
QCoro::Task<> DeliveryController::cancelarPedidoCatalogoOnline(std::shared_ptr<VendaStore> pedido) {
    auto registro = std::make_shared<VendaDto>(pedido->toDto());
    const std::shared_ptr<IVendaService> vendas = s_.vendaService;
    std::function<void()> cancelar = [vendas, registro] { vendas->cancelarPedidoCatalogoOnline(*registro); };
    QCoro::Task<> cancelamento = delivery_controller::noTrabalhador(std::move(cancelar));
    co_await std::move(cancelamento);
}

QCoro::Task<> DeliveryController::cancelarPedido(std::shared_ptr<VendaStore> pedido,
                                                 std::optional<DeliveryPedidoMotivoCancelamento> motivoCancelamento) {
    // A marketplace order is only requested to be cancelled: this path deletes nothing and leaves
    // the board's row alone. Both conditions are checked before anything is sent.
    if (pedido->isIFood()) {
        if (!motivoCancelamento) throw AppException(QStringLiteral("Para o iFood, o motivo do cancelamento é obrigatório."));
        if (!s_.pedidosIFood) throw AppException(QStringLiteral("Configuração do iFood não realizada."));
        // The reason's code travels as text, so 501 is sent as "501". All the worker needs is
        // copied into the lambda.
        std::function<void()> pedir = [iFood = s_.pedidosIFood, orderId = pedido->delivery()->iFood()->id(), motivo = *motivoCancelamento] {
            iFood->requestCancellation(orderId, QString::number(motivo.codigo), motivo.descricao);
        };
        QCoro::Task<> pedido_ = delivery_controller::noTrabalhador(std::move(pedir));
        co_await std::move(pedido_);
        co_return;
    }
    sincronizarStatusLista(*pedido);
    // Here the reason may be missing, and only its description is passed on; the code is for the
    // marketplace path.
    const std::optional<QString> motivo = motivoCancelamento ? std::optional(motivoCancelamento->descricao) : std::nullopt;
    QCoro::Task<> exclusao = deletePedido(pedido, motivo);
    co_await std::move(exclusao);
}

QCoro::Task<> DeliveryController::abortDisputeIFood(QString ifoodOrderId) {
    QPointer<DeliveryController> self(this);
    // Reading, clearing the request and saving run as one job on the worker, which hands the saved
    // sale back. An unknown order, or one without marketplace data, is logged and thrown before
    // anything is written.
    std::function<VendaDto()> retirar = [vendas = s_.vendaService, ifoodOrderId] {
        std::optional<VendaDto> venda = vendas->getByIdIFood(ifoodOrderId);
        if (!venda || !venda->delivery || !venda->delivery->iFood) {
            const QString texto = QStringLiteral("Venda não encontrada. ifoodOrderId = ") + ifoodOrderId;
            Logger::saveLogFile(texto);
            throw AppException(texto);
        }
        venda->delivery->iFood->consumidorSolicitouCancelamento = false;
        VendaDto salva = vendas->saveOrUpdate(*venda);
        vendas->updateStatusPedidoDelivery(salva);
        return salva;
    };
    QCoro::Task<VendaDto> retirada = delivery_controller::noTrabalhador(std::move(retirar));
    const VendaDto venda = co_await std::move(retirada);
    if (!self) co_return;
    const int indice = indiceDe(venda.base ? venda.base->id : QString());
    // An order that is not on the board needs nothing more: the withdrawal is already stored.
    if (indice < 0) co_return;
    // Held by its own shared pointer, so the row outlives the wait below even if the list is
    // replaced meanwhile.
    const std::shared_ptr<VendaDeliveryListaStore> row = pedidos_.at(indice);
    QCoro::Task<std::shared_ptr<VendaStore>> busca = buscarVendaCompleta(row);
    const std::shared_ptr<VendaStore> completa = co_await std::move(busca);
    if (!self) co_return;
    // The row is made again from the sale as stored, its request withdrawn.
    const int posicao = indiceDe(row->base().id);
    // The position was looked up a second time because the list may have changed during the wait,
    // and indice could then name another row. If the row is gone, only the order page receives the
    // sale.
    if (posicao >= 0) {
        pedidos_[posicao] = linhaDe(*completa);
        emit pedidosChanged();
        emit changed();
    }
    if (s_.pedido) s_.pedido->setPedido(completa);
}

// Tells whether a paid sale lies outside the open cash session.
QCoro::Task<bool> DeliveryController::checkPedidoEmCaixaFechado(QString idVenda) {
    std::function<bool()> ler = [vendas = s_.vendaService, idVenda] {
        const std::optional<VendaDto> venda = vendas->getById(idVenda);
        // A sale not known to belong to the open session counts as outside it. Traced: payments
        // and an unset flag give true, payments and a true flag give false, no payments give false
        // whatever the flag, and an id with no sale gives false.
        return venda && !venda->pertenceAoCaixaAberto.value_or(false) && !venda->pagamento.formasPagamento().isEmpty();
    };
    QCoro::Task<bool> leitura = delivery_controller::noTrabalhador(std::move(ler));
    co_return co_await std::move(leitura);
}
