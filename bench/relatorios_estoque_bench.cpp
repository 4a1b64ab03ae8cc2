// The stock, stock-count and commissions reports, each beside its raw reference in the same run:
// - the commissions of a year of a million sales (bench/milhao_de_vendas.h, one item each, taken
//   by three attendants) filtered through the controller, beside a raw grouped SELECT of the same
//   rows stepped with the C API ("ratio", goal <= 1.5);
// - the stock report of 300,000 products sorted by description without diacritics, beside a raw
//   SELECT of the same columns and bench/remover_acentos_bench.cpp's loop over their
//   descriptions ("ratio", goal <= 2);
// - the stock-count report of a year of weekly counts of 5,000 products (260,000 lines), beside
//   the raw join of the same counts, lines and products ("ratio", goal <= 1.5).

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <sqlite3.h>

#include <QCoroTask>
#include <chrono>

#include "app/modules/estoque/submodules/balanco_estoque/repositories/balanco_estoque_repository_local.h"
#include "app/modules/pdv/submodules/venda/testdata/venda_banco_fixture.h"
#include "app/modules/relatorios/submodules/comissoes/controllers/comissoes_rel_controller.h"
#include "app/modules/relatorios/submodules/estoque_balanco/controllers/estoque_balanco_controller.h"
#include "app/modules/relatorios/submodules/estoque_rel/controllers/estoque_rel_controller.h"
#include "app/shared/dtos/uuid.h"
#include "bench/bench_database.h"
#include "bench/catalogo_bench_writer.h"
#include "bench/consulta_na_thread.h"
#include "bench/milhao_de_vendas.h"
#include "bench/shared_fixture.h"
#include "pkg_utils/extensions/string_extension.h"

namespace relatorios_estoque_bench {

using SteadyClock = std::chrono::steady_clock;

double segundos(SteadyClock::time_point desde) { return std::chrono::duration<double>(SteadyClock::now() - desde).count(); }

// Steps a statement to its end reading every column, as a report's read must: gives the rows.
int passarPor(sqlite3_stmt* st, const std::function<void(sqlite3_stmt*)>& linha = {}) {
    int linhas = 0;
    qint64 bytes = 0;
    const int colunas = sqlite3_column_count(st);
    while (sqlite3_step(st) == SQLITE_ROW) {
        ++linhas;
        for (int c = 0; c < colunas; ++c) {
            sqlite3_value* v = sqlite3_column_value(st, c);
            if (sqlite3_value_type(v) == SQLITE_TEXT) bytes += sqlite3_value_bytes(v);
        }
        if (linha) linha(st);
    }
    sqlite3_finalize(st);
    benchmark::DoNotOptimize(bytes);
    return linhas;
}

// A million sales of a year, each with one item (the sale's value at a rate of 0 to 6 %) taken
// by one of three attendants, inserted in one statement.
class ComissoesDoAno {
public:
    static ComissoesDoAno& get() { return SharedFixture::get<ComissoesDoAno>(); }

    ComissoesDoAno() {
        auto db = SQFLiteHelper().getDb();
        db->execute("INSERT INTO operador (id_operador, nome, login, senha, funcao, comissao_percentual) VALUES "
                    "('o1', 'Ana', 'ana', 'x', 0, 5), ('o2', 'Beto', 'beto', 'x', 3, 3), ('o3', 'Caio', 'caio', 'x', 3, 2)");
        VendaBancoFixture::inserir(*db, QStringLiteral("produto"),
                                   {{"id_produto", "bench-produto"}, {"descricao", "Produto do ano"}, {"codigo_produto", 1}});
        // The lines go in as a file that grew over years holds them: without moving the one
        // product's stock a million times on the way, which the trigger would.
        const QString gatilho =
            db->rawQuery("SELECT sql FROM sqlite_master WHERE name = 'update_estoque_venda_item_insert'").first().value("sql").toString();
        db->execute("DROP TRIGGER update_estoque_venda_item_insert");
        db->execute("INSERT INTO venda_item (id_venda_item, data_hora_criado, id_venda, id_produto, descricao, unidade, "
                    "casas_decimais_unidade, valor_unitario, qtd, valor_total_bruto, desconto_percentual, desconto_reais, "
                    "informado_desconto_percentual_ou_reais, valor_total_liquido, desconto_reais_operacao, "
                    "taxa_entrega_reais_operacao, valor_total_operacao, cancelado, id_operador, comissao_percentual) "
                    "SELECT id_venda || '-i', data_hora_criado, id_venda, 'bench-produto', 'Produto do ano', 'UN', 0, "
                    "valor_total, 1, valor_total, 0, 0, 0, valor_total, 0, 0, valor_total, 0, "
                    "'o' || (1 + codigo_venda % 3), codigo_venda % 7 FROM venda");
        db->execute(gatilho);
        db->execute("ANALYZE");
    }

