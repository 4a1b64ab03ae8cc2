/*
 * Finishes a delivery sale: reads it, marks a store built from it as finalizado, lets the user
 * settle it on the payment page and then reports the delivery to the driver app when the order has
 * an id there. The sale and its pending-order flag are read together before anything is decided.
 * The page's answer is the result; a failed report is logged and offered again without turning
 * that result into false. The controller is checked again after waits, since it may be gone by
 * then.
 */
#include <QPointer>

#include "app/modules/integracoes/delivery/controllers/delivery_controller.h"
#include "app/modules/integracoes/delivery/controllers/delivery_controller_trabalho.h"
#include "app/modules/pdv/submodules/venda/factories/venda_pagamento_store_factory.h"
#include "app/modules/pdv/submodules/venda/factories/venda_store_factory.h"
#include "app/modules/pdv/submodules/venda/services/i_venda_ordem_pagamento_service.h"
#include "app/modules/pdv/submodules/venda/services/i_venda_service.h"
#include "app/modules/pdv/submodules/venda/stores/venda_store.h"
#include "app/shared/utils/logger.h"

namespace delivery_controller_finalizacao {
namespace {

// Carries both answers of the single read back to the coroutine.
struct Leitura {
    bool ordemPendente = false;
    std::optional<VendaDto> venda;
};

// A payment counts as recorded when it has a valid creation time and is not deleted; one without
// base is ignored.
bool temPagamentoGravado(const VendaDto& venda) {
    const QList<VendaFormaPagamentoDto> formas = venda.pagamento.formasPagamento();
    return std::any_of(formas.cbegin(), formas.cend(), [](const VendaFormaPagamentoDto& f) {
        return f.base && f.base->dataHoraCriado.isValid() && !f.base->isDeleted();
    });
}

// What the customer said they would pay on delivery, as the page's first payment: the cash
// they hand over for change, else the total.
void preencherCampoPagDelivery(VendaStore& venda, const QString& idDispositivo) {
    const std::shared_ptr<VendaDeliveryStore>& d = venda.delivery();
    // Stays empty when the sale has no delivery, no delivery payment or no chosen form.
    const std::optional<EnumDeliveryFormaPagamentoEntrega> forma =
        d && d->pagamento() ? d->pagamento()->formaPagamentoEntrega() : std::nullopt;
    QList<VendaFormaPagamentoDto> formas;
    if (forma) {
        VendaFormaPagamentoDto f;
        f.base = BaseDtoFields();
        f.formaPagamento = EnumDeliveryFormaPagamentoEntregaHelper::formaPagamento(*forma);
        const double troco = d->pagamento()->troco();
        // For a total of 80, cash with troco 100 gives valor 100 and valorVenda 80. Cash with
        // troco 0, or another form whatever the troco, gives 80 for both.
        f.valor = f.formaPagamento == EnumFormaPagamento::dinheiro && troco > 0 ? troco : venda.valorTotal();
        f.valorVenda = venda.valorTotal();
        f.idDispositivo = idDispositivo;
        f.idVenda = venda.base().id;
        formas << f;
    }
    // Replaces the whole payment, with an empty list when no form was chosen, so call this only
    // for a sale with no recorded payment to keep.
    venda.setPagamento(VendaPagamentoStoreFactory::fromDto(VendaPagamento(formas)));
}

}  // namespace
}  // namespace delivery_controller_finalizacao

// Returns true once the payment page reports the sale finished, and false when it does not or when
// there are no dialogs to show it. Throws when the sale is not found or is already finished
// without a driver app id.
QCoro::Task<bool> DeliveryController::finalizarVenda(QString idVenda) {
    QPointer<DeliveryController> self(this);
    std::function<delivery_controller_finalizacao::Leitura()> ler = [vendas = s_.vendaService,
                                                                      ordens = s_.vendaOrdemPagamento, idVenda] {
        delivery_controller_finalizacao::Leitura l;
        l.ordemPendente = ordens && ordens->ordemPagamentoPendenteByIdVenda(idVenda);
        l.venda = vendas->getById(idVenda);
        return l;
    };
    QCoro::Task<delivery_controller_finalizacao::Leitura> leitura = delivery_controller::noTrabalhador(std::move(ler));
    const delivery_controller_finalizacao::Leitura l = co_await std::move(leitura);
    if (!self) co_return false;
    if (!l.venda) throw AppException(QStringLiteral("Não foi possível buscar o pedido."));
    const std::shared_ptr<VendaStore> venda = VendaStoreFactory::fromDto(l.venda);
    const bool noApp = venda->delivery() && !venda->delivery()->idPedidoAppEntregador().isEmpty();
    // A finished sale that has a driver app id is let through, so it can reach the page and the
    // report again.
    if (venda->vendaFinalizada() && !noApp) throw AppException(QStringLiteral("Pedido já finalizado."));
    if (venda->delivery()) {
        venda->delivery()->setStatus(EnumDeliveryPedidoStatus::finalizado);
        venda->delivery()->setStatusDataHora(agora());
    }
    // Prefills only when no payment order is pending and no payment is recorded, because the
    // prefill would overwrite them in the store.
    if (!l.ordemPendente && !delivery_controller_finalizacao::temPagamentoGravado(*l.venda))
        delivery_controller_finalizacao::preencherCampoPagDelivery(*venda, s_.idDispositivo ? s_.idDispositivo() : QString());

    bool finalizada = false;
    if (s_.dialogos) {
        QCoro::Task<bool> pagina = s_.dialogos->pagamentoDelivery(venda);
        finalizada = co_await std::move(pagina);
    }
    // Only a finished Rovix sale with a driver app id goes on to the report; the others end here
    // with the page's answer.
    if (!self || !finalizada || !venda->isRovix() || !noApp) co_return finalizada;

    // The sale stays finished whatever the driver app answers. The report runs under the guard
    // its caller (the board's next-step action) holds, so it is never skipped.
    std::exception_ptr falha;
    try {
        std::function<QCoro::Task<>()> informar = [this, venda] { return informarEntregaFinalizada(venda); };
        if (s_.dialogos) {
            QCoro::Task<> espera = s_.dialogos->carregando(QStringLiteral("Finalizando entrega..."), std::move(informar));
            co_await std::move(espera);
        } else {
            co_await informar();
        }
    } catch (...) {
        // co_await is not allowed inside a catch handler, so the exception is carried out of it
        // and the retry dialog is awaited further down.
        falha = std::current_exception();
    }
    if (!self || !falha) co_return true;
    try {
        std::rethrow_exception(falha);
    } catch (const std::exception& e) {
        Logger::saveLogFile(e);
    }
    if (s_.dialogos) {
        std::function<QCoro::Task<>()> tentar = [self, venda]() -> QCoro::Task<> {
            // The retry may run after the controller is gone; throwing keeps that from looking
            // like a delivery that was reported.
            if (!self) throw AppException(QStringLiteral("Não foi possível finalizar a entrega"));
            co_await self->informarEntregaFinalizada(venda);
        };
        QCoro::Task<> novamente = s_.dialogos->finalizarEntregaNovamente(std::move(tentar));
        co_await std::move(novamente);
    }
    co_return true;
}
