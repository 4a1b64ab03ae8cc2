// 1,000 purchase invoices stored through their repository in one transaction into a file that
// already holds 50,000, beside the same 1,000 stored the same way with the trigger that refuses a
// key already imported dropped. Both halves of an iteration start from the same 50,000: the
// 1,000 are removed and the trigger put back outside the times. Goal: within 1.5 times.

#include <benchmark/benchmark.h>

#include <chrono>

#include "app/modules/estoque/submodules/nota_fiscal_compra/repositories/nota_fiscal_compra_repository_local.h"
#include "app/shared/sqflite/database_exception.h"
#include "bench/bench_database.h"

namespace nota_fiscal_compra_chave_bench {
namespace {

// Also the row count the benchmark expects to find again at the end, so rows left behind by an
// iteration show up.
constexpr int kNotas = 50000;
constexpr int kNovas = 1000;
// Used both to read the trigger's definition and to drop it, so it must match the name in the
// schema exactly.
const QString kGatilho = QStringLiteral("nota_fiscal_compra_insert_validate");

// The recursion counts from 1 to kNotas in a single statement. Ids run from n1 to n50000, and the
// keys are the number padded to 44 digits, so each is distinct and starts with a zero.
void preencher(SqliteDatabase& db) {
    db.execute(QStringLiteral(
                   "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                   "INSERT INTO nota_fiscal_compra (id_nota_fiscal_compra, data_hora_criado, nome_fornecedor, "
                   "cpf_cnpj_fornecedor, chave_acesso, serie, numero, data_hora_emissao, situacao, valor_total, "
                   "manifestacao_realizada) SELECT 'n' || i, '2026-01-01T00:00:00.000', 'F ' || (i % 200), "
                   "printf('%014d', i % 200), printf('%044d', i), 1, i, '2026-01-01T00:00:00.000', 2, 100, 1 FROM n"),
               {kNotas});
    db.execute(QStringLiteral("ANALYZE"));
}

// The "bench-" prefix is what the delete between the halves looks for, so both must change
// together.
QList<NotaFiscalCompraDto> novas() {
    QList<NotaFiscalCompraDto> notas;
    for (int i = 0; i < kNovas; ++i) {
        NotaFiscalCompraDto nota = NotaFiscalCompraDto::novo(QStringLiteral("bench-%1").arg(i));
        nota.nomeFornecedor = QStringLiteral("Cerealista Sul");
        nota.cpfCnpjFornecedor = QStringLiteral("44555666000199");
        // A 9 followed by the number padded to 43 digits gives 44 in all: 7 becomes 9, 42 zeros
        // and 7. The leading 9 keeps these keys apart from the stored ones, so the trigger has
        // nothing to refuse.
        nota.chaveAcesso = QStringLiteral("9%1").arg(i, 43, 10, QLatin1Char('0'));
        nota.numero = i + 1;
        nota.serie = 1;
        nota.valorTotal = 100;
        nota.situacao = EnumSituacaoNotaFiscalCompra::entradaPendente;
        notas << nota;
    }
    return notas;
}

// The list is taken by value because saving receives each invoice as a modifiable reference; the
// caller's list stays as built for the next half. The detaching copy falls inside the time of both
// halves alike.
double gravar(SqliteDatabase& db, const NotaFiscalCompraRepositoryLocal& repositorio, QList<NotaFiscalCompraDto> notas) {
    const auto inicio = std::chrono::steady_clock::now();
    db.transaction([&](Transaction& txn) {
        for (NotaFiscalCompraDto& nota : notas) repositorio.saveInTransaction(nota, txn, false);
    });
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
}

void BM_NotaFiscalCompraInsercoesComChaveVerificada(benchmark::State& state) {
    BenchDatabase database;
    auto db = SQFLiteHelper().getDb();
    try {
        preencher(*db);
    } catch (const DatabaseException& e) {
        state.SkipWithError(e.logText().toStdString().c_str());
        return;
    }
    // The definition has to be read before the loop, since dropping the trigger removes it from
    // sqlite_master and this text is what brings it back.
    const QString gatilho =
        db->rawQuery(QStringLiteral("SELECT sql FROM sqlite_master WHERE name = ?"), {kGatilho}).first().first().toString();
    // The trigger's lookup, as it runs for each invoice stored.
    QStringList plano;
    // EXPLAIN QUERY PLAN returns the chosen plan without running the lookup, so 'x' only fills the
    // parameter.
    for (const SqlRow& linha : db->rawQuery(QStringLiteral("EXPLAIN QUERY PLAN SELECT 1 FROM nota_fiscal_compra WHERE "
                                                           "data_hora_deletado IS NULL AND TRIM(chave_acesso) = TRIM(?)"),
                                            {QStringLiteral("x")}))
        plano << linha.value(QStringLiteral("detail")).toString();
    const QList<NotaFiscalCompraDto> notas = novas();
    const NotaFiscalCompraRepositoryLocal repositorio;
    // The stored invoices have ids beginning with n, so this pattern spares them.
    const auto apagarNovas = [&] { db->execute(QStringLiteral("DELETE FROM nota_fiscal_compra WHERE id_nota_fiscal_compra LIKE 'bench-%'")); };
    double comGatilho = 0;
    double semGatilho = 0;
    for (auto _ : state) {
        const double s = gravar(*db, repositorio, notas);
        comGatilho += s;
        // The second half stores the same ids and keys, so the first half's rows must be gone
        // before it starts.
        apagarNovas();
        db->execute(QStringLiteral("DROP TRIGGER ") + kGatilho);
        semGatilho += gravar(*db, repositorio, notas);
        apagarNovas();
        // Put back for the next iteration, whose first half is the one measured with the trigger
        // in place.
        db->execute(gatilho);
        // Only the half with the trigger counts as the benchmark's time; the other half appears in
        // the counters.
        state.SetIterationTime(s);
    }
    // A mean per iteration in microseconds, the unit of the reported time: 0.1 s over 5 iterations
    // gives 20,000.
    state.counters["sem_gatilho_us"] = benchmark::Counter(semGatilho * 1e6 / double(state.iterations()));
    state.counters["ratio"] = semGatilho > 0 ? comGatilho / semGatilho : 0;
    // 1 when the plan searches through this very index, 0 for a scan or another index. The text
    // must match as written, so a plan worded "USING COVERING INDEX" would also give 0.
    state.counters["indice"] = plano.join(u'\n').contains(QStringLiteral("USING INDEX idx_nota_fiscal_compra_chave_acesso")) ? 1 : 0;
    if (db->rawQuery(QStringLiteral("SELECT COUNT(*) FROM nota_fiscal_compra")).first().first().toInt() != kNotas)
        state.SkipWithError("the 1,000 were not removed");
}

BENCHMARK(BM_NotaFiscalCompraInsercoesComChaveVerificada)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace nota_fiscal_compra_chave_bench
