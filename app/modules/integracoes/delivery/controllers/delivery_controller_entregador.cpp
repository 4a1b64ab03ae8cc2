/*
 * Hands delivery orders to the driver app and keeps three holders of the app's order id in step:
 * the order on screen, the stored row and the app itself. entregarAoApp does the hand-over for
 * both a first send and a re-send; it sets the id and status on the screen's order only, and
 * saving them is left to its callers. Service calls are wrapped in lambdas over copied pointers
 * and DTOs, passed to noTrabalhador and awaited. The controller may be destroyed during such a
 * wait, so code that goes on to use its members tests a QPointer first.
 */
#include <QPointer>

#include "app/modules/administrativo/config_conta_digital/dtos/conta_digital_config_dto.h"
#include "app/modules/entregador/stores/entregador_store.h"
#include "app/modules/integracoes/delivery/controllers/delivery_controller.h"
#include "app/modules/integracoes/delivery/controllers/delivery_controller_trabalho.h"
#include "app/modules/integracoes/delivery/pages/pedido/delivery_pedido_controller.h"
#include "app/modules/integracoes/delivery/submodules/geolocalizacao_entregador/services/i_geolocalizacao_service.h"
#include "app/modules/pdv/submodules/venda/services/i_venda_service.h"
#include "app/modules/pdv/submodules/venda/stores/venda_cliente_store.h"
#include "app/modules/pdv/submodules/venda/stores/venda_store.h"
#include "app/modules/rovix/dtos/pedido_entregador_dto.h"
#include "app/modules/rovix/services/i_app_entregador_api_service.h"
#include "app/modules/rovix/services/i_rovix_service.h"
#include "app/shared/api/api_exception.h"
#include "app/shared/exceptions/operation_canceled_exception.h"
#include "app/shared/utils/logger.h"

namespace delivery_controller_entregador {
namespace {

// What the hand-over reads before it sends: the position, the digital account's token.
struct Preparo {
    // Stays empty when there is no address, no geolocation service, no key or a key that was not
    // confirmed; the order is then sent without a position.
    std::optional<GeolocalizacaoDto> posicao;
    // Set only when the account has PIX enabled for the app, so an empty value means the order
    // goes out without the token.
    std::optional<QString> tokenPix;
    std::optional<EmpresaPedidoEntregador> empresa;
};

// Rethrows the stored exception to recover its type; falha must not be null. AppException is tried
// first so that its text() is used instead of what(). The marker is removed wherever it occurs:
// "Exception: a Exception: b" becomes "a b".
QString textoSemPrefixo(const std::exception_ptr& falha) {
    try {
        std::rethrow_exception(falha);
    } catch (const AppException& e) {
        return e.text().remove(QStringLiteral("Exception: "));
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what()).remove(QStringLiteral("Exception: "));
    }
    return QString();
}

void registrar(const QString& titulo, const std::exception_ptr& falha) {
    try {
        std::rethrow_exception(falha);
    } catch (const std::exception& e) {
        Logger::saveLogFile(titulo + QLatin1Char('\n') + AppException::logTextOf(e));
    }
}

// Accepts any exception type, even one not derived from std::exception, and answers true only for
// ConflictException. As above, falha must hold an exception.
bool conflito(const std::exception_ptr& falha) {
    try {
        std::rethrow_exception(falha);
    } catch (const ConflictException&) {
        return true;
    } catch (...) {
        return false;
    }
}

// The order stays in the app: with the base, a save that failed by a lost answer may have been
// stored there with the id, which a removal would leave naming an order the app no longer has.
// Only when the row cannot be written either is the order taken back from the app, the order on
// screen forgetting the id so that the next try hands it over afresh; with the app out of reach
// too, the id is lost (logged).
QCoro::Task<> guardarNoDispositivo(std::shared_ptr<IVendaService> vendas, std::shared_ptr<IAppEntregadorApiService> api,
                                   std::shared_ptr<VendaStore> pedido) {
    // Copied up front because the id is still needed for the removal and the log texts after the
    // waits below. An empty id means the app has nothing to keep or take back.
    const QString noApp = pedido->delivery() ? pedido->delivery()->idPedidoAppEntregador() : QString();
    if (noApp.isEmpty()) co_return;
    auto comApp = std::make_shared<VendaDto>(pedido->toDto());
    std::function<void()> gravar = [vendas, comApp] { vendas->updatePedidoAppEntregadorLocal(*comApp); };
    QCoro::Task<> gravacao = delivery_controller::noTrabalhador(std::move(gravar));
    try {
        co_await std::move(gravacao);
        co_return;
    } catch (const std::exception& e) {
        Logger::saveLogFile(QStringLiteral("Erro ao gravar neste dispositivo o pedido ") + noApp +
                            QStringLiteral(" do aplicativo do entregador.\n") + AppException::logTextOf(e));
    }
    std::function<void()> excluir = [api, noApp] {
        if (!api) throw AppException(QStringLiteral("Aplicativo do entregador não configurado."));
        api->excluirPedido(noApp);
    };
    QCoro::Task<> exclusao = delivery_controller::noTrabalhador(std::move(excluir));
    try {
        co_await std::move(exclusao);
    } catch (const std::exception& e) {
        Logger::saveLogFile(QStringLiteral("Erro ao retirar do aplicativo do entregador o pedido ") + noApp +
                            QStringLiteral(", cujo id não foi gravado.\n") + AppException::logTextOf(e));
        // The id and status stay on the order on screen here, since the app may still hold it;
        // they are cleared only after a removal that succeeded.
        co_return;
    }
    if (const std::shared_ptr<VendaDeliveryStore>& d = pedido->delivery()) {
        d->setIdPedidoAppEntregador(QString());
        d->setStatusRovix(std::nullopt);
    }
}

}  // namespace
}  // namespace delivery_controller_entregador

