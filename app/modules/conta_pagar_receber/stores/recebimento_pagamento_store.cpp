#include "app/modules/conta_pagar_receber/stores/recebimento_pagamento_store.h"

RecebimentoPagamentoDto RecebimentoPagamentoStore::toDto() const {
    RecebimentoPagamentoDto dto;
    dto.base = base.toBaseDtoFields();
    dto.idVenda = idVenda;
    dto.contaPagarReceber = contaPagarReceber;
    dto.valor = valor;
    dto.carencia = carencia;
    dto.tipoJuros = tipoJuros;
    dto.jurosPercentual = jurosPercentual;
    dto.jurosReais = jurosReais;
    dto.multaPercentual = multaPercentual;
    dto.multaReais = multaReais;
    dto.valorLiquido = valorLiquido();
    dto.dataLiquidacao = dataLiquidacao;
    dto.valorLiquidado = valorLiquidado_;
    return dto;
}

bool RecebimentoPagamentoStore::isVencida(QDate hoje) const {
    if (!contaPagarReceber.vencimento.isValid()) return false;
    return contaPagarReceber.vencimento.toLocalTime().date().addDays(carencia) < hoje;
}
