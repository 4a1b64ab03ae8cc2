#include "app/modules/administrativo/sincronizacao/submodules/produto/services/produto_sinc_service.h"

#include <gtest/gtest.h>

#include "app/modules/administrativo/ponto_impressao_config/repositories/ponto_impressao_config_repository_local.h"
#include "app/modules/administrativo/sincronizacao/submodules/grupo/services/grupo_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/prod_ajuste_estoque/contracts/prod_ajuste_estoque_contract.h"
#include "app/modules/administrativo/sincronizacao/submodules/prod_composicao_item/services/prod_composicao_item_sinc_service.h"
#include "app/modules/produto/submodules/prod_complemento/services/prod_complemento_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/unidade/services/unidade_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/testdata/linha_minima.h"
#include "app/modules/administrativo/sincronizacao/testdata/mesas_comandas_nuvem_test.h"
#include "app/modules/produto/submodules/prod_subgrupo/repositories/prod_subgrupo_repository_local.h"
#include "app/modules/produto/testdata/produto_service_completo.h"

namespace produto_sinc_service_test {

class ProdutoSincServiceTest : public MesasComandasNuvemTest {
public:
    void SetUp() override {
        MesasComandasNuvemTest::SetUp();
        base.withStore([](FakeCentralizedBaseStore& s) {
            s.serveEntity(QStringLiteral("produtos"), QStringLiteral("produto"));
            s.serveEntity(QStringLiteral("unidades"), QStringLiteral("prod_unidade"));
            s.serveEntity(QStringLiteral("grupos"), QStringLiteral("prod_grupo"));
        });
        const SqlRow ids = db()->rawQuery(QStringLiteral(
            "SELECT id_prod_unidade, id_prod_grupo, id_prod_subgrupo FROM prod_unidade, prod_subgrupo LIMIT 1")).first();
        unidadeLocal = ids.value(QStringLiteral("id_prod_unidade")).toString();
        grupoLocal = ids.value(QStringLiteral("id_prod_grupo")).toString();
        subgrupoLocal = ids.value(QStringLiteral("id_prod_subgrupo")).toString();
    }

    static BaseDtoFields criado(const QString& id) { return BaseDtoFields{id, QDateTime(QDate(2026, 12, 1), QTime(9, 0)), {}, {}}; }

    // A product as another device sent it, pointing at these references.
    Json produto(const QString& id, const QString& unidade, const QString& grupo, const QString& subgrupo) {
        ProdutoDto p = ProdutoDto::novo();
        p.base = criado(id);
        p.descricao = QStringLiteral("Produto ") + id;
        p.prodUnidade.base = criado(unidade);
        p.prodGrupo.base = criado(grupo);
        p.prodSubgrupo.base = criado(subgrupo);
        p.origemMercadoria = OrigemMercadoriaDto::getByCodigo(0);
        p.codigoProduto = 40;
        ProdCodBarrasDto codigo(QStringLiteral("7891000") + id, id);
        codigo.base = criado(id + QStringLiteral("-cb"));
        p.codigosBarras << codigo;
        return ProdutoContract(p, kOutro).toJson();
    }
    void unidadeNaNuvem(const QString& id) {
        ProdUnidadeDto u;
        u.base = criado(id);
        u.descricao = QStringLiteral("CX");
        u.numeroCasasDecimais = 0;
        naNuvem(QStringLiteral("unidades"), UnidadeContract(u, kOutro).toJson());
    }
    void grupoNaNuvem(const QString& id, const QStringList& subgrupos) {
        ProdGrupoDto g;
        g.base = criado(id);
        g.descricao = QStringLiteral("Grupo ") + id;
        for (const QString& subgrupo : subgrupos) {
            ProdSubgrupoDto s;
            s.base = criado(subgrupo);
            s.idProdGrupo = id;
            s.descricao = QStringLiteral("Sub ") + subgrupo;
            g.prodSubgrupos << s;
        }
        naNuvem(QStringLiteral("grupos"), GrupoContract(g, kOutro).toJson());
    }
    // A stock adjustment of product p1 as another device made it, inside the product object.
    static Json ajuste(const char* id, double quantidade, const QString& idEntrada = QString(),
                       const QString& idProduto = QStringLiteral("p1")) {
        ProdAjusteEstoqueDto a;
        a.base = criado(QString::fromLatin1(id));
        a.idProduto = idProduto;
        a.idDispositivo = kOutro;
        a.qtdAjuste = quantidade;
        a.idEntrada = idEntrada;
        return ProdAjusteEstoqueContract(a, kOutro).toJson();
    }
    QVariant estoque() {
        return db()->rawQuery(QStringLiteral("SELECT qtd_estoque FROM produto WHERE id_produto = 'p1'")).first().first();
    }
    qint64 comId(const char* tabela, const QString& id) {
        return count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE id_%1 = ?").arg(QString::fromLatin1(tabela)), {id});
    }

