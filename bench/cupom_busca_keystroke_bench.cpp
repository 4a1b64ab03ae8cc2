// One keystroke in the coupon list's search over 10,000 coupons: every word must occur in the
// code (accents and case ignored), the counts per status are taken over what matched, and the
// status filter applies. The goal is under 16 ms a keystroke (one frame). The reference, in the
// same run, is a plain QString::contains loop over the same codes, already upper-cased.
#include <benchmark/benchmark.h>

#include "app/modules/administrativo/catalogo_online/pages/cupons/controllers/catalogo_cupom_busca_controller.h"
#include "bench/plain_search_loop.h"

namespace {

QList<CatalogoCupomDto> cupons(int quantidade) {
    const QStringList prefixos = {"BLACK", "NATAL", "FRETE", "PÁSCOA", "VERÃO", "CLIENTE", "AMIGO", "DESCONTO"};
    QList<CatalogoCupomDto> lista;
    lista.reserve(quantidade);
    for (int i = 0; i < quantidade; ++i) {
        CatalogoCupomDto c;
        c.base = BaseDtoFields{QString::number(i), QDateTime(QDate(2026, 1, 1), QTime(0, 0)).addSecs(i), {}, {}};
        c.codigoCupom = prefixos[i % prefixos.size()] + QString::number(i);
        c.tipoAplicacaoCupom = EnumAplicacaoCupom::entregaGratis;
        c.habilitarLimiteUsoGeral = i % 3 == 0;
        c.limiteUsoGeral = 10;
        c.quantidadeUsoCupom = i % 13;
        c.habilitarPrazoValidade = i % 5 == 0;
        c.dataTerminoValidade = QDateTime(QDate(2026, 6, 1), QTime(0, 0)).addDays(i % 300);
        lista << c;
    }
    return lista;
}

const QList<CatalogoCupomDto>& todos() {
    static const QList<CatalogoCupomDto> lista = cupons(10000);
    return lista;
}

void BM_CupomBuscaKeystroke(benchmark::State& state, const char* texto, bool filtrar) {
    CatalogoCupomBuscaController controller(nullptr);
    if (filtrar) controller.setFiltro({EnumStatusCupom::esgotado});
    const QString busca = QString::fromUtf8(texto);
    qsizetype encontrados = 0;
    for (auto _ : state) {
        encontrados = controller.where(todos(), busca).size();
        benchmark::DoNotOptimize(encontrados);
    }
    state.counters["rows"] = static_cast<double>(encontrados);
}

void BM_CupomBuscaPlainLoop(benchmark::State& state, const char* texto) {
    QList<QStringList> codigos;
    for (const CatalogoCupomDto& c : todos()) codigos << QStringList{c.codigoCupom};
    plainSearchLoop(state, codigos, QString::fromUtf8(texto).toUpper());
}

}  // namespace

BENCHMARK_CAPTURE(BM_CupomBuscaKeystroke, one_letter, "a", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CupomBuscaPlainLoop, one_letter, "a")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CupomBuscaKeystroke, word, "natal", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CupomBuscaPlainLoop, word, "natal")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CupomBuscaKeystroke, word_filtered, "natal", true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CupomBuscaKeystroke, cleared, "", false)->Unit(benchmark::kMillisecond);
