/*
 * Tests the menu save in its two modes, on a local base and on a centralised one. The local tests
 * save ticked rows through the controller's coroutine and read the flags, the change times and the
 * queue filled by the triggers from the database. The centralised tests call the static save
 * directly with products already marked, then compare the requests sent, the records on both sides
 * and the queue calls. Both fixtures collect those calls in `gerados` and leave the run service
 * null, so no menu run can start here.
 */
#include "app/modules/integracoes/delivery/submodules/ifood/cardapio/controllers/cardapio_ifood_controller.h"

#include <gtest/gtest.h>

#include "app/modules/administrativo/sincronizacao/submodules/grupo/services/grupo_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/produto/contracts/produto_contract.h"
#include "app/modules/administrativo/sincronizacao/submodules/produto/services/produto_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/unidade/services/unidade_sinc_service.h"
#include "app/modules/administrativo/ponto_impressao_config/repositories/ponto_impressao_config_repository_local.h"
#include "app/modules/administrativo/sincronizacao/testdata/linha_minima.h"
#include "app/modules/administrativo/sincronizacao/testdata/sincronizacao_nuvem_test.h"
#include "app/modules/produto/submodules/prod_subgrupo/repositories/prod_subgrupo_repository_local.h"
#include "app/modules/produto/testdata/produto_service_completo.h"
#include "app/modules/produto/testdata/produtos_lista_database_test.h"
#include "testing/app_exception_message.h"
#include "testing/flow_testing.h"
#include "testing/screen_testing.h"

namespace cardapio_ifood_controller_test {

// The item repository gets its products through a function, and the lambda holds its own product
// repository for as long as it is needed. The loaded products are what the check of the flavours'
// descriptions reads.
std::shared_ptr<ProdComposicaoItemService> composicaoItens() {
    return std::make_shared<ProdComposicaoItemService>(
        std::make_shared<ProdComposicaoItemRepositoryLocal>(
            [p = std::make_shared<ProdutoRepositoryLocal>()](const QStringList& ids) { return p->getByIds(ids); }),
        nullptr);
}

// A flavour of `pizza`: the product `sabor`.
void sabor(DatabaseExecutor& db, const QString& pizza, const QString& sabor) {
    // The row's id joins both ids, as in "pizza" + "calabresa", so a flavour can belong to several
    // pizzas without a clash.
    inserirLinhaMinima(db, QStringLiteral("prod_composicao_item"),
                       {{"id_prod_composicao_item", pizza + sabor}, {"data_hora_criado", "2026-12-01T09:00:00.000"},
                        {"id_produto_composto", pizza}, {"id_produto_item", sabor}, {"qtd", 1}});
}

// The products as the screen's rows hold them, ticked by their flag, and the ticks changed.
ProdutosSelecionar linhas(const QList<ProdutoDto>& produtos, const QMap<QString, bool>& mudancas) {
    ProdutosSelecionar rows;
    for (const ProdutoDto& p : produtos) {
        // Both ticks start from the stored flag, so a row counts as unchanged until its tick is
        // set to something else.
        auto linha = std::make_shared<ProdutoSelecionarStore>(p, p.vendidoNoIFood, p.vendidoNoIFood);
        // Moves the current tick and not the opening one. Setting it to the value it already had,
        // as the first test does with the sugar, leaves the row unmodified.
        if (mudancas.contains(p.base->id)) linha->setSelecionado(mudancas.value(p.base->id));
        rows << linha;
    }
    return rows;
}

// Starts every product with the same old change time and an empty queue, so whatever differs after
// a save was done by that save.
class CardapioIFoodLocalTest : public ProdutosListaDatabaseTest {
protected:
    void SetUp() override {
        ProdutosListaDatabaseTest::SetUp();
        setBaseCentralizada(false);
        // One product starts on sale, so a test can take it off as well as put others on.
        db()->execute("UPDATE produto SET vendido_no_ifood = 1 WHERE id_produto = ?", {agua.base->id});
        // This exact time is the one estado() compares with; any other value there reads as
        // "(alterado)".
        db()->execute("UPDATE produto SET data_hora_ultima_alteracao = '2026-01-01T08:00:00.000'");
        // The pizza's flavour has no detailed description: only the centralised base's save looks.
        sabor(*db(), pizza.base->id, cafe.base->id);
        // Comes last, because the product updates above can set off the triggers that fill this
        // queue.
        db()->execute("DELETE FROM sincronizacao_ifood");
    }

