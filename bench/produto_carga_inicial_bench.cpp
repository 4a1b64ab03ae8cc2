// The initial download of 300,000 products, each with two barcodes and one platform price, in
// pages of 1,000 from the centralised base's double over loopback TLS, each page written in a
// short transaction of its own, beside the floor of that work in the same run: a simdjson parse
// of the same pages' bytes and a raw SQLite insert of the same products and children through the
// schema's triggers, many rows a statement, in one transaction.
// Goal: "download_over_raw" at most 2. The pages are scripted ahead, so the double's own work
// is only sending them.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QElapsedTimer>
#include <memory>

#include "app/modules/administrativo/sincronizacao/submodules/produto/contracts/produto_contract.h"
#include "app/modules/administrativo/sincronizacao/submodules/produto/services/produto_sinc_service.h"
#include "app/shared/components/dialogs/loading_dialog_controller.h"
#include "bench/bench_database.h"
#include "bench/centralized_base_bench_session.h"
#include "bench/insercao_crua.h"
#include "testing/test_deployment_settings.h"

namespace {

// The scripted route further down carries the same number as a literal in its path, so a new page
// size has to be changed in both places.
constexpr int kProdutoCargaPagina = 1000;
const QString kProdutoCargaCnpj = QStringLiteral("11222333000181");

// Ids of rows that already stand in the bench database. Every generated product points at the same
// three, so neither side has to insert a unit, group or subgroup first.
struct ReferenciasSemeadas {
    QString unidade;
    QString grupo;
    QString subgrupo;
};

// Builds the page bodies once, before anything is timed, and both sides then work from the same
// bytes. The outer loop steps by page and the inner one stops at the smaller of the two limits:
// 300000 rows give 300 full pages, 2500 would give 1000, 1000 and 500, and zero gives an empty
// list.
QList<QByteArray> produtoCargaPaginas(int linhas, const ReferenciasSemeadas& r) {
    const QString dispositivo = QStringLiteral("0d9e8f7a-6b5c-4d3e-2f1a-0b9c8d7e6f5a");
    QList<QByteArray> paginas;
    for (int inicio = 0; inicio < linhas; inicio += kProdutoCargaPagina) {
        nlohmann::ordered_json pagina = nlohmann::ordered_json::array();
        for (int i = inicio; i < std::min(linhas, inicio + kProdutoCargaPagina); ++i) {
            // Six digits padded with zeros, so row 42 becomes p000042 and text order matches
            // numeric order up to 999999.
            const QString id = QStringLiteral("p%1").arg(i, 6, 10, QLatin1Char('0'));
            const BaseDtoFields criado{id, QDateTime(QDate(2026, 12, 1), QTime(9, 0)), {}, {}};
            ProdutoDto p = ProdutoDto::novo();
            p.base = criado;
            p.descricao = QStringLiteral("Produto %1").arg(i);
            p.prodUnidade.base = BaseDtoFields{r.unidade, {}, {}, {}};
            p.prodGrupo.base = BaseDtoFields{r.grupo, {}, {}, {}};
            p.prodSubgrupo.base = BaseDtoFields{r.subgrupo, {}, {}, {}};
            p.precoCusto = 4.5;
            p.margem = 100;
            p.precoVenda = 9.9;
            p.sitTribIcms = SituacaoTributariaIcmsDto::getByCodigo(QStringLiteral("102"));
            p.sitTribPisCofins = SituacaoTributariaPisCofinsDto::getByCodigo(QStringLiteral("49"));
            p.ncm = QStringLiteral("21069090");
            p.origemMercadoria = OrigemMercadoriaDto::getByCodigo(0);
            p.codigoProduto = i + 1;
            for (int c = 0; c < 2; ++c) {
                // Each code must differ across products and within a product. Row 42 gives
                // 780000000420 and 780000000421: the prefix, the row in nine digits, then the
                // index of the barcode.
                ProdCodBarrasDto codigo(QStringLiteral("78%1%2").arg(i, 9, 10, QLatin1Char('0')).arg(c), id);
                // Child ids grow out of the product's id, as in p000042-cb0, p000042-cb1 and
                // p000042-pp, which keeps them unique without a counter.
                codigo.base = BaseDtoFields{id + QStringLiteral("-cb%1").arg(c), criado.dataHoraCriado, {}, {}};
                p.codigosBarras << codigo;
            }
            ProdPrecoPlataformaDto preco;
            preco.base = BaseDtoFields{id + QStringLiteral("-pp"), criado.dataHoraCriado, {}, {}};
            preco.plataformaVenda = EnumPlataformaVenda::iFood;
            preco.precoVenda = 11.5;
            preco.idProduto = id;
            p.precosPlataformas << preco;
            // The contract nests the barcodes and prices inside the product's object, where the
            // raw insert looks them up again. Only the product's own creation time is replaced
            // below; the children keep the contract's format.
            nlohmann::ordered_json json = ProdutoContract(p, dispositivo).toJson();
            // As the centralised base writes its times.
            json["dataHoraCriado"] = "2026-12-01T09:00:00.123456-03:00";
            pagina.push_back(std::move(json));
        }
        paginas << QByteArray::fromStdString(pagina.dump());
    }
    return paginas;
}

// The product's JSON keys beside the columns that store them.
const InsercaoCrua::Colunas& colunasDoProduto() {
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    // Most pairs differ only in letter style, but some do not, such as codigo, stored in
    // codigo_produto. The nested lists have no pair here because they go to tables of their own.
    static const InsercaoCrua::Colunas colunas{
        {"id", "id_produto"}, {"dataHoraCriado", "data_hora_criado"}, {"dataHoraDeletado", "data_hora_deletado"},
        {"descricao", "descricao"}, {"idUnidade", "id_prod_unidade"}, {"idGrupo", "id_prod_grupo"},
        {"idSubgrupo", "id_prod_subgrupo"}, {"precoCusto", "preco_custo"}, {"outrosCustos", "outros_custos"},
        {"margem", "margem"}, {"precoVenda", "preco_venda"}, {"qtdEstoqueMinimo", "qtd_estoque_minimo"},
        {"cstIcms", "cst_icms"}, {"pRedBcEfetIcms", "p_red_bc_efet_icms"}, {"pAliqEfetIcms", "p_aliq_efet_icms"},
        {"cstPisCofins", "cst_pis_cofins"}, {"ncm", "ncm"}, {"exTipi", "ex_tipi"}, {"cest", "cest"}, {"cBenef", "c_benef"},
        {"cClassTrib", "c_class_trib"}, {"pIbsUf", "p_ibs_uf"}, {"pRedAliqIbsUf", "p_red_aliq_ibs_uf"}, {"pCbs", "p_cbs"},
        {"pRedAliqCbs", "p_red_aliq_cbs"}, {"origemMercadoria", "origem_mercadoria"}, {"codigo", "codigo_produto"},
        {"vendidoNoIFood", "vendido_no_ifood"}, {"idProdutoIFood", "id_produto_ifood"},
        {"vendidoNoCatalogo", "vendido_no_catalogo"}, {"descricaoDetalhada", "descricao_detalhada"},
        {"tipoProdutoComposicao", "tipo_produto_composicao"}, {"exibidoNoMenuDigital", "exibido_no_menu_digital"},
        {"exibidoNoAutoatendimento", "exibido_no_autoatendimento"},
        {"codigoProdutoBalancaEtiquetadora", "codigo_produto_balanca_etiquetadora"},
        {"codigoProdutoBalancaEtiquetadoraHabilitado", "codigo_produto_balanca_etiquetadora_habilitado"},
        {"idConfigPontoImpressao", "id_config_ponto_impressao"}, {"producaoPropria", "producao_propria"},
        {"produtoFinanceiro", "produto_financeiro"}, {"ingredientes", "ingredientes"}, {"modoPreparo", "modo_preparo"},
        {"controleEstoqueProdutoCatalogoOnlineHabilitado", "estoque_produto_catalogo_online_habilitado"},
        {"avisoEscassezProdutoCatalogoOnlineHabilitado", "aviso_escassez_produto_catalogo_online_habilitado"},
        {"controleEstoqueProdutoMenuDigitalHabilitado", "estoque_produto_menu_digital_habilitado"},
    };
    return colunas;
}

// The floor of what the download does: parse every page and insert its products, then their
// barcodes, then their prices, many rows a statement, in one transaction.
void produtoCargaReferencia(sqlite3* db, const QList<QByteArray>& paginas) {
    using namespace InsercaoCrua;
    // IMMEDIATE takes the write lock at once, so a conflict with the other connection shows here
    // and not halfway through the inserts.
    executar(db, "BEGIN IMMEDIATE");
    {
        // The three batches and the parser live in an inner block, so they are destroyed before
        // the COMMIT runs.
        EmLotes produtos(db, "produto", colunasDoProduto());
        EmLotes codigos(db, "prod_cod_barras",
                        {{"id", "id_prod_cod_barras"}, {"dataHoraCriado", "data_hora_criado"},
                         {"codigoBarra", "codigo_barra"}, {"idProduto", "id_produto"}});
        EmLotes precos(db, "prod_preco_plataforma",
                       {{"id", "id_prod_preco_plataforma"}, {"dataHoraCriado", "data_hora_criado"},
                        {"precoVenda", "preco_venda"}, {"plataformaVenda", "plataforma_venda"}, {"idProduto", "id_produto"}});
        // One parser serves all the pages and reuses its buffers. The elements it returns point
        // into it and the next parse invalidates them, so all three passes over a page must end
        // within the same turn of the loop.
        simdjson::dom::parser parser;
        for (const QByteArray& bytes : paginas) {
            const simdjson::dom::array registros = pagina(parser, bytes.constData(), std::size_t(bytes.size()));
            for (const simdjson::dom::object produto : registros) produtos.inserir(produto);
            // The product batch is ended before the barcode pass starts, since barcodes and prices
            // name their product through id_produto.
            produtos.terminar();
            for (const simdjson::dom::object produto : registros)
                for (const simdjson::dom::object codigo : lista(produto, "codigosBarras")) codigos.inserir(codigo);
            codigos.terminar();
            for (const simdjson::dom::object produto : registros)
                for (const simdjson::dom::object preco : lista(produto, "precosPlataforma")) precos.inserir(preco);
            precos.terminar();
        }
    }
    // The caller counts the rows through another connection, which sees them only once this commit
    // is done.
    executar(db, "COMMIT");
}

void BM_ProductInitialDownloadBesideARawBatchInsertAndParse(benchmark::State& state) {
    const int linhas = static_cast<int>(state.range(0));
    TestDeploymentSettings::install();
    BenchDatabase database;
    CentralizedBaseBenchSession nuvem{kProdutoCargaCnpj};
    FakeCentralizedBase& base = nuvem.base();
    nuvem.autenticar(QStringLiteral("7c1e2d3a-0b4f-4a5e-8d6c-9f0a1b2c3d4e"));

    auto db = SQFLiteHelper().getDb();
    // As the engine runs a download: without the queue's triggers.
    db->execute(QStringLiteral("UPDATE base_centralizada SET ativada = 0"));
    // The two tables are joined without a condition, and LIMIT 1 keeps a single combination. The
    // group is read beside the subgroup, so the two belong together. Both tables must hold a row,
    // because first() needs a result.
    const SqlRow ids = db->rawQuery(QStringLiteral(
        "SELECT id_prod_unidade, id_prod_grupo, id_prod_subgrupo FROM prod_unidade, prod_subgrupo LIMIT 1")).first();
    const ReferenciasSemeadas semeadas{ids.value(QStringLiteral("id_prod_unidade")).toString(),
                                       ids.value(QStringLiteral("id_prod_grupo")).toString(),
                                       ids.value(QStringLiteral("id_prod_subgrupo")).toString()};
    const QList<QByteArray> paginas = produtoCargaPaginas(linhas, semeadas);
    QList<LoopbackResponse> respostas;
    for (const QByteArray& pagina : paginas) respostas << LoopbackResponse::of(200, pagina);
    // The initial download saves no reference: the hook that fetches them is the feed's.
    ProdutoSincService sinc{std::make_shared<ProdutoRepositoryLocal>(), {}};
    LoadingDialogController loading{QStringLiteral("Carregando")};

    // A second connection to the same file, so both sides meet the same schema, triggers and
    // seeded rows. The switch turned off above is stored in a table and therefore holds for this
    // connection too.
    const InsercaoCrua::Conexao referencia = InsercaoCrua::abrir(db->path().toUtf8().constData());
    if (!referencia) {
        state.SkipWithError("cannot open the reference connection");
        return;
    }
    // Children go before the products they refer to. The tables are emptied whole, and the counts
    // below also cover whole tables, so the run relies on a database that starts without products.
    const auto limpar = [&] {
        for (const char* tabela : {"prod_preco_plataforma", "prod_cod_barras", "produto"})
            db->execute(QStringLiteral("DELETE FROM ") + QString::fromLatin1(tabela));
    };
    const auto contar = [&](const char* tabela) {
        return db->rawQuery(QStringLiteral("SELECT COUNT(*) FROM ") + QString::fromLatin1(tabela)).first().first().toLongLong();
    };

    // The benchmark's own clock covers both sides together, so each side is also summed apart to
    // get the ratio.
    qint64 downloadNs = 0;
    qint64 rawNs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        base.script(QStringLiteral("GET"), QStringLiteral("produtos/count"),
                    {LoopbackResponse::of(200, QByteArray("{\"value\":") + QByteArray::number(linhas) + "}")});
        // The answers are scripted again in each iteration, with the clock paused, in the order
        // the pages were built.
        base.script(QStringLiteral("GET"), QStringLiteral("produtos/carga-inicial-cursor/1000/limit"), respostas);
        state.ResumeTiming();

        QElapsedTimer timer;
        timer.start();
        sinc.buscarCargaInicial(loading);
        downloadNs += timer.nsecsElapsed();

        state.PauseTiming();
        // For 300000 products this expects 600000 barcodes and 300000 prices. A download that
        // dropped rows would look faster than it is, so its figures are rejected.
        if (contar("produto") != linhas || contar("prod_cod_barras") != 2 * linhas || contar("prod_preco_plataforma") != linhas) {
            state.SkipWithError("the download did not store every product with its children");
            // SkipWithError only marks the run as failed; leaving the loop is up to the code.
            break;
        }
        // The raw insert writes the same ids, which would collide with the downloaded rows if they
        // were still there.
        limpar();
        state.ResumeTiming();

        timer.restart();
        produtoCargaReferencia(referencia.get(), paginas);
        rawNs += timer.nsecsElapsed();

        state.PauseTiming();
        if (contar("produto") != linhas) {
            state.SkipWithError("the reference did not store every product");
            break;
        }
        limpar();
        state.ResumeTiming();
    }
    // Both totals cover the same iterations, so the ratio needs no averaging: 6 s against 3 s
    // gives 2. The next two counters turn nanoseconds into milliseconds per iteration.
    state.counters["download_over_raw"] = double(downloadNs) / double(rawNs);
    state.counters["download_ms"] = double(downloadNs) / 1e6 / double(state.iterations());
    state.counters["raw_ms"] = double(rawNs) / 1e6 / double(state.iterations());
}
// One iteration already moves the whole load through both sides, so the count is fixed instead of
// being left to the library.
BENCHMARK(BM_ProductInitialDownloadBesideARawBatchInsertAndParse)->Arg(300000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
