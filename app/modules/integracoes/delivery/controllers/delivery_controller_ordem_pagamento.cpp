/*
 * Sends a delivery order's payment order to a chosen POS, and cancels one already sent. The
 * services and the database are called through `noTrabalhador` while the coroutine waits, and the
 * controller is checked for being alive before it is used again. The stored sale decides what is
 * sent; the order on screen changes only after the work succeeded, taking the saved version along
 * so that its next save starts from it.
 */
#include <QPointer>

#include "app/modules/integracoes/delivery/controllers/delivery_controller.h"
#include "app/modules/integracoes/delivery/controllers/delivery_controller_trabalho.h"
#include "app/modules/ordem_pagamento/services/envio_ordem_pagamento_venda.h"
#include "app/modules/ordem_pagamento/services/i_ordem_pagamento_config_pos_service.h"
#include "app/modules/pdv/submodules/venda/factories/venda_ordem_pagamento_store_factory.h"
#include "app/modules/pdv/submodules/venda/services/i_venda_ordem_pagamento_service.h"
#include "app/modules/pdv/submodules/venda/services/i_venda_service.h"
#include "app/modules/pdv/submodules/venda/stores/venda_store.h"

namespace delivery_controller_ordem_pagamento {
namespace {

// Both are read in one worker job, before the operator is asked anything. `gravada` stays empty
// for a sale not stored yet.
struct Leitura {
    QList<OrdemPagamentoConfigPosDto> terminais;
    std::optional<VendaDto> gravada;
};

// A confirmed order already waits on a POS for this sale: a second would charge twice.
bool temOrdemConfirmadaPendente(const std::optional<VendaDto>& venda) {
    if (!venda) return false;
    // An order without a confirmed number does not count, so the send goes on and can settle it.
    // With one cancelled order and one pending but unconfirmed the answer is false; a pending
    // order numbered 7 makes it true.
    return std::any_of(venda->ordensPagamento.cbegin(), venda->ordensPagamento.cend(), [](const VendaOrdemPagamentoDto& o) {
        return o.status == EnumStatusOrdemPagamento::pendente && !(o.base && o.base->isDeleted()) &&
               o.idOrdemPagamento != VendaOrdemPagamentoDto::kNumeroNaoConfirmado;
    });
}

// Either mark is enough: a POS id of 0, or the record id "IGNORAR" in any case.
bool ignorar(const OrdemPagamentoConfigPosDto& pos) {
    return pos.idPos == 0 || pos.base.id.compare(QLatin1String("IGNORAR"), Qt::CaseInsensitive) == 0;
}

}  // namespace
}  // namespace delivery_controller_ordem_pagamento

