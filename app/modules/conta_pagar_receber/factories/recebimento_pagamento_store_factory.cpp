#include "app/modules/conta_pagar_receber/factories/recebimento_pagamento_store_factory.h"

std::shared_ptr<RecebimentoPagamentoStore> RecebimentoPagamentoStoreFactory::fromDto(const RecebimentoPagamentoDto& dto) {
    auto store = std::make_shared<RecebimentoPagamentoStore>();
    store->base.fromBaseDtoFields(dto.base);
    store->idVenda = dto.idVenda;
    store->contaPagarReceber = dto.contaPagarReceber;
    store->valor = dto.valor;
    store->carencia = dto.carencia;
    store->tipoJuros = dto.tipoJuros;
    store->jurosPercentual = dto.jurosPercentual;
    store->jurosReais = dto.jurosReais;
    store->multaPercentual = dto.multaPercentual;
    store->multaReais = dto.multaReais;
    store->dataLiquidacao = dto.dataLiquidacao;
    store->valorLiquidado_ = dto.valorLiquidado;
    return store;
}

std::shared_ptr<RecebimentoPagamentoStore> RecebimentoPagamentoStoreFactory::novo(const ContaPagarReceberDto& conta,
                                                                                  const QDateTime& liquidacao) {
    auto store = std::make_shared<RecebimentoPagamentoStore>();
    store->contaPagarReceber = conta;
    store->valor = conta.valor;
    store->dataLiquidacao = liquidacao;
    return store;
}
