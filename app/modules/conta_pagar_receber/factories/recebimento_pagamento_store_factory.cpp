/*
 * Builds receipt stores from a saved receipt or from an open instalment, and picks the conditions
 * a listing calculates with. Rates and grace days come from the receipt once there is one, and
 * from the financial settings before that.
 */
#include "app/modules/conta_pagar_receber/factories/recebimento_pagamento_store_factory.h"

#include "app/shared/time/clock.h"

// jurosReais, multaReais and valorLiquido of the dto are deliberately absent from the copy, as the
// store works them out from the fields set here. A new input field of the receipt has to be added
// here and in condicoes.
std::shared_ptr<RecebimentoPagamentoStore> RecebimentoPagamentoStoreFactory::fromDto(const RecebimentoPagamentoDto& dto) {
    auto store = std::make_shared<RecebimentoPagamentoStore>();
    store->base.fromBaseDtoFields(dto.base);
    store->idVenda = dto.idVenda;
    store->contaPagarReceber = dto.contaPagarReceber;
    store->valor = dto.valor;
    store->carencia = dto.carencia;
    store->tipoJuros = dto.tipoJuros;
    store->jurosPercentual = dto.jurosPercentual;
    store->multaPercentual = dto.multaPercentual;
    store->dataLiquidacao = dto.dataLiquidacao;
    store->valorLiquidado_ = dto.valorLiquidado;
    return store;
}

std::shared_ptr<RecebimentoPagamentoStore> RecebimentoPagamentoStoreFactory::novo(const ContaPagarReceberDto& conta,
                                                                                  const FinanceiroConfigDto& config) {
    auto store = std::make_shared<RecebimentoPagamentoStore>();
    store->contaPagarReceber = conta;
    store->valor = conta.valor;
    store->carencia = config.carencia;
    store->tipoJuros = config.tipoJuros;
    store->jurosPercentual = config.jurosPercentual;
    store->multaPercentual = config.multaPercentual;
    // The settlement date is fixed at this moment through Clock. idVenda and valorLiquidado_ keep
    // the store's initial values.
    store->dataLiquidacao = Clock::current().now();
    return store;
}

RecebimentoPagamentoStore::Condicoes RecebimentoPagamentoStoreFactory::condicoes(
    const FinanceiroConfigDto& config, const std::optional<RecebimentoPagamentoDto>& recebimento) {
    // The values are positional, in the order of Condicoes: with 5 grace days in the settings and
    // 3 in the receipt, the receipt's 3 is used. Here {} is a null settlement date.
    if (!recebimento) return {config.carencia, config.tipoJuros, config.jurosPercentual, config.multaPercentual, {}, 0};
    return {recebimento->carencia,        recebimento->tipoJuros,      recebimento->jurosPercentual,
            recebimento->multaPercentual, recebimento->dataLiquidacao, recebimento->valorLiquidado};
}
