/*
 * Assembles the complete store of a sale from its record, handing each nested part to its own
 * factory. Compositions are converted before the items, because items are linked to them; the
 * other lists are independent of each other. Everything is gathered in local lists first and
 * passed to VendaStore in one step, so an exception from any factory leaves no half-filled sale
 * behind.
 */
#include "app/modules/pdv/submodules/venda/factories/venda_store_factory.h"

#include "app/modules/conta_pagar_receber/factories/recebimento_pagamento_store_factory.h"
#include "app/modules/pdv/submodules/venda/factories/venda_ordem_pagamento_store_factory.h"
#include "app/modules/pdv/submodules/venda/factories/venda_pagamento_store_factory.h"
#include "app/modules/pdv/submodules/venda/stores/venda_item_composicao_store_factory.h"
#include "app/modules/pdv/submodules/venda/stores/venda_item_devolvido_store_factory.h"
#include "app/modules/pdv/submodules/venda/stores/venda_item_store_factory.h"
#include "app/modules/pdv/submodules/venda/stores/venda_store.h"
#include "app/modules/pdv/submodules/venda/submodules/taxa/stores/venda_taxa_servico_store_factory.h"

std::shared_ptr<VendaStore> VendaStoreFactory::fromDto(const std::optional<VendaDto>& dto) {
    // No record is not an error: the caller gets a default-built sale and never a null pointer.
    if (!dto) return std::make_shared<VendaStore>();
    const VendaDto& r = *dto;

    // Used to link the items below; the list itself is not among the fields given to VendaStore.
    VendaItemComposicaoStores composicoes;
    for (const VendaItemComposicaoDto& composicao : r.composicoes)
        composicoes.append(VendaItemComposicaoStoreFactory::fromDto(composicao));
    VendaItemStores itens;
    for (const VendaItemDto& item : r.itens) {
        // Stays null for an item that names no composition, and for one whose id matches none in
        // the record.
        std::shared_ptr<VendaItemComposicaoStore> dona;
        for (const auto& composicao : composicoes) {
            // The null test keeps an item without a composition from matching a composition whose
            // id is null too. The first match wins.
            if (!item.idVendaItemComposicao.isNull() && composicao->base.id == item.idVendaItemComposicao) {
                dona = composicao;
                break;
            }
        }
        // Items naming the same composition are given the same store object, not one copy each:
        // two items with one id lead to one shared pointer.
        itens.append(VendaItemStoreFactory::fromDto(item, dona));
    }

    BaseStoreFields base;
    // Besides this conversion, the record's base is read again below for the creation and deletion
    // times, which become null QDateTime values when it is absent.
    base.fromBaseDtoFields(r.base);
    RecebimentoPagamentoStores recebimentos;
    for (const auto& recebimento : r.recebimentosPagamentos)
        recebimentos.append(RecebimentoPagamentoStoreFactory::fromDto(recebimento));
    VendaItemDevolvidoStores devolvidos;
    // A return taken off the sale may come back deleted in the central server's answer; it no
    // longer credits anything.
    for (const auto& devolvido : r.itensDevolvidos)
        if (!devolvido.base.isDeleted()) devolvidos.append(VendaItemDevolvidoStoreFactory::fromDto(devolvido));
    VendaTaxaServicoStores taxas;
    // Service charges are converted one for one and in order, with no deletion test like that of
    // the returns.
    for (const auto& taxa : r.taxasServico) taxas.append(VendaTaxaServicoStoreFactory::fromDto(taxa));
    VendaOrdemPagamentoStores ordens;
    for (const auto& ordem : r.ordensPagamento) ordens.append(VendaOrdemPagamentoStoreFactory::fromDto(ordem));

    // Designated initialisers must follow the declaration order of Campos, so a new field goes in
    // at its declared place. Absent optionals get defaults here: a sale without a cancelled flag
    // counts as not cancelled, one without a kind becomes negociacao, and one without the
    // settled-credit flag gets false. The delivery person and the attendance are null pointers
    // when the record lacks them, and vendasFinalizadas starts empty rather than coming from the
    // record.
    return std::make_shared<VendaStore>(VendaStore::Campos{
        .base = base,
        .codigoVenda = r.codigoVenda,
        .codigoDispositivo = r.codigoDispositivo,
        .entregador = r.entregador ? EntregadorConfigFactory::fromDto(*r.entregador) : nullptr,
        .idDispositivo = r.idDispositivo,
        .dataHoraFinalizada = r.dataHoraFinalizada,
        .vendaCancelada = r.vendaCancelada.value_or(false),
        .dataHoraCriado = r.base ? r.base->dataHoraCriado : QDateTime(),
        .dataHoraDeletado = r.base ? r.base->dataHoraDeletado : QDateTime(),
        .cliente = VendaClienteStoreFactory::fromDto(r.cliente),
        .pagamento = VendaPagamentoStoreFactory::fromDto(r.pagamento),
        .itens = itens,
        .recebimentos = recebimentos,
        .itensDevolvidos = devolvidos,
        .cpfCnpjNotaFiscal = r.cpfCnpjNotaFiscal,
        .observacao = r.observacao,
        .idNotaFiscal = r.idNotaFiscal,
        .tipoVenda = r.tipoVenda.value_or(EnumTipoVenda::negociacao),
        .delivery = VendaDeliveryStoreFactory::fromDto(r.delivery),
        .numeroAtendimento = r.numeroAtendimento,
        .atendimento = r.atendimento ? VendaAtendimentoStoreFactory::fromDto(*r.atendimento) : nullptr,
        .taxasServico = taxas,
        .existeCrediarioLiquidado = r.existeCrediarioLiquidado.value_or(false),
        .ordensPagamento = ordens,
        .descontoPercentual = r.descontoPercentual,
        .quantidadeRateio = r.quantidadeRateio,
        .finalizacaoAtendimentos = r.finalizacaoAtendimentos,
        .vendasFinalizadas = {},
        .versao = r.versao,
        .idOperador = r.idOperador,
        .linkLocalizacaoEntregador = r.linkLocalizacaoEntregador,
    });
}
