/*
 * Carries out the operator's actions on one delivery order: sending its invoice, editing it,
 * deleting it, and accepting or rejecting a cancellation the iFood customer asked for. Questions
 * and messages go through s_.dialogos, changes through s_.controller, and blocking marketplace
 * calls through noTrabalhador. Failures are kept in an exception_ptr and handled after the catch
 * block, because C++ forbids co_await inside a handler. Editing and deleting first take over the
 * cloud's copy, so their checks see what other devices did. pedido_ supplies the codes and values
 * in the messages, and motivo_ carries the rejection text between two methods.
 */
#include "app/modules/integracoes/delivery/pages/pedido/delivery_pedido_helper.h"

#include <QPointer>
#include <algorithm>

#include "app/modules/integracoes/delivery/controllers/delivery_controller.h"
#include "app/modules/integracoes/delivery/controllers/delivery_controller_trabalho.h"
#include "app/modules/integracoes/delivery/services/delivery_service.h"
#include "app/modules/integracoes/delivery/submodules/ifood/order/components/step_ifood.h"
#include "app/modules/integracoes/delivery/submodules/ifood/order/services/order_ifood_service.h"
#include "app/modules/integracoes/delivery/submodules/ifood/workers/api/api_ifood_exceptions.h"
#include "app/modules/pdv/components/stepper_excluir_negociacao/step_cancelar_transacao_pos_store.h"
#include "app/modules/pdv/submodules/venda/enums/enum_tipo_venda.h"
#include "app/modules/pdv/submodules/venda/factories/venda_store_factory.h"
#include "app/modules/pdv/submodules/venda/stores/venda_store.h"
#include "app/modules/pdv/submodules/venda/utils/exclusao_venda_utils.h"
#include "app/modules/pdv/submodules/venda/utils/pos_utils.h"
#include "app/shared/components/dialogs/dialog_route.h"
#include "app/shared/components/dialogs/off_ui_thread.h"
#include "app/shared/components/dialogs/stepper_loading/step_impressora.h"
#include "app/shared/exceptions/nao_pertence_caixa_exception.h"
#include "app/shared/exceptions/operador_permissao_exception.h"
#include "app/shared/exceptions/operation_canceled_exception.h"
#include "pkg_utils/exceptions/connection_exception.h"
#include "pkg_utils/extensions/double_extension.h"

namespace delivery_pedido_helper {
namespace {

// Lower-cased because it is placed in the middle of sentences, after "Atualizando a " for example.
QString negociacao() { return EnumTipoVendaHelper::descricao(EnumTipoVenda::negociacao).toLower(); }

QString cancelamentoAceito(const QString& codigo) {
    return QStringLiteral("A solicitação de cancelamento do pedido ") + codigo +
           QStringLiteral(" foi enviada com sucesso. O status do pedido será atualizado em breve.");
}

// An exception_ptr does not expose its type, so the failure is rethrown and sorted by the
// handlers. `falha` must not be null: rethrowing a null pointer is undefined.
bool expirou(const std::exception_ptr& falha) {
    try {
        std::rethrow_exception(falha);
    } catch (const ApiIFoodResendException&) {
        return true;
    } catch (...) {
        return false;
    }
}

QString atualizandoNegociacao() { return QStringLiteral("Atualizando a ") + negociacao() + QStringLiteral("..."); }

// Takes over the cloud's newer copy of the order, refusing one another device has finished,
// paid or deleted.
QCoro::Task<> atualizarDaNuvem(std::shared_ptr<DeliveryService> servico, std::shared_ptr<VendaStore> pedido) {
    auto nuvem = std::make_shared<std::optional<VendaDto>>();
    // The DTO is taken before the hand-off, so the job works on a snapshot and leaves the store
    // alone. Without a service the result is empty, the same as having no newer copy.
    QCoro::Task<> leitura = delivery_controller::noTrabalhador(
        [servico, local = pedido->toDto(), nuvem] { *nuvem = servico ? servico->validarVendasComCloud(local) : std::nullopt; });
    co_await std::move(leitura);
    if (!*nuvem) co_return;
    // The store is updated before the refusal is thrown, so a refused order still shows the
    // cloud's state that explains the message.
    pedido->atualizarDados(*VendaStoreFactory::fromDto(**nuvem));
    if (const std::optional<QString> recusa = DeliveryService::recusa(**nuvem)) throw AppException(*recusa);
}

// transacao() is dereferenced only once transacaoAtiva() holds, so the order of the two tests
// matters. A payment with an active transaction but no idFaturaContaDigital does not count.
bool temCobrancaAtiva(const std::shared_ptr<VendaFormaPagamentoStore>& p) {
    return p->transacaoAtiva() && p->transacao()->idFaturaContaDigital.has_value();
}

// "EXCLUIR AQUI": the order leaves the shop's list without the marketplace, and the step dialog
// closes; an order without a customer's address cannot be deleted so.
QCoro::Task<> excluirAqui(QPointer<QWidget> contexto, std::shared_ptr<DeliveryController> controller,
                          std::shared_ptr<VendaStore> pedido, std::shared_ptr<IDeliveryPedidoHelperDialogos> dialogos) {
    // The step's button starts this without awaiting it, so no caller would see an exception:
    // whatever fails is caught and shown here. The parameters are taken by value for the same
    // reason, as they must outlive the call that started the task.
    std::exception_ptr falha;
    try {
        const bool comEndereco = pedido->cliente() && pedido->cliente()->endereco();
        if (!comEndereco) throw AppException(QStringLiteral("É necessário selecionar um cliente antes de excluir o pedido."));
        QCoro::Task<> exclusao = controller->deletePedido(pedido, QStringLiteral("Pedido excluído pelo operador."));
        co_await std::move(exclusao);
        // The widget may have been destroyed during the deletion; the QPointer is then null and
        // there is no dialog to close.
        if (contexto) DialogRoute::closeRouteOf(contexto);
    } catch (...) {
        falha = std::current_exception();
    }
    if (falha && dialogos->visivel()) dialogos->erro(falha);
}

}  // namespace
}  // namespace delivery_pedido_helper

