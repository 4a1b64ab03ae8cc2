#include "app/modules/relatorios/submodules/contas_receber/dtos/conta_receber_linha.h"

#include "app/modules/conta_pagar_receber/factories/recebimento_pagamento_store_factory.h"

ContaReceberLinha ContaReceberLinha::de(ContasReceberDto&& conta, const FinanceiroConfigDto& config) {
    const std::shared_ptr<RecebimentoPagamentoStore> store =
        RecebimentoPagamentoStoreFactory::contaPagarReceber(conta.contaPagarReceber, config, conta.recebimentoPagamento);
    ContaReceberLinha linha;
    const RecebimentoPagamentoStore::Valores valores = store->valores();
    linha.jurosReais = valores.jurosReais;
    linha.multaReais = valores.multaReais;
    linha.valorLiquido = valores.valorLiquido;
    linha.valorAtivo = valores.valorAtivo;
    linha.valorLiquidado = store->valorLiquidado().value_or(0);
    linha.valorReparcelado = valores.valorReparcelado;
    linha.dataLiquidacao = store->dataLiquidacao;
    linha.conta = std::move(conta);
    return linha;
}
