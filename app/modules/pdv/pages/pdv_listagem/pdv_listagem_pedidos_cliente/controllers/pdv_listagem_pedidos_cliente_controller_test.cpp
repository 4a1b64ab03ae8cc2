/*
 * Runs the copy of a customer's past order against a real database, first through the controller
 * alone and at the end through the page. The fixture seeds one customer and a small catalogue,
 * stores orders with pedido(), and the tests then alter or delete products so that the order and
 * the catalogue disagree. The controller is exercised in one order: load, atualizarVenda,
 * pendencia and, when something can be copied, concluirCopia. The recalculation callback only
 * notes which groups reached it, in a list that the fixture shares with the controllers it builds.
 */
#include <gtest/gtest.h>

#include "app/modules/pdv/pages/pdv_listagem/pdv_listagem_pedidos_cliente/controllers/pdv_listagem_pedidos_cliente_controller.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_repository_local.h"
#include "app/modules/pdv/submodules/venda/services/venda_service.h"
#include "app/modules/pdv/submodules/venda/stores/venda_item_composicao_store.h"
#include "app/modules/pdv/submodules/venda/stores/venda_store.h"
#include "app/modules/pdv/submodules/venda/testdata/venda_banco_fixture.h"
#include "app/modules/pdv/submodules/venda/testdata/venda_dtos_fixture.h"
#include "app/modules/produto/repositories/produto_repository_local.h"
#include "app/modules/produto/services/produto_service.h"
#include "app/modules/produto/submodules/prod_complemento/repositories/prod_complemento_repository_local.h"
#include "app/modules/produto/submodules/prod_complemento/services/prod_complemento_service.h"
#include "app/modules/pdv/pages/pdv_listagem/pdv_listagem_pedidos_cliente/pages/pdv_listagem_pedidos_cliente_page.h"
#include "app/shared/components/dialogs/testdata/close_open_dialogs.h"
#include "app/shared/components/main_window/main_window.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/testdata/app_database_test.h"
#include "testing/screen_testing.h"
#include "pkg_utils/extensions/double_extension.h"
#include "testing/flow_testing.h"

namespace pdv_listagem_pedidos_cliente_controller_test {

using Controller = PdvListagemPedidosClienteController;

// A customer's orders stored on a real file, against the catalogue as it is today.
class PedidosClienteTest : public AppDatabaseTest {
protected:
    // The rows are inserted before a test stores its orders, and the tests count on these exact
    // prices and stocks.
    void SetUp() override {
        AppDatabaseTest::SetUp();
        VendaBancoFixture::inserir(*db(), "cliente", {{"id_cliente", "ana"}, {"nome", "Ana"}});
        VendaBancoFixture::inserir(*db(), "prod_unidade", {{"id_prod_unidade", "kg"}, {"descricao", "QUILO"},
                                                           {"numero_casas_decimais", 3}});
        // Each product has a part to play: feijao and calabresa are priced but have no stock,
        // gratis has stock but costs nothing, and pizza is the product of the multi-flavour group.
        // The pre-increment of codigo gives them the distinct codes 1 to 6.
        for (const auto& [id, preco, estoque] : {std::tuple{"arroz", 12.0, 5.0}, {"feijao", 9.0, 0.0}, {"pizza", 40.0, 1.0},
                                                 {"calabresa", 40.0, 0.0}, {"mussarela", 38.0, 1.0}, {"gratis", 0.0, 1.0}})
            VendaBancoFixture::inserir(*db(), "produto",
                                       {{"id_produto", id}, {"descricao", QString::fromLatin1(id).toUpper()},
                                        {"preco_venda", preco}, {"preco_custo", 4}, {"qtd_estoque", estoque},
                                        {"id_prod_unidade", "kg"}, {"codigo_produto", ++codigo}});
        // The group lists a single add-on, Alho at 3, so an order that also holds Pimenta has an
        // add-on with no match today.
        VendaBancoFixture::inserir(*db(), "prod_complemento", {{"id_prod_complemento", "molhos"}, {"nome", "Molhos"}});
        VendaBancoFixture::inserir(*db(), "prod_complemento_item",
                                   {{"id_prod_complemento_item", "m1"}, {"id_prod_complemento", "molhos"},
                                    {"descricao", "Alho"}, {"preco", 3}});
    }