    MilhaoDeVendas vendas{MilhaoDeVendas::Documentos::sem};
};

// The commissions' rows read raw: per attendant, the sales, the value and the weighted rate.
int comissoesCruas(const QDateTime& inicio, const QDateTime& fim) {
    auto db = SQFLiteHelper().getDb();
    auto guard = db->lock();
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db->handle(),
                       "SELECT operador.id_operador, operador.nome, COUNT(DISTINCT venda.id_venda), "
                       "SUM(venda_item.valor_total_operacao - venda_item.taxa_servico_reais_operacao), "
                       "SUM((venda_item.valor_total_operacao - venda_item.taxa_servico_reais_operacao) * "
                       "venda_item.comissao_percentual) "
                       "FROM venda INNER JOIN venda_item ON venda_item.id_venda = venda.id_venda "
                       "INNER JOIN operador ON operador.id_operador = COALESCE(venda_item.id_operador, venda.id_operador) "
                       "WHERE venda.data_hora_deletado IS NULL AND venda.data_hora_finalizada BETWEEN ?1 AND ?2 "
                       "AND venda_item.cancelado = 0 AND venda_item.data_hora_deletado IS NULL "
                       "GROUP BY operador.id_operador",
                       -1, &st, nullptr);
    const QByteArray de = BaseDtoTime::toIso(inicio).toUtf8();
    const QByteArray ate = BaseDtoTime::toIso(fim).toUtf8();
    sqlite3_bind_text(st, 1, de.constData(), int(de.size()), SQLITE_STATIC);
    sqlite3_bind_text(st, 2, ate.constData(), int(ate.size()), SQLITE_STATIC);
    return passarPor(st);
}

// "Filtrar" of the last year's commissions: the time is until the controller lists the rows;
// "raw_ms" is the raw grouped read's and "ratio" the report's over it.
void BM_ComissoesUmAno(benchmark::State& state) {
    ComissoesDoAno& fixture = ComissoesDoAno::get();
    ComissoesRelController controller{{std::make_shared<ComissoesRelRepository>(), nullptr, nullptr, consultaNaThread()}};
    ComissoesRelController::Filtros filtros;
    filtros.dataHoraFinal = fixture.vendas.agora;
    filtros.dataHoraInicial = fixture.vendas.agora.addYears(-1);
    // One untimed round of each, the raw read first: the first reader pays for the pages.
    {
        comissoesCruas(filtros.dataHoraInicial, filtros.dataHoraFinal);
        QCoro::Task<> filtragem = controller.filtrar(filtros);
    }
    double relatorio = 0, crua = 0;
    for (auto _ : state) {
        const auto inicio = SteadyClock::now();
        QCoro::Task<> filtragem = controller.filtrar(filtros);
        const double s = segundos(inicio);
        relatorio += s;
        state.SetIterationTime(s);
        const auto referencia = SteadyClock::now();
        state.counters["raw_rows"] = comissoesCruas(filtros.dataHoraInicial, filtros.dataHoraFinal);
        crua += segundos(referencia);
    }
    state.counters["rows"] = double(controller.comissoes().size());
    state.counters["sales"] = double(controller.qtdVendasTotal());
    state.counters["raw_ms"] = crua * 1e3 / double(state.iterations());
    state.counters["ratio"] = crua > 0 ? relatorio / crua : 0;
}
BENCHMARK(BM_ComissoesUmAno)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// 300,000 products with descriptions of a shop's kind, accents included.
class Catalogo300Mil {
public:
    static Catalogo300Mil& get() { return SharedFixture::get<Catalogo300Mil>(); }

    Catalogo300Mil() {
        static const QStringList nomes{QStringLiteral("PÃO FRANCÊS KG"), QStringLiteral("Açúcar cristal 5kg União"),
                                       QStringLiteral("REFRIGERANTE GUARANÁ 2L"), QStringLiteral("Feijão carioca tipo 1"),
                                       QStringLiteral("CAFE TORRADO E MOIDO 500G"), QStringLiteral("Maçã Fuji importada"),
                                       QStringLiteral("Pé-de-moleque caseiro"), QStringLiteral("Óleo de soja 900ml")};
        CatalogoBenchWriter{.produtos = kProdutos,
                            .descricao = [](int i) { return nomes.at(i % nomes.size()) + QStringLiteral(" %1").arg(i); }}
            .escrever();
    }

