// The product catalogue's hot paths on a real file of the application's schema with its
// whole trigger set, each beside its reference in the same run:
// - getFull of every product against a plain SELECT of the same rows (goal ratio <= 2);
// - getById against a plain SELECT of the row by key (goal below 1 ms);
// - a stock UPDATE with the triggers against the same UPDATE on a copy without the
//   product's triggers (goal ratio <= 1.2);
// - inserting a label-scale product whose code is generated past 999999, against the same
//   insert of a product without the switch.

#include <benchmark/benchmark.h>

#include <QFile>
#include <chrono>
#include <limits>
#include <malloc.h>
#include <map>
#include <random>
#include <time.h>

#include "app/app_schema.h"
#include "app/modules/produto/repositories/produto_repository_local.h"
#include "app/shared/dtos/uuid.h"
#include "app/shared/sqflite/sqflite_helper.h"
#include "bench/catalogo_bench_writer.h"
#include "bench/shared_fixture.h"
#include "pkg_utils/utils/date_time_utils.h"
#include "pkg_utils/utils/working_folder.h"
#include "testing/temp_folder.h"

namespace {

using SteadyClock = std::chrono::steady_clock;

// The processor time of this thread, in seconds: on a shared machine the wall time counts
// the other programs' turns too.
double threadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

// One catalogue file per size: every product has a barcode, one in ten a catalogue price,
// and `codigosBalanca` products take the label-scale codes 1.. with 999999 as the highest.
class CatalogoBalanca {
public:
    CatalogoBalanca(int produtos, int codigosBalanca) : produtos_(produtos) {
        WorkingFolder::setPath(folder_.path());
        SQFLiteHelper::closeDb();
        SqfliteSchema schema = AppSchema::application();
        schema.completeNewFile = false;  // triggers come after the rows
        SQFLiteHelper::setSchemaForTesting(schema);
        CatalogoBenchWriter escritor;
        escritor.produtos = produtos;
        escritor.codigosBalanca = codigosBalanca;
        escritor.cadaPrecoCatalogo = 10;
        ids_ = escritor.escrever().ids;
        SQFLiteHelper::closeDb();
        // The reference copy: the same rows without any trigger on the product table.
        QFile::copy(SQFLiteHelper().getPath(), semTriggers());
        auto copia = SqliteDatabase::open(semTriggers());
        for (const SqlRow& row :
             copia->rawQuery("SELECT name FROM sqlite_master WHERE type = 'trigger' AND tbl_name = 'produto'"))
            copia->execute(QStringLiteral("DROP TRIGGER ") + row["name"].toString());
        copia->close();
    }

    ~CatalogoBalanca() {
        SQFLiteHelper::closeDb();
        SQFLiteHelper::setSchemaForTesting(std::nullopt);
    }

    // Opens this catalogue's file as the shared connection.
    std::shared_ptr<SqliteDatabase> abrir() {
        WorkingFolder::setPath(folder_.path());
        SQFLiteHelper::closeDb();
        return SQFLiteHelper().getDb();
    }

