// The PDF and CSV of each stock and sales report of this module, read back: the title, the
// shop, the filter lines, the column titles, the rows as written and the totals.
#include <gtest/gtest.h>

#include <tuple>

#include "app/modules/estoque/submodules/balanco_estoque/repositories/balanco_estoque_repository_local.h"
#include "app/modules/estoque/submodules/devolucao_fornecedor/repositories/devolucao_fornecedor_repository_local.h"
#include "app/modules/estoque/submodules/devolucao_fornecedor/services/devolucao_fornecedor_service.h"
#include "app/modules/pdv/submodules/venda/services/venda_service.h"
#include "app/modules/relatorios/submodules/comissoes/controllers/comissoes_rel_controller.h"
#include "app/modules/relatorios/submodules/deliveries_finalizados/controllers/deliveries_finalizados_controller.h"
#include "app/modules/relatorios/submodules/devolucao_fornecedor_rel/controllers/devolucao_fornecedor_rel_controller.h"
#include "app/modules/relatorios/submodules/devolucao_fornecedor_rel/testdata/devolucao_fornecedor_fixture.h"
#include "app/modules/relatorios/submodules/devolucao_vendas/controllers/devolucao_vendas_rel_controller.h"
#include "app/modules/relatorios/submodules/estoque_balanco/controllers/estoque_balanco_controller.h"
#include "app/modules/relatorios/submodules/estoque_minimo/controllers/estoque_minimo_controller.h"
#include "app/modules/relatorios/submodules/estoque_rel/controllers/estoque_rel_controller.h"
#include "app/modules/relatorios/submodules/taxas_servico/controllers/taxas_por_atendimento_controller.h"
#include "app/modules/relatorios/submodules/taxas_servico/testdata/taxas_servico_fixture.h"
#include "app/modules/relatorios/submodules/margem_bruta_sobre_vendas/controllers/margem_bruta_sobre_vendas_controller.h"
#include "app/modules/relatorios/submodules/vendas_por_produto/controllers/vendas_por_produto_controller.h"
#include "app/modules/produto/repositories/produto_repository_local.h"
#include "app/modules/relatorios/testdata/relatorio_database_test.h"
#include "testing/flow_testing.h"
#include "testing/pdf_command_line_tools.h"

namespace relatorios_exportacao_test {

using relatorio_database_test::dia;

// One report read back in both formats: the PDF as a single line of text, the CSV cut into
// records.
struct Exportado {
    QString pdf;
    // The split is at CRLF, so the bare line feed inside a quoted title of the balance report does
    // not cut its header in two.
    QStringList csv;
};

// The PDF's text row by row. An amount without symbol writes its minus sign apart, with a
// no-break space: "-\u00a010,00".
template <typename T>
Exportado exportado(const Report<T>& relatorio) {
    // simplified() turns runs of white space, line breaks and no-break spaces included, into one
    // plain space, so expected PDF fragments are typed with single spaces. The CSV is not altered
    // and keeps its no-break spaces.
    return {pdfTexto(relatorio.pdfReport().generate(), true).simplified(),
            QString::fromUtf8(relatorio.csvReport().texto()).split(QStringLiteral("\r\n"))};
}

// A report helper inserts its rows, runs the report's controller on the test database and returns
// both exports. Nothing is cleaned up between helpers, so rows of an earlier one are still there
// for a later one; dates, filters and call order keep them apart.
class RelatoriosExportacaoTest : public relatorio_database_test::RelatorioDatabaseTest {
public:
    void SetUp() override {
        RelatorioDatabaseTest::SetUp();
        // Both operators carry 5 percent, yet Beto's item is written with 10 and his commission
        // row must show 10,00: the rate comes from the item, not from the operator.
        db()->execute("INSERT INTO operador (id_operador, nome, login, senha, funcao, comissao_percentual) "
                      "VALUES ('ana', 'Ana', 'ana', 'x', 0, 5), ('beto', 'Beto', 'beto', 'x', 0, 5)");
    }