    // Gives the queue as "entity:id", sorted by entity and then id. "prod_subgrupo" comes before
    // "produto", since "_" sorts before "u".
    QStringList fila() {
        QStringList pares;
        for (const SqlRow& row : db()->rawQuery("SELECT nome_entidade, id_entidade FROM sincronizacao_ifood ORDER BY 1, 2"))
            pares << row["nome_entidade"].toString() + ":" + row["id_entidade"].toString();
        return pares;
    }
    // Each product's description, flag and whether its last-change time moved, by description.
    QStringList estado() {
        QStringList linhas;
        for (const SqlRow& row : db()->rawQuery("SELECT descricao, vendido_no_ifood, data_hora_ultima_alteracao <> "
                                                "'2026-01-01T08:00:00.000' AS mudou FROM produto ORDER BY descricao"))
            linhas << row["descricao"].toString() + (row["vendido_no_ifood"].toInt() ? " no iFood" : "") +
                          (row["mudou"].toInt() ? " (alterado)" : "");
        // SQL and Qt can order capitals and accents differently. Sorting here the way the expected
        // list is sorted makes the two comparable.
        linhas.sort();
        return linhas;
    }

    QStringList gerados;
    // Must stay above the controller, which is built from a copy of it.
    CardapioIFoodController::Servicos servicos{
        .produtos = produtoServiceCompleto(),
        .sincronizacao = nullptr,
        .composicaoItens = composicaoItens(),
        .baseCentralizadaAtiva = [] { return false; },
        .gerarSincronizacaoIFood = [this](const QString& e, const QString& id) { gerados << e + ":" + id; }};
    CardapioIFoodController controller{servicos};
};

// Only the flags change, each with a new last-change time, whatever else the records loaded at
// the opening say; the triggers queue each changed product, a pizza by its subgroup; the saved
// ticks are the new reference, so saving again writes nothing.
TEST_F(CardapioIFoodLocalTest, TheSaveWritesOnlyTheChangedFlagsAndTheTriggersQueueThem) {
    // Covers each kind of tick: the water goes from on to off, the coffee and the pizza from off
    // to on, and the sugar is set to the off it already had, so it must not be written.
    const ProdutosSelecionar rows = linhas(service->getAll(), {{agua.base->id, false},
                                                               {cafe.base->id, true},
                                                               {pizza.base->id, true},
                                                               {acucar.base->id, false}});
    // Renamed elsewhere after the screen read it.
    db()->execute("UPDATE produto SET descricao = 'Café Moído', data_hora_ultima_alteracao = '2026-01-01T08:00:00.000' "
                  "WHERE id_produto = ?",
                  {cafe.base->id});

    // The rows still hold the coffee's old name. A save of whole records would undo the rename,
    // and "Café Moído" below would be missing.
    ScreenTest::await(controller.salvar(rows));

    QStringList esperado{"abacaxi Pérola", "Açúcar Refinado", "Água Mineral 500ml (alterado)", "banana prata",
                         "Café Moído no iFood (alterado)", "PIZZA Calabresa no iFood (alterado)"};
    esperado.sort();
    EXPECT_EQ(estado(), esperado);
    // Three entries for three changed flags: the pizza appears as its subgroup, and the untouched
    // sugar not at all.
    EXPECT_EQ(fila(), (QStringList{"prod_subgrupo:" + pizza.prodSubgrupo.base->id, "produto:" + agua.base->id,
                                   "produto:" + cafe.base->id}));
    EXPECT_TRUE(gerados.isEmpty()) << "the triggers queue a local base's products";
    for (const auto& linha : rows) EXPECT_FALSE(linha->modificado()) << linha->produto.descricao.toStdString();

    // Puts the old time back, so that any write by the second save would show as "(alterado)"
    // again.
    db()->execute("UPDATE produto SET data_hora_ultima_alteracao = '2026-01-01T08:00:00.000'");
    ScreenTest::await(controller.salvar(rows));
    EXPECT_EQ(estado().filter("(alterado)"), QStringList{}) << "nothing changed since";
}

// The save is all or nothing. The coffee is a valid product listed before the unknown one, so a
// save that kept what it wrote before failing would show the coffee as changed or queued.
TEST_F(CardapioIFoodLocalTest, AFlagThatCannotBeWrittenLeavesEveryFlagOfTheSaveAsItWas) {
    ProdutoDto desconhecido = cafe;
    desconhecido.base->id = QStringLiteral("nao-existe");
    ProdutosSelecionar rows = linhas({cafe, desconhecido}, {{cafe.base->id, true}, {QStringLiteral("nao-existe"), true}});

    // The failure happens on the worker and has to come out of the awaited save as an AppException
    // with a message.
    EXPECT_FALSE(appExceptionMessage([&] { ScreenTest::await(controller.salvar(rows)); }).isEmpty());

    EXPECT_EQ(estado().filter("(alterado)"), QStringList{});
    EXPECT_TRUE(fila().isEmpty());
    // The opening ticks move only after a successful write, so the row stays modified and a later
    // save takes it again.
    EXPECT_TRUE(rows.first()->modificado()) << "still to be saved";
}

// With the centralised base the flags travel as one partial update its double applies, and the
// stored records are the ones it answered; each product is queued here as it is looked at. A
// pizza put on sale whose flavour lacks its detailed description stops the save: nothing is
// sent, the products looked at before it are queued already.
class CardapioIFoodCentralizadaTest : public SincronizacaoNuvemTest {
protected:
    void SetUp() override {
        SincronizacaoNuvemTest::SetUp();
        // The double has to know the "produtos" entity before produto() puts records into it
        // below.
        base.withStore([](FakeCentralizedBaseStore& s) { s.serveEntity(QStringLiteral("produtos"), QStringLiteral("produto")); });
        // The tables are not joined by any condition: one unit and one subgroup that exist are
        // enough, since the products only need references to point at.
        const SqlRow ids = db()->rawQuery(QStringLiteral(
            "SELECT id_prod_unidade, id_prod_grupo, id_prod_subgrupo FROM prod_unidade, prod_subgrupo LIMIT 1")).first();
        unidade = ids.value(QStringLiteral("id_prod_unidade")).toString();
        grupo = ids.value(QStringLiteral("id_prod_grupo")).toString();
        subgrupo = ids.value(QStringLiteral("id_prod_subgrupo")).toString();
        produto("cafe", false);
        produto("agua", true);
        // Its one flavour is described, so this pizza may go on sale.
        produto("pizza", false, EnumTipoProdutoComposicao::multissabor);
        // Has one described flavour and one without, so the check must look past the first flavour
        // to refuse it.
        produto("pizza-sem", false, EnumTipoProdutoComposicao::multissabor);
        // Already on sale although its flavour lacks a description, which lets a test take it off
        // sale without being stopped.
        produto("pizza-velha", true, EnumTipoProdutoComposicao::multissabor);
        produto("calabresa", false, EnumTipoProdutoComposicao::normal, QStringLiteral("Calabresa com cebola"));
        // Blanks instead of an empty text, to show that they do not pass for a description.
        produto("portuguesa", false, EnumTipoProdutoComposicao::normal, QStringLiteral("   "));
        sabor(*db(), "pizza", "calabresa");
        sabor(*db(), "pizza-sem", "calabresa");
        sabor(*db(), "pizza-sem", "portuguesa");
        sabor(*db(), "pizza-velha", "portuguesa");
    }