DeliveryPedidoHelper::DeliveryPedidoHelper(std::shared_ptr<DeliveryController> controller,
                                           std::shared_ptr<IDeliveryPedidoHelperDialogos> dialogos, std::shared_ptr<VendaStore> pedido)
    : pedido_(std::move(pedido)) {
    // `controller` is dereferenced at once and so must not be null. The services are copied out of
    // it, and later calls use these copies.
    const DeliveryController::Servicos& s = controller->servicos();
    s_ = {.controller = controller,
          .deliveryService = s.deliveryService,
          .pedidosIFood = s.pedidosIFood,
          .dialogos = std::move(dialogos),
          .verificaOperadorPodeCancelar = s.verificaOperadorPodeCancelar,
          .isOnline = s.isOnline,
          .nfeConfig = s.nfeConfigAtual};
}

QString DeliveryPedidoHelper::codigoIFood() const {
    // The conditional yields a temporary pointer whose life this reference extends to the end of
    // the function. An order without delivery or iFood data gives an empty code.
    const auto& delivery = pedido_ ? pedido_->delivery() : nullptr;
    return delivery && delivery->iFood() ? delivery->iFood()->codigo() : QString();
}

void DeliveryPedidoHelper::erro(std::exception_ptr falha) const {
    // A failure that arrives after the dialogs' screen is gone is dropped.
    if (s_.dialogos->visivel()) s_.dialogos->erro(std::move(falha));
}

QCoro::Task<> DeliveryPedidoHelper::expirada() {
    QCoro::Task<> aviso = s_.dialogos->avisar(QStringLiteral("Solicitação expirada."),
                                              QStringLiteral("O prazo para responder a solicitação de cancelamento do pedido ") +
                                                  codigoIFood() + QStringLiteral(" expirou."));
    co_await std::move(aviso);
}

QCoro::Task<bool> DeliveryPedidoHelper::permissao(QString mensagem, QString detalhes) {
    // Only noted in the handler, since the supervisor dialog has to be awaited outside it.
    // OperadorNaoPodeCancelarException alone leads to that dialog; other exceptions go on to the
    // caller, and with no check configured the operator is allowed.
    bool pedirAutorizacao = false;
    try {
        if (s_.verificaOperadorPodeCancelar) s_.verificaOperadorPodeCancelar();
    } catch (const OperadorNaoPodeCancelarException&) {
        pedirAutorizacao = true;
    }
    if (!pedirAutorizacao) co_return true;
    QCoro::Task<bool> autorizacao = s_.dialogos->autorizacaoSupervisor(std::move(mensagem), std::move(detalhes));
    co_return co_await std::move(autorizacao);
}