    // Inserts a sale without items, created and finalised at the same moment. devolvido is the
    // amount returned, 0 for none.
    void venda(const QString& id, const QString& operador, const QDateTime& quando, double devolvido = 0,
               const QString& cliente = {}, bool cancelada = false) {
        // The counter lives as long as the process, so printed codes depend on earlier calls:
        // comissoes() takes 1 to 3, then d1 and d2 of devolucoes() print as 001.4 and 001.5.
        static int codigo = 0;
        VendaBancoFixture::inserir(*db(), QStringLiteral("venda"),
                                   {{"id_venda", id}, {"codigo_venda", ++codigo}, {"codigo_dispositivo", 1},
                                    {"id_operador", operador}, {"nome_cliente", cliente},
                                    {"valor_total_liquido_devolucoes", devolvido},
                                    {"data_hora_criado", BaseDtoTime::toColumn(quando)},
                                    {"data_hora_finalizada", BaseDtoTime::toColumn(quando)}});
        // A cancelled sale keeps its row and gains a deletion time and the user flag; the returns
        // report still lists it, with "Canc." after its code.
        if (cancelada)
            db()->execute("UPDATE venda SET data_hora_deletado = ?, cancelada_pelo_usuario = 1 WHERE id_venda = ?",
                          {BaseDtoTime::toColumn(quando), id});
    }

    // Adds a line with a value and a commission rate but no product. Its i- ids cannot meet the
    // pv- ids of produtosVendidos().
    void item(const QString& idVenda, double valor, double percentual) {
        static int n = 0;
        VendaBancoFixture::inserir(*db(), QStringLiteral("venda_item"),
                                   {{"id_venda_item", QStringLiteral("i-%1").arg(++n)}, {"id_venda", idVenda},
                                    {"valor_total_operacao", valor}, {"comissao_percentual", percentual}, {"cancelado", 0}});
    }

    // One stock count with a single line. The report's difference is contado less anterior: 8
    // against 10 gives -2, 7 against 4 gives 3.
    void contagem(const QString& id, const QDateTime& criado, const QString& produto, double contado, double anterior) {
        db()->execute("INSERT INTO balanco_estoque (id_balanco_estoque, data_hora_criado, status, grupos, id_operador) "
                      "VALUES (?, ?, 1, '[]', 'ana')",
                      {id, BaseDtoTime::toColumn(criado)});
        db()->execute("INSERT INTO balanco_estoque_item (id_balanco_estoque_item, data_hora_criado, qtd_estoque, "
                      "estoque_anterior, id_produto, id_balanco_estoque) VALUES (?, ?, ?, ?, ?, ?)",
                      {id + QStringLiteral("-1"), BaseDtoTime::toColumn(criado), contado, anterior, produto, id});
    }

    // Pão is worth 4 x 2,50 = 10,00 at cost and 4 x 4,00 = 16,00 at sale price. Devendo, with
    // stock -3, must show 0,00 in both money totals, though the quantity total still counts it: 4
    // - 3 = 1.
    Exportado estoque() {
        produto("pao", "Pão", {.estoque = 4, .custo = 2.5, .venda = 4});
        produto("devendo", "Devendo", {.estoque = -3, .custo = 10, .venda = 15});
        EstoqueRelController c{{std::make_shared<EstoqueRelRepositoryLocal>(), &app, nullptr, consulta.executor()}};
        // The query is asynchronous, so relatorio() is called only after the wait. The empty
        // filter sets no limit that would keep out products added by other helpers.
        ScreenTest::await(c.filtrar({}));
        return exportado(c.relatorio());
    }

    // Stock 1 is under the minimum of 4, so Sal is listed. Pão and Devendo, left by estoque(),
    // were given no minimum and must not appear.
    Exportado estoqueMinimo() {
        produto("sal", "Sal", {.estoque = 1, .minimo = 4});
        EstoqueMinimoController c{{std::make_shared<ProdutoRepositoryLocal>(), &app, nullptr, consulta.executor()}};
        ScreenTest::await(c.carregarProdutosEstoqueMinimo());
        return exportado(c.relatorio());
    }