    std::shared_ptr<UnidadeSincService> unidades = std::make_shared<UnidadeSincService>(std::make_shared<ProdUnidadeRepositoryLocal>());
    std::shared_ptr<GrupoSincService> grupos = std::make_shared<GrupoSincService>(
        std::make_shared<ProdGrupoRepositoryLocal>(), std::make_shared<ProdComplementoRepositoryLocal>());
    ProdutoSincService::Referencias referencias() const {
        return {.unidades = std::make_shared<ProdUnidadeRepositoryLocal>(),
                .grupos = std::make_shared<ProdGrupoRepositoryLocal>(),
                .subgrupos = std::make_shared<ProdSubgrupoRepositoryLocal>(),
                .pontosImpressao = std::make_shared<PontoImpressaoConfigRepositoryLocal>(),
                .unidadeSinc = unidades,
                .grupoSinc = grupos,
                .pontoImpressaoSinc = nullptr};
    }
    ProdutoSincService sinc{std::make_shared<ProdutoRepositoryLocal>(), referencias()};
    QString unidadeLocal;
    QString grupoLocal;
    QString subgrupoLocal;
};

// Each reference the device lacks costs exactly one fetch, in the order unit, group, subgroup;
// a subgroup that came with its fetched group is not fetched again, and one missing from a
// group the device holds is fetched by fetching that group again as an update.
TEST_F(ProdutoSincServiceTest, AMissingReferenceCostsExactlyOneFetchOfItsOwnEntity) {
    unidadeNaNuvem(QStringLiteral("u-nova"));
    grupoNaNuvem(QStringLiteral("g-novo"), {QStringLiteral("s-novo")});
    // The device's own group, as another device extended it with a subgroup.
    grupoNaNuvem(grupoLocal, {subgrupoLocal, QStringLiteral("s-extra")});
    struct Caso {
        const char* nome;
        QString unidade, grupo, subgrupo;
        QStringList fetches;
    };
    const std::vector<Caso> casos{
        {"tudo presente", unidadeLocal, grupoLocal, subgrupoLocal, {}},
        {"unidade e grupo ausentes", QStringLiteral("u-nova"), QStringLiteral("g-novo"), QStringLiteral("s-novo"),
         {QStringLiteral("GET unidades/u-nova"), QStringLiteral("GET grupos/g-novo")}},
        {"subgrupo ausente", unidadeLocal, grupoLocal, QStringLiteral("s-extra"), {QStringLiteral("GET grupos/") + grupoLocal}},
    };
    int n = 0;
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const QString id = QStringLiteral("p%1").arg(++n);
        naNuvem(QStringLiteral("produtos"), produto(id, caso.unidade, caso.grupo, caso.subgrupo));
        const int antes = static_cast<int>(chamadas().size());

        sinc.sincFromCloud(entrada(QStringLiteral("produto"), id, SincronizacaoDto::kInsert));

        EXPECT_EQ(chamadas().mid(antes), QStringList{QStringLiteral("GET produtos/") + id} + caso.fetches);
        EXPECT_EQ(comId("produto", id), 1);
        EXPECT_EQ(comId("prod_unidade", caso.unidade), 1);
        EXPECT_EQ(comId("prod_grupo", caso.grupo), 1);
        EXPECT_EQ(comId("prod_subgrupo", caso.subgrupo), 1);
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM prod_cod_barras WHERE id_produto = ?"), {id}), 1);
    }
    EXPECT_EQ(count(QStringLiteral("SELECT codigo_produto FROM produto WHERE id_produto = 'p2'")), 40);
    EXPECT_EQ(integrityCheck(), QStringLiteral("ok"));
}