// True lets the caller go on with the status change, whether an order was sent or none was needed;
// false stops it, as when the choice is closed. A failed send is thrown instead.
QCoro::Task<bool> DeliveryController::enviarOrdemPagamento(std::shared_ptr<VendaStore> pedido, VendaDto registro,
                                                           QString loadingMessage, bool possuiIgnorar) {
    QPointer<DeliveryController> self(this);
    const QString id = pedido->base().id;
    // Holds the services and the id rather than `this`, since the controller may be destroyed
    // while the worker runs.
    std::function<delivery_controller_ordem_pagamento::Leitura()> ler = [terminais = s_.terminaisPos, vendas = s_.vendaService, id] {
        delivery_controller_ordem_pagamento::Leitura l;
        if (terminais) l.terminais = terminais->getAll();
        l.gravada = vendas->getById(id);
        return l;
    };
    QCoro::Task<delivery_controller_ordem_pagamento::Leitura> leitura = delivery_controller::noTrabalhador(std::move(ler));
    const delivery_controller_ordem_pagamento::Leitura l = co_await std::move(leitura);
    if (!self) co_return false;
    // Comes before the dialogs are needed: without a linked POS, or on a retry whose order already
    // waits, nobody is asked.
    if (l.terminais.isEmpty() || delivery_controller_ordem_pagamento::temOrdemConfirmadaPendente(l.gravada)) co_return true;
    if (!s_.dialogos) co_return false;
    QCoro::Task<std::optional<OrdemPagamentoConfigPosDto>> escolha =
        s_.dialogos->selecionarPosOrdemPagamento(l.terminais, possuiIgnorar);
    const std::optional<OrdemPagamentoConfigPosDto> pos = co_await std::move(escolha);
    if (!self || !pos) co_return false;
    if (delivery_controller_ordem_pagamento::ignorar(*pos)) co_return true;

    // The order is saved with the status the sale has stored: the new one is written once every
    // outside party took it, so a later refusal leaves the status as shown.
    if (registro.delivery && l.gravada && l.gravada->delivery) {
        registro.delivery->status = l.gravada->delivery->status;
        registro.delivery->statusDataHora = l.gravada->delivery->statusDataHora;
    }
    // The stored orders and version, not the screen's: an order a send without an answer
    // recorded is settled under its key by the retry instead of a second one reaching the POS.
    if (l.gravada) {
        registro.ordensPagamento = l.gravada->ordensPagamento;
        registro.versao = l.gravada->versao;
    }
    // Shared between the worker that fills it and this coroutine, which reads it after the wait.
    auto enviada = std::make_shared<std::optional<EnvioOrdemPagamentoVenda::Enviada>>();
    // `registro` is copied here, so the stored status, orders and version must be in it by now.
    std::function<void()> enviar = [api = s_.ordemPagamentoApi, vendas = s_.vendaService, registro, pos = *pos, enviada] {
        if (!api) throw AppException(QStringLiteral("Ordem de pagamento não configurada."));
        *enviada = EnvioOrdemPagamentoVenda::enviar(*api, *vendas, registro, pos);
    };
    std::function<QCoro::Task<>()> trabalho = [enviar]() -> QCoro::Task<> {
        QCoro::Task<> envio = delivery_controller::noTrabalhador(enviar);
        co_await std::move(envio);
    };
    QCoro::Task<> espera = s_.dialogos->carregando(loadingMessage, std::move(trabalho));
    co_await std::move(espera);
    // The send is over by this point, so a controller that is gone still answers true; only the
    // screen's update is skipped.
    if (!self || !*enviada) co_return true;
    VendaOrdemPagamentoStores ordens;
    for (const VendaOrdemPagamentoDto& o : (*enviada)->venda.ordensPagamento) ordens << VendaOrdemPagamentoStoreFactory::fromDto(o);
    pedido->setOrdensPagamento(std::move(ordens));
    pedido->setVersaoVenda((*enviada)->venda.versao);
    pedido->setIdDispositivo((*enviada)->venda.idDispositivo);
    sincronizarStatusLista(*pedido);
    co_return true;
}

// The service is asked to cancel first and the sale is written after. If the service refuses, the
// exception leaves the order as it was, both stored and on screen.
QCoro::Task<> DeliveryController::removerOrdemPagamento(std::shared_ptr<VendaStore> pedido,
                                                        std::shared_ptr<VendaOrdemPagamentoStore> ordem) {
    QPointer<DeliveryController> self(this);
    // Shared so that the version and device held by `registro` after the worker's save can be read
    // below.
    auto registro = std::make_shared<VendaDto>(pedido->toDto());
    VendaOrdemPagamentoDto cancelada = ordem->toDto();
    std::function<void()> remover = [ordens = s_.vendaOrdemPagamento, terminais = s_.terminaisPos, vendas = s_.vendaService,
                                     registro, cancelada]() mutable {
        if (!ordens) throw AppException(QStringLiteral("Ordem de pagamento não configurada."));
        // One never confirmed is asked about under its key: none means nothing waits on a POS.
        if (const std::optional<int> numero = ordens->numeroNoServico(*registro, cancelada, terminais.get())) {
            ordens->removerOrdemPagamentoApi(*numero);
            cancelada.idOrdemPagamento = *numero;
        }
        // Reached also when no number was found: the order is then only marked cancelled on the
        // sale, with no call to withdraw it.
        cancelada.status = EnumStatusOrdemPagamento::cancelada;
        vendas->atualizarVendaOrdemPagamento(*registro, cancelada);
    };
    QCoro::Task<> remocao = delivery_controller::noTrabalhador(std::move(remover));
    co_await std::move(remocao);
    if (!self) co_return;
    // `cancelada` was the worker's own copy, so the order on screen is marked separately.
    ordem->setStatus(EnumStatusOrdemPagamento::cancelada);
    pedido->setVersaoVenda(registro->versao);
    pedido->setIdDispositivo(registro->idDispositivo);
    sincronizarStatusLista(*pedido);
}