QCoro::Task<> DeliveryController::enviarPedidoEntregador(std::shared_ptr<VendaStore> pedido) {
    // With false, a conflict is never read as "the app already holds this order": it is shown to
    // the operator and rethrown like any other refusal.
    QCoro::Task<> entrega = entregarAoApp(std::move(pedido), false);
    co_await std::move(entrega);
}

// Returns normally when the app took the order, when a conflict proves it already held it, or when
// the controller is gone; otherwise it throws. With conflitoEhOPedidoGuardado true, a conflict
// counts as success if the order already had an app id. The status, configuration, driver and
// address checks and the preparation lie outside the try block, so their failures reach the caller
// without the retry dialog.
QCoro::Task<> DeliveryController::entregarAoApp(std::shared_ptr<VendaStore> pedido, bool conflitoEhOPedidoGuardado) {
    QPointer<DeliveryController> self(this);
    // Each retry starts from the top, so a status, driver, address or configuration changed while
    // the dialog was open is read again instead of resending old data.
    for (;;) {
        const std::shared_ptr<VendaDeliveryStore> d = pedido->delivery();
        // Both statuses are needed: a ready order is handed over before its status changes, while
        // a re-send or a change of driver deals with one already out.
        if (!d || !(d->statusEmProntoParaEntregar() || d->statusEmSaiuParaEntrega()))
            throw OperationCanceledException(QStringLiteral("O pedido não está em um status válido para ser enviado ao Rovix."));
        const std::shared_ptr<IRovixService> rovix = s_.rovixService;
        // A missing service yields no configuration, which the check below treats the same as a
        // disabled one.
        std::function<std::optional<RovixDto>()> lerRovix = [rovix] { return rovix ? rovix->get() : std::nullopt; };
        QCoro::Task<std::optional<RovixDto>> leitura = delivery_controller::noTrabalhador(std::move(lerRovix));
        const std::optional<RovixDto> config = co_await std::move(leitura);
        if (!self) co_return;
        if (!config || !config->rovixHabilitado)
            throw OperationCanceledException(QStringLiteral("O Rovix precisa estar habilitado para enviar o pedido para o entregador."));
        if (!pedido->entregador())
            throw OperationCanceledException(QStringLiteral("Nenhum entregador selecionado para enviar o pedido ao Rovix."));
        if (!pedido->entregador()->rovixHabilitado())
            throw OperationCanceledException(QStringLiteral("O entregador selecionado não está habilitado para o Rovix."));

        // Copied into a DTO before the wait so that the preparation does not touch the stores. A
        // missing address is reported only after the preparation has finished.
        const std::optional<EnderecoDto> endereco =
            pedido->cliente() && pedido->cliente()->endereco() ? std::optional(pedido->cliente()->endereco()->toDto()) : std::nullopt;
        std::function<delivery_controller_entregador::Preparo()> preparar =
            [rovix, geo = s_.geolocalizacao, conta = s_.contaDigitalConfig, empresa = s_.empresa, chave = config->apiKeyGoogleMaps,
             endereco] {
                delivery_controller_entregador::Preparo p;
                // Starts false, so an empty key, a negative answer and an exception from the check
                // all end the same way: geocoding is skipped and the hand-over goes on.
                bool chaveValida = false;
                if (!chave.isEmpty()) {
                    // A key the check cannot confirm only costs the position.
                    try {
                        chaveValida = rovix->validarChave(chave);
                    } catch (const std::exception& e) {
                        Logger::saveLogFile(e);
                    }
                }
                if (chaveValida && endereco && geo) p.posicao = geo->getGeolocalizacaoPorEndereco(*endereco, chave);
                const std::optional<ContaDigitalConfigDto> contaDigital = conta ? conta() : std::nullopt;
                if (contaDigital && contaDigital->pixHabilitadoRovix()) p.tokenPix = contaDigital->token;
                if (empresa) p.empresa = empresa();
                return p;
            };
        QCoro::Task<delivery_controller_entregador::Preparo> preparo = delivery_controller::noTrabalhador(std::move(preparar));
        const delivery_controller_entregador::Preparo p = co_await std::move(preparo);
        if (!self) co_return;
        if (!endereco) throw AppException(QStringLiteral("O endereço do cliente não foi encontrado."));

        // The order goes under the app's id an earlier hand-over gave it, when it has one.
        const QString idGuardado = pedido->delivery() ? pedido->delivery()->idPedidoAppEntregador() : QString();
        // The failure is kept and handled after the try block because co_await is not allowed
        // inside a catch handler, and the dialogs below have to be awaited.
        std::exception_ptr falha;
        try {
            // No position gives an empty type, which skips the extra save just as a precise one
            // such as "ROOFTOP" does; "APPROXIMATE" and "GEOMETRIC_CENTER" enter the branch.
            const QString tipo = p.posicao ? p.posicao->locationType : QString();
            if (tipo == QLatin1String("APPROXIMATE") || tipo == QLatin1String("GEOMETRIC_CENTER")) {
                // The row and the centralised base learn the order as it leaves with a rough position.
                auto registro = std::make_shared<VendaDto>(pedido->toDto());
                // An index below zero means the order is not on the board, so there is no row to
                // refresh. Otherwise the client is replaced first, because linhaDe builds the row
                // from the order, and the signal goes out before the save is awaited.
                if (const int indice = indiceDe(pedido->base().id); indice >= 0) {
                    pedido->setCliente(VendaClienteStoreFactory::fromDto(registro->cliente));
                    pedidos_[indice] = linhaDe(*pedido);
                    emit pedidosChanged();
                    if (s_.pedido) s_.pedido->setPedido(pedido);
                }
                const std::shared_ptr<IVendaService> vendas = s_.vendaService;
                std::function<void()> gravar = [vendas, registro] { vendas->updateStatusPedidoDelivery(*registro); };
                QCoro::Task<> gravacao = delivery_controller::noTrabalhador(std::move(gravar));
                co_await std::move(gravacao);
                if (!self) co_return;
                // The saved version and device id go back to the order on screen so that the next
                // save starts from them. If each save adds one, a ready order at version 4 ends at
                // 7 with a rough position (this save, the app id, the status) and at 6 with a
                // precise one.
                pedido->setVersaoVenda(registro->versao);
                pedido->setIdDispositivo(registro->idDispositivo);
            }
            // Shared with the lambdas that run during the wait; it stays empty until enviarPedido
            // has returned, so an answer can be told apart from none.
            auto enviado = std::make_shared<std::optional<PedidoEntregadorDto>>();
            // This lambda is itself a coroutine, and its captures live in the closure, not in the
            // coroutine frame. It must stay in a named variable that outlives the await; awaiting
            // a temporary that dies earlier would leave the captures dangling.
            std::function<QCoro::Task<>()> envio = [api = s_.entregadorApi, p, pedido, enviado]() -> QCoro::Task<> {
                // Built when the sending starts, after the possible save above, so the order sent
                // already carries the version and device id that save returned.
                auto registro = std::make_shared<VendaDto>(pedido->toDto());
                std::function<void()> enviar = [api, p, registro, enviado] {
                    if (!api) throw AppException(QStringLiteral("Aplicativo do entregador não configurado."));
                    enviado->emplace(api->enviarPedido(PedidoEntregadorDto::fromVendaDto(p.tokenPix, p.posicao, *registro, p.empresa)));
                };
                QCoro::Task<> chamada = delivery_controller::noTrabalhador(std::move(enviar));
                co_await std::move(chamada);
            };
            if (s_.dialogos) {
                QCoro::Task<> espera = s_.dialogos->carregando(QStringLiteral("Enviando pedido ao entregador..."), envio);
                co_await std::move(espera);
            } else {
                co_await envio();
            }
            if (!self) co_return;
            if (const std::shared_ptr<VendaDeliveryStore>& atual = pedido->delivery(); atual && *enviado) {
                atual->setIdPedidoAppEntregador((*enviado)->id);
                atual->setStatusRovix(EnumStatusEntregaRovix::pendente);
            }
            co_return;
        } catch (...) {
            falha = std::current_exception();
        }
        if (!self) co_return;
        // All three conditions matter: without a previous id, a conflict does not say which order
        // the app holds, so it falls through to the warning below.
        if (conflitoEhOPedidoGuardado && !idGuardado.isEmpty() && delivery_controller_entregador::conflito(falha)) {
            // The app refuses an id it holds: the order is there already, under the id it had.
            Logger::saveLogFile(QStringLiteral("O aplicativo do entregador já tem o pedido ") + idGuardado + QLatin1Char('.'));
            if (const std::shared_ptr<VendaDeliveryStore>& atual = pedido->delivery()) {
                atual->setIdPedidoAppEntregador(idGuardado);
                // An app status already present is kept; only a missing one becomes pendente.
                if (!atual->statusRovix()) atual->setStatusRovix(EnumStatusEntregaRovix::pendente);
            }
            co_return;
        }
        delivery_controller_entregador::registrar(QStringLiteral("Erro ao enviar pedido para o entregador."), falha);
        const QString texto = delivery_controller_entregador::textoSemPrefixo(falha);
        // A conflict is only shown, with no offer to try again, and then passed on to the caller.
        if (delivery_controller_entregador::conflito(falha)) {
            if (s_.dialogos) {
                QCoro::Task<> aviso = s_.dialogos->avisar(QStringLiteral("Atenção"), texto);
                co_await std::move(aviso);
            }
            std::rethrow_exception(falha);
        }
        // Without dialogs nobody can be asked, so this stays false and the first failure is
        // rethrown.
        bool tentarDeNovo = false;
        if (s_.dialogos) {
            QCoro::Task<bool> pergunta =
                s_.dialogos->confirmar(QStringLiteral("Erro ao enviar pedido"), texto, QStringLiteral("TENTAR NOVAMENTE"));
            tentarDeNovo = co_await std::move(pergunta);
        }
        if (!self || !tentarDeNovo) std::rethrow_exception(falha);
    }
}

