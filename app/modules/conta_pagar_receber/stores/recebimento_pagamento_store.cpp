#include "app/modules/conta_pagar_receber/stores/recebimento_pagamento_store.h"

#include <QHashFunctions>

#include "app/shared/time/clock.h"
#include "app/shared/utils/calculo_utils.h"

void RecebimentoPagamentoStore::setSelecionado(bool selecionado) {
    if (selecionado_ == selecionado) return;
    selecionado_ = selecionado;
    emit selecionadoChanged(selecionado);
}

QDateTime RecebimentoPagamentoStore::vencimentoCalculo() const {
    const QDateTime vencimento = contaPagarReceber.vencimento.isValid() ? contaPagarReceber.vencimento.toLocalTime()
                                                                        : Clock::current().now();
    return QDateTime(vencimento.date(), QTime(0, 0));
}

QDateTime RecebimentoPagamentoStore::liquidacaoCalculo() const {
    return dataLiquidacao.isValid() ? dataLiquidacao : Clock::current().now();
}

double RecebimentoPagamentoStore::juros(const QDateTime& vencimento, const QDateTime& liquidacao) const {
    return CalculoUtils::calcularValorJuros(tipoJuros == EnumTipoJuros::simples, vencimento, liquidacao, carencia,
                                            contaPagarReceber.valor, jurosPercentual);
}

double RecebimentoPagamentoStore::multa(const QDateTime& vencimento, const QDateTime& liquidacao) const {
    return CalculoUtils::calcularValorMulta(vencimento, liquidacao, carencia, contaPagarReceber.valor, multaPercentual);
}

double RecebimentoPagamentoStore::jurosReais() const { return juros(vencimentoCalculo(), liquidacaoCalculo()); }

double RecebimentoPagamentoStore::multaReais() const { return multa(vencimentoCalculo(), liquidacaoCalculo()); }

RecebimentoPagamentoStore::Valores RecebimentoPagamentoStore::valores() const {
    // Both at the same moment, the dates made once.
    const QDateTime vencimento = vencimentoCalculo();
    const QDateTime liquidacao = liquidacaoCalculo();
    Valores v;
    v.jurosReais = juros(vencimento, liquidacao);
    v.multaReais = multa(vencimento, liquidacao);
    v.valorLiquido = contaPagarReceber.valor + v.jurosReais + v.multaReais;
    v.valorAtivo = isLiquidado() ? 0 : v.valorLiquido;
    v.valorReparcelado = isLiquidado() ? v.valorLiquido - valorLiquidado_ : 0;
    return v;
}

QDateTime RecebimentoPagamentoStore::dataEmissao() const {
    return contaPagarReceber.base ? contaPagarReceber.base->dataHoraCriado : QDateTime();
}

size_t RecebimentoPagamentoStore::hash() const {
    const ContaPagarReceberDto& c = contaPagarReceber;
    return qHashMulti(0, base.id, base.dataHoraCriado, base.dataHoraDeletado, idVenda, c.base ? c.base->id : QString(),
                      c.valor, c.vencimento, c.documento, valor, carencia, tipoJuros ? int(*tipoJuros) : -1,
                      jurosPercentual, multaPercentual, dataLiquidacao, selecionado_);
}

RecebimentoPagamentoDto RecebimentoPagamentoStore::toDto() const {
    RecebimentoPagamentoDto dto;
    dto.base = base.toBaseDtoFields();
    dto.idVenda = idVenda;
    dto.contaPagarReceber = contaPagarReceber;
    dto.valor = valor;
    dto.carencia = carencia;
    dto.tipoJuros = tipoJuros;
    dto.jurosPercentual = jurosPercentual;
    dto.jurosReais = jurosReais();
    dto.multaPercentual = multaPercentual;
    dto.multaReais = multaReais();
    dto.valorLiquido = valorLiquido();
    dto.dataLiquidacao = dataLiquidacao;
    dto.valorLiquidado = valorLiquidado_;
    return dto;
}

bool RecebimentoPagamentoStore::isVencida(QDate hoje) const {
    if (!contaPagarReceber.vencimento.isValid()) return false;
    return contaPagarReceber.vencimento.toLocalTime().date().addDays(carencia) < hoje;
}