QCoro::Task<bool> DeliveryPedidoHelper::operadorTemPermissaoParaExcluir() {
    // A sale with no number yet leaves this empty. With number 12 the text reads "excluir a venda
    // Nº12 com valor total de", followed by the amount.
    const QString codigo = pedido_->codigoVenda() ? QString::number(*pedido_->codigoVenda()) : QString();
    QCoro::Task<bool> pergunta =
        permissao(QStringLiteral("Usuário sem permissão para efetuar o cancelamento."),
                  QStringLiteral("Permissão concedida para excluir a venda Nº") + codigo + QStringLiteral(" com valor total de ") +
                      DoubleExtension::money(pedido_->valorTotal()));
    co_return co_await std::move(pergunta);
}

QCoro::Task<bool> DeliveryPedidoHelper::operadorTemPermissaoParaDecidirDisputaIFood(bool aceitar) {
    // One verb serves both the refusal and the authorization text: false gives "rejeitar o
    // cancelamento".
    const QString verbo = aceitar ? QStringLiteral("aceitar") : QStringLiteral("rejeitar");
    QCoro::Task<bool> pergunta = permissao(QStringLiteral("Usuário sem permissão para ") + verbo + QStringLiteral(" o cancelamento."),
                                           QStringLiteral("Permissão concedida para ") + verbo +
                                               QStringLiteral(" o cancelamento do pedido iFood Nº") + codigoIFood());
    co_return co_await std::move(pergunta);
}

QCoro::Task<> DeliveryPedidoHelper::forcarFinalizacao(QString mensagem) {
    // This lambda is itself a coroutine, and its captures live in the closure, not in the
    // coroutine frame. Whoever runs it must keep the function object alive until the task ends.
    std::function<QCoro::Task<>()> finalizar = [controller = s_.controller, pedido = pedido_]() -> QCoro::Task<> {
        QCoro::Task<std::optional<EnumDeliveryPedidoStatus>> status =
            controller->atualizarStatusPedido(pedido, EnumDeliveryPedidoStatus::finalizado);
        // The status returned is not needed; awaiting matters because it lets a failure reach the
        // dialog that runs this.
        co_await std::move(status);
    };
    QCoro::Task<> oferta = s_.dialogos->oferecerFinalizacao(std::move(mensagem), std::move(finalizar));
    co_await std::move(oferta);
}

QCoro::Task<> DeliveryPedidoHelper::onTransmitirNotaFiscalTap() {
    std::exception_ptr falha;
    try {
        QCoro::Task<bool> pergunta =
            s_.dialogos->confirmar(QString(), QStringLiteral("Transmitir nota fiscal?"), QStringLiteral("Transmitir"));
        const bool transmitir = co_await std::move(pergunta);
        // Missing settings and an unset nfcHabilitada both count as disabled.
        const std::optional<NfeConfigDto> config = s_.nfeConfig ? s_.nfeConfig() : std::nullopt;
        if (!config || !config->nfcHabilitada.value_or(false))
            throw AppException(QStringLiteral("Emissão de nota fiscal está desabilitada."));
        if (transmitir) {
            QCoro::Task<std::shared_ptr<VendaStore>> transmissao = s_.controller->transmitirNotaFiscal(pedido_);
            co_await std::move(transmissao);
        }
    } catch (...) {
        falha = std::current_exception();
    }
    if (falha) erro(falha);
}

QCoro::Task<> DeliveryPedidoHelper::onEditarTap() {
    std::exception_ptr falha;
    try {
        // Refreshing comes first so that editing starts from the latest copy; an order refused
        // there throws, and editarPedido is never reached.
        std::function<QCoro::Task<>()> verificacao = [servico = s_.deliveryService, pedido = pedido_] {
            return delivery_pedido_helper::atualizarDaNuvem(servico, pedido);
        };
        QCoro::Task<> atualizacao = s_.dialogos->carregando(delivery_pedido_helper::atualizandoNegociacao(), std::move(verificacao));
        co_await std::move(atualizacao);
        QCoro::Task<> edicao = s_.controller->editarPedido(pedido_->base().id);
        co_await std::move(edicao);
    } catch (...) {
        falha = std::current_exception();
    }
    if (falha) erro(falha);
}