// Not a coroutine itself: the task it returns owns copies of the services and the order, so it
// does not depend on the controller while it runs.
QCoro::Task<> DeliveryController::guardarAppNoDispositivo(std::shared_ptr<VendaStore> pedido) {
    return delivery_controller_entregador::guardarNoDispositivo(s_.vendaService, s_.entregadorApi, std::move(pedido));
}

// Throws when no order is open, returns quietly when the given one is not out for delivery, and
// from there on only logs failures. A caller therefore cannot tell from a normal return that the
// re-send worked.
QCoro::Task<> DeliveryController::reenviarPedidoRovix(std::shared_ptr<VendaStore> pedido) {
    QPointer<DeliveryController> self(this);
    if (!s_.pedido || !s_.pedido->pedido()) throw AppException(QStringLiteral("Pedido não encontrado."));
    if (!pedido || !pedido->delivery() || !pedido->delivery()->statusEmSaiuParaEntrega()) co_return;
    std::exception_ptr falha;
    try {
        QCoro::Task<> envio = enviarPedidoEntregador(pedido);
        co_await std::move(envio);
        if (!self) co_return;
        pedido->delivery()->setStatusRovix(EnumStatusEntregaRovix::pendente);
        auto registro = std::make_shared<VendaDto>(pedido->toDto());
        const std::shared_ptr<IVendaService> vendas = s_.vendaService;
        std::function<void()> gravar = [vendas, registro] { vendas->updatePedidoRovix(*registro); };
        QCoro::Task<> gravacao = delivery_controller::noTrabalhador(std::move(gravar));
        try {
            co_await std::move(gravacao);
        } catch (...) {
            // Only recorded here, because the fallback below must be awaited outside the handler.
            // The recorded save failure is still logged at the end, even when the fallback
            // succeeds.
            falha = std::current_exception();
        }
        if (!self) co_return;
        if (falha) {
            // The app holds the order under its new id, which would otherwise live only on screen.
            QCoro::Task<> guardaLocal = guardarAppNoDispositivo(pedido);
            co_await std::move(guardaLocal);
        } else {
            // Taken over only after a successful save; after a failed one the order on screen
            // keeps the version it had.
            pedido->setVersaoVenda(registro->versao);
            pedido->setIdDispositivo(registro->idDispositivo);
        }
    } catch (...) {
        falha = std::current_exception();
    }
    // The hand-over's own dialogs told the operator already.
    if (falha) delivery_controller_entregador::registrar(QStringLiteral("Erro ao reenviar pedido para o entregador."), falha);
}

