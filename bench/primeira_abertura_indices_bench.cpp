// The first open of a shop's file after an update that brought new hot-path indexes: the million
// sales of bench/milhao_de_vendas.h without their documents (with every index of the list, those of
// nota_fiscal are built on an empty table, as in this benchmark's earlier figures), with two lines
// each and one register session a day, opened through the application's access point while the file
// lacks the indexes of the last update (state.range(0) == 0: sale lines by sale and time, register
// sessions by device and time, sales by device and code, the active centralised base, the exchange
// vouchers' two) or every index of the list (== 1: a file from before the list). The reference, in
// the same run, runs the same CREATE INDEX statements through the C API on a copy of the same file
// ("reference_ms").
// "indexed_open_ms" is the open of the same file once it has them: every later start.
// Goal: within 1.2 times the reference, the open adding nothing of its own that grows with the
// file.

#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <QFile>
#include <chrono>
#include <memory>
#include <stdexcept>

#include "app/shared/sqflite/sqflite_helper.h"
#include "app/shared/sqflite/sqflite_hot_path_indexes.h"
#include "bench/bench_database.h"
#include "bench/milhao_de_vendas.h"
#include "bench/shared_fixture.h"

namespace {

const QStringList kIndicesDaUltimaAtualizacao = {
    QStringLiteral("idx_venda_item_id_venda_data_hora_criado"),
    QStringLiteral("idx_fechamento_caixa_id_dispositivo_data_hora_criado"),
    QStringLiteral("idx_venda_codigo_dispositivo_codigo_venda"),
    QStringLiteral("idx_base_centralizada_ativa_carregada"),
    QStringLiteral("idx_cupom_troca_id_dispositivo_codigo_cupom"),
    QStringLiteral("idx_cupom_troca_codigo_barras"),
};

void executar(sqlite3* db, const QString& sql) {
    char* erro = nullptr;
    if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &erro) != SQLITE_OK) {
        const std::string texto = sql.toStdString() + ": " + (erro ? erro : "");
        sqlite3_free(erro);
        throw std::runtime_error(texto);
    }
}

sqlite3* abrir(const QString& caminho) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(caminho.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(db));
    return db;
}

// The model file, made once: the million sales copied out of their fixture, given their lines
// and sessions, in the write-ahead log mode the application keeps its file in.
class ArquivoDeUmMilhao {
public:
    ArquivoDeUmMilhao() {
        {
            MilhaoDeVendas milhao(MilhaoDeVendas::Documentos::sem);
            SQFLiteHelper().getDb()->execute(QStringLiteral("VACUUM INTO ?"), {modelo_});
        }
        sqlite3* db = abrir(modelo_);
        executar(db, QStringLiteral("PRAGMA journal_mode = WAL"));
        executar(db, QStringLiteral("BEGIN"));
        executar(db, QStringLiteral(
                         "INSERT INTO venda_item (id_venda_item, data_hora_criado, data_hora_deletado, "
                         "data_hora_ultima_alteracao, id_venda, id_produto, descricao, unidade, casas_decimais_unidade, "
                         "valor_unitario, qtd, valor_total_bruto, desconto_percentual, desconto_reais, "
                         "informado_desconto_percentual_ou_reais, valor_total_liquido, desconto_reais_operacao, "
                         "taxa_entrega_reais_operacao, valor_total_operacao, cancelado) "
                         "SELECT v.id_venda || '-' || n.i, v.data_hora_criado, v.data_hora_deletado, v.data_hora_criado, "
                         "v.id_venda, 'produto-' || n.i, 'Item ' || n.i, 'UN', 0, v.valor_total / 2, 1, v.valor_total / 2, "
                         "0, 0, 0, v.valor_total / 2, 0, 0, v.valor_total / 2, 0 "
                         "FROM venda v CROSS JOIN (SELECT 1 AS i UNION ALL SELECT 2) n"));
        executar(db, QStringLiteral("INSERT INTO fechamento_caixa (id_fechamento_caixa, data_hora_criado, "
                                    "data_hora_ultima_alteracao, data_abertura, data_fechamento, id_dispositivo) "
                                    "SELECT 'caixa-' || dia, MIN(data_hora_criado), MIN(data_hora_criado), "
                                    "MIN(data_hora_criado), MAX(data_hora_criado), 'bench' "
                                    "FROM (SELECT substr(data_hora_criado, 1, 10) AS dia, data_hora_criado FROM venda) "
                                    "GROUP BY dia"));
        executar(db, QStringLiteral("COMMIT"));
        executar(db, QStringLiteral("ANALYZE"));
        linhas_ = 0;
        sqlite3_stmt* contagem = nullptr;
        sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM venda_item", -1, &contagem, nullptr);
        if (sqlite3_step(contagem) == SQLITE_ROW) linhas_ = sqlite3_column_int64(contagem, 0);
        sqlite3_finalize(contagem);
        sqlite3_close(db);
    }
    ~ArquivoDeUmMilhao() {
        SQFLiteHelper::closeDb();
        for (const QString& caminho : {modelo_, referencia_})
            for (const char* sufixo : {"", "-wal", "-shm"}) QFile::remove(caminho + QLatin1String(sufixo));
    }