    // The description starts with "antigo" and the line carries a 10% discount, so a copy that
    // kept old data would show it. For feijao at 7 with quantity 2 the discount is 7 * 2 / 10 =
    // 1.40.
    static VendaItemDto item(const QString& produto, double valor, double qtd = 1) {
        VendaItemDto i = VendaDtosFixture::item(produto, "antigo " + produto, qtd, valor);
        i.descontoPercentual = 10;
        i.descontoReais = DoubleExtension::toRound(valor * qtd / 10, 2);
        i.informadoDescontoPercentualOuReais = true;
        return i;
    }

    // A finished order of Ana with these lines; `pizza` adds a two-flavour pizza.
    QString pedido(QList<VendaItemDto> itens, bool pizza = false, const QString& flavour = "calabresa") {
        VendaDto v;
        v.base = BaseDtoFields();
        v.tipoVenda = EnumTipoVenda::negociacao;
        v.codigoDispositivo = 1;
        v.idDispositivo = "d1";
        // The finishing time makes this one of the orders that load lists.
        v.dataHoraFinalizada = BaseDtoTime::now();
        v.cliente = VendaClienteDto();
        v.cliente->idCliente = "ana";
        v.cliente->nomeCliente = "Ana";
        v.informadoDescontoPercentualOuReais = false;
        v.vendaCancelada = false;
        v.valorTotalComplementosItens = v.valorTotalDescontoReaisItens = v.valorTotalTaxasServico = 0.0;
        if (pizza) {
            VendaItemComposicaoDto c;
            c.base = VendaDtosFixture::novo();
            c.idProduto = "pizza";
            c.descricao = "Pizza";
            c.unidade = "UN";
            c.tipoProdutoComposicao = EnumTipoProdutoComposicao::multissabor;
            c.qtd = 1;
            // With the default flavours the group's price is the sum of its halves: 0.5 * 40 + 0.5
            // * 38 = 39.
            c.valorUnitario = c.valorTotalBruto = c.valorTotalLiquido = 39;
            for (const QString& sabor : {flavour, QStringLiteral("mussarela")}) {
                // Each flavour sold at its product's price of the day of the order.
                const double preco = sabor == QLatin1String("mussarela") ? 38 : sabor == QLatin1String("gratis") ? 5 : 40;
                VendaItemDto metade = VendaDtosFixture::item(sabor, sabor, 0.5, preco);
                // The group's id is what ties both halves to the one pizza; without it they would
                // be two ordinary lines.
                metade.idVendaItemComposicao = c.base.id;
                // The halves go after the lines given by the test, and the expected lists rely on
                // that order. The list is a by-value parameter, so the caller's own list stays
                // unchanged.
                itens << metade;
            }
            v.composicoes << c;
        }
        v.itens = itens;
        repo->save(v);
        return v.base->id;
    }

    // Returning the temporary directly matters, since a QObject can be neither copied nor moved:
    // the controller is constructed in the caller's variable.
    Controller controller(bool comEstoque = false) { return Controller(servicos(), contador(comEstoque)); }

    // Stands in for the counter. The setting is captured by value, so it is fixed for the
    // controller's life, and the second callback records the group's product instead of
    // recomputing a price. It captures the fixture, which must outlive the controller.
    Controller::Contador contador(bool comEstoque) {
        return {[comEstoque] { return comEstoque; },
                [this](VendaItemComposicaoStore& composicao) { recalculadas << composicao.idProduto; }};
    }

    // The services are real ones over the local repositories, so a load reads what the test wrote
    // to the database. The sale service is the fixture's own; the other two are made anew on each
    // call.
    Controller::Servicos servicos() {
        Controller::Servicos s;
        s.vendaService = vendas;
        s.produtoService = std::make_shared<ProdutoService>(std::make_shared<ProdutoRepositoryLocal>(), nullptr, nullptr,
                                                             nullptr, nullptr);
        s.prodComplementoService = std::make_shared<ProdComplementoService>(std::make_shared<ProdComplementoRepositoryLocal>());
        return s;
    }