// Clearing the marketplace ids of a pizza no longer sold there changes its toppings, the pizza
// and its subgroup's group on the centralised base; every call ends before the local
// transaction, so the base refusing the pizza's change leaves this device as it was, the
// toppings' answered change included, and the group is never sent.
TEST_F(ProdutoSincServiceTest, ThePizzaIdsCleanUpWritesNothingHereWhenTheBaseRefusesAPart) {
    db()->execute(QStringLiteral("UPDATE prod_subgrupo SET id_prod_subgrupo_ifood = 'c', id_item_pizza_ifood = 'i' "
                                 "WHERE id_prod_subgrupo = ?"),
                  {subgrupoLocal});
    SQFLiteHelper::desabilitarForeignKeys(*db());
    for (const char* id : {"sabor", "pizza"})
        inserirLinhaMinima(*db(), QStringLiteral("produto"),
                           {{"id_produto", id}, {"data_hora_criado", "2026-12-01T09:00:00.000"}, {"descricao", id},
                            {"id_prod_unidade", unidadeLocal},
                            {"id_prod_grupo", grupoLocal}, {"id_prod_subgrupo", subgrupoLocal},
                            {"tipo_produto_composicao", QString::fromLatin1(id) == "pizza" ? 2 : 0},
                            {"forma_calculo_multissabor", 1}, {"limite_sabores", 2},
                            {"id_produto_ifood", QString::fromLatin1(id) == "pizza" ? QVariant("ifood-pizza") : QVariant()}});
    inserirLinhaMinima(*db(), QStringLiteral("prod_composicao_item"),
                       {{"id_prod_composicao_item", "item"}, {"data_hora_criado", "2026-12-01T09:00:00.000"},
                        {"id_produto_composto", "pizza"}, {"id_produto_item", "sabor"},
                        {"qtd", 1}, {"id_topping_pizza_ifood", "topping"}});
    SQFLiteHelper::habilitarForeignKeys(*db());
    const auto itens = std::make_shared<ProdComposicaoItemService>(
        std::make_shared<ProdComposicaoItemRepositoryLocal>(
            [p = std::make_shared<ProdutoRepositoryLocal>()](const QStringList& ids) { return p->getByIds(ids); }),
        std::make_shared<ProdComposicaoItemSincService>(std::make_shared<ProdComposicaoItemRepositoryLocal>()));
    ProdutoService produtos(std::make_shared<ProdutoRepositoryLocal>(),
                            std::make_shared<ProdutoSincService>(std::make_shared<ProdutoRepositoryLocal>(), referencias()),
                            itens, std::make_shared<ProdComplementoService>(std::make_shared<ProdComplementoRepositoryLocal>()),
                            std::make_shared<ProdGrupoService>(std::make_shared<ProdGrupoRepositoryLocal>(), grupos));
    ProdComposicaoItemDto semTopping = itens->getByProdutoComposicao(QStringLiteral("pizza")).value(0);
    ASSERT_TRUE(semTopping.base);
    semTopping.idToppingPizzaIFood.clear();
    base.script(QStringLiteral("PATCH"), QStringLiteral("ComposicoesItens"),
                {LoopbackResponse::of(200, QByteArray::fromStdString(
                                               Json::array({ProdComposicaoItemContract(semTopping, kEste).toJson()}).dump()))});
    base.script(QStringLiteral("PATCH"), QStringLiteral("produtos"),
                {LoopbackResponse::of(500, R"({"message":"Falha ao atualizar"})")});

    EXPECT_THROW(produtos.limparIdsPizzaInutilizados(), AppException);

    EXPECT_EQ(db()->rawQuery("SELECT id_topping_pizza_ifood FROM prod_composicao_item").first().first().toString(), "topping");
    EXPECT_EQ(db()->rawQuery("SELECT id_produto_ifood FROM produto WHERE id_produto = 'pizza'").first().first().toString(),
              "ifood-pizza");
    EXPECT_EQ(db()->rawQuery("SELECT id_prod_subgrupo_ifood FROM prod_subgrupo WHERE id_prod_subgrupo = ?", {subgrupoLocal})
                  .first()
                  .first()
                  .toString(),
              "c");
    EXPECT_TRUE(chamadas().contains(QStringLiteral("PATCH ComposicoesItens"))) << chamadas().join(", ").toStdString();
    EXPECT_FALSE(chamadas().contains(QStringLiteral("PUT grupos"))) << chamadas().join(", ").toStdString();
}