QCoro::Task<> DeliveryPedidoHelper::onExcluirPedidoTap(std::shared_ptr<VendaStore> pedido) {
    // The permission texts and codigoIFood() read pedido_, so it must follow the order being
    // deleted.
    pedido_ = pedido;
    std::exception_ptr falha;
    QString recusaCaixa;
    try {
        QCoro::Task<> exclusao = excluir(pedido);
        co_await std::move(exclusao);
    } catch (const NaoPertenceCaixaException& e) {
        // The text does two jobs below: being non-empty marks the closed-register case, and it is
        // the message of the offer to finish the order.
        recusaCaixa = e.message();
        falha = std::current_exception();
    } catch (...) {
        falha = std::current_exception();
    }
    if (!falha) co_return;
    // An order of a closed cash register the marketplace no longer knows is finished instead.
    if (!recusaCaixa.isEmpty() && pedido->isIFood() && s_.pedidosIFood && pedido->delivery() && pedido->delivery()->iFood()) {
        std::function<void()> verificacao = [pedidos = s_.pedidosIFood, id = pedido->delivery()->iFood()->id()] {
            pedidos->checkOrderStillAlive(id);
        };
        // outcomeOf hands the failure back instead of throwing it. A non-null result leads to the
        // offer to finish the order; a null one means the marketplace still knows it, and the
        // original refusal is shown.
        const std::exception_ptr desconhecido = co_await OffUiThread::outcomeOf(std::move(verificacao));
        if (desconhecido) {
            QCoro::Task<> finalizacao = forcarFinalizacao(recusaCaixa);
            co_await std::move(finalizacao);
            co_return;
        }
    }
    erro(falha);
}