    static ArquivoDeUmMilhao& get() { return SharedFixture::get<ArquivoDeUmMilhao>(); }

    // The application's file and the reference's, each a copy of the model without the indexes
    // named; what the drop freed is given back, so neither open has pages to reclaim.
    void prepararCopias(const std::vector<SqfliteHotPathIndexes::Index>& sem) {
        SQFLiteHelper::closeDb();
        for (const QString& caminho : {aplicacao(), referencia_}) {
            for (const char* sufixo : {"", "-wal", "-shm"}) QFile::remove(caminho + QLatin1String(sufixo));
            if (!QFile::copy(modelo_, caminho)) throw std::runtime_error("copy failed");
            sqlite3* db = abrir(caminho);
            for (const SqfliteHotPathIndexes::Index& index : sem)
                executar(db, QStringLiteral("DROP INDEX IF EXISTS ") + index.name);
            executar(db, QStringLiteral("PRAGMA incremental_vacuum"));
            sqlite3_close(db);
        }
    }

    QString aplicacao() const { return SQFLiteHelper().getPath(); }
    const QString& referencia() const { return referencia_; }
    qint64 linhas() const { return linhas_; }

private:
    // Declared first: the application's working folder of this benchmark, where its file lives.
    std::unique_ptr<BenchDatabase> database_ = std::make_unique<BenchDatabase>();
    const QString modelo_ = SQFLiteHelper().getPath() + QStringLiteral(".modelo");
    const QString referencia_ = SQFLiteHelper().getPath() + QStringLiteral(".referencia");
    qint64 linhas_ = 0;
};

double segundosDesdeAbertura(std::chrono::steady_clock::time_point inicio) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
}

void BM_PrimeiraAberturaComIndicesNovos(benchmark::State& state) {
    ArquivoDeUmMilhao& arquivo = ArquivoDeUmMilhao::get();
    std::vector<SqfliteHotPathIndexes::Index> novos;
    for (const SqfliteHotPathIndexes::Index& index : SqfliteHotPathIndexes::all())
        if (state.range(0) == 1 || kIndicesDaUltimaAtualizacao.contains(index.name)) novos.push_back(index);
    double referencia = 0, indexada = 0;
    for (auto _ : state) {
        arquivo.prepararCopias(novos);

        auto inicio = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(SQFLiteHelper().getDb());
        state.SetIterationTime(segundosDesdeAbertura(inicio));
        SQFLiteHelper::closeDb();

        inicio = std::chrono::steady_clock::now();
        sqlite3* db = abrir(arquivo.referencia());
        executar(db, QStringLiteral("PRAGMA synchronous = FULL"));
        for (const SqfliteHotPathIndexes::Index& index : novos) executar(db, SqfliteHotPathIndexes::instrucao(index));
        referencia += segundosDesdeAbertura(inicio);
        sqlite3_close(db);

        inicio = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(SQFLiteHelper().getDb());
        indexada += segundosDesdeAbertura(inicio);
        SQFLiteHelper::closeDb();
    }
    const double n = double(state.iterations());
    state.counters["reference_ms"] = referencia * 1e3 / n;
    state.counters["indexed_open_ms"] = indexada * 1e3 / n;
    state.counters["indexes"] = double(novos.size());
    state.counters["sales"] = MilhaoDeVendas::vendas;
    state.counters["lines"] = double(arquivo.linhas());
}

}  // namespace

BENCHMARK(BM_PrimeiraAberturaComIndicesNovos)
    ->ArgName("all")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