    static constexpr int kProdutos = 300000;

private:
    BenchDatabase database_{[] {
        SqfliteSchema schema = AppSchema::application();
        schema.completeNewFile = false;
        return schema;
    }()};
};

// The stock report's columns read raw, and each description stripped of its accents as
// bench/remover_acentos_bench.cpp strips them: gives the rows.
int estoqueCru() {
    auto db = SQFLiteHelper().getDb();
    auto guard = db->lock();
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db->handle(),
                       "SELECT produto.descricao, prod_unidade.descricao, produto.qtd_estoque, produto.preco_custo, "
                       "produto.preco_venda FROM produto INNER JOIN prod_unidade "
                       "ON prod_unidade.id_prod_unidade = produto.id_prod_unidade WHERE produto.data_hora_deletado IS NULL",
                       -1, &st, nullptr);
    return passarPor(st, [](sqlite3_stmt* linha) {
        const QString descricao = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(linha, 0)),
                                                    sqlite3_column_bytes(linha, 0));
        benchmark::DoNotOptimize(removerAcentos(descricao));
    });
}

// "Filtrar" of the whole catalogue sorted by description: until the controller lists the rows.
void BM_EstoqueRel300MilProdutos(benchmark::State& state) {
    Catalogo300Mil::get();
    EstoqueRelController controller{{std::make_shared<EstoqueRelRepositoryLocal>(), nullptr, nullptr, consultaNaThread()}};
    {
        estoqueCru();
        QCoro::Task<> filtragem = controller.filtrar({});
        malloc_trim(0);
    }
    double relatorio = 0, crua = 0;
    for (auto _ : state) {
        const auto inicio = SteadyClock::now();
        QCoro::Task<> filtragem = controller.filtrar({});
        const double s = segundos(inicio);
        relatorio += s;
        state.SetIterationTime(s);
        const auto referencia = SteadyClock::now();
        state.counters["raw_rows"] = estoqueCru();
        crua += segundos(referencia);
        malloc_trim(0);
    }
    state.counters["rows"] = double(controller.produtos().size());
    state.counters["raw_ms"] = crua * 1e3 / double(state.iterations());
    state.counters["ratio"] = crua > 0 ? relatorio / crua : 0;
}
BENCHMARK(BM_EstoqueRel300MilProdutos)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// A year of weekly finished counts of a 5,000-product catalogue, every product counted in each.
class ContagensDoAno {
public:
    static ContagensDoAno& get() { return SharedFixture::get<ContagensDoAno>(); }

    static constexpr int kProdutos = 5000;
    static constexpr int kSemanas = 52;

