// A marketplace order of 20 items (19 snacks with an add-on each and two pizzas of four flavours)
// turned into its delivery sale by `OrderIFoodService::placed` (the customer and city looked up,
// the items matched to their products, the pizza's shares balanced, the sale saved through the
// sale service with its stock triggers firing) against the same sale's rows inserted with
// SQLite's C API in one transaction on the same file. Goal: within twice the plain inserts.

#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <QHash>
#include <QSet>
#include <stdexcept>

#include "app/modules/administrativo/config_taxa_servico/repositories/taxa_servico_repository_local.h"
#include "app/modules/administrativo/config_taxa_servico/services/taxa_servico_service.h"
#include "app/modules/cidade/repositories/cidade_repository_local.h"
#include "app/modules/cliente/repositories/cliente_repository_local.h"
#include "app/modules/cliente/services/cliente_service.h"
#include "app/modules/conta_pagar_receber/repositories/conta_pagar_receber_repository_local.h"
#include "app/modules/conta_pagar_receber/services/conta_pagar_receber_service.h"
#include "app/modules/integracoes/delivery/submodules/ifood/order/services/order_ifood_service.h"
#include "app/modules/nota_fiscal/repositories/nota_fiscal_repository_local.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_atendimento_repository.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_forma_pagamento_repository_local.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_item_complemento_item_repository_local.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_item_composicao_repository_local.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_item_pagamento_parcela_repository_local.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_item_repository_local.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_item_transferencia_repository_local.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_repository_local.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_taxa_servico_repository_local.h"
#include "app/modules/pdv/submodules/venda/services/venda_service.h"
#include "app/modules/pdv/submodules/venda/testdata/venda_banco_fixture.h"
#include "app/modules/produto/repositories/produto_repository_local.h"
#include "app/modules/produto/submodules/prod_composicao/repositories/prod_composicao_item_repository_local.h"
#include "bench/bench_database.h"
#include "bench/inserir_linha.h"
#include "bench/service_against_plain.h"
#include "testing/stand_ins/ifood/ifood_server.h"