// A product's stock never travels as a figure: the adjustments it carries are stored with it
// and move this device's stock through their triggers, each once, however often the feed
// brings the product back.
TEST_F(ProdutoSincServiceTest, ADownloadedProductBringsItsStockAsTheAdjustmentsItCarriesEachAppliedOnce) {
    EXPECT_TRUE(sinc.afetaEstoque()) << "another device's product moves this one's stock";
    Json p1 = produto(QStringLiteral("p1"), unidadeLocal, grupoLocal, subgrupoLocal);
    p1["ajustesEstoques"] = Json::array({ajuste("a-abertura", 10.0)});
    naNuvem(QStringLiteral("produtos"), p1);

    sinc.sincFromCloud(entrada(QStringLiteral("produto"), QStringLiteral("p1"), SincronizacaoDto::kInsert));
    EXPECT_EQ(estoque().toDouble(), 10.0) << estoque().toString().toStdString();
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM prod_ajuste_estoque WHERE id_dispositivo = ?"), {kOutro}), 1);

    // The feed's echo of the insert, and a later change that adds an adjustment of its own.
    sinc.sincFromCloud(entrada(QStringLiteral("produto"), QStringLiteral("p1"), SincronizacaoDto::kInsert));
    p1["ajustesEstoques"].push_back(ajuste("a-perda", -3.0));
    naNuvem(QStringLiteral("produtos"), p1);
    for (int vez = 0; vez < 2; ++vez)
        sinc.sincFromCloud(entrada(QStringLiteral("produto"), QStringLiteral("p1"), SincronizacaoDto::kUpdate));
    EXPECT_EQ(estoque().toDouble(), 7.0);
    EXPECT_EQ(linhas(QStringLiteral("prod_ajuste_estoque")), 2);
    EXPECT_EQ(integrityCheck(), QStringLiteral("ok"));
}

// An adjustment made by a stock entry this device does not hold (its feed entry comes later, or
// the entry is gone) still moves the stock, stored without the link: the product is never
// refused for it, which would hold the feed at the product for ever, the entry's own feed entry
// behind it. One naming an entry that is here keeps its link; one of another product is not
// this product's to apply (here that product is missing too) and is left out.
TEST_F(ProdutoSincServiceTest, AnAdjustmentFromAStockEntryThisDeviceLacksMovesTheStockWithoutTheLink) {
    inserirLinhaMinima(*db(), QStringLiteral("entrada"), {{"id_entrada", "e-aqui"}});
    Json p1 = produto(QStringLiteral("p1"), unidadeLocal, grupoLocal, subgrupoLocal);
    p1["ajustesEstoques"] = Json::array({ajuste("a-ausente", 4.0, QStringLiteral("e-ausente")),
                                         ajuste("a-aqui", 6.0, QStringLiteral("e-aqui")),
                                         ajuste("a-outro", 5.0, QString(), QStringLiteral("p-ausente"))});
    naNuvem(QStringLiteral("produtos"), p1);

    sinc.sincFromCloud(entrada(QStringLiteral("produto"), QStringLiteral("p1"), SincronizacaoDto::kInsert));

    EXPECT_EQ(comId("produto", QStringLiteral("p1")), 1);
    EXPECT_EQ(estoque().toDouble(), 10.0) << estoque().toString().toStdString();
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM prod_ajuste_estoque WHERE id_prod_ajuste_estoque = 'a-ausente' "
                                   "AND id_entrada IS NULL")),
              1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM prod_ajuste_estoque WHERE id_prod_ajuste_estoque = 'a-aqui' "
                                   "AND id_entrada = 'e-aqui'")),
              1);
    EXPECT_EQ(linhas(QStringLiteral("prod_ajuste_estoque")), 2);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM pragma_foreign_key_check('prod_ajuste_estoque')")), 0);
}

// A soft-deleted unit is still the product's: it is not fetched again.
TEST_F(ProdutoSincServiceTest, ADeletedLocalReferenceCountsAsPresent) {
    db()->execute(QStringLiteral("UPDATE prod_unidade SET data_hora_deletado = '2026-12-01T08:00:00.000' WHERE id_prod_unidade = ?"),
                  {unidadeLocal});
    naNuvem(QStringLiteral("produtos"), produto(QStringLiteral("p1"), unidadeLocal, grupoLocal, subgrupoLocal));
    sinc.sincFromCloud(entrada(QStringLiteral("produto"), QStringLiteral("p1"), SincronizacaoDto::kInsert));
    EXPECT_EQ(chamadas(), QStringList{QStringLiteral("GET produtos/p1")});
}

