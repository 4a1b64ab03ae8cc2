/*
 * Reckons what an instalment costs with interest and fine, tells whether it is overdue, and turns
 * its state into a hash or a DTO. No amount is cached: each read works from the receivable, the
 * rates and the settlement moment, through the same juros and multa helpers whether a store or the
 * static valores asks. Without a settlement moment the clock stands in, so the amounts can grow
 * between two reads.
 */
#include "app/modules/conta_pagar_receber/stores/recebimento_pagamento_store.h"

#include <QHashFunctions>
#include <limits>

#include "app/shared/time/clock.h"
#include "app/shared/utils/calculo_utils.h"
#include "pkg_utils/utils/local_time_converter.h"

void RecebimentoPagamentoStore::setSelecionado(bool selecionado) {
    // Setting the same value again emits nothing.
    if (selecionado_ == selecionado) return;
    selecionado_ = selecionado;
    emit selecionadoChanged(selecionado);
}

namespace recebimento_pagamento_store_cpp {

// The due day at 00:00 (today without a due date), as interest and fine count it.
QDateTime vencimentoCalculo(const ContaPagarReceberDto& conta) {
    // The local date is taken, since 01:00 UTC on 11 March is still 10 March three hours west of
    // it.
    const QDateTime vencimento = conta.vencimento.isValid() ? conta.vencimento.toLocalTime() : Clock::current().now();
    return QDateTime(vencimento.date(), QTime(0, 0));
}

// The settlement moment, now when not settled.
QDateTime liquidacaoCalculo(const QDateTime& dataLiquidacao) {
    return dataLiquidacao.isValid() ? dataLiquidacao : Clock::current().now();
}

double juros(const ContaPagarReceberDto& conta, const RecebimentoPagamentoStore::Condicoes& c, const QDateTime& vencimento,
             const QDateTime& liquidacao) {
    // An absent type compares unequal to simples and so takes the compound way. At 2 percent, 100
    // paid 35 days late owes 2.33 simple and 2.34 compound.
    return CalculoUtils::calcularValorJuros(c.tipoJuros == EnumTipoJuros::simples, vencimento, liquidacao, c.carencia,
                                            conta.valor, c.jurosPercentual);
}

double multa(const ContaPagarReceberDto& conta, const RecebimentoPagamentoStore::Condicoes& c, const QDateTime& vencimento,
             const QDateTime& liquidacao) {
    return CalculoUtils::calcularValorMulta(vencimento, liquidacao, c.carencia, conta.valor, c.multaPercentual);
}

}  // namespace recebimento_pagamento_store_cpp

RecebimentoPagamentoStore::Condicoes RecebimentoPagamentoStore::condicoes() const {
    // Filled by position, so the order must follow the members of Condicoes; swapping the two
    // rates would still compile.
    return {carencia, tipoJuros, jurosPercentual, multaPercentual, dataLiquidacao, valorLiquidado_};
}

double RecebimentoPagamentoStore::jurosReais() const {
    using namespace recebimento_pagamento_store_cpp;
    return juros(contaPagarReceber, condicoes(), vencimentoCalculo(contaPagarReceber), liquidacaoCalculo(dataLiquidacao));
}

double RecebimentoPagamentoStore::multaReais() const {
    using namespace recebimento_pagamento_store_cpp;
    return multa(contaPagarReceber, condicoes(), vencimentoCalculo(contaPagarReceber), liquidacaoCalculo(dataLiquidacao));
}

RecebimentoPagamentoStore::Valores RecebimentoPagamentoStore::valores() const {
    return valores(contaPagarReceber, condicoes());
}

RecebimentoPagamentoStore::Valores RecebimentoPagamentoStore::valores(const ContaPagarReceberDto& conta,
                                                                      const Condicoes& c) {
    using namespace recebimento_pagamento_store_cpp;
    // Both at the same moment, the dates made once.
    const QDateTime vencimento = vencimentoCalculo(conta);
    const QDateTime liquidacao = liquidacaoCalculo(c.dataLiquidacao);
    const bool liquidado = c.dataLiquidacao.isValid();
    Valores v;
    v.jurosReais = juros(conta, c, vencimento, liquidacao);
    v.multaReais = multa(conta, c, vencimento, liquidacao);
    // 100 with 2.33 interest and 2.00 fine gives 104.33.
    v.valorLiquido = conta.valor + v.jurosReais + v.multaReais;
    v.valorAtivo = liquidado ? 0 : v.valorLiquido;
    // With 50 received of 104.33, 54.33 is left. The difference is not clamped, so receiving more
    // than the net amount makes it negative.
    v.valorReparcelado = liquidado ? v.valorLiquido - c.valorLiquidado : 0;
    return v;
}

QDateTime RecebimentoPagamentoStore::dataEmissao() const {
    return contaPagarReceber.base ? contaPagarReceber.base->dataHoraCriado : QDateTime();
}

namespace {

// A time as its instant, the way QDateTime compares times; an absent one as no instant is.
qint64 instanteDoHash(const QDateTime& quando) {
    // 0 would be a real instant, the start of 1970, so an absent time takes the far end of the
    // range.
    return quando.isValid() ? LocalTimeConverter::ofThisThread().msecsSinceEpoch(quando)
                            : std::numeric_limits<qint64>::min();
}

}  // namespace

size_t RecebimentoPagamentoStore::hash() const {
    const ContaPagarReceberDto& c = contaPagarReceber;
    // The inputs of the amounts are hashed, not the amounts, so the hash of an unsettled
    // instalment stays the same while its interest grows.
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
    // The amounts go out beside the rates and the moment they come from, so a store made from the
    // DTO can reckon them again.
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
    // Strictly before: due on the 27th with one grace day gives the 28th, which is not overdue on
    // the 28th.
    return contaPagarReceber.vencimento.toLocalTime().date().addDays(carencia) < hoje;
}