    // Arroz is 2 short at 5,00, giving -10,00; Sal grosso is 3 over at 2,00, giving 6,00; the
    // total is -4,00. Shortfalls and surpluses have separate columns and totals, -2 and 3.
    Exportado balanco() {
        produto("arroz", "Arroz", {.estoque = 0, .custo = 5});
        produto("grosso", "Sal grosso", {.estoque = 0, .custo = 2});
        contagem("b1", dia(3, 2, 9), "arroz", 8, 10);
        // Counted an hour after b1 and expected above it, since the report lists the newest count
        // first.
        contagem("b2", dia(3, 2, 10), "grosso", 7, 4);
        EstoqueBalancoController c{{std::make_shared<BalancoEstoqueRepositoryLocal>(), &app, nullptr, consulta.executor()}};
        // dia() without a time gives midnight, so the two ends cover the whole day.
        ScreenTest::await(c.filtrar({dia(3, 2), dia(3, 2, 23, 59), std::nullopt}));
        return exportado(c.relatorio());
    }

    // Ana sells 60 + 40 = 100,00 in two sales, an average of 50, and earns 5 percent, 5,00. Beto
    // sells 30,00 at 10 percent and earns 3,00, which brings the commission total to 8,00.
    Exportado comissoes() {
        venda("v1", "ana", dia(3, 2, 9));
        item("v1", 60, 5);
        venda("v2", "ana", dia(3, 2, 10));
        item("v2", 40, 5);
        venda("v3", "beto", dia(3, 2, 11));
        item("v3", 30, 10);
        ComissoesRelController c{{std::make_shared<ComissoesRelRepository>(), &app, nullptr, consulta.executor()}};
        ScreenTest::await(c.filtrar({.dataHoraInicial = dia(3, 2), .dataHoraFinal = dia(3, 2, 23, 59)}));
        return exportado(c.relatorio());
    }

    // Two products sold on 5 March, once for both reports: corn bread by the unit at a cost of
    // 2,50, coffee by weight.
    void produtosVendidos() {
        // Both product reports call this on the same database; the second call finds sale p1 and
        // stops before inserting the same ids again.
        if (!db()->rawQuery("SELECT 1 FROM venda WHERE id_venda = 'p1'").isEmpty()) return;
        // The reports must show the stock left after the sale: 10 - 4 = 6 for Broa and 3,5 - 0,5 =
        // 3 for Café.
        produto("broa", "Broa", {.estoque = 10, .custo = 2.5});
        produto("cafe", "Café", {.estoque = 3.5, .custo = 20});
        venda("p1", "ana", dia(3, 5, 9));
        int n = 0;
        // The third value is the line total, the fourth the cost of one unit. Broa costs 4 x 2,50
        // = 10,00 against 12,00, a margin of 2,00; Café costs 0,5 x 20,00 = 10,00 against 15,00, a
        // margin of 5,00.
        for (const auto& [id, qtd, valor, custo] : {std::tuple{"broa", 4.0, 12.0, 2.5}, std::tuple{"cafe", 0.5, 15.0, 20.0}})
            VendaBancoFixture::inserir(*db(), QStringLiteral("venda_item"),
                                       {{"id_venda_item", QStringLiteral("pv-%1").arg(++n)}, {"id_venda", "p1"}, {"id_produto", id},
                                        {"qtd", qtd}, {"valor_total_operacao", valor}, {"preco_custo_unitario", custo},
                                        {"unidade", "UND"}, {"cancelado", 0}});
    }

    // The period holds 5 March only, so the sales of 2 March from other helpers stay out.
    Exportado vendasPorProduto() {
        produtosVendidos();
        VendasPorProdutoController c{{std::make_shared<VendaRepositoryLocal>(), &app, nullptr, consulta.executor()}};
        ScreenTest::await(c.filtrar({.dataHoraInicial = dia(3, 5), .dataHoraFinal = dia(3, 5, 23, 59)}));
        return exportado(c.relatorio());
    }

    // Reads the same sale as vendasPorProduto(), whichever runs first. The totals are 27,00 -
    // 20,00 = 7,00.
    Exportado margemBruta() {
        produtosVendidos();
        MargemBrutaSobreVendasController c{{std::make_shared<VendaRepositoryLocal>(), &app, nullptr, consulta.executor()}};
        ScreenTest::await(c.filtrar({.dataHoraInicial = dia(3, 5), .dataHoraFinal = dia(3, 5, 23, 59)}));
        return exportado(c.relatorio());
    }