    QString semTriggers() const { return folder_.file("sem_triggers.db"); }
    const QStringList& ids() const { return ids_; }
    int produtos() const { return produtos_; }

private:
    TempFolder folder_;
    int produtos_;
    QStringList ids_;
};

CatalogoBalanca& catalogoBalanca(int produtos, int codigosBalanca = 0) {
    // Local times convert as in the application, which pins the zone at start-up.
    DateTimeUtils::pinSystemTimeZone();
    auto& catalogos = SharedFixture::get<std::map<std::pair<int, int>, std::unique_ptr<CatalogoBalanca>>>();
    auto& slot = catalogos[{produtos, codigosBalanca}];
    if (!slot) slot = std::make_unique<CatalogoBalanca>(produtos, codigosBalanca);
    return *slot;
}

void BM_GetFullTodosOsProdutos(benchmark::State& state) {
    CatalogoBalanca& c = catalogoBalanca(int(state.range(0)));
    auto db = c.abrir();
    ProdutoRepositoryLocal repository;
    const QString plainSql = QStringLiteral("SELECT * FROM produto WHERE data_hora_deletado IS NULL");
    // Each side reads alone on a heap that keeps what is freed, after one untimed round:
    // otherwise a side's figure depends on how many fresh pages the system must hand it
    // after the other side's reads (tens of microseconds a page on a virtual machine),
    // not on its own work.
    mallopt(M_TRIM_THRESHOLD, std::numeric_limits<int>::max());
    benchmark::DoNotOptimize(repository.getAll());
    benchmark::DoNotOptimize(db->rawQuery(plainSql));
    double ours = 0;
    double plain = 0;
    double oursCpu = 0;
    double plainCpu = 0;
    for (auto _ : state) {
        qsizetype produtos = 0;
        qsizetype rows = 0;
        {
            const double cpuStart = threadCpuSeconds();
            const auto start = SteadyClock::now();
            const QList<ProdutoDto> lidos = repository.getAll();
            const double s = std::chrono::duration<double>(SteadyClock::now() - start).count();
            oursCpu += threadCpuSeconds() - cpuStart;
            ours += s;
            state.SetIterationTime(s);
            produtos = lidos.size();
            benchmark::DoNotOptimize(lidos);
        }
        {
            const double cpuStart = threadCpuSeconds();
            const auto start = SteadyClock::now();
            const QList<SqlRow> lidas = db->rawQuery(plainSql);
            plain += std::chrono::duration<double>(SteadyClock::now() - start).count();
            plainCpu += threadCpuSeconds() - cpuStart;
            rows = lidas.size();
            benchmark::DoNotOptimize(lidas);
        }
        if (produtos != rows) state.SkipWithError("different rows");
    }
    state.counters["produtos"] = double(c.produtos());
    state.counters["plain_ms"] = plain * 1e3 / double(state.iterations());
    state.counters["ratio"] = plain > 0 ? ours / plain : 0;
    state.counters["cpu_ms"] = oursCpu * 1e3 / double(state.iterations());
    state.counters["plain_cpu_ms"] = plainCpu * 1e3 / double(state.iterations());
    state.counters["cpu_ratio"] = plainCpu > 0 ? oursCpu / plainCpu : 0;
}
BENCHMARK(BM_GetFullTodosOsProdutos)->Arg(10000)->Arg(300000)->UseManualTime()->Unit(benchmark::kMillisecond)
    ->Iterations(3);

void BM_GetById(benchmark::State& state) {
    CatalogoBalanca& c = catalogoBalanca(int(state.range(0)));
    auto db = c.abrir();
    ProdutoRepositoryLocal repository;
    std::mt19937 random(7);
    double ours = 0;
    double plain = 0;
    double oursCpu = 0;
    double plainCpu = 0;
    for (auto _ : state) {
        const QString id = c.ids().at(int(random() % c.ids().size()));
        const double cpuStart = threadCpuSeconds();
        const auto start = SteadyClock::now();
        const auto produto = repository.getById(id);
        const auto middle = SteadyClock::now();
        const double cpuMiddle = threadCpuSeconds();
        const QList<SqlRow> rows = db->rawQuery("SELECT * FROM produto WHERE id_produto = ?", {id});
        const auto end = SteadyClock::now();
        oursCpu += cpuMiddle - cpuStart;
        plainCpu += threadCpuSeconds() - cpuMiddle;
        if (!produto || produto->codigosBarras.size() != 1 || rows.size() != 1) state.SkipWithError("not found");
        const double s = std::chrono::duration<double>(middle - start).count();
        ours += s;
        plain += std::chrono::duration<double>(end - middle).count();
        state.SetIterationTime(s);
    }
    state.counters["plain_us"] = plain * 1e6 / double(state.iterations());
    state.counters["ratio"] = plain > 0 ? ours / plain : 0;
    state.counters["cpu_us"] = oursCpu * 1e6 / double(state.iterations());
    state.counters["plain_cpu_us"] = plainCpu * 1e6 / double(state.iterations());
}
BENCHMARK(BM_GetById)->Arg(300000)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_UpdateEstoque(benchmark::State& state) {
    CatalogoBalanca& c = catalogoBalanca(int(state.range(0)));
    auto db = c.abrir();
    auto semTriggers = SqliteDatabase::open(c.semTriggers());
    std::mt19937 random(11);
    const QString sql = QStringLiteral("UPDATE produto SET qtd_estoque = COALESCE(qtd_estoque, 0) - 1 WHERE id_produto = ?");
    double ours = 0;
    double plain = 0;
    for (auto _ : state) {
        const QString id = c.ids().at(int(random() % c.ids().size()));
        const auto start = SteadyClock::now();
        db->execute(sql, {id});
        const auto middle = SteadyClock::now();
        semTriggers->execute(sql, {id});
        const auto end = SteadyClock::now();
        const double s = std::chrono::duration<double>(middle - start).count();
        ours += s;
        plain += std::chrono::duration<double>(end - middle).count();
        state.SetIterationTime(s);
    }
    semTriggers->close();
    state.counters["plain_us"] = plain * 1e6 / double(state.iterations());
    state.counters["ratio"] = plain > 0 ? ours / plain : 0;
}
BENCHMARK(BM_UpdateEstoque)->Arg(300000)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The generated code lands after a gap search over every code in use.
void BM_CodigoBalancaEtiquetadoraAposOMaximo(benchmark::State& state) {
    const int codigos = int(state.range(0));
    CatalogoBalanca& c = catalogoBalanca(codigos, codigos);
    auto db = c.abrir();
    const SqlRow ids = db->rawQuery("SELECT id_prod_unidade, id_prod_subgrupo, id_prod_grupo FROM produto LIMIT 1").first();
    const QString insert = QStringLiteral(
        "INSERT INTO produto (id_produto, descricao, id_prod_unidade, id_prod_subgrupo, id_prod_grupo, origem_mercadoria, "
        "codigo_produto, codigo_produto_balanca_etiquetadora_habilitado) VALUES (?, ?, ?, ?, ?, 0, ?, ?)");
    double ours = 0;
    double plain = 0;
    int n = 0;
    for (auto _ : state) {
        ++n;
        const auto inserir = [&](int habilitado) {
            const QString id = Uuid::v1();
            db->execute(insert, {id, QStringLiteral("Novo %1 %2").arg(n).arg(habilitado), ids["id_prod_unidade"],
                                 ids["id_prod_subgrupo"], ids["id_prod_grupo"], 2000000 + n * 2 + habilitado,
                                 habilitado});
            return id;
        };
        const auto start = SteadyClock::now();
        const QString gerado = inserir(1);
        const auto middle = SteadyClock::now();
        const QString semCodigo = inserir(0);
        const auto end = SteadyClock::now();
        state.PauseTiming();
        const qint64 codigo = db->rawQuery("SELECT codigo_produto_balanca_etiquetadora AS c FROM produto WHERE id_produto = ?",
                                           {gerado}).first()["c"].toLongLong();
        if (codigo != codigos) state.SkipWithError("unexpected code");
        db->execute("DELETE FROM produto WHERE id_produto IN (?, ?)", {gerado, semCodigo});
        state.ResumeTiming();
        const double s = std::chrono::duration<double>(middle - start).count();
        ours += s;
        plain += std::chrono::duration<double>(end - middle).count();
        state.SetIterationTime(s);
    }
    state.counters["plain_ms"] = plain * 1e3 / double(state.iterations());
    state.counters["ratio"] = plain > 0 ? ours / plain : 0;
}
BENCHMARK(BM_CodigoBalancaEtiquetadoraAposOMaximo)->Arg(10000)->Arg(300000)->UseManualTime()
    ->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