// Runs in three stages: refresh and refusals, questions to the operator, then a list of steps
// handed to one dialog. A plain co_return means the operator stopped or has already been told why;
// a throw is left for onExcluirPedidoTap to show. Pending payment orders and digital-account
// charges are cancelled during the questions, before the step dialog opens.
QCoro::Task<> DeliveryPedidoHelper::excluir(std::shared_ptr<VendaStore> pedido) {
    const std::shared_ptr<DeliveryController> controller = s_.controller;
    const std::shared_ptr<IDeliveryPedidoHelperDialogos> dialogos = s_.dialogos;
    auto bloqueado = std::make_shared<bool>(false);
    std::function<QCoro::Task<>()> verificacao = [servico = s_.deliveryService, controller, pedido, bloqueado]() -> QCoro::Task<> {
        QCoro::Task<> atualizacao = delivery_pedido_helper::atualizarDaNuvem(servico, pedido);
        co_await std::move(atualizacao);
        // Evaluated after the refresh, which may have just brought in the customer's request. Only
        // an iFood order with such a request, on a device that does not receive the iFood orders,
        // is held back.
        const auto& delivery = pedido->delivery();
        *bloqueado = pedido->isIFood() && delivery && delivery->iFood() && delivery->iFood()->consumidorSolicitouCancelamento() &&
                     !controller->isDispositivoIFood();
    };
    QCoro::Task<> atualizacao = dialogos->carregando(delivery_pedido_helper::atualizandoNegociacao(), std::move(verificacao));
    co_await std::move(atualizacao);
    // Checked after the loading dialog has finished, so the notice does not open on top of it.
    if (*bloqueado) {
        QCoro::Task<> aviso = dialogos->avisar(QStringLiteral("O cliente enviou um pedido de cancelamento."),
                                               QStringLiteral("É necessário aceitar ou rejeitar no dispositivo que recebe os pedidos do iFood."));
        co_await std::move(aviso);
        co_return;
    }
    // With no isOnline function set, the deletion goes ahead as if online.
    if (s_.isOnline && !s_.isOnline()) throw ConnectionException();

    // The rules below are judged on the stored sale; when none is found they are skipped and the
    // order on screen is used.
    QCoro::Task<std::optional<VendaDto>> leitura = controller->buscarVendaById(pedido->base().id);
    const std::optional<VendaDto> gravada = co_await std::move(leitura);
    if (gravada) {
        // The steps further down work on the in-memory order, so it takes the stored id first.
        if (pedido->delivery() && gravada->delivery) pedido->delivery()->setIdPedidoAppEntregador(gravada->delivery->idPedidoAppEntregador);
        // An unset pertenceAoCaixaAberto counts as not belonging to the open register. Both
        // conditions are needed: a sale outside it with no payments passes, while one payment is
        // enough to refuse. The exception's type matters, as onExcluirPedidoTap uses it to offer
        // finishing the order.
        if (!gravada->pertenceAoCaixaAberto.value_or(false) && !gravada->pagamento.formasPagamento().isEmpty())
            throw NaoPertenceCaixaException(
                QStringLiteral("Não é possível excluir uma negociação já incluída em um fechamento de caixa."));
        // Refused as at the counter: the deletion could neither cancel nor keep such a document.
        ExclusaoVendaUtils::verificarSituacaoNotaFiscal(*gravada);
    }
    // A document that cannot be found does not block the deletion; one that is found must already
    // be cancelled.
    if (!pedido->idNotaFiscal().isEmpty()) {
        QCoro::Task<std::optional<NotaFiscalDto>> nfe = controller->getNFe(pedido->idNotaFiscal());
        const std::optional<NotaFiscalDto> substituta = co_await std::move(nfe);
        if (substituta && substituta->situacao != EnumSituacaoNotaFiscal::cancelada)
            throw AppException(QStringLiteral("É necessário cancelar a NF-e no detalhes da ") + delivery_pedido_helper::negociacao() +
                               QStringLiteral(" antes de excluir o pedido."));
    }

    std::optional<DeliveryPedidoMotivoCancelamento> motivo;
    // Copies the list but shares the payment stores in it, so a status changed by the charge
    // cancellation is seen when they are converted further down.
    const FormasPagamentoStores vivas = pedido->pagamento() ? pedido->pagamento()->formasPagamentos() : FormasPagamentoStores{};
    if (pedido->isIFood()) {
        // iFood orders need a reason, which the cancel step sends on. Leaving the dialog without
        // one ends the deletion before permission is asked or anything is cancelled.
        QCoro::Task<std::optional<DeliveryPedidoMotivoCancelamento>> escolha =
            dialogos->motivoCancelamento(codigoIFood(), pedido->delivery() ? pedido->delivery()->status() : std::nullopt);
        motivo = co_await std::move(escolha);
        if (!motivo) co_return;
        QCoro::Task<bool> pergunta = operadorTemPermissaoParaExcluir();
        if (!co_await std::move(pergunta)) co_return;
    } else {
        // The stored sale is preferred for the confirmation and the payment-order calls; the
        // screen's copy stands in when nothing is stored.
        const VendaDto registro = gravada ? *gravada : pedido->toDto();
        FormasPagamentoStores cobrancas;
        // Of three payments with one active digital-account charge, the list gets that one, and
        // the confirmation is told there is a charge to cancel.
        std::copy_if(vivas.begin(), vivas.end(), std::back_inserter(cobrancas), delivery_pedido_helper::temCobrancaAtiva);
        QCoro::Task<bool> confirmacao = dialogos->confirmarExclusaoPedido(!cobrancas.isEmpty(), registro);
        bool confirmado = co_await std::move(confirmacao);
        const VendaOrdemPagamentoStores ordens = pedido->ordensPagamento();
        const bool ordemPendente = std::any_of(ordens.begin(), ordens.end(), [](const auto& o) { return o->pendente(); });
        if (confirmado && ordemPendente) {
            QCoro::Task<bool> pergunta = dialogos->confirmar(
                QStringLiteral("Excluir ordem de pagamento"),
                QStringLiteral("O pedido possui uma ordem de pagamento pendente. Deseja excluir a ordem de pagamento?"),
                QStringLiteral("Excluir"));
            // This answer replaces the first confirmation: declining it skips the cancellations
            // below and ends at the `confirmado` check.
            confirmado = co_await std::move(pergunta);
            for (const std::shared_ptr<VendaOrdemPagamentoStore>& ordem : ordens) {
                if (!confirmado) break;
                // Only pending orders are sent for cancellation; orders in another status keep it.
                if (!ordem->pendente()) continue;
                QCoro::Task<VendaOrdemPagamentoDto> cancelamento = controller->excluirOrdemPagamentoAPI(registro, ordem->toDto());
                const VendaOrdemPagamentoDto cancelada = co_await std::move(cancelamento);
                // Takes the status the call returned, so the shown order matches its result.
                ordem->setStatus(cancelada.status);
            }
        }
        if (confirmado && !cobrancas.isEmpty()) {
            std::function<QCoro::Task<>()> estorno = [controller, cobrancas, pedido]() {
                return controller->cancelarCobrancasContaDigital(cobrancas, pedido);
            };
            // Kept for after the handler, because the follow-up question has to be awaited.
            std::exception_ptr falhaEstorno;
            try {
                QCoro::Task<> espera = dialogos->carregando(QStringLiteral("Cancelando pagamento..."), std::move(estorno));
                co_await std::move(espera);
            } catch (...) {
                falhaEstorno = std::current_exception();
            }
            if (falhaEstorno) {
                // "Cancelar" carries on with the deletion although the amount paid is not
                // returned. "Tentar novamente" leaves this method, so the next attempt starts from
                // the refresh again.
                QCoro::Task<bool> pergunta = dialogos->confirmar(
                    QStringLiteral("Atenção"),
                    QStringLiteral("Não foi possível cancelar o pagamento e o valor já pago não será estornado. Deseja continuar "
                                   "mesmo assim?"),
                    QStringLiteral("Cancelar"), QStringLiteral("Tentar novamente"), 360);
                if (!co_await std::move(pergunta)) co_return;
            }
        }
        // Reached with false when either confirmation was declined; the blocks above have then
        // cancelled nothing.
        if (!confirmado) co_return;
        QCoro::Task<bool> pergunta = operadorTemPermissaoParaExcluir();
        if (!co_await std::move(pergunta)) co_return;
    }

    // Only the order's live payments: one removed from it was already given back or kept.
    QList<VendaFormaPagamentoDto> registros;
    for (const std::shared_ptr<VendaFormaPagamentoStore>& p : vivas) registros << p->toDto();
    // An empty result means the card-transaction step is left out; otherwise the step works on
    // this same shared list.
    auto copias = std::make_shared<QList<VendaFormaPagamentoDto>>(POSUtils::filtrarTransacoesParaCancelamento(registros));
    // Converted anew, since the questions above may have changed payment and order statuses.
    const VendaDto registro = pedido->toDto();
    auto imprimir = std::make_shared<bool>(false);
    // Asked before the steps are assembled because the answer decides whether a printing step is
    // among them.
    QCoro::Task<> consulta = delivery_controller::noTrabalhador(
        [controller, registro, imprimir] { *imprimir = controller->deveImprimirCancelamento(registro); });
    co_await std::move(consulta);

    // The steps check this pointer before using the controller, so one that is gone ends a step
    // with OperationCanceledException instead of being dereferenced.
    const QPointer<DeliveryController> c(controller.get());
    QList<std::shared_ptr<StepStore>> passos;
    if (pedido->isIFood()) {
        auto onExcluirAqui = [controller, pedido, dialogos](QWidget* contexto) {
            // Not awaited: the button's handler returns at once and excluirAqui reports its own
            // failures.
            delivery_pedido_helper::excluirAqui(contexto, controller, pedido, dialogos);
        };
        passos << std::make_shared<StepIFood>(onExcluirAqui, [c, pedido, motivo, dialogos, codigo = codigoIFood()](StepStore&, bool) {
            if (!c) throw OperationCanceledException();
            // The order and the dialogs are touched inside the task handed to awaitOnThreadOf, not
            // in the step's own body. The other steps that change the order follow the same
            // pattern.
            OffUiThread::awaitOnThreadOf(c, [c, pedido, motivo, dialogos, codigo]() -> QCoro::Task<> {
                // The order is not marked as cancelled here: the marketplace has only accepted the
                // request, and the notice says the status will follow.
                QCoro::Task<> cancelamento = c->cancelarPedido(pedido, motivo);
                co_await std::move(cancelamento);
                QCoro::Task<> aviso = dialogos->avisar(QStringLiteral("Cancelamento aceito"),
                                                       delivery_pedido_helper::cancelamentoAceito(codigo));
                co_await std::move(aviso);
            });
        });
    } else {
        passos << std::make_shared<StepStore>(
            QStringLiteral("Excluir pedido"), QStringLiteral("Excluindo pedido..."), StepStore::OnError{},
            [c, pedido](StepStore&, bool) {
                if (!c) throw OperationCanceledException();
                OffUiThread::awaitOnThreadOf(c, [c, pedido]() -> QCoro::Task<> {
                    // Marked before the call, so cancelarPedido receives an order already
                    // cancelled; the handler below takes the mark back if the call fails.
                    pedido->setCancelada();
                    try {
                        QCoro::Task<> cancelamento = c->cancelarPedido(pedido);
                        co_await std::move(cancelamento);
                    } catch (...) {
                        // Still stored: the view keeps offering its deletion.
                        pedido->setVendaCancelada(false);
                        // Rethrown so that the step ends as failed and not as "Pedido excluído".
                        throw;
                    }
                });
            },
            false, QString(), QStringLiteral("Pedido excluído"));
    }
    // Added on top of the deletion step, not in place of it.
    if (pedido->isCatalogoOnline()) {
        passos << std::make_shared<StepStore>(
            QStringLiteral("Cancelar pedido"), QStringLiteral("Cancelando pedido..."), StepStore::OnError{},
            [c, pedido](StepStore&, bool) {
                if (!c) throw OperationCanceledException();
                OffUiThread::awaitOnThreadOf(c, [c, pedido] { return c->cancelarPedidoCatalogoOnline(pedido); });
            },
            true, QString(), QStringLiteral("Pedido cancelado"));
    }
    if (*imprimir) {
        passos << std::make_shared<StepImpressora>([c, pedido] {
            if (!c) throw OperationCanceledException();
            OffUiThread::awaitOnThreadOf(c, [c, pedido] { return c->imprimirCancelamento(pedido); });
        });
    }
    if (!copias->isEmpty()) {
        // The step and its action share this object, so what cancelarTransacoesPos records in it
        // is what the step reads.
        auto status = std::make_shared<StatusCancelamentoTransacaoPos>();
        passos << std::make_shared<StepCancelarTransacaoPosStore>(
            [c, copias, status, tipo = pedido->tipoVenda()](StepStore& step, bool) {
                if (!c) throw OperationCanceledException();
                // Called straight from the step, without awaitOnThreadOf, and given the step
                // itself along with the status.
                c->cancelarTransacoesPos(*copias, tipo, *status, step);
            },
            status);
    }
    // The steps go over in the order they were added: cancellation or deletion, online catalogue,
    // printing, card transactions. The last three appear only when they apply.
    QCoro::Task<> dialogo = dialogos->passos(std::move(passos));
    co_await std::move(dialogo);
}