    Exportado devolucoes() {
        venda("d1", "ana", dia(3, 2, 9), 12.5, QStringLiteral("Carla"));
        // Cancelled and without a customer, so its customer cell is empty. It still counts in the
        // total: 12,50 + 7,00 = 19,50.
        venda("d2", "ana", dia(3, 2, 10), 7, {}, true);
        // Nothing was returned on d3, so it must be absent from the report, like the commission
        // sales of the same day.
        venda("d3", "ana", dia(3, 2, 11), 0, QStringLiteral("Sem devolução"));
        DevolucaoVendasRelController c{{std::make_shared<VendaService>(VendaService::Dependencias{
                                            .repository = std::make_shared<VendaRepositoryLocal>()}),
                                        &app, nullptr, consulta.executor()}};
        // qualquer lets live and cancelled sales through together, which the two expected rows
        // need.
        ScreenTest::await(c.filtrar({dia(3, 2), dia(3, 2, 23, 59), std::nullopt, EnumVendaSituacao::qualquer}));
        return exportado(c.relatorio());
    }

    Exportado deliveries() {
        // A delivery also needs a sale type, net total, fee and courier, which venda() does not
        // write. Device 7 and a separate counter give the codes 007.1 and 007.2, however many
        // sales the other helpers inserted.
        const auto entrega = [this](const QString& id, const QDateTime& quando, double total, const QVariant& taxa,
                                    const QVariant& entregador) {
            static int codigo = 0;
            VendaBancoFixture::inserir(*db(), QStringLiteral("venda"),
                                       {{"id_venda", id}, {"codigo_venda", ++codigo}, {"codigo_dispositivo", 7}, {"tipo_venda", 2},
                                        {"nome_cliente", QStringLiteral("Carla")}, {"valor_total_liquido", total},
                                        {"delivery_taxa_valor", taxa}, {"id_entregador", entregador},
                                        {"nome_entregador", entregador.isNull() ? QVariant() : QVariant(QStringLiteral("Zé"))},
                                        {"data_hora_criado", BaseDtoTime::toColumn(quando)},
                                        {"data_hora_finalizada", BaseDtoTime::toColumn(quando)}});
        };
        cadastro(QStringLiteral("entregador"), QStringLiteral("ze"), QStringLiteral("Zé"));
        entrega("e1", dia(3, 2, 9), 30, 5, QStringLiteral("ze"));
        // With fee and courier NULL, the fee prints as 0,00 and the courier cell stays empty; the
        // totals are 5,00 and 30,00 + 12,50 = 42,50.
        entrega("e2", dia(3, 2, 10), 12.5, QVariant(), QVariant());
        DeliveriesFinalizadosController c{std::make_shared<DeliveriesFinalizadosRepository>(), {&app, nullptr, consulta.executor()}};
        ScreenTest::await(c.filtrar({dia(3, 2), dia(3, 2, 23, 59), std::nullopt, std::nullopt}));
        return exportado(c.relatorio());
    }