namespace {

using json = nlohmann::ordered_json;

// Sets both the products in the catalogue and the snack lines in the order, so the two stay in
// step: every code from Planche1 to Planche19 has a product lanche1 to lanche19 behind it.
constexpr int kLanches = 19;

// The catalogue the order's codes name: the snacks, the pizza, its four flavours and the add-on.
void catalogoDoCardapio(SqliteDatabase& db) {
    // A non-zero composicao also sets forma_calculo_multissabor to 1, so of these products only
    // the pizza gets a rule for pricing several flavours; snacks and flavours keep 0.
    const auto produto = [&](const QString& id, int composicao, int codigo) {
        VendaBancoFixture::inserir(db, "produto",
                                   {{"id_produto", id}, {"descricao", id}, {"tipo_produto_composicao", composicao},
                                    {"forma_calculo_multissabor", composicao ? 1 : 0}, {"codigo_produto", codigo},
                                    {"qtd_estoque", 1000000}});
    };
    // Product codes must not meet: snacks take 1 to 19, the pizza 50 and the flavours 101 to 104,
    // so a kLanches of 50 or more would repeat the pizza's code.
    for (int i = 1; i <= kLanches; ++i) produto(QStringLiteral("lanche%1").arg(i), 0, i);
    produto(QStringLiteral("50"), 2, 50);
    for (int i = 1; i <= 4; ++i) {
        const QString sabor = QStringLiteral("sabor%1").arg(i);
        produto(sabor, 0, 100 + i);
        // Ties the flavour to pizza 50 by both product ids, so both products are inserted before
        // this row.
        VendaBancoFixture::inserir(db, "prod_composicao_item",
                                   {{"id_prod_composicao_item", QString::number(i)}, {"id_produto_composto", "50"},
                                    {"id_produto_item", sabor}, {"qtd", 1}, {"data_hora_criado", "2026-01-01T00:00:00.000"}});
    }
    // The group accepts from none to two fillings and each snack of the order takes one, within
    // the limits. The item's price of 1.5 matches the unit price the order gives for it.
    VendaBancoFixture::inserir(db, "prod_complemento",
                               {{"id_prod_complemento", "g"}, {"nome", "Recheios"}, {"limite_minimo", 0}, {"limite_maximo", 2}});
    VendaBancoFixture::inserir(db, "prod_complemento_item",
                               {{"id_prod_complemento_item", "7"}, {"id_prod_complemento", "g"},
                                {"descricao", "Catupiry cremoso"}, {"preco", 1.5}});
}

// A pick-up order paid by card on collection: the pizza line of the double's fixture beside 19
// snacks of 5.00 with a filling of 1.50.
Order pedido() {
    // Only the first item of the double's order is kept; its item list, total and payments are
    // replaced below, and the other fields stay as the double made them.
    json order = IFoodServer::pedidoPizza(QStringLiteral("placed"), 4);
    json itens = json::array();
    // Starts at the pizza line's part, because that line is appended later without adding to the
    // total. With 19 snacks of 6.50 (123.50) the order comes to 208.16.
    double total = 84.66;
    for (int i = 1; i <= kLanches; ++i) {
        // The external codes are the catalogue's ids behind a letter: Planche1 for product
        // lanche1, C7 for add-on item 7. One snack of 5.00 with one filling of 1.50 gives the
        // totalPrice of 6.5, the same amount added to the total below.
        itens.push_back({{"name", "Lanche"},
                         {"externalCode", QStringLiteral("Planche%1").arg(i).toStdString()},
                         {"quantity", 1},
                         {"unitPrice", 5.0},
                         {"totalPrice", 6.5},
                         {"options", json::array({{{"name", "Catupiry"}, {"externalCode", "C7"}, {"quantity", 1},
                                                   {"unitPrice", 1.5}, {"price", 1.5}}})}});
        total += 6.5;
    }
    // The pizza is copied out before the next line overwrites the order's items; in the other
    // order it would be lost.
    itens.push_back(order["items"][0]);
    order["items"] = itens;
    // Subtotal, order amount and the single payment all carry the same value, so nothing is left
    // over as a fee, a discount or change.
    order["total"] = {{"subTotal", total}, {"orderAmount", total}};
    order["payments"] = {{"methods", json::array({{{"value", total}, {"type", "OFFLINE"}, {"method", "CREDIT"}}})}};
    return Order::fromJson(order);
}

// One row to replay: the table's name and the values by column, enough to build its INSERT and
// bind it.
struct LinhaDoPedido {
    QString tabela;
    ColumnMap valores;
};

// Every row the saved sale wrote, as its repositories map them.
QList<LinhaDoPedido> linhasDoPedido(const VendaDto& v) {
    // The plain inserts follow this list's order, so the sale comes first and each item stands
    // before its own add-ons and instalments. A kind of row left out here would make the plain
    // side write less than the sale holds.
    QList<LinhaDoPedido> linhas{{QStringLiteral("venda"), VendaRepositoryLocal().toMap(v)}};
    for (const VendaItemComposicaoDto& c : v.composicoes)
        linhas.append({QStringLiteral("venda_item_composicao"), VendaItemComposicaoRepositoryLocal().toMap(c)});
    for (const VendaItemDto& i : v.itens) {
        linhas.append({QStringLiteral("venda_item"), VendaItemRepositoryLocal().toMap(i)});
        for (const auto& c : i.vendaItemComplementoItems)
            linhas.append({QStringLiteral("venda_item_complemento_item"), VendaItemComplementoItemRepositoryLocal().toMap(c)});
        for (const auto& p : i.vendaItemPagamentoParcelas)
            linhas.append({QStringLiteral("venda_item_pagamento_parcela"), VendaItemPagamentoParcelaRepositoryLocal().toMap(p)});
    }
    for (const VendaTaxaServicoDto& t : v.taxasServico)
        linhas.append({QStringLiteral("venda_taxa_servico"), VendaTaxaServicoRepositoryLocal().toMap(t)});
    for (const VendaFormaPagamentoDto& f : v.pagamento.todas())
        linhas.append({QStringLiteral("venda_forma_pagamento"), VendaFormaPagamentoRepositoryLocal().toMap(f)});
    return linhas;
}

// The ids the sale made for its own rows, which every plain round writes afresh.
QSet<QString> idsProprios(const QList<LinhaDoPedido>& linhas) {
    QSet<QString> ids;
    for (const LinhaDoPedido& linha : linhas) {
        // Relies on each table's key being named id_ plus the table, as id_venda_item for
        // venda_item. A table without such a column would put an empty string in the set, and the
        // replay would then add its suffix to every empty text.
        const QString chave = QStringLiteral("id_") + linha.tabela;
        ids.insert(linha.valores.value(chave).toString());
    }
    return ids;
}

// The same rows under fresh ids, a fresh sale code and marketplace id, in one transaction, each
// table's INSERT prepared once per round as the repositories keep theirs.
void inserirCru(sqlite3* db, const QList<LinhaDoPedido>& linhas, const QSet<QString>& ids, int rodada) {
    // IMMEDIATE takes the write lock here instead of at the first INSERT, and the single
    // transaction leaves one commit for all the rows.
    sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    const QString sufixo = QStringLiteral("-cru%1").arg(rodada);
    QHash<QString, sqlite3_stmt*> preparados;
    for (const LinhaDoPedido& linha : linhas) {
        // Works on a copy, so the list stays a clean template and suffixes don't pile up from
        // round to round.
        ColumnMap valores = linha.valores;
        for (auto it = valores.begin(); it != valores.end(); ++it) {
            // Compares values, not column names, so a key and the references to it change
            // together: in round 3 a sale id V becomes V-cru3 in the sale's row and wherever
            // another row names it. Ids outside the set, such as those of products, keep pointing
            // at the catalogue.
            if (it.value().typeId() == QMetaType::QString && ids.contains(it.value().toString()))
                it.value() = it.value().toString() + sufixo;
        }
        // Having codigo_venda marks the sale's row. Round 3 gets code 1000003 and marketplace id
        // cru3, so no two plain rounds repeat either value.
        if (valores.contains(QStringLiteral("codigo_venda"))) {
            valores[QStringLiteral("codigo_venda")] = 1000000 + rodada;
            valores[QStringLiteral("delivery_ifood_id")] = QStringLiteral("cru%1").arg(rodada);
        }
        // A reference into the hash, null on a table's first row, so the prepare below stores the
        // statement for later rows. Its text comes from that first row, so all rows of a table
        // must have the same columns.
        sqlite3_stmt*& stmt = preparados[linha.tabela];
        if (!stmt) sqlite3_prepare_v2(db, textoDeInsercao(linha.tabela, valores).constData(), -1, &stmt, nullptr);
        // SQLite numbers parameters from 1, and the values are walked in the map's order, the
        // order in which textoDeInsercao names the columns.
        int i = 1;
        for (auto it = valores.cbegin(); it != valores.cend(); ++it, ++i) ligarValor(stmt, i, it.value());
        // The result is kept because the reset, which the statement needs before the next row can
        // be bound, comes before the check.
        const int passo = sqlite3_step(stmt);
        sqlite3_reset(stmt);
        // A refused row would time less work than the service did.
        if (passo != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(db));
    }
    for (sqlite3_stmt* stmt : preparados) sqlite3_finalize(stmt);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
}

// Places one order outside the timing to learn which rows a sale writes, then has the service
// place fresh orders against plain inserts of those rows.
void BM_IFoodPedidoPlaced(benchmark::State& state) {
    // Declared first, so it is destroyed after the service and repositories built below.
    BenchDatabase database;
    auto db = SQFLiteHelper().getDb();
    catalogoDoCardapio(*db);
    VendaService::Dependencias d;
    d.repository = std::make_shared<VendaRepositoryLocal>();
    d.notaFiscalRepository = std::make_shared<NotaFiscalRepositoryLocal>();
    d.transferenciaRepository = std::make_shared<VendaItemTransferenciaRepositoryLocal>();
    d.atendimentoRepository = std::make_shared<VendaAtendimentoRepository>();
    d.contaPagarReceberService = std::make_shared<ContaPagarReceberService>(std::make_shared<ContaPagarReceberRepositoryLocal>());
    OrderIFoodService::Cadastros cadastros;
    cadastros.clientes = std::make_shared<ClienteService>(std::make_shared<ClienteRepositoryLocal>(), nullptr);
    cadastros.cidades = std::make_shared<CidadeRepositoryLocal>();
    cadastros.taxas = std::make_shared<TaxaServicoService>(std::make_shared<TaxaServicoRepositoryLocal>(), nullptr);
    cadastros.composicoes = std::make_shared<ProdComposicaoItemRepositoryLocal>(
        [](const QStringList& ids) { return ProdutoRepositoryLocal().getByIds(ids); });
    const OrderIFoodService service(
        std::make_shared<ConfiguracaoIFoodService>(std::make_shared<ConfiguracaoIFoodRepositoryLocal>()),
        std::make_shared<EventIFoodRepositoryLocal>(), std::make_shared<VendaService>(d), cadastros);
    Order order = pedido();
    // This call uses the order's own id; the rows come from the sale it returns and serve as the
    // template for every plain round.
    const QList<LinhaDoPedido> linhas = linhasDoPedido(service.placed(order));
    const QSet<QString> ids = idsProprios(linhas);
    int rodada = 0;
    int pedidos = 0;
    // Both closures capture by reference and advance their own counter on each call. Only the
    // order's id changes between service calls, so each places the same items under an id no
    // earlier timed call used.
    timeServiceAgainstPlain(
        state, *db,
        [&] {
            order.id = QStringLiteral("placed-%1").arg(++pedidos);
            benchmark::DoNotOptimize(service.placed(order));
        },
        [&](sqlite3* handle) { inserirCru(handle, linhas, ids, ++rodada); });
    // Counts the rows one plain round inserts; rows touched by triggers are not in it.
    state.counters["rows"] = double(linhas.size());
}

// With manual time the library reports the durations handed to the state, not the wall time of the
// whole iteration.
BENCHMARK(BM_IFoodPedidoPlaced)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