// A product without a subgroup is refused before any lookup; one whose reference the
// centralised base cannot give is refused too, and the reference fetched before it stays.
TEST_F(ProdutoSincServiceTest, AProductWhoseReferencesCannotBeMadeWholeIsNotStored) {
    Json semSubgrupo = produto(QStringLiteral("p1"), unidadeLocal, grupoLocal, subgrupoLocal);
    semSubgrupo["idSubgrupo"] = nullptr;
    naNuvem(QStringLiteral("produtos"), semSubgrupo);
    EXPECT_THROW(sinc.sincFromCloud(entrada(QStringLiteral("produto"), QStringLiteral("p1"), SincronizacaoDto::kInsert)),
                 AppException);
    EXPECT_EQ(chamadas(), QStringList{QStringLiteral("GET produtos/p1")});

    unidadeNaNuvem(QStringLiteral("u-nova"));
    naNuvem(QStringLiteral("produtos"), produto(QStringLiteral("p2"), QStringLiteral("u-nova"), QStringLiteral("g-sumido"),
                                                QStringLiteral("s-sumido")));
    EXPECT_ANY_THROW(sinc.sincFromCloud(entrada(QStringLiteral("produto"), QStringLiteral("p2"), SincronizacaoDto::kInsert)));
    EXPECT_EQ(comId("produto", QStringLiteral("p1")) + comId("produto", QStringLiteral("p2")), 0);
    EXPECT_EQ(comId("prod_unidade", QStringLiteral("u-nova")), 1);
}

// The centralised base continues the product codes after every initial upload, an empty one
// included, and only once the table went up.
TEST_F(ProdutoSincServiceTest, TheInitialUploadAsksForTheCodeSequenceAfterTheTable) {
    sinc.enviarCargaInicial(loading);
    EXPECT_EQ(chamadas(), QStringList{QStringLiteral("POST produtos/atualizar-sequencia-codigo")});

    ProdutoDto p = ProdutoContract().fromJson(produto(QStringLiteral("p1"), unidadeLocal, grupoLocal, subgrupoLocal)).record().value();
    ProdutoRepositoryLocal().save(p, true);
    const int antes = static_cast<int>(chamadas().size());
    sinc.enviarCargaInicial(loading);
    EXPECT_EQ(chamadas().mid(antes), (QStringList{QStringLiteral("DELETE produtos/remover/todos"), QStringLiteral("POST produtos/carga-inicial"),
                                                  QStringLiteral("POST produtos/atualizar-sequencia-codigo")}));
    ASSERT_EQ(naNuvem(QStringLiteral("produtos")).size(), 1u);
    EXPECT_EQ(naNuvem(QStringLiteral("produtos"))[0]["codigosBarras"].size(), 1u);

    base.script(QStringLiteral("POST"), QStringLiteral("produtos/carga-inicial"), {LoopbackResponse::of(500, R"({"message":"falhou"})")});
    const int depois = static_cast<int>(chamadas().size());
    EXPECT_ANY_THROW(sinc.enviarCargaInicial(loading));
    EXPECT_FALSE(chamadas().mid(depois).contains(QStringLiteral("POST produtos/atualizar-sequencia-codigo")));
}

// A product saved while the centralised base is active goes there first, in the product's
// object, and is stored with the code the centralised base answered.
TEST_F(ProdutoSincServiceTest, ASavedProductReachesTheCentralisedBaseBeforeItIsStored) {
    const auto produtos = produtoServiceCompleto(std::make_shared<ProdutoSincService>(std::make_shared<ProdutoRepositoryLocal>(), referencias()));
    ProdutoDto novo = ProdutoContract().fromJson(produto(QStringLiteral("p1"), unidadeLocal, grupoLocal, subgrupoLocal)).record().value();
    novo.base = BaseDtoFields{QStringLiteral("p1"), {}, {}, {}};

    const ProdutoDto salvo = produtos->saveOrUpdate(novo);

    EXPECT_EQ(chamadas(), QStringList{QStringLiteral("POST produtos")});
    ASSERT_EQ(naNuvem(QStringLiteral("produtos")).size(), 1u);
    const Json enviado = naNuvem(QStringLiteral("produtos"))[0];
    EXPECT_EQ(enviado.size(), 51u) << "the product's fifty keys and the last change the double stamps";
    EXPECT_EQ(enviado["idDispositivo"], kEste.toStdString());
    EXPECT_EQ(comId("produto", QStringLiteral("p1")), 1);
    EXPECT_EQ(salvo.codigoProduto, 40);
}