QCoro::Task<> DeliveryPedidoHelper::acceptDisputeIFood() {
    QCoro::Task<bool> pergunta = operadorTemPermissaoParaDecidirDisputaIFood(true);
    if (!co_await std::move(pergunta)) co_return;
    const std::shared_ptr<VendaDeliveryIFoodStore> iFood = pedido_->delivery() ? pedido_->delivery()->iFood() : nullptr;
    bool emCaixaFechado = false;
    std::exception_ptr falha;
    try {
        QCoro::Task<bool> consulta = s_.controller->checkPedidoEmCaixaFechado(pedido_->base().id);
        emCaixaFechado = co_await std::move(consulta);
    } catch (...) {
        falha = std::current_exception();
    }
    // The lookup was awaited, so the screen may have closed meanwhile; the request is then left
    // unanswered.
    if (!s_.dialogos->visivel()) co_return;
    if (falha) {
        erro(falha);
        co_return;
    }
    if (emCaixaFechado) {
        // Wrapped as an exception_ptr so that this refusal goes through the same erro() as a real
        // failure.
        erro(std::make_exception_ptr(
            AppException(QStringLiteral("Não é possível cancelar um pedido com pagamento já incluído em um caixa já fechado."))));
        co_return;
    }
    if (!iFood) co_return;
    // Keeps the same request from being answered twice from this order; the flag is set further
    // down, once an acceptance has gone through.
    if (iFood->solicitacaoCancelamentoRespondida()) {
        QCoro::Task<> aviso = s_.dialogos->avisar(QStringLiteral("A solicitação de cancelamento já foi respondida"),
                                                  QStringLiteral("Aguarde. A solicitação de cancelamento do pedido ") + codigoIFood() +
                                                      QStringLiteral(" já foi respondida."));
        co_await std::move(aviso);
        co_return;
    }
    const QString orderId = iFood->id();
    try {
        auto comMotivos = std::make_shared<bool>(false);
        QCoro::Task<> consulta = delivery_controller::noTrabalhador(
            [pedidos = s_.pedidosIFood, orderId, comMotivos] { *comMotivos = pedidos->checkHandshakeReasons(orderId); });
        co_await std::move(consulta);
        // Stays empty when checkHandshakeReasons reports no reasons, and the acceptance is then
        // sent without one.
        std::optional<QString> motivo;
        if (*comMotivos) {
            QCoro::Task<std::optional<DeliveryPedidoMotivoCancelamento>> escolha =
                s_.dialogos->motivoCancelamento(codigoIFood(), std::nullopt);
            const std::optional<DeliveryPedidoMotivoCancelamento> escolhido = co_await std::move(escolha);
            // Leaving the reason dialog exits the whole method: nothing is sent or withdrawn, and
            // the request can still be answered later.
            if (!escolhido) co_return;
            motivo = escolhido->descricao;
        }
        QCoro::Task<> aceite = delivery_controller::noTrabalhador(
            [pedidos = s_.pedidosIFood, orderId, motivo] { pedidos->acceptDisputeCancellation(orderId, motivo); });
        co_await std::move(aceite);
        // Set only after the acceptance has returned, so a failed attempt does not pass for an
        // answered one.
        iFood->setSolicitacaoCancelamentoRespondida(true);
        QCoro::Task<> aviso =
            s_.dialogos->avisar(QStringLiteral("Cancelamento aceito"), delivery_pedido_helper::cancelamentoAceito(codigoIFood()));
        co_await std::move(aviso);
    } catch (...) {
        falha = std::current_exception();
    }
    if (!falha) co_return;
    // The request is withdrawn here whatever the marketplace answered: the board stops asking.
    try {
        QCoro::Task<> retirada = s_.controller->abortDisputeIFood(orderId);
        co_await std::move(retirada);
    } catch (...) {
        // Shown on its own; the failure that led here is still reported below.
        erro(std::current_exception());
    }
    // A missed deadline gets its own notice in place of the general error.
    if (delivery_pedido_helper::expirou(falha)) {
        QCoro::Task<> aviso = expirada();
        co_await std::move(aviso);
    } else {
        erro(falha);
    }
}

