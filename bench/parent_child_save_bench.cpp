// Saving a parent with its children through the service and repositories, against the
// same rows inserted with SQLite's C API in one transaction on the same file. The
// reported time is the service's; "ratio" is service time over plain time. The second
// argument switches the audit triggers on, which then also fire for the plain inserts.

#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <chrono>

#include "app/modules/auditoria/repositories/auditoria_repository_local.h"
#include "app/shared/dtos/uuid.h"
#include "app/shared/repositories/testdata/sample_repositories.h"
#include "app/shared/services/base_service.h"
#include "app/shared/sqflite/testdata/planos_das_instrucoes.h"
#include "app/modules/produto/cadastro/testdata/produto_cadastro_servicos_locais.h"
#include "app/modules/produto/submodules/prod_complemento/testdata/complemento_builders.h"
#include "bench/bench_database.h"
#include "bench/catalogo_bench_writer.h"
#include "bench/inserir_linha.h"
#include "bench/service_against_plain.h"

namespace {

// Binds the generic service to the sample repository and overrides nothing, so a save measured
// through it runs the shared BaseService code.
class PedidoBenchService : public BaseService<PedidoTesteDto, PedidoTesteRepository> {
public:
    PedidoBenchService() : BaseService(std::make_shared<PedidoTesteRepository>()) {}
};

// Writes one parent row and one row per item, so an order with 50 items makes 51 rows. Ids are
// generated here instead of being taken from the order, which lets the same order be inserted
// repeatedly without a primary key clash.
void plainInsertPedido(sqlite3* db, const PedidoTesteDto& pedido) {
    // IMMEDIATE takes the write lock at once instead of at the first insert. SQLite does not nest
    // BEGIN, so the connection must not already be inside a transaction.
    sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    sqlite3_stmt* parent = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO pedido_teste (id_pedido_teste, data_hora_criado, cliente) "
                       "VALUES (?, ?, ?)",
                       -1, &parent, nullptr);
    const QByteArray id = Uuid::v1().toUtf8();
    const QByteArray now = BaseDtoTime::toIso(BaseDtoTime::now()).toUtf8();
    // A length of -1 makes SQLite read up to the terminating zero, which QByteArray provides. The
    // id stays alive after this statement because every child row binds it again as its parent
    // key.
    sqlite3_bind_text(parent, 1, id.constData(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(parent, 2, now.constData(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(parent, 3, "Maria", -1, SQLITE_STATIC);
    sqlite3_step(parent);
    sqlite3_finalize(parent);
    sqlite3_stmt* child = nullptr;
    // Prepared once and reset after each item, so the cost of compiling the SQL does not grow with
    // the number of children.
    sqlite3_prepare_v2(db,
                       "INSERT INTO pedido_item_teste (id_pedido_item_teste, data_hora_criado, "
                       "id_pedido_teste, descricao) VALUES (?, ?, ?, ?)",
                       -1, &child, nullptr);
    for (const PedidoItemTesteDto& item : pedido.itens) {
        const QByteArray itemId = Uuid::v1().toUtf8();
        const QByteArray descricao = item.descricao.toUtf8();
        sqlite3_bind_text(child, 1, itemId.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(child, 2, now.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(child, 3, id.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(child, 4, descricao.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_step(child);
        sqlite3_reset(child);
    }
    sqlite3_finalize(child);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
}

// The sample tables plus what auditing reads: the trail itself and the settings row that
// names the operator.
SqfliteSchema schemaComAuditoria() {
    // The audit tables are added whether or not auditing is on, so both variants run on the same
    // schema and differ only in what is enabled later.
    SqfliteSchema schema = sampleSchema();
    schema.tableCreators.push_back([](Batch& b) {
        AuditoriaRepositoryLocal::create(b);
        b.execute("CREATE TABLE app_config (id_app_config TEXT PRIMARY KEY NOT NULL, id_operador TEXT)");
        b.execute("INSERT INTO app_config VALUES ('cfg', 'op-1')");
    });
    return schema;
}

void BM_ParentChildSaveOrUpdate(benchmark::State& state) {
    const bool auditoria = state.range(1) != 0;
    BenchDatabase database(schemaComAuditoria());
    PedidoBenchService service;
    auto db = SQFLiteHelper().getDb();
    // Has to come before the timed part, otherwise the first saves would run without auditing and
    // lower the average.
    if (auditoria) db->transaction([](Transaction& t) { AuditoriaRepositoryLocal().habilitar(t); });
    // One constant order serves both sides and is passed unchanged on every call, so each save
    // starts from the same content.
    const PedidoTesteDto modelo = novoPedido(int(state.range(0)));
    timeServiceAgainstPlain(
        state, *db, [&] { benchmark::DoNotOptimize(service.saveOrUpdate(modelo)); },
        [&](sqlite3* handle) { plainInsertPedido(handle, modelo); });
    state.counters["children"] = double(state.range(0));
    state.counters["audit"] = auditoria ? 1 : 0;
}

// The product of the two lists gives six runs. The largest, 500 children with auditing, inserts
// 501 rows on the plain side in each round, besides what the triggers write.
BENCHMARK(BM_ParentChildSaveOrUpdate)
    ->ArgNames({"children", "audit"})
    ->ArgsProduct({{1, 50, 500}, {0, 1}})
    ->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

// ---- a product whose subgroup has 20 add-on groups of 30 items, in a 300,000-product file ----

namespace {

constexpr int kProdutosNoArquivo = 300000;
constexpr int kGrupos = 20;
// Together with the 20 groups this makes 600 items, so one save writes 621 rows: the product, 20
// groups and 600 items.
constexpr int kItensPorGrupo = 30;

// A file holding a busy shop's catalogue, written before its triggers as such a file grew.
struct ArquivoComCatalogo {
    // As a member it is initialised before the constructor body, so the database is already open
    // when the writer fills it. The lambda runs on the spot only to change one field of the
    // schema. The object must stay in scope for as long as the file is used.
    BenchDatabase database{[] {
        SqfliteSchema schema = AppSchema::application();
        schema.completeNewFile = false;
        return schema;
    }()};
    ArquivoComCatalogo() {
        CatalogoBenchWriter escritor;
        escritor.produtos = kProdutosNoArquivo;
        escritor.escrever();
    }
};

// Writes the row directly, without a service, and returns its id so the caller can attach groups
// to it. The number only feeds the description; callers pass different values to keep the
// descriptions apart.
QString novoSubgrupo(SqliteDatabase& db, const QString& idGrupo, int n) {
    const QString id = Uuid::v1();
    db.execute("INSERT INTO prod_subgrupo (id_prod_subgrupo, data_hora_criado, id_prod_grupo, descricao) "
               "VALUES (?, '2025-01-01T00:00:00.000', ?, ?)",
               {id, idGrupo, QStringLiteral("Subgrupo %1").arg(n)});
    return id;
}

// The form's save of a new product whose groups and items were all typed on it.
void BM_ProdutoComComplementosSave(benchmark::State& state) {
    ArquivoComCatalogo arquivo;
    ProdutoCadastroServicosLocais s;
    auto db = SQFLiteHelper().getDb();
    // Takes the ids from any existing subgroup. Calling first() needs at least one row, so the
    // catalogue must be written before this point.
    const SqlRow ids = db->rawQuery("SELECT id_prod_grupo, id_prod_subgrupo FROM prod_subgrupo LIMIT 1").first();
    const QString unidade = db->rawQuery("SELECT id_prod_unidade FROM prod_unidade WHERE descricao = 'UN'").first().first().toString();
    const QString idGrupo = ids["id_prod_grupo"].toString();
    ProdutoRepositoryLocal produtos;
    ProdComplementoRepositoryLocal complementos;
    ProdComplementoItemRepositoryLocal itens;
    using Clock = std::chrono::steady_clock;
    double salvar = 0, plano = 0;
    int n = 0;
    for (auto _ : state) {
        // The reported figure comes from SetIterationTime, so what keeps this preparation out of
        // it is where the clock is read below. Pausing only affects the library's own timers.
        state.PauseTiming();
        ++n;
        // A new controller for each pass makes every save create a product instead of updating the
        // one from the previous pass.
        ProdutoCadastroController c(s.servicos, s.ambiente());
        c.load();
        const auto p = c.produto();
        p->setDescricao(QStringLiteral("Lanche %1").arg(n));
        ProdSubgrupoDto subgrupo;
        // The form points at a subgroup inserted a moment ago, which has no groups yet. Reusing
        // one would let 20 more groups pile up in it on each pass. The numbers 2n and 2n + 1 keep
        // the two sides apart: pass 3 uses 6 for the form and 7 for the plain rows.
        subgrupo.base = BaseDtoFields{novoSubgrupo(*db, idGrupo, 2 * n), BaseDtoTime::now(), {}, {}};
        subgrupo.descricao = QStringLiteral("Subgrupo %1").arg(2 * n);
        p->setProdSubgrupo(ProdSubgrupoStoreFactory::fromDto(subgrupo));
        for (int g = 0; g < kGrupos; ++g) {
            c.adicionarComplemento(QStringLiteral("Grupo %1").arg(g), EnumTipoComplemento::outro);
            for (int i = 0; i < kItensPorGrupo; ++i) c.adicionarItemComplemento(QStringLiteral("Item %1").arg(i), 1.5);
        }
        // Created before the clock starts, like the form's subgroup, so neither side is charged
        // for this insert.
        const QString subgrupoPlano = novoSubgrupo(*db, idGrupo, 2 * n + 1);
        state.ResumeTiming();
        const auto inicio = Clock::now();
        c.save();
        const auto meio = Clock::now();
        {
            // Taken after the middle clock reading, so any wait for the lock counts as plain time.
            // It covers the whole transaction because the raw handle is shared.
            auto guard = db->lock();
            sqlite3* handle = db->handle();
            sqlite3_exec(handle, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
            ProdutoDto produto = ProdutoDto::novo();
            produto.base = BaseDtoFields{Uuid::v1(), BaseDtoTime::now(), {}, {}};
            produto.descricao = QStringLiteral("Lanche plano %1").arg(n);
            // Unit, group and subgroup carry nothing but their ids, as the rows they refer to
            // already exist and are not written here.
            produto.prodUnidade.base = BaseDtoFields{unidade, {}, {}, {}};
            produto.prodGrupo.base = BaseDtoFields{idGrupo, {}, {}, {}};
            produto.prodSubgrupo.base = BaseDtoFields{subgrupoPlano, {}, {}, {}};
            produto.origemMercadoria = OrigemMercadoriaDto::getByCodigo(0);
            // Asked for after BEGIN IMMEDIATE, so no other connection can insert a product between
            // obtaining the code and using it.
            produto.codigoProduto = proximoCodigoProduto(handle);
            // The column values come from the repository's own toMap, so a column added to the
            // mapping reaches both sides. The cost of the mapping counts as plain time.
            inserirLinha(handle, produtos.getTableName(), produtos.toMap(produto));
            for (int g = 0; g < kGrupos; ++g) {
                ProdComplementoDto grupo;
                // The group needs its id before its items are built, since each item below copies
                // it as its parent key.
                grupo.base = BaseDtoFields{Uuid::v1(), BaseDtoTime::now(), {}, {}};
                grupo.idProdSubgrupo = subgrupoPlano;
                grupo.nome = QStringLiteral("Grupo %1").arg(g);
                grupo.limiteMinimo = 0;
                grupo.limiteMaximo = 0;
                inserirLinha(handle, complementos.getTableName(), complementos.toMap(grupo));
                for (int i = 0; i < kItensPorGrupo; ++i) {
                    ProdComplementoItemDto item;
                    item.base = BaseDtoFields{Uuid::v1(), BaseDtoTime::now(), {}, {}};
                    item.idProdComplemento = grupo.base->id;
                    item.descricao = QStringLiteral("Item %1").arg(i);
                    item.preco = 1.5;
                    inserirLinha(handle, itens.getTableName(), itens.toMap(item));
                }
            }
            sqlite3_exec(handle, "COMMIT", nullptr, nullptr, nullptr);
        }
        const auto fim = Clock::now();
        const double t = std::chrono::duration<double>(meio - inicio).count();
        salvar += t;
        plano += std::chrono::duration<double>(fim - meio).count();
        // Only the form's save is reported as the iteration's time; the plain time appears solely
        // in the counters.
        state.SetIterationTime(t);
    }
    // The mean per pass, in milliseconds. With totals of 0.5 s for the saves and 0.25 s for the
    // plain rows over 10 passes, this gives 25 and the ratio is 2. The ratio divides the totals,
    // so a slow pass weighs more than it would in a mean of ratios.
    state.counters["plain_ms"] = plano * 1e3 / double(state.iterations());
    state.counters["ratio"] = plano > 0 ? salvar / plano : 0;
    state.counters["rows"] = 1 + kGrupos * (1 + kItensPorGrupo);
}
BENCHMARK(BM_ProdutoComComplementosSave)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// Reads the statement's rows with the C API.
void lerTudo(sqlite3* handle, const char* sql, const QByteArray& argumento) {
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(handle, sql, -1, &stmt, nullptr);
    // Exactly one text argument is bound, so the statements passed in must have a single
    // placeholder.
    sqlite3_bind_text(stmt, 1, argumento.constData(), -1, SQLITE_TRANSIENT);
    // Fetches every column of every row as text, because stepping alone would leave values
    // undecoded and make the reference look too cheap.
    while (sqlite3_step(stmt) == SQLITE_ROW)
        for (int c = 0; c < sqlite3_column_count(stmt); ++c) benchmark::DoNotOptimize(sqlite3_column_text(stmt, c));
    sqlite3_finalize(stmt);
}

// Opening that product's form (the record read by id, then the form's load of its subgroup's
// groups) beside plain SELECTs of the same rows; "scans" counts the whole-table scans of the
// add-on tables in the plans of the form's reads.
void BM_ProdutoComComplementosLoad(benchmark::State& state) {
    ArquivoComCatalogo arquivo;
    ProdutoCadastroServicosLocais s;
    auto db = SQFLiteHelper().getDb();
    const SqlRow ids = db->rawQuery("SELECT id_prod_grupo, id_prod_subgrupo FROM prod_subgrupo LIMIT 1").first();
    const QString unidade = db->rawQuery("SELECT id_prod_unidade FROM prod_unidade WHERE descricao = 'UN'").first().first().toString();
    // Other subgroups' groups, so a scan would cost what it does in a real file.
    for (int k = 0; k < 50; ++k) {
        // Fifty subgroups of 20 groups with three items each add 1,000 groups and 3,000 items that
        // the form's read has to pass over.
        const QString outro = novoSubgrupo(*db, ids["id_prod_grupo"].toString(), 1000 + k);
        for (int g = 0; g < kGrupos; ++g) s.complementos->saveOrUpdate(novoComplemento(QStringLiteral("Outro %1").arg(g), {"A", "B", "C"}, outro));
    }
    ProdutoCadastroController c(s.servicos, s.ambiente());
    c.load();
    c.produto()->setDescricao(QStringLiteral("Lanche"));
    ProdSubgrupoDto subgrupo;
    subgrupo.base = BaseDtoFields{ids["id_prod_subgrupo"].toString(), BaseDtoTime::now(), {}, {}};
    subgrupo.descricao = QStringLiteral("Geral");
    c.produto()->setProdSubgrupo(ProdSubgrupoStoreFactory::fromDto(subgrupo));
    for (int g = 0; g < kGrupos; ++g) {
        c.adicionarComplemento(QStringLiteral("Grupo %1").arg(g), EnumTipoComplemento::outro);
        for (int i = 0; i < kItensPorGrupo; ++i) c.adicionarItemComplemento(QStringLiteral("Item %1").arg(i), 1.5);
    }
    // The product is created through the form itself, and its id can only be taken from the saved
    // record after this call.
    c.save();
    const QString id = c.produtoSalvo()->base->id;
    const QByteArray idProduto = id.toUtf8();
    const QByteArray idSubgrupo = ids["id_prod_subgrupo"].toString().toUtf8();

    // The plans of the statements the form's read of the groups runs.
    int scans = 0;
    const QStringList planos = planosDasInstrucoes(
        *db, [&] { s.complementos->getByIdSubgrupo(ids["id_prod_subgrupo"].toString()); }, {QStringLiteral("x")});
    // A plan has one step per line. The prefix also matches prod_complemento_item, so scans of
    // either table are counted, including those that walk an index from end to end; SEARCH steps
    // are not.
    for (const QString& plano : planos)
        for (const QString& passo : plano.split(u'\n'))
            if (passo.startsWith(QStringLiteral("SCAN prod_complemento"))) ++scans;

    timeServiceAgainstPlain(
        state, *db,
        [&] {
            // A new form on every call, so nothing loaded by an earlier one is reused. The record
            // is handed over before load(), and the lookup's result is dereferenced, so the
            // product must exist.
            ProdutoCadastroController form(s.servicos, s.ambiente());
            form.abrir(*s.servicos.produtos->getById(id, true));
            form.load();
            benchmark::DoNotOptimize(form.complementos().size());
        },
        [&](sqlite3* handle) {
            lerTudo(handle, "SELECT * FROM produto WHERE id_produto = ?", idProduto);
            // The join returns one row per item with the group's columns repeated, so the 20
            // groups saved above come back as 600 rows. The LEFT JOIN would still return a group
            // that has no items.
            lerTudo(handle,
                    "SELECT * FROM prod_complemento LEFT JOIN prod_complemento_item USING (id_prod_complemento) "
                    "WHERE prod_complemento.id_prod_subgrupo = ? AND prod_complemento.data_hora_deletado IS NULL",
                    idSubgrupo);
        });
    state.counters["scans"] = scans;
}
BENCHMARK(BM_ProdutoComComplementosLoad)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

// The flavours of a multi-flavour product, in a shop of 300,000 products of which 2,000 are
// pizzas of 20 flavours each:
// - saving a new pizza with 50 flavours through the product form, beside its row and its 50
//   flavour rows written with SQLite's C API in one transaction ("ratio", goal <= 2);
// - opening the form on such a pizza (the record by id, then the form's load with its
//   flavours), beside the plain SELECTs of the row, its flavour rows and their products
//   ("ratio", goal <= 2); "scans" counts the plans of the flavour reads and the flavour
//   insert's guard that scan prod_composicao_item (goal 0).
namespace {

// The database is declared first, so it is opened before the other members are built and destroyed
// after them. The constructor then fills it, and linhas() turns the 50 chosen products into a
// selection for the form.
struct CatalogoComPizzas {
    // Written with plain statements before the triggers are created.
    BenchDatabase database{[] {
        SqfliteSchema schema = AppSchema::application();
        schema.completeNewFile = false;
        return schema;
    }()};
    ProdutoCadastroServicosLocais locais;
    QList<ProdutoDto> sabores;
    QString idSubgrupo;

    CatalogoComPizzas() {
        CatalogoBenchWriter escritor;
        escritor.produtos = 300000;
        const QStringList ids = escritor.escrever().ids;
        auto db = SQFLiteHelper().getDb();
        idSubgrupo = db->rawQuery("SELECT id_prod_subgrupo FROM prod_subgrupo LIMIT 1").first().first().toString();
        // 2,000 pizzas that already have their flavours, as years of a pizzeria leave them.
        db->execute("UPDATE produto SET tipo_produto_composicao = 2 WHERE codigo_produto > 298000");
        {
            auto guard = db->lock();
            sqlite3* h = db->handle();
            CatalogoBenchWriter::executar(h, "BEGIN");
            ProdComposicaoItemRepositoryLocal itens;
            for (int pizza = 298001; pizza <= 300000; ++pizza)
                for (int f = 0; f < 20; ++f) {
                    ProdComposicaoItemDto item;
                    item.base = BaseDtoFields{Uuid::v1(), BaseDtoTime::now(), {}, {}};
                    // Relies on the writer returning ids in code order: the product with code
                    // 298001 sits at index 298000.
                    item.idProdutoComposto = ids[pizza - 1];
                    auto sabor = std::make_shared<ProdutoDto>();
                    // Each pizza takes the next 20 products, wrapping at 200000. Pizza 298001
                    // starts at index 160020 and the following one at 160040, so no product is
                    // repeated among the 40,000 rows. Indexes stay below 200000 while pizzas begin
                    // at 298000, so a pizza is never its own flavour.
                    sabor->base = BaseDtoFields{ids[(pizza * 20 + f) % 200000], {}, {}, {}};
                    item.produtoItem = sabor;
                    item.qtd = 1;
                    inserirLinha(h, itens.getTableName(), itens.toMap(item));
                }
            CatalogoBenchWriter::executar(h, "COMMIT");
        }
        // Run after the rows are in place, so the statistics SQLite plans with describe the full
        // tables.
        db->execute("ANALYZE");
        // Indexes 1000 to 1049, which the loop above does not reach: it uses 160020 to 199999 and
        // then 0 to 19.
        sabores = ProdutoRepositoryLocal().getByIds(ids.mid(1000, 50));
    }

    // Builds new stores on each call, so a change one form makes to its selection does not carry
    // over to the next form.
    ProdutosSelecionar linhas() const {
        ProdutosSelecionar r;
        for (const ProdutoDto& sabor : sabores) r << std::make_shared<ProdutoSelecionarStore>(sabor, true, false);
        return r;
    }
};

// How many of these statements' plans scan the flavour table instead of searching it.
int varredurasComposicao(SqliteDatabase& db) {
    // EXPLAIN QUERY PLAN only describes a statement without running it, so the UPDATE changes no
    // rows and the literal ids need not exist.
    const char* consultas[] = {
        "SELECT * FROM prod_composicao_item WHERE id_produto_composto = 'x' AND data_hora_deletado IS NULL",
        "SELECT * FROM prod_composicao_item WHERE id_produto_item = 'x'",
        "SELECT 1 FROM prod_composicao_item WHERE data_hora_deletado IS NULL AND id_produto_item = 'x'",
        "UPDATE prod_composicao_item SET data_hora_deletado = 'y' WHERE id_produto_composto = 'x' AND data_hora_deletado IS NULL",
    };
    int varreduras = 0;
    for (const char* consulta : consultas)
        for (const SqlRow& passo : db.rawQuery(QStringLiteral("EXPLAIN QUERY PLAN ") + QString::fromLatin1(consulta)))
            if (passo.value(QStringLiteral("detail")).toString().startsWith(QStringLiteral("SCAN prod_composicao_item")))
                ++varreduras;
    return varreduras;
}

void BM_ProdutoMultissaborSave(benchmark::State& state) {
    CatalogoComPizzas catalogo;
    auto db = SQFLiteHelper().getDb();
    ProdutoRepositoryLocal produtos;
    ProdComposicaoItemRepositoryLocal itens;
    int n = 0;
    using Clock = std::chrono::steady_clock;
    double salvar = 0, plano = 0;
    for (auto _ : state) {
        // The form as the operator leaves it; only the save is timed.
        state.PauseTiming();
        // Each pass starts from a new form and therefore inserts another pizza.
        ProdutoCadastroController c(catalogo.locais.servicos, ProdutoCadastroServicosLocais::ambiente());
        c.load();
        c.produto()->setDescricao(QStringLiteral("Pizza %1").arg(++n));
        c.setMultissaborHabilitado(true);
        c.aplicarSelecaoMultissabor(catalogo.linhas());
        // Copied after the flavours are applied, so it carries all 50, and before the save, so
        // nothing the save does to the form reaches it. The new id and description then make it a
        // separate product.
        ProdutoDto plana = c.produto()->toDto();
        plana.base = BaseDtoFields{Uuid::v1(), BaseDtoTime::now(), {}, {}};
        plana.descricao = QStringLiteral("Pizza plana %1").arg(n);
        state.ResumeTiming();
        const auto inicio = Clock::now();
        c.save();
        const auto meio = Clock::now();
        {
            auto guard = db->lock();
            sqlite3* h = db->handle();
            CatalogoBenchWriter::executar(h, "BEGIN IMMEDIATE");
            plana.codigoProduto = proximoCodigoProduto(h);
            inserirLinha(h, produtos.getTableName(), produtos.toMap(plana));
            // Each item is taken by value because its identity and parent are replaced for the
            // insert, leaving the list in the record untouched. With 50 flavours the transaction
            // writes 51 rows.
            for (ProdComposicaoItemDto item : plana.multissabor->produtosComposicao) {
                item.base = BaseDtoFields{Uuid::v1(), BaseDtoTime::now(), {}, {}};
                item.idProdutoComposto = plana.base->id;
                inserirLinha(h, itens.getTableName(), itens.toMap(item));
            }
            CatalogoBenchWriter::executar(h, "COMMIT");
        }
        const auto fim = Clock::now();
        const double t = std::chrono::duration<double>(meio - inicio).count();
        salvar += t;
        plano += std::chrono::duration<double>(fim - meio).count();
        state.SetIterationTime(t);
    }
    state.counters["plain_ms"] = plano * 1e3 / double(state.iterations());
    state.counters["ratio"] = plano > 0 ? salvar / plano : 0;
    // Counted after the loop, so planning these queries costs no measured time.
    state.counters["scans"] = varredurasComposicao(*db);
}
BENCHMARK(BM_ProdutoMultissaborSave)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_ProdutoMultissaborLoad(benchmark::State& state) {
    CatalogoComPizzas catalogo;
    auto db = SQFLiteHelper().getDb();
    ProdutoCadastroController nova(catalogo.locais.servicos, ProdutoCadastroServicosLocais::ambiente());
    nova.load();
    nova.produto()->setDescricao(QStringLiteral("Pizza da casa"));
    nova.setMultissaborHabilitado(true);
    nova.aplicarSelecaoMultissabor(catalogo.linhas());
    // One pizza is saved before the loop and every pass opens that same record, so the passes all
    // read the same data.
    nova.save();
    const QString id = nova.produtoSalvo()->base->id;
    using Clock = std::chrono::steady_clock;
    double abrir = 0, plano = 0;
    int lidos = 0;
    for (auto _ : state) {
        const auto inicio = Clock::now();
        {
            // The inner block destroys the form before the middle clock reading, so the opening
            // time includes tearing it down.
            ProdutoCadastroController c(catalogo.locais.servicos, ProdutoCadastroServicosLocais::ambiente());
            c.abrir(*catalogo.locais.servicos.produtos->getById(id));
            c.load();
            // Reading the list through the form shows that the flavours were loaded. The counter
            // keeps the value from the last pass.
            lidos = int(c.produto()->multissabor()->produtosComposicao().size());
        }
        const auto meio = Clock::now();
        {
            // This reference goes through rawQuery instead of the C API, so its time includes
            // building the SqlRow objects.
            const SqlRow linha = db->rawQuery("SELECT * FROM produto WHERE id_produto = ?", {id}).first();
            const QList<SqlRow> itens = db->rawQuery(
                "SELECT * FROM prod_composicao_item WHERE id_produto_composto = ? AND data_hora_deletado IS NULL", {id});
            QStringList ids;
            for (const SqlRow& item : itens) ids << item.value(QStringLiteral("id_produto_item")).toString();
            // One placeholder per flavour, joined with commas for the IN list, so the ids are
            // bound as arguments and the count follows what the previous query returned.
            QStringList marcas(ids.size(), QStringLiteral("?"));
            QVariantList args;
            for (const QString& i : ids) args << i;
            benchmark::DoNotOptimize(
                db->rawQuery(QStringLiteral("SELECT * FROM produto WHERE id_produto IN (%1)").arg(marcas.join(',')), args));
            benchmark::DoNotOptimize(linha);
        }
        const auto fim = Clock::now();
        const double t = std::chrono::duration<double>(meio - inicio).count();
        abrir += t;
        plano += std::chrono::duration<double>(fim - meio).count();
        state.SetIterationTime(t);
    }
    state.counters["flavours"] = lidos;
    state.counters["plain_ms"] = plano * 1e3 / double(state.iterations());
    state.counters["ratio"] = plano > 0 ? abrir / plano : 0;
    state.counters["scans"] = varredurasComposicao(*db);
}
BENCHMARK(BM_ProdutoMultissaborLoad)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(50);

}  // namespace
