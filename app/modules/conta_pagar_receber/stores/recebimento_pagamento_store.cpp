#include "app/modules/conta_pagar_receber/stores/recebimento_pagamento_store.h"

#include <QHashFunctions>
#include <limits>

#include "app/shared/time/clock.h"
#include "app/shared/utils/calculo_utils.h"
#include "pkg_utils/utils/local_time_converter.h"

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

double RecebimentoPagamentoStore::jurosReais() const {
    return CalculoUtils::calcularValorJuros(tipoJuros == EnumTipoJuros::simples, vencimentoCalculo(), liquidacaoCalculo(),
                                            carencia, contaPagarReceber.valor, jurosPercentual);
}

double RecebimentoPagamentoStore::multaReais() const {
    return CalculoUtils::calcularValorMulta(vencimentoCalculo(), liquidacaoCalculo(), carencia, contaPagarReceber.valor,
                                            multaPercentual);
}

QDateTime RecebimentoPagamentoStore::dataEmissao() const {
    return contaPagarReceber.base ? contaPagarReceber.base->dataHoraCriado : QDateTime();
}

namespace {

// A time as its instant, the way QDateTime compares times; an absent one as no instant is.
qint64 instanteDoHash(const QDateTime& quando) {
    return quando.isValid() ? LocalTimeConverter::ofThisThread().msecsSinceEpoch(quando)
                            : std::numeric_limits<qint64>::min();
}

}  // namespace

size_t RecebimentoPagamentoStore::hash() const {
    const ContaPagarReceberDto& c = contaPagarReceber;
    return qHashMulti(0, base.id, instanteDoHash(base.dataHoraCriado), instanteDoHash(base.dataHoraDeletado), idVenda,
                      c.base ? c.base->id : QString(), c.valor, instanteDoHash(c.vencimento), c.documento, valor,
                      carencia, tipoJuros ? int(*tipoJuros) : -1, jurosPercentual, multaPercentual,
                      instanteDoHash(dataLiquidacao), selecionado_);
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