// While sync is on, a new product's code is the base's: it goes up without one and is stored
// here with the next after the highest the base holds, so every device downloads the same code
// (a downloaded product without one would fail its page's NOT NULL column).
TEST_F(ProdutoSincServiceTest, ANewProductTakesItsCodeFromTheCentralisedBase) {
    naNuvem(QStringLiteral("produtos"), produto(QStringLiteral("p0"), unidadeLocal, grupoLocal, subgrupoLocal));
    const auto produtos = produtoServiceCompleto(std::make_shared<ProdutoSincService>(std::make_shared<ProdutoRepositoryLocal>(), referencias()));
    for (const auto& [id, esperado] : {std::pair{QStringLiteral("p1"), 41}, std::pair{QStringLiteral("p2"), 42}}) {
        ProdutoDto novo = ProdutoContract().fromJson(produto(id, unidadeLocal, grupoLocal, subgrupoLocal)).record().value();
        novo.base = BaseDtoFields{id, {}, {}, {}};
        novo.codigoProduto = std::nullopt;
        novo.codigosBarras.clear();

        const ProdutoDto salvo = produtos->saveOrUpdate(novo);

        EXPECT_EQ(salvo.codigoProduto, esperado) << id.toStdString();
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM produto WHERE id_produto = ? AND codigo_produto = ?"), {id, esperado}), 1);
        EXPECT_EQ(naNuvem(QStringLiteral("produtos")).back().value("codigo", Json()), esperado);
    }
}

// The outbox sends a group with each subgroup's add-on groups as the device holds them now,
// though the group's table read carries none.
TEST_F(ProdutoSincServiceTest, AGroupGoesUpWithItsSubgroupsCurrentAddOns) {
    inserirLinhaMinima(*db(), QStringLiteral("prod_complemento"),
                       {{QStringLiteral("id_prod_complemento"), QStringLiteral("c1")}, {QStringLiteral("nome"), QStringLiteral("Bordas")},
                        {QStringLiteral("limite_minimo"), 0.0}, {QStringLiteral("limite_maximo"), 1.0},
                        {QStringLiteral("id_prod_subgrupo"), subgrupoLocal}, {QStringLiteral("tipo_complemento"), 3}});
    for (const auto& [id, descricao, deletado] : std::vector<std::tuple<QString, QString, QVariant>>{
             {QStringLiteral("i1"), QStringLiteral("Catupiry"), QVariant()},
             {QStringLiteral("i2"), QStringLiteral("Cheddar"), QStringLiteral("2026-12-01T08:00:00.000")}})
        inserirLinhaMinima(*db(), QStringLiteral("prod_complemento_item"),
                           {{QStringLiteral("id_prod_complemento_item"), id}, {QStringLiteral("descricao"), descricao},
                            {QStringLiteral("preco"), 4.0}, {QStringLiteral("id_prod_complemento"), QStringLiteral("c1")},
                            {QStringLiteral("data_hora_deletado"), deletado}});
    SincronizacaoDto linha;
    linha.nomeEntidade = QStringLiteral("prod_grupo");
    linha.idEntidade = grupoLocal;
    linha.operacao = SincronizacaoDto::kInsert;

    grupos->sincToCloud(linha);

    ASSERT_EQ(naNuvem(QStringLiteral("grupos")).size(), 1u);
    const Json enviado = naNuvem(QStringLiteral("grupos"))[0];
    Json subgrupo;
    for (const Json& s : enviado["subgrupos"])
        if (s["id"] == subgrupoLocal.toStdString()) subgrupo = s;
    ASSERT_TRUE(subgrupo.is_object());
    ASSERT_EQ(subgrupo["complementos"].size(), 1u);
    EXPECT_EQ(subgrupo["complementos"][0]["nome"], "Bordas");
    ASSERT_EQ(subgrupo["complementos"][0]["itens"].size(), 1u) << "a deleted item stays behind";
    EXPECT_EQ(subgrupo["complementos"][0]["itens"][0]["descricao"], "Catupiry");
}

}  // namespace produto_sinc_service_test
