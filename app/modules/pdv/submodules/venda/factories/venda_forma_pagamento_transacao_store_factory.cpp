/*
 * Copies a payment transaction's record into a store that is returned by value, so the caller owns
 * it outright. No field is checked or converted here.
 */
#include "app/modules/pdv/submodules/venda/factories/venda_forma_pagamento_transacao_store_factory.h"

VendaFormaPagamentoTransacaoStore VendaFormaPagamentoTransacaoStoreFactory::fromdto(const VendaFormaPagamentoTransacaoDto& dto) {
    VendaFormaPagamentoTransacaoStore store;
    // The base fields go through their own conversion rather than plain assignment, since it also
    // settles the id.
    store.base.fromBaseDtoFields(dto.base);
    store.idTransacao = dto.idTransacao;
    store.codigoAutorizacao = dto.codigoAutorizacao;
    store.codigoTransacao = dto.codigoTransacao;
    store.nsuTransacao = dto.nsuTransacao;
    store.tipoParcelamento = dto.tipoParcelamento;
    store.parcelas = dto.parcelas;
    store.modeloPos = dto.modeloPos;
    // Copied as recorded; it is not compared with the payment the transaction is nested in.
    store.idVendaFormaPagamento = dto.idVendaFormaPagamento;
    store.idPagamentoIntegradoAplicativo = dto.idPagamentoIntegradoAplicativo;
    store.idFaturaContaDigital = dto.idFaturaContaDigital;
    store.serialPagamentoIntegradoAplicativo = dto.serialPagamentoIntegradoAplicativo;
    store.dataHoraTransacao = dto.dataHoraTransacao;
    store.serialDispositivo = dto.serialDispositivo;
    return store;
}
