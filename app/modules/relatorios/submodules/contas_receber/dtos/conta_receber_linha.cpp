/*
 * Turns one report row as read into a row with its amounts worked out: the factory derives the
 * conditions from the settings and the optional receipt, and the store reckons interest, fine and
 * balances from them.
 */
#include "app/modules/relatorios/submodules/contas_receber/dtos/conta_receber_linha.h"

#include "app/modules/conta_pagar_receber/factories/recebimento_pagamento_store_factory.h"

ContaReceberLinha ContaReceberLinha::de(ContasReceberDto&& conta, const FinanceiroConfigDto& config) {
    const RecebimentoPagamentoStore::Condicoes condicoes =
        RecebimentoPagamentoStoreFactory::condicoes(config, conta.recebimentoPagamento);
    const RecebimentoPagamentoStore::Valores valores =
        RecebimentoPagamentoStore::valores(conta.contaPagarReceber, condicoes);
    ContaReceberLinha linha;
    linha.jurosReais = valores.jurosReais;
    linha.multaReais = valores.multaReais;
    linha.valorLiquido = valores.valorLiquido;
    linha.valorAtivo = valores.valorAtivo;
    linha.valorLiquidado = condicoes.valorLiquidado;
    linha.valorReparcelado = valores.valorReparcelado;
    linha.dataLiquidacao = condicoes.dataLiquidacao;
    // Moved last, because both calculations above still read the receivable and its receipt from
    // it.
    linha.conta = std::move(conta);
    return linha;
}
