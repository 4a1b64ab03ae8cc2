/*
 * Turns a payment's transaction into its record and compares two transactions by value. Both
 * functions go through every field the class declares, so a new field needs a line in each. The
 * equality also makes optionals of this type comparable, which is how a payment holds its
 * transaction.
 */
#include "app/modules/pdv/submodules/venda/stores/venda_forma_pagamento_transacao_store.h"

VendaFormaPagamentoTransacaoDto VendaFormaPagamentoTransacaoStore::toDto() const {
    VendaFormaPagamentoTransacaoDto dto;
    dto.base = base.toBaseDtoFields();
    dto.idTransacao = idTransacao;
    dto.codigoAutorizacao = codigoAutorizacao;
    dto.codigoTransacao = codigoTransacao;
    dto.nsuTransacao = nsuTransacao;
    dto.tipoParcelamento = tipoParcelamento;
    dto.parcelas = parcelas;
    dto.modeloPos = modeloPos;
    dto.idVendaFormaPagamento = idVendaFormaPagamento;
    dto.idPagamentoIntegradoAplicativo = idPagamentoIntegradoAplicativo;
    dto.idFaturaContaDigital = idFaturaContaDigital;
    dto.serialPagamentoIntegradoAplicativo = serialPagamentoIntegradoAplicativo;
    dto.dataHoraTransacao = dataHoraTransacao;
    dto.serialDispositivo = serialDispositivo;
    return dto;
}

// Two empty optionals are equal, but an empty one differs from one that holds a value, so a
// missing idFaturaContaDigital is not the same as 0. A null QString and an empty one compare
// equal.
bool VendaFormaPagamentoTransacaoStore::operator==(const VendaFormaPagamentoTransacaoStore& o) const {
    // Base fields are compared in their record form, so a difference that the conversion does not
    // carry over goes unseen.
    return base.toBaseDtoFields() == o.base.toBaseDtoFields() && idTransacao == o.idTransacao &&
           codigoAutorizacao == o.codigoAutorizacao && codigoTransacao == o.codigoTransacao &&
           nsuTransacao == o.nsuTransacao && tipoParcelamento == o.tipoParcelamento && parcelas == o.parcelas &&
           modeloPos == o.modeloPos && idVendaFormaPagamento == o.idVendaFormaPagamento &&
           idPagamentoIntegradoAplicativo == o.idPagamentoIntegradoAplicativo &&
           idFaturaContaDigital == o.idFaturaContaDigital &&
           serialPagamentoIntegradoAplicativo == o.serialPagamentoIntegradoAplicativo &&
           dataHoraTransacao == o.dataHoraTransacao && serialDispositivo == o.serialDispositivo;
}