    // A product stored here and at the centralised base alike.
    void produto(const char* id, bool vendido, EnumTipoProdutoComposicao tipo = EnumTipoProdutoComposicao::normal,
                 const QString& descricaoDetalhada = QString()) {
        ProdutoDto p = ProdutoDto::novo();
        // The readable id doubles as the description, so expected lists and messages can use the
        // names directly.
        p.base = BaseDtoFields{QString::fromLatin1(id), QDateTime(QDate(2026, 12, 1), QTime(9, 0)), {}, {}};
        p.descricao = QString::fromLatin1(id);
        p.descricaoDetalhada = descricaoDetalhada;
        // Unit, group and subgroup carry just their ids here. All products share one subgroup,
        // which is why two pizzas are queued under the same id.
        p.prodUnidade.base = BaseDtoFields{unidade, {}, {}, {}};
        p.prodGrupo.base = BaseDtoFields{grupo, {}, {}, {}};
        p.prodSubgrupo.base = BaseDtoFields{subgrupo, {}, {}, {}};
        p.origemMercadoria = OrigemMercadoriaDto::getByCodigo(0);
        // Counts up from 0, so the first product gets 1 and no two products of a test share a
        // code.
        p.codigoProduto = ++codigo;
        p.tipoProdutoComposicao = tipo;
        if (tipo == EnumTipoProdutoComposicao::multissabor) {
            p.multissabor = ProdMultissaborDto();
            p.multissabor->idProduto = p.base->id;
        }
        p.vendidoNoIFood = vendido;
        ProdutoRepositoryLocal().save(p, true);
        // Puts the same product into the double, so both sides start equal and a later difference
        // comes from the save under test.
        base.withStore([&](FakeCentralizedBaseStore& s) { s.put(QStringLiteral("produtos"), ProdutoContract(p, kEste).toJson()); });
    }
    // Dereferences the result unchecked, so the id must be one that SetUp stored.
    ProdutoDto lido(const char* id) { return *produtos->getById(QString::fromLatin1(id)); }
    // Changes the flag on a copy in memory, as a tick on the screen would; the stored product
    // keeps its flag until the save.
    ProdutoDto marcado(const char* id, bool vendido) {
        ProdutoDto p = lido(id);
        p.vendidoNoIFood = vendido;
        return p;
    }
    // "id" of the products sold on the marketplace, here and at the double.
    QStringList vendidosAqui() {
        QStringList ids;
        for (const SqlRow& row : db()->rawQuery("SELECT id_produto FROM produto WHERE vendido_no_ifood = 1 ORDER BY 1"))
            ids << row.first().toString();
        return ids;
    }
    QStringList vendidosNaNuvem() {
        QStringList ids;
        base.withStore([&](FakeCentralizedBaseStore& s) {
            // A record without the field counts as not sold.
            for (const Json& p : s.records(QStringLiteral("produtos")))
                if (p.value("vendidoNoIFood", false)) ids << QString::fromStdString(p["id"].get<std::string>());
        });
        // Sorted to match the ORDER BY of vendidosAqui(), so the same expected list fits both
        // sides.
        ids.sort();
        return ids;
    }
    // Keeps the PATCH requests alone, leaving out other calls made to the double.
    QStringList patches() { return chamadas().filter(QStringLiteral("PATCH")); }