QCoro::Task<bool> DeliveryPedidoHelper::motivoRejectHandshakeDisputeDialog() {
    QCoro::Task<std::optional<QString>> dialogo = s_.dialogos->observacao(
        QStringLiteral("Motivo para a rejeição do cancelamento"),
        QStringLiteral("Preencha com uma explicação específica sobre os motivos pelos quais o cancelamento não pode ser realizado."));
    const std::optional<QString> digitado = co_await std::move(dialogo);
    // False means the dialog was left. True means only that it was confirmed, so the caller still
    // has to check motivo_.
    if (!digitado) co_return false;
    // Blank text does not touch motivo_; "  sem entregador " is kept as "sem entregador".
    if (!digitado->trimmed().isEmpty()) motivo_ = digitado->trimmed();
    co_return true;
}

QCoro::Task<> DeliveryPedidoHelper::rejectDisputeIFood() {
    std::exception_ptr falha;
    // Read before the try block because both the rejection and the withdrawal after it need the
    // id. It is empty for an order without iFood data.
    const QString orderId =
        pedido_->delivery() && pedido_->delivery()->iFood() ? pedido_->delivery()->iFood()->id() : QString();
    try {
        QCoro::Task<bool> pergunta = operadorTemPermissaoParaDecidirDisputaIFood(false);
        if (!co_await std::move(pergunta)) co_return;
        QCoro::Task<bool> dialogo = motivoRejectHandshakeDisputeDialog();
        if (!co_await std::move(dialogo)) co_return;
        // Covers a dialog confirmed with no text. The rejection is not sent, and the request stays
        // open for another try.
        if (!motivo_ || motivo_->trimmed().isEmpty()) {
            QCoro::Task<> aviso = s_.dialogos->avisar(
                QStringLiteral("O motivo da rejeição é obrigatório"),
                QStringLiteral("Este campo deve ser preenchido com uma justificativa clara e objetiva que explique por que o "
                               "cancelamento não pode ser realizado."));
            co_await std::move(aviso);
            co_return;
        }
        // The reason is copied into the job, which therefore does not read motivo_ while it runs.
        QCoro::Task<> rejeicao = delivery_controller::noTrabalhador(
            [pedidos = s_.pedidosIFood, orderId, motivo = *motivo_] { pedidos->rejectDisputeCancellation(orderId, motivo); });
        co_await std::move(rejeicao);
    } catch (...) {
        falha = std::current_exception();
    }
    // Reported before the withdrawal, so the operator learns first why the answer failed.
    if (falha) {
        if (delivery_pedido_helper::expirou(falha)) {
            QCoro::Task<> aviso = expirada();
            co_await std::move(aviso);
        } else {
            erro(falha);
        }
    }
    // Answered, or failed and shown: the request is withdrawn here (the stops above withdraw nothing).
    try {
        // Runs after a successful rejection too, unlike acceptDisputeIFood, which withdraws the
        // request only when its answer failed.
        QCoro::Task<> retirada = s_.controller->abortDisputeIFood(orderId);
        co_await std::move(retirada);
    } catch (...) {
        erro(std::current_exception());
    }
}