    ContagensDoAno() {
        const QStringList ids = CatalogoBenchWriter{.produtos = kProdutos}.escrever().ids;
        auto db = SQFLiteHelper().getDb();
        db->execute("INSERT INTO operador (id_operador, nome, login, senha, funcao) VALUES ('o1', 'Maria', 'maria', 'x', 0)");
        auto guard = db->lock();
        sqlite3* h = db->handle();
        sqlite3_exec(h, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt* balanco = nullptr;
        sqlite3_stmt* item = nullptr;
        sqlite3_prepare_v2(h,
                           "INSERT INTO balanco_estoque (id_balanco_estoque, data_hora_criado, status, grupos, id_operador) "
                           "VALUES (?1, ?2, 1, '[]', 'o1')",
                           -1, &balanco, nullptr);
        sqlite3_prepare_v2(h,
                           "INSERT INTO balanco_estoque_item (id_balanco_estoque_item, data_hora_criado, qtd_estoque, "
                           "estoque_anterior, id_produto, id_balanco_estoque) VALUES (?1, ?2, ?3, 10, ?4, ?5)",
                           -1, &item, nullptr);
        for (int s = 0; s < kSemanas; ++s) {
            const QByteArray id = Uuid::v1().toLatin1();
            const QByteArray quando = BaseDtoTime::toIso(agora.addDays(-7 * s)).toUtf8();
            sqlite3_bind_text(balanco, 1, id.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(balanco, 2, quando.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_step(balanco);
            sqlite3_reset(balanco);
            for (int p = 0; p < kProdutos; ++p) {
                const QByteArray idItem = Uuid::v1().toLatin1();
                const QByteArray produto = ids.at(p).toLatin1();
                sqlite3_bind_text(item, 1, idItem.constData(), -1, SQLITE_TRANSIENT);
                sqlite3_bind_text(item, 2, quando.constData(), -1, SQLITE_TRANSIENT);
                sqlite3_bind_double(item, 3, (p + s) % 13);
                sqlite3_bind_text(item, 4, produto.constData(), -1, SQLITE_TRANSIENT);
                sqlite3_bind_text(item, 5, id.constData(), -1, SQLITE_TRANSIENT);
                sqlite3_step(item);
                sqlite3_reset(item);
            }
        }
        sqlite3_finalize(balanco);
        sqlite3_finalize(item);
        sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_exec(h, "ANALYZE", nullptr, nullptr, nullptr);
    }

    const QDateTime agora = BaseDtoTime::now();

private:
    BenchDatabase database_{[] {
        SqfliteSchema schema = AppSchema::application();
        schema.completeNewFile = false;
        return schema;
    }()};
};

// The finished counts of the period with their live lines and the lines' products, joined raw.
int balancosCrus(const QDateTime& inicio, const QDateTime& fim) {
    auto db = SQFLiteHelper().getDb();
    auto guard = db->lock();
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db->handle(),
                       "SELECT balanco_estoque.id_balanco_estoque, balanco_estoque.data_hora_criado, "
                       "balanco_estoque_item.data_hora_criado, balanco_estoque_item.qtd_estoque, "
                       "balanco_estoque_item.estoque_anterior, produto.descricao, produto.preco_custo, prod_unidade.descricao "
                       "FROM balanco_estoque INNER JOIN balanco_estoque_item "
                       "ON balanco_estoque_item.id_balanco_estoque = balanco_estoque.id_balanco_estoque "
                       "INNER JOIN produto ON produto.id_produto = balanco_estoque_item.id_produto "
                       "INNER JOIN prod_unidade ON prod_unidade.id_prod_unidade = produto.id_prod_unidade "
                       "WHERE balanco_estoque.data_hora_deletado IS NULL AND balanco_estoque.status = 1 "
                       "AND balanco_estoque.data_hora_criado BETWEEN ?1 AND ?2 "
                       "AND balanco_estoque_item.data_hora_deletado IS NULL "
                       "ORDER BY balanco_estoque.data_hora_criado DESC",
                       -1, &st, nullptr);
    const QByteArray de = BaseDtoTime::toIso(inicio).toUtf8();
    const QByteArray ate = BaseDtoTime::toIso(fim).toUtf8();
    sqlite3_bind_text(st, 1, de.constData(), int(de.size()), SQLITE_STATIC);
    sqlite3_bind_text(st, 2, ate.constData(), int(ate.size()), SQLITE_STATIC);
    return passarPor(st);
}

// "Filtrar" of the year's counts: until the controller lists the merged lines.
void BM_BalancoEstoqueRelUmAno(benchmark::State& state) {
    ContagensDoAno& fixture = ContagensDoAno::get();
    EstoqueBalancoController controller{
        {std::make_shared<BalancoEstoqueRepositoryLocal>(), nullptr, nullptr, consultaNaThread()}};
    const EstoqueBalancoController::Filtros filtros{fixture.agora.addYears(-1), fixture.agora, std::nullopt};
    {
        balancosCrus(filtros.dataHoraInicial, filtros.dataHoraFinal);
        QCoro::Task<> filtragem = controller.filtrar(filtros);
        malloc_trim(0);
    }
    double relatorio = 0, crua = 0;
    for (auto _ : state) {
        const auto inicio = SteadyClock::now();
        QCoro::Task<> filtragem = controller.filtrar(filtros);
        const double s = segundos(inicio);
        relatorio += s;
        state.SetIterationTime(s);
        const auto referencia = SteadyClock::now();
        state.counters["raw_rows"] = balancosCrus(filtros.dataHoraInicial, filtros.dataHoraFinal);
        crua += segundos(referencia);
        malloc_trim(0);
    }
    state.counters["rows"] = double(controller.balancosItens().size());
    state.counters["raw_ms"] = crua * 1e3 / double(state.iterations());
    state.counters["ratio"] = crua > 0 ? relatorio / crua : 0;
}
BENCHMARK(BM_BalancoEstoqueRelUmAno)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace relatorios_estoque_bench