    ProdutoSincService::Referencias referencias() const {
        return {.unidades = std::make_shared<ProdUnidadeRepositoryLocal>(),
                .grupos = std::make_shared<ProdGrupoRepositoryLocal>(),
                .subgrupos = std::make_shared<ProdSubgrupoRepositoryLocal>(),
                .pontosImpressao = std::make_shared<PontoImpressaoConfigRepositoryLocal>(),
                .unidadeSinc = std::make_shared<UnidadeSincService>(std::make_shared<ProdUnidadeRepositoryLocal>()),
                .grupoSinc = std::make_shared<GrupoSincService>(std::make_shared<ProdGrupoRepositoryLocal>(),
                                                                std::make_shared<ProdComplementoRepositoryLocal>()),
                .pontoImpressaoSinc = nullptr};
    }

    QString unidade, grupo, subgrupo;
    int codigo = 0;
    QStringList gerados;
    // Unlike the local fixture, this product service is given a synchronisation service, through
    // which the flags can reach the centralised base.
    std::shared_ptr<ProdutoService> produtos =
        produtoServiceCompleto(std::make_shared<ProdutoSincService>(std::make_shared<ProdutoRepositoryLocal>(), referencias()));
    CardapioIFoodController::Servicos servicos{
        .produtos = produtos,
        .sincronizacao = nullptr,
        .composicaoItens = composicaoItens(),
        .baseCentralizadaAtiva = [] { return BaseCentralizadaState::ativada(); },
        .gerarSincronizacaoIFood = [this](const QString& e, const QString& id) { gerados << e + ":" + id; }};
};

TEST_F(CardapioIFoodCentralizadaTest, TheFlagsTravelAsOnePartialUpdateAndEachProductIsQueued) {
    // Without the centralised mode the save would skip the loop that checks and queues, and the
    // failures below would point to the wrong cause.
    ASSERT_TRUE(BaseCentralizadaState::ativada());
    // A pizza taken off sale is not looked at, though a flavour lacks its description.
    CardapioIFoodController::salvarProdutos(
        servicos, {marcado("cafe", true), marcado("agua", false), marcado("pizza", true), marcado("pizza-velha", false)});

    // One request for four products: the flags are sent together, not product by product.
    EXPECT_EQ(patches(), QStringList{"PATCH produtos"});
    // Before the save the water and "pizza-velha" were on sale; now the coffee and "pizza" are, so
    // flags were both set and cleared.
    EXPECT_EQ(vendidosNaNuvem(), (QStringList{"cafe", "pizza"}));
    EXPECT_EQ(vendidosAqui(), (QStringList{"cafe", "pizza"})) << "the records it answered";
    // Follows the order of the list passed in. The two pizzas share a subgroup and are queued once
    // each, so the entry stands there twice.
    EXPECT_EQ(gerados, (QStringList{"produto:cafe", "produto:agua", "prod_subgrupo:" + subgrupo, "prod_subgrupo:" + subgrupo}));
}

TEST_F(CardapioIFoodCentralizadaTest, APizzaWhoseFlavourLacksItsDetailedDescriptionStopsTheSaveBeforeAnythingIsSent) {
    // The faulty pizza sits between two valid products: the coffee before it is queued, the water
    // after it is never reached. Its flavour "calabresa" is described, so the message has to name
    // "portuguesa".
    const QString mensagem = appExceptionMessage([&] {
        CardapioIFoodController::salvarProdutos(servicos,
                                                {marcado("cafe", true), marcado("pizza-sem", true), marcado("agua", false)});
    });
    EXPECT_EQ(mensagem, QStringLiteral("Preencha a descrição detalhada do sabor \"portuguesa\" para venda no iFood."));
    EXPECT_TRUE(patches().isEmpty());
    // The same products as SetUp put on sale, here and in the next check: neither side took even
    // the valid changes to the coffee and the water.
    EXPECT_EQ(vendidosNaNuvem(), (QStringList{"agua", "pizza-velha"}));
    EXPECT_EQ(vendidosAqui(), (QStringList{"agua", "pizza-velha"}));
    EXPECT_EQ(gerados, QStringList{"produto:cafe"}) << "those looked at before it";
}

}  // namespace cardapio_ifood_controller_test