QCoro::Task<> DeliveryController::finalizarEntregaRovix(std::shared_ptr<VendaStore> pedido) {
    std::function<QCoro::Task<>()> acao = [this, pedido] { return informarEntregaFinalizada(pedido); };
    QCoro::Task<> guardada = executingAction(std::move(acao));
    co_await std::move(guardada);
}

// Works on a snapshot of the order and changes neither the screen nor the row. Nothing of the
// controller is used after the wait, so no QPointer is needed. A missing service surfaces as an
// AppException at the await.
QCoro::Task<> DeliveryController::informarEntregaFinalizada(std::shared_ptr<VendaStore> pedido) {
    auto registro = std::make_shared<VendaDto>(pedido->toDto());
    const std::shared_ptr<IAppEntregadorApiService> api = s_.entregadorApi;
    std::function<void()> informar = [api, registro] {
        if (!api) throw AppException(QStringLiteral("Aplicativo do entregador não configurado."));
        api->finalizarPedido(FinalizarPedidoEntregador::fromVendaDto(*registro));
    };
    QCoro::Task<> chamada = delivery_controller::noTrabalhador(std::move(informar));
    co_await std::move(chamada);
}

// The caller must already have set the new driver on the open order: the hand-over and the first
// save read the driver from the order, while the parameter only decides whether the app is
// involved and is set again after that save. The steps run in order: remove from the app, forget
// the id, hand over again if due, save.
QCoro::Task<> DeliveryController::atualizarEntregador(std::shared_ptr<EntregadorStore> entregador) {
    QPointer<DeliveryController> self(this);
    const std::shared_ptr<VendaStore> pedido = s_.pedido ? s_.pedido->pedido() : nullptr;
    if (!pedido) throw AppException(QStringLiteral("Pedido não encontrado."));
    // No driver counts as an unlinked one, so the order may leave the app but is not handed over
    // again.
    const bool vinculado = entregador && entregador->possuiAppEntregadorVinculado();
    const std::shared_ptr<VendaDeliveryStore> delivery = pedido->delivery();
    const QString noApp = delivery ? delivery->idPedidoAppEntregador() : QString();
    const std::shared_ptr<IVendaService> vendas = s_.vendaService;
    // The app's order belongs to the driver it was handed to: whoever the new driver is, it
    // leaves the app, and the sale no longer names it, so that the next hand-over (now for a
    // linked driver out for delivery, or at "ENTREGAR") goes to the new driver. The row forgets
    // it at once: should the new hand-over or the save below fail, the order read again must
    // neither take the removed order for one the app holds nor post its id again.
    if (!noApp.isEmpty()) {
        std::function<void()> excluir = [api = s_.entregadorApi, noApp] {
            if (!api) throw AppException(QStringLiteral("Aplicativo do entregador não configurado."));
            api->excluirPedido(noApp);
        };
        QCoro::Task<> exclusao = delivery_controller::noTrabalhador(std::move(excluir));
        // If the removal fails, the exception leaves before anything is cleared, so the order and
        // the row go on naming the order the app still holds.
        co_await std::move(exclusao);
        if (!self) co_return;
        delivery->setIdPedidoAppEntregador(QString());
        delivery->setStatusRovix(std::nullopt);
        // The stored driver stays until the change is saved: only the app's order is forgotten.
        std::function<void()> esquecer = [vendas, idVenda = pedido->base().id] {
            // The row is read again instead of being built from the order on screen, which already
            // carries the new driver; writing that one would store the driver too early.
            std::optional<VendaDto> semApp = vendas->getById(idVenda);
            if (!semApp) throw AppException(QStringLiteral("Pedido não encontrado."));
            if (semApp->delivery) {
                semApp->delivery->idPedidoAppEntregador.clear();
                semApp->delivery->statusRovix.reset();
            }
            vendas->updatePedidoAppEntregadorLocal(*semApp);
        };
        QCoro::Task<> esquecimento = delivery_controller::noTrabalhador(std::move(esquecer));
        co_await std::move(esquecimento);
        if (!self) co_return;
    }
    // An order that is still ready is not sent here, even for a linked driver; it goes to the app
    // when it leaves for delivery.
    if (vinculado && delivery && delivery->statusEmSaiuParaEntrega()) {
        QCoro::Task<> envio = enviarPedidoEntregador(pedido);
        co_await std::move(envio);
        if (!self) co_return;
    }
    // Taken after the hand-over so that it includes the new app id and status. Both saves below
    // share this DTO, so the second one starts from whatever version the first left in it.
    auto registro = std::make_shared<VendaDto>(pedido->toDto());
    std::function<void()> gravar = [vendas, registro] { vendas->updateStatusPedidoDelivery(*registro); };
    QCoro::Task<> gravacao = delivery_controller::noTrabalhador(std::move(gravar));
    co_await std::move(gravacao);
    if (!self) co_return;
    pedido->setEntregador(entregador);
    // Copied back after each save, not just at the end: should the second save fail, the order on
    // screen still has the version of the first.
    pedido->setVersaoVenda(registro->versao);
    std::function<void()> doApp = [vendas, registro] { vendas->updatePedidoRovix(*registro); };
    QCoro::Task<> gravacaoApp = delivery_controller::noTrabalhador(std::move(doApp));
    co_await std::move(gravacaoApp);
    if (!self) co_return;
    pedido->setVersaoVenda(registro->versao);
}