    // Gives the product ids in line order with duplicates kept, so a comparison checks order and
    // number as well as content.
    static QStringList produtos(const VendaStore& venda) {
        QStringList ids;
        for (const auto& i : venda.itens()) ids << i->idProduto;
        return ids;
    }

    int codigo = 0;
    QStringList recalculadas;
    // Must stay declared above vendas: members are initialised in declaration order, and the
    // service's initialiser takes this pointer.
    std::shared_ptr<VendaRepositoryLocal> repo = std::make_shared<VendaRepositoryLocal>();
    std::shared_ptr<VendaService> vendas = std::make_shared<VendaService>(VendaService::Dependencias{.repository = repo});
};

// Which lines a copy takes, what the dialog says of the others, and what reaches the counter.
TEST_F(PedidosClienteTest, ACopyTakesTodaysProductsAndLeavesOutWhatCannotBeSold) {
    // Deletion here is a timestamp on a row that stays in the table. It is set once, before the
    // loop, so arroz counts as deleted in all the cases.
    db()->execute("UPDATE produto SET data_hora_deletado = '2026-01-01T00:00:00.000' WHERE id_produto = 'arroz'");
    // copiaveis is the number the dialog is based on, before concluirCopia, while copiados is what
    // remains after it, so the two can differ. With mussarela and a pizza of arroz and mussarela,
    // the deleted arroz leaves 2 copyable items, but the broken pizza then loses its other half
    // and only 1 line is copied.
    struct Caso {
        const char* caso;
        QList<VendaItemDto> itens;
        bool pizza;
        QString sabor;
        bool comEstoque;
        std::optional<int> copiaveis;  // none: no dialog
        QStringList copiados;
        QStringList recalculadas;
    };
    // A cancelled line must not raise the dialog either, which is why its case expects no value
    // instead of a count.
    VendaItemDto cancelado = item("mussarela", 38);
    cancelado.cancelado = true;
    const Caso casos[] = {
        {"every product deleted", {item("arroz", 10)}, false, "", false, 0, {}, {}},
        {"one of three deleted", {item("arroz", 10), item("feijao", 8), item("mussarela", 30)}, false, "", false, 2,
         {"feijao", "mussarela"}, {}},
        {"out of stock with the setting on, the flavour stays", {item("feijao", 8)}, true, "calabresa", true, 2,
         {"calabresa", "mussarela"}, {"pizza"}},
        {"a deleted flavour removes the pizza", {item("mussarela", 38)}, true, "arroz", false, 2, {"mussarela"}, {}},
        {"an unpriced product triggers the dialog and is left out", {item("gratis", 5), item("feijao", 9)}, false, "", false,
         1, {"feijao"}, {}},
        {"an unpriced flavour removes the pizza", {item("feijao", 9)}, true, "gratis", false, 2, {"feijao"}, {}},
        {"cancelled lines are never copied", {cancelado, item("feijao", 9)}, false, "", false, std::nullopt, {"feijao"}, {}},
    };
    for (const Caso& k : casos) {
        // The list grows with each recalculation, and load would also return the orders of earlier
        // cases, so both are emptied before the next order is stored. The item and group rows go
        // before the sales they belong to.
        recalculadas.clear();
        db()->execute("DELETE FROM venda_item");
        db()->execute("DELETE FROM venda_item_composicao");
        db()->execute("DELETE FROM venda");
        pedido(k.itens, k.pizza, k.sabor);
        Controller c = controller(k.comEstoque);
        // Nothing is listed until the load has finished, so the test waits for it before it takes
        // the first order.
        ScreenTest::await(c.load("ana"));
        ASSERT_EQ(c.vendas().size(), 1) << k.caso;
        // Not const, because concluirCopia removes lines from this same object. The order is
        // passed from the controller's list and is not altered.
        Controller::VendaAtualizada params = c.atualizarVenda(c.vendas().first());
        const std::optional<Controller::Pendencia> p = Controller::pendencia(params, k.comEstoque);
        EXPECT_EQ(p.has_value(), k.copiaveis.has_value()) << k.caso;
        // The outer check already reports a dialog that is missing or unexpected; this guard keeps
        // the test from reading an empty optional.
        if (p && k.copiaveis) EXPECT_EQ(p->copiaveis, *k.copiaveis) << k.caso;
        // With nothing to copy the page offers only "OK" and never reaches concluirCopia, so the
        // case ends here too.
        if (p && p->copiaveis == 0) continue;
        c.concluirCopia(params);
        EXPECT_EQ(produtos(*params.venda), k.copiados) << k.caso;
        EXPECT_EQ(recalculadas, k.recalculadas) << k.caso;
    }
}

// Both products are deleted, so nothing can be copied with either setting and only the wording may
// vary.
TEST_F(PedidosClienteTest, TheDialogTextFollowsTheStockSetting) {
    pedido({item("arroz", 10), item("feijao", 9)});
    db()->execute("UPDATE produto SET data_hora_deletado = '2026-01-01T00:00:00.000' WHERE id_produto IN ('arroz', 'feijao')");
    for (bool comEstoque : {false, true}) {
        Controller c = controller(comEstoque);
        ScreenTest::await(c.load("ana"));
        // The setting is given twice, to the controller through its callback and to pendencia as
        // an argument, and both must agree for the text to match the lines left out.
        const auto p = Controller::pendencia(c.atualizarVenda(c.vendas().first()), comEstoque);
        ASSERT_TRUE(p);
        EXPECT_EQ(p->copiaveis, 0);
        EXPECT_EQ(p->texto, comEstoque ? "Neste pedido todos os produtos foram deletados, estão com o valor zerado ou estão "
                                         "sem estoque.\nO pedido não poderá ser copiado."
                                       : "Neste pedido todos os produtos foram deletados ou estão com o valor zerado.\n"
                                         "O pedido não poderá ser copiado.");
    }
}

// The copy carries today's description, unit, costs and price, no discount, and add-ons at
// today's price where the group still lists them; the listed order stays as it was, so a second
// copy starts from it again.
TEST_F(PedidosClienteTest, TheCopyIsRefreshedAndTheListedOrderNeverChanges) {
    // Sold at 7 and costing 9 today, so a refreshed price can be told from a kept one.
    VendaItemDto feijao = item("feijao", 7, 2);
    // Alho was stored at 1 and costs 3 today; Pimenta was stored at 2 and is absent from the
    // group. Neither carries the id of an add-on item, only that of the group, so the description
    // is what can match them.
    for (const auto& [descricao, preco] : {std::pair{"Alho", 1.0}, {"Pimenta", 2.0}}) {
        VendaItemComplementoItemDto adicional;
        adicional.base = VendaDtosFixture::novo();
        adicional.idComplemento = "molhos";
        adicional.descricao = descricao;
        adicional.preco = preco;
        feijao.vendaItemComplementoItems << adicional;
    }
    pedido({feijao}, true, "calabresa");
    Controller c = controller();
    ScreenTest::await(c.load("ana"));
    // A separate copy of the record, taken before the first refresh, to compare with the listed
    // order at the end.
    const VendaDto listado = c.vendas().first();
    // The second turn starts from the same listed order, so a change leaked into it by the first
    // would show in the final comparison.
    for (int vez = 0; vez < 2; ++vez) {
        Controller::VendaAtualizada params = c.atualizarVenda(c.vendas().first());
        // Calabresa has no stock, yet no dialog is due because the counter's stock setting is off.
        EXPECT_FALSE(Controller::pendencia(params, false));
        c.concluirCopia(params);
        // One feijao line and the two halves of the pizza.
        ASSERT_EQ(params.venda->itens().size(), 3);
        const auto& copia = params.venda->itens().first();
        EXPECT_EQ(copia->descricao(), "FEIJAO");
        EXPECT_DOUBLE_EQ(copia->valorUnitario(), 9);
        EXPECT_DOUBLE_EQ(copia->qtd(), 2);
        EXPECT_DOUBLE_EQ(copia->descontoPercentual(), 0);
        const auto adicionais = copia->complementoItens();
        ASSERT_EQ(adicionais.size(), 2);
        EXPECT_EQ(adicionais[0]->preco(), 3.0) << "found by its description";
        EXPECT_EQ(adicionais[1]->preco(), 2.0) << "no longer in the group: its old price";
        // The pizza's copy is a group of its own.
        EXPECT_EQ(recalculadas.size(), vez + 1);
    }
    const VendaDto depois = c.vendas().first();
    ASSERT_EQ(depois.itens.size(), listado.itens.size());
    for (int i = 0; i < depois.itens.size(); ++i) {
        EXPECT_EQ(depois.itens[i].descricao, listado.itens[i].descricao);
        EXPECT_DOUBLE_EQ(depois.itens[i].valorUnitario, listado.itens[i].valorUnitario);
    }
}

// The load reads the live products the orders name (their lines and the multi-flavour group's
// own product), not the catalogue, and an order longer than one read's bound gets them all.
TEST_F(PedidosClienteTest, TheLoadReadsOnlyTheLiveProductsTheOrdersName) {
    pedido({item("arroz", 12), item("feijao", 9)}, true, "calabresa");
    db()->execute("UPDATE produto SET data_hora_deletado = '2026-01-01T00:00:00.000' WHERE id_produto = 'feijao'");
    // The ids are sorted because the order in which products are read is not part of what is
    // checked.
    const auto lidos = [](const Controller& c) {
        QStringList ids;
        for (const ProdutoDto& p : c.produtos()) ids << p.base->id;
        ids.sort();
        return ids;
    };
    Controller c = controller();
    ScreenTest::await(c.load("ana"));
    // Feijao is absent because it is deleted, and gratis because no order names it. Pizza is on no
    // line: it can only come from the group's own product.
    EXPECT_EQ(lidos(c), (QStringList{"arroz", "calabresa", "mussarela", "pizza"}));
    for (const VendaItemDto& linha : c.vendas().first().itens)
        if (linha.idProduto == "feijao") EXPECT_EQ(c.aviso(linha, c.vendas().first()), "Este produto foi deletado.");

    // Just past one read's bound of 500.
    QList<VendaItemDto> longo;
    // One transaction for the 510 inserts, instead of a commit for each of them.
    db()->execute("BEGIN");
    for (int i = 0; i < 510; ++i) {
        const QString id = QStringLiteral("p%1").arg(i);
        VendaBancoFixture::inserir(*db(), "produto", {{"id_produto", id}, {"descricao", id}, {"preco_venda", 2},
                                                      {"id_prod_unidade", "kg"}, {"codigo_produto", ++codigo}});
        longo << item(id, 2);
    }
    db()->execute("COMMIT");
    pedido(longo);
    Controller todos = controller();
    ScreenTest::await(todos.load("ana"));
    // The 510 new products plus the four live ones of the first order, which is still listed:
    // arroz, calabresa, mussarela and pizza.
    EXPECT_EQ(todos.produtos().size(), 514);
    const VendaDto* lido = nullptr;
    // The long order is recognised by its 510 lines, so the test does not depend on its place in
    // the list. The pointer refers into the controller's list and holds while that list is not
    // reloaded.
    for (const VendaDto& v : todos.vendas())
        if (v.itens.size() == longo.size()) lido = &v;
    ASSERT_TRUE(lido);
    // A product missed by the load would be reported as deleted, so an empty warning on each line
    // shows that its product was found.
    for (const VendaItemDto& linha : lido->itens) EXPECT_EQ(todos.aviso(linha, *lido), QString()) << linha.idProduto.toStdString();
}

// The stored prices choose the cases: feijao at 8.99 against 9 today differs by 0.01, which is
// enough for a warning on an ordinary line, while mussarela at 38 is unchanged.
TEST_F(PedidosClienteTest, TheWarningsOfAnOrdersLines) {
    pedido({item("arroz", 12), item("feijao", 8.99), item("mussarela", 38)}, true, "calabresa");
    db()->execute("UPDATE produto SET data_hora_deletado = '2026-01-01T00:00:00.000' WHERE id_produto = 'arroz'");
    // The price is written before the controller is created and loaded, because the warnings
    // compare against the products read by load. The result has one entry per line, in the order's
    // sequence, empty where there is no warning.
    const auto avisos = [&](bool comEstoque, double precoCalabresa) {
        db()->execute("UPDATE produto SET preco_venda = ? WHERE id_produto = 'calabresa'", {precoCalabresa});
        Controller c = controller(comEstoque);
        ScreenTest::await(c.load("ana"));
        QStringList a;
        for (const VendaItemDto& i : c.vendas().first().itens) a << c.aviso(i, c.vendas().first());
        return a;
    };
    // The cedilla is a combining mark after a plain c. QString compares code units, so the same
    // word written with the single character would not be equal.
    const QString alterado = QStringLiteral("O prec\u0327o deste item foi alterado.");
    const QString sabores = QStringLiteral("Este produto tem sabores com preço alterado.");
    // A flavour whose price moved by 0.02 has no warning; by 0.03 it has.
    EXPECT_EQ(avisos(false, 40.02), (QStringList{"Este produto foi deletado.", alterado, "", "", ""}));
    // Only calabresa moved, but both halves carry the warning because it concerns the whole pizza.
    EXPECT_EQ(avisos(false, 40.03), (QStringList{"Este produto foi deletado.", alterado, "", sabores, sabores}));
    db()->execute("UPDATE produto SET qtd_estoque = 0 WHERE id_produto = 'mussarela'");
    // Dropping the first two entries leaves the plain mussarela line and the two halves. The plain
    // line is out of stock, while the mussarela half is not warned about.
    EXPECT_EQ(avisos(true, 40).mid(2), (QStringList{"Este produto está sem estoque.", "", ""}));
}

// The page: a card per order, "COPIAR ITENS" asking "Pedido incompleto" first where lines are
// left out, and the copy handed back when the operator goes on; declined, nothing is handed.
TEST_F(PedidosClienteTest, ThePageCopiesAnOrderAfterTheIncompleteOrderDialog) {
    db()->execute("UPDATE produto SET data_hora_deletado = '2026-01-01T00:00:00.000' WHERE id_produto = 'arroz'");
    pedido({item("arroz", 10), item("feijao", 8)});
    AppTheme().apply(*qApp);
    auto janela = std::make_unique<MainWindow>();
    janela->replaceAll(new QWidget, QStringLiteral("/pdv/"));
    ScreenTest::showAt(janela.get());
    auto c = std::make_shared<Controller>(servicos(), contador(false));
    QList<std::shared_ptr<VendaStore>> devolvidas;
    PdvListagemPedidosClientePage::Acoes acoes;
    // Recording the sale instead of leaving the page keeps the page open, so its button can be
    // pressed again in the second turn.
    acoes.fechar = [&](std::shared_ptr<VendaStore> v) { devolvidas << v; };
    acoes.abrirRota = [](const QString&, const QVariantMap&) { return RouteResult(); };
    janela->pushPage(new PdvListagemPedidosClientePage(c, QStringLiteral("ana"), acoes), QStringLiteral("/pdv/buscar/pedidos_cliente"));
    // Both conditions are needed: the controller is not loading before the load begins either, so
    // that flag alone could end the wait too early.
    ASSERT_TRUE(ScreenTest::waitFor([&] { return c->vendas().size() == 1 && !c->loading(); }));
    ASSERT_TRUE(ScreenTest::settle());
    EXPECT_TRUE(ScreenTest::find(QStringLiteral("CardPedido")));
    ScreenTest::saveScreenshot(QStringLiteral("ultimas_negociacoes"));
    // Declining comes first, so the expected count goes from 0 to 1; the other way round, a copy
    // wrongly handed over on refusal would be harder to tell apart.
    for (bool continuar : {false, true}) {
        // Registered before the click that opens the dialog, so the answer is ready when it
        // appears. Closing the route without a value is how the refusal is given.
        ScreenTest::whenShown(QStringLiteral("PedidoIncompleto"), [continuar](QWidget* dialogo) {
            if (continuar)
                ScreenTest::click(dialogo->findChild<QWidget*>(QStringLiteral("Btn CONTINUAR")));
            else
                qobject_cast<DialogRoute*>(dialogo)->closeRoute();
        });
        ScreenTest::click(ScreenTest::find(QStringLiteral("Btn Copiar Itens")));
        ASSERT_TRUE(ScreenTest::settle());
        EXPECT_EQ(devolvidas.size(), continuar ? 1 : 0);
    }
    ASSERT_EQ(devolvidas.size(), 1);
    // Arroz is deleted, so of the two lines only feijao is handed back.
    EXPECT_EQ(produtos(*devolvidas.first()), QStringList{"feijao"});
    closeOpenDialogs();
}

}  // namespace pdv_listagem_pedidos_cliente_controller_test