    Exportado devolucoesFornecedor() {
        namespace fx = devolucao_fornecedor_fixture;
        fx::fornecedor(*db(), "sul", "Distribuidora Sul");
        // The lines add up to 3 x 0,10 + 2 x 1,25 = 2,80. The nfe pair prints as "12/1"; d2 below
        // has none and prints "Sem NF-e".
        fx::devolucao(*db(), "d1", {.criada = dia(3, 2, 9), .fornecedor = "sul", .nfe = std::pair{12, 1}}, {{3, 0.1}, {2, 1.25}});
        fx::devolucao(*db(), "d2", {.criada = dia(3, 2, 10), .fornecedor = "sul"}, {{1, 10}});
        DevolucaoFornecedorRelController c{
            std::make_shared<DevolucaoFornecedorService>(
                DevolucaoFornecedorService::Dependencias{.repository = std::make_shared<DevolucaoFornecedorRepositoryLocal>()}),
            {&app, nullptr, consulta.executor()}};
        ScreenTest::await(c.filtrar({dia(3, 2), dia(3, 2, 23, 59), std::nullopt}));
        return exportado(c.relatorio());
    }
};

// The whole table runs in one test body, hence on one fixture object and one database.
TEST_F(RelatoriosExportacaoTest, EachReportsPdfAndCsvHoldItsColumnsRowsAndTotals) {
    struct Caso {
        const char* relatorio;
        Exportado (RelatoriosExportacaoTest::*exportar)();
        // Fragments that must occur somewhere in the text; their order is not checked.
        QStringList pdf;
        // The full list of records, header and totals included, compared for equality, so an
        // extra, missing or moved row fails.
        QStringList csv;
    };
    // The order matters. Stock comes first because its unfiltered list would also show products
    // added later; commissions come before returns, which rely on the sale codes used up so far
    // and add sales of the same day and operator.
    const Caso casos[] = {
        {"estoque", &RelatoriosExportacaoTest::estoque,
         {"Estoque de Produtos", "Pão Quente", "Produto UN Estoque P. custo Custo total P.venda Venda total",
          "Devendo UND -3 10,00 0,00 15,00 0,00", "Pão UND 4 2,50 10,00 4,00 16,00", "1 10,00 16,00"},
         {"Produto,UN,Estoque,P. custo,Custo total,P.venda,Venda total", "Devendo,UND,-3,\"10,00\",\"0,00\",\"15,00\",\"0,00\"",
          "Pão,UND,4,\"2,50\",\"10,00\",\"4,00\",\"16,00\"", ",,1,,\"10,00\",,\"16,00\""}},
        {"estoque mínimo", &RelatoriosExportacaoTest::estoqueMinimo,
         {"Estoque Mínimo", "Pão Quente", "Produto Estoque mínimo Estoque atual", "Sal 4 1"},
         {"Produto,Estoque mínimo,Estoque atual", "Sal,4,1"}},
        {"balanço", &RelatoriosExportacaoTest::balanco,
         {"Balanço de estoque", "Período: 02/03/2026 00:00 até 02/03/2026 23:59", "Data e hora Produto",
          "Preço de custo R$ Custo total R$", "02/03/2026 10:00 Sal grosso 0 3 2,00 6,00", "02/03/2026 09:00 Arroz -2 0 5,00 - 10,00",
          "-2 3 - 4,00"},
         {"Data e hora,Produto,\"Diferença\nnegativa\",\"Diferença\npositiva\",Preço de custo R$,Custo total R$",
          "02/03/2026 10:00,Sal grosso,0,3,\"2,00\",\"6,00\"", "02/03/2026 09:00,Arroz,-2,0,\"5,00\",\"-\u00a010,00\"",
          ",,-2,3,,\"-\u00a04,00\""}},
        {"comissões", &RelatoriosExportacaoTest::comissoes,
         {"Comissões", "Período: 02/03/2026 00:00 até 02/03/2026 23:59",
          "Usuário Total* Qtd. vendas Ticket médio Comissão % Comissão R$", "Ana 100,00 2 50 5,00 5,00",
          "Beto 30,00 1 30 10,00 3,00", "130,00 3 80 8,00", "* O valor total considera os descontos, acréscimos e complementos.",
          "* O valor total não considera taxas."},
         {"Usuário,Total*,Qtd. vendas,Ticket médio,Comissão %,Comissão R$", "Ana,\"100,00\",2,50,\"5,00\",\"5,00\"",
          "Beto,\"30,00\",1,30,\"10,00\",\"3,00\"", ",\"130,00\",3,80,,\"8,00\""}},
        {"devoluções", &RelatoriosExportacaoTest::devolucoes,
         {"Extrato de Devolução de Vendas", "Devolução Data Cliente Total R$", "001.5 Canc. 02/03/2026 10:00 7,00",
          "001.4 02/03/2026 09:00 Carla 12,50", "Qtd. de devoluções: 2 19,50"},
         {"Devolução,Data,Cliente,Total R$", "001.5 Canc.,02/03/2026 10:00,,\"7,00\"", "001.4,02/03/2026 09:00,Carla,\"12,50\"",
          ",,,\"19,50\""}},
        {"deliveries", &RelatoriosExportacaoTest::deliveries,
         {"Deliveries finalizados", "Período: 02/03/2026 00:00 até 02/03/2026 23:59",
          "Finalização Venda Cliente Entregador Taxa Total R$", "02/03/2026 09:00 007.1 Carla Zé 5,00 30,00",
          "02/03/2026 10:00 007.2 Carla 0,00 12,50", "5,00 42,50"},
         {"Finalização,Venda,Cliente,Entregador,Taxa,Total R$", "02/03/2026 09:00,007.1,Carla,Zé,\"5,00\",\"30,00\"",
          "02/03/2026 10:00,007.2,Carla,,\"0,00\",\"12,50\"", ",,,,\"5,00\",\"42,50\""}},
        {"devoluções para fornecedor", &RelatoriosExportacaoTest::devolucoesFornecedor,
         {"Extrato de Devoluções para Fornecedor", "Devolução Data Fornecedor Total R$",
          "Sem NF-e 02/03/2026 10:00 Distribuidora Sul 10,00", "NF-e Núm/Série 12/1 02/03/2026 09:00 Distribuidora Sul 2,80",
          "Qtd. de devoluções: 2 12,80"},
         {"Devolução,Data,Fornecedor,Total R$", "Sem NF-e,02/03/2026 10:00,Distribuidora Sul,\"10,00\"",
          "NF-e Núm/Série 12/1,02/03/2026 09:00,Distribuidora Sul,\"2,80\"", ",,,\"12,80\""}},
        {"vendas por produto", &RelatoriosExportacaoTest::vendasPorProduto,
         {"Vendas por Produto", "Período: 05/03/2026 00:00 até 05/03/2026 23:59", "Produto UN Estoque Qtd. vendida Total vendas",
          "Café UND 3 0,5 15,00", "Broa UND 6 4 12,00", "4,5 27,00"},
         {"Produto,UN,Estoque,Qtd. vendida,Total vendas", "Broa,UND,6,4,\"12,00\"", "Café,UND,3,\"0,5\",\"15,00\"",
          ",,,\"4,5\",\"27,00\""}},
        {"margem bruta", &RelatoriosExportacaoTest::margemBruta,
         {"Margem Bruta Sobre Vendas", "Período: 05/03/2026 00:00 até 05/03/2026 23:59",
          "Produto UN Estoque Qtd. vendida Faturamento* Custo* Margem bruta", "Café UND 3 0,5 15,00 10,00 5,00",
          "Broa UND 6 4 12,00 10,00 2,00", "4,5 27,00 20,00 7,00",
          "* Custo: Preço de custo mais o percentual de outros custos do produto.",
          "* Faturamento: Preço de venda mais os complementos menos o valor de desconto."},
         {"Produto,UN,Estoque,Qtd. vendida,Faturamento*,Custo*,Margem bruta",
          "Broa,UND,6,4,\"12,00\",\"10,00\",\"2,00\"", "Café,UND,3,\"0,5\",\"15,00\",\"10,00\",\"5,00\"",
          ",,,\"4,5\",\"27,00\",\"20,00\",\"7,00\""}},
    };
    for (const Caso& caso : casos) {
        // Adds the report's name to any failure below, since the cases share the same assertions.
        SCOPED_TRACE(caso.relatorio);
        const Exportado e = (this->*caso.exportar)();
        for (const QString& esperado : caso.pdf) EXPECT_TRUE(e.pdf.contains(esperado)) << esperado.toStdString() << "\n" << e.pdf.toStdString();
        // The shop's name is checked here for the whole table, including cases whose fragments
        // leave it out.
        EXPECT_TRUE(e.pdf.contains(QStringLiteral("Pão Quente"))) << e.pdf.toStdString();
        EXPECT_EQ(e.csv, caso.csv) << e.csv.join(QStringLiteral("\n")).toStdString();
    }
}

// The fees' PDF holds one table per fee, its name above it, and the grand totals; the CSV is flat.
TEST_F(RelatoriosExportacaoTest, TheFeesPdfIsGroupedByFeeAndItsCsvIsFlat) {
    namespace fx = taxas_servico_fixture;
    fx::venda(*db(), "v1", {.finalizada = dia(3, 2, 10), .codigo = 245});
    // The attendance prints its identificador, not the table id m12: "Mesa: 12". The one below has
    // a comanda instead and prints "Comanda: 7".
    fx::atendimento(*db(), "a1", "v1", {.criado = dia(3, 2, 9), .mesa = "m12", .identificador = "12"});
    fx::taxa(*db(), "t1", "v1", {.idTaxa = "dez", .nome = "Serviço 10%", .total = 12.5, .criada = dia(3, 2, 9, 30)});
    // This fee has a fixed amount, so its Valor cell is R$ 8,00, while the service fee shows
    // 10,00%. Its time, 09:40, lies between the two service fees, which lets the test tell grouped
    // from flat order.
    fx::taxa(*db(), "t2", "v1", {.idTaxa = "couvert", .nome = "Couvert", .total = 8, .tipo = 2, .valor = 8, .criada = dia(3, 2, 9, 40)});
    fx::venda(*db(), "v2", {.finalizada = dia(3, 2, 11), .codigo = 246});
    fx::atendimento(*db(), "a2", "v2", {.criado = dia(3, 2, 10), .comanda = "c7", .identificador = "7"});
    fx::taxa(*db(), "t3", "v2", {.idTaxa = "dez", .nome = "Serviço 10%", .total = 4, .criada = dia(3, 2, 10, 30)});
    TaxasPorAtendimentoController c{std::make_shared<TaxasPorAtendimentoRepositoryLocal>(), {&app, nullptr, consulta.executor()}};
    ScreenTest::await(c.filtrar({dia(3, 2), dia(3, 2, 23, 59), std::nullopt}));
    const Report<TaxasPorAtendimentoDto> relatorio = c.relatorio();
    PdfReport pdf = relatorio.pdfReport();
    // The groups are set on the PDF object alone, after it is made from the report, so the CSV
    // taken later from the same report stays flat.
    pdf.groups = TaxasPorAtendimentoController::gruposPorTaxa(c.linhas());
    const QString texto = pdfTexto(pdf.generate(), true).simplified().replace(QChar(0xA0), u' ');
    // The service group adds up to 12,50 + 4,00 = 16,50, and with the 8,00 of Couvert the grand
    // total is 24,50.
    for (const char* esperado :
         {"Taxas de serviço", "Pão Quente", "Período: 02/03/2026 00:00 até 02/03/2026 23:59", "Serviço 10%",
          "Data/Hora Taxa Valor Venda Atendimento Total R$", "02/03/2026 09:30 Serviço 10% 10,00% 001.245 Mesa: 12 R$ 12,50",
          "02/03/2026 10:30 Serviço 10% 10,00% 001.246 Comanda: 7 R$ 4,00", "R$ 16,50", "Couvert",
          "02/03/2026 09:40 Couvert R$ 8,00 001.245 Mesa: 12 R$ 8,00", "TOTAIS", "R$ 24,50"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado << "\n" << texto.toStdString();
    // The 10:30 service fee must print before the 09:40 Couvert, which holds only when rows are
    // grouped by fee. A missing text would give index -1 and pass here, but the loop above already
    // checks that both are present.
    EXPECT_LT(texto.indexOf(QStringLiteral("001.246")), texto.indexOf(QStringLiteral("Couvert")));
    // Here the rows follow the clock: Couvert stands between the two service fees, with no
    // subtotals.
    EXPECT_EQ(exportado(relatorio).csv,
              (QStringList{"Data/Hora,Taxa,Valor,Venda,Atendimento,Total R$",
                           "02/03/2026 09:30,Serviço 10%,\"10,00%\",001.245,Mesa: 12,\"R$\u00a012,50\"",
                           "02/03/2026 09:40,Couvert,\"R$\u00a08,00\",001.245,Mesa: 12,\"R$\u00a08,00\"",
                           "02/03/2026 10:30,Serviço 10%,\"10,00%\",001.246,Comanda: 7,\"R$\u00a04,00\"",
                           ",,,,,\"R$\u00a024,50\""}));
}

}  // namespace relatorios_exportacao_test
