/*
 * Runs the count service over a real SQLite schema and a double of the centralised base, then
 * reads the tables back with SQL to see what was written. The fixture seeds a few products before
 * each test and starts with the centralised base active, so tests of finishing on the device alone
 * switch it off first. The service itself writes only counts and adjustments; the tests also check
 * the product's stock, because storing an adjustment moves it.
 */
#include "app/modules/estoque/submodules/balanco_estoque/services/balanco_estoque_service.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "app/modules/administrativo/sincronizacao/submodules/balanco_estoque/services/balanco_estoque_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/testdata/linha_minima.h"
#include "app/modules/administrativo/sincronizacao/testdata/servico_sob_demanda.h"
#include "app/modules/administrativo/sincronizacao/testdata/sincronizacao_nuvem_test.h"
#include "app/shared/dtos/uuid.h"
#include "testing/app_exception_message.h"

namespace balanco_estoque_service_test {

using Json = nlohmann::ordered_json;

// Products with their stock on the real schema, a device whose centralised base is active
// against its double (switched off where a test says so), and the service over them.
class BalancoEstoqueServiceTest : public SincronizacaoNuvemTest {
public:
    // The parent's SetUp comes first, since the database and the double are used right after it.
    void SetUp() override {
        SincronizacaoNuvemTest::SetUp();
        base.withStore([](FakeCentralizedBaseStore& s) {
            s.serveEntity(QStringLiteral("balancoEstoque"), QStringLiteral("balanco_estoque"));
        });
        // The minimal rows may point to rows that do not exist, so foreign keys are off while
        // seeding and on again before the test body runs.
        db()->execute(QStringLiteral("PRAGMA foreign_keys = OFF"));
        // Each group with a subgroup of its own: a product's group is read through its subgroup.
        for (const char* grupo : {"g1", "g2"}) {
            inserirLinhaMinima(*db(), QStringLiteral("prod_grupo"),
                               {{QStringLiteral("id_prod_grupo"), QString::fromLatin1(grupo)},
                                {QStringLiteral("descricao"), QString::fromLatin1(grupo)}});
            // The subgroup's id is the group's with "s-" in front, g1 giving s-g1; the products
            // below build their link the same way.
            inserirLinhaMinima(*db(), QStringLiteral("prod_subgrupo"),
                               {{QStringLiteral("id_prod_subgrupo"), QStringLiteral("s-") + QString::fromLatin1(grupo)},
                                {QStringLiteral("id_prod_grupo"), QString::fromLatin1(grupo)},
                                {QStringLiteral("descricao"), QString::fromLatin1(grupo)}});
        }
        unidade = db()->rawQuery(QStringLiteral("SELECT id_prod_unidade FROM prod_unidade WHERE descricao = 'UN'")).first().first().toString();
        // Each product serves a case: agua has negative stock, suco none, and pizza is of type 2
        // with stock 4, so it would show up if the type filter let it through. Capitals and
        // accents are mixed to exercise the sort. Descriptions are read as UTF-8 because of those
        // accents.
        for (const auto& [id, descricao, estoque, grupo, tipo] :
             {std::tuple{"arroz", "arroz", 10.0, "g1", 1}, std::tuple{"feijao", "Feijão", 2.0, "g1", 1},
              std::tuple{"acucar", "Açúcar", 1.25, "g1", 1}, std::tuple{"agua", "água", -3.0, "g2", 1},
              std::tuple{"suco", "Suco", 0.0, "g2", 1}, std::tuple{"pizza", "Pizza", 4.0, "g1", 2}})
            inserirLinhaMinima(*db(), QStringLiteral("produto"),
                               {{QStringLiteral("id_produto"), QString::fromLatin1(id)},
                                {QStringLiteral("descricao"), QString::fromUtf8(descricao)},
                                {QStringLiteral("qtd_estoque"), estoque},
                                {QStringLiteral("id_prod_grupo"), QString::fromLatin1(grupo)},
                                {QStringLiteral("id_prod_unidade"), unidade},
                                {QStringLiteral("id_prod_subgrupo"), QStringLiteral("s-") + QString::fromLatin1(grupo)},
                                {QStringLiteral("tipo_produto_composicao"), tipo}});
        db()->execute(QStringLiteral("PRAGMA foreign_keys = ON"));
    }
    // Changing the row is not enough: the store is loaded again from it so that the state held in
    // memory follows.
    void desativarBaseCentralizada() {
        db()->execute(QStringLiteral("UPDATE base_centralizada SET ativada = 0"));
        store.fromDto(*baseRepository->get());
    }
    // The product must exist, as the first row is taken without a check.
    double estoque(const char* produto) {
        return db()->rawQuery(QStringLiteral("SELECT qtd_estoque FROM produto WHERE id_produto = ?"), {QString::fromLatin1(produto)})
            .first()
            .first()
            .toDouble();
    }
    // The third base field is the deletion time, so a null one makes a live line. The earlier
    // stock given as anterior enters only the service's report; adjustments are worked out from
    // the stock held at finishing.
    static BalancoEstoqueItemDto linha(const char* produto, double contado, double anterior = 0, bool apagada = false) {
        BalancoEstoqueItemDto item;
        item.base = BaseDtoFields{Uuid::v1(), {}, apagada ? BaseDtoTime::now() : QDateTime(), {}};
        item.produto.base = BaseDtoFields{QString::fromLatin1(produto), {}, {}, {}};
        item.produto.descricao = QString::fromLatin1(produto);
        item.qtdEstoque = contado;
        item.estoqueAnterior = anterior;
        return item;
    }
    // Leaves the creation time empty, so finishing treats the count as new and inserts it.
    // Finished is the default status because most cases here save a count straight as finished.
    static BalancoEstoqueDto contagem(QList<BalancoEstoqueItemDto> itens,
                                      EnumStatusBalancoEstoque status = EnumStatusBalancoEstoque::finalizado) {
        BalancoEstoqueDto b;
        b.base = BaseDtoFields{Uuid::v1(), {}, {}, {}};
        b.status = status;
        // The lines are tied to the count's id before the list is moved into it.
        for (BalancoEstoqueItemDto& item : itens) item.idBalancoEstoque = b.base->id;
        b.itens = std::move(itens);
        return b;
    }
    // Answers -1 when the count has no row, which is how the tests see that a failed finishing
    // left nothing behind.
    int status(const BalancoEstoqueDto& b) {
        const QList<SqlRow> linhas =
            db()->rawQuery(QStringLiteral("SELECT status FROM balanco_estoque WHERE id_balanco_estoque = ?"), {b.base->id});
        return linhas.isEmpty() ? -1 : linhas.first().first().toInt();
    }
    // Lists the adjustments as "product=quantity" in rowid order, so one that is updated keeps its
    // earlier place.
    QStringList ajustesGravados() {
        QStringList lista;
        for (const SqlRow& r : db()->rawQuery(QStringLiteral("SELECT id_produto, qtd_ajuste FROM prod_ajuste_estoque ORDER BY rowid")))
            lista << r.value(QStringLiteral("id_produto")).toString() + u'=' + QString::number(r.value(QStringLiteral("qtd_ajuste")).toDouble());
        return lista;
    }

    QString unidade;
    // Members are initialised in the order they are declared, so both repositories must stay above
    // sinc and service, which take them.
    std::shared_ptr<BalancoEstoqueRepositoryLocal> balancos = std::make_shared<BalancoEstoqueRepositoryLocal>();
    std::shared_ptr<ProdAjusteEstoqueRepositoryLocal> ajustes = std::make_shared<ProdAjusteEstoqueRepositoryLocal>();
    std::shared_ptr<BalancoEstoqueSincService> sinc = std::make_shared<BalancoEstoqueSincService>(balancos, buscaPelos({}));
    BalancoEstoqueService service{balancos, std::make_shared<ProdutoRepositoryLocal>(), ajustes, sinc};
};

// Finishing here: one adjustment per counted product, its counted total less the stock it
// holds now, to its stock decimals, 0 kept; a product no longer there fails the finishing,
// which then writes nothing.
TEST_F(BalancoEstoqueServiceTest, FinishingBringsEachCountedProductsStockToItsCountedTotal) {
    // A product of a unit of three decimals, its stock whole: the unit's decimals round its adjustment.
    db()->execute(QStringLiteral("INSERT INTO prod_unidade (id_prod_unidade, descricao, numero_casas_decimais) VALUES ('kg3', 'KG3', 3)"));
    db()->execute(QStringLiteral("PRAGMA foreign_keys = OFF"));
    inserirLinhaMinima(*db(), QStringLiteral("produto"),
                       {{QStringLiteral("id_produto"), QStringLiteral("queijo")}, {QStringLiteral("descricao"), QStringLiteral("Queijo")},
                        {QStringLiteral("qtd_estoque"), 2.0}, {QStringLiteral("id_prod_grupo"), QStringLiteral("g1")},
                        {QStringLiteral("id_prod_unidade"), QStringLiteral("kg3")},
                        {QStringLiteral("id_prod_subgrupo"), QStringLiteral("s-g1")}, {QStringLiteral("tipo_produto_composicao"), 1}});
    db()->execute(QStringLiteral("PRAGMA foreign_keys = ON"));
    // With the centralised base off, the adjustments come from the service's own calculation.
    desativarBaseCentralizada();
    // An empty recusa expects the save to go through; otherwise it holds the message expected.
    struct Caso {
        const char* descricao;
        QList<BalancoEstoqueItemDto> itens;
        QStringList ajustes;
        QString recusa;
    };
    // Where a line is deleted, arroz totals 10 and not 13, so its adjustment is 0, and feijao,
    // with no live line, gets none.
    const std::vector<Caso> casos{
        {"stock 10 counted 7", {linha("arroz", 7, 10)}, {QStringLiteral("arroz=-3")}, {}},
        {"two lines of one product, 4 and 5, over a stock of 2", {linha("feijao", 4, 2), linha("feijao", 5, 2)},
         {QStringLiteral("feijao=7")}, {}},
        {"sold since it was counted (10 then, 8 counted, 9 now)", {linha("arroz", 8, 10)}, {QStringLiteral("arroz=-1")}, {}},
        {"counted as it stands", {linha("arroz", 10, 10)}, {QStringLiteral("arroz=0")}, {}},
        {"stock 1.25 without unit decimals counted 1.333", {linha("acucar", 1.333, 1.25)}, {QStringLiteral("acucar=0.08")}, {}},
        {"stock 2 of a unit of three decimals counted 2.3336", {linha("queijo", 2.3336, 2)}, {QStringLiteral("queijo=0.334")}, {}},
        {"a deleted line, and a product whose only line is deleted",
         {linha("arroz", 3, 10, true), linha("arroz", 10, 10), linha("feijao", 9, 2, true)}, {QStringLiteral("arroz=0")}, {}},
        {"a product deleted since it was counted", {linha("arroz", 7, 10), linha("suco", 1, 0)}, {},
         QStringLiteral("Produto não encontrado.")},
    };
    // Each case expects arroz at 10, feijao at 2 and acucar at 1.25. The expectations do not stop
    // the loop, so the reset at its end runs even after a mismatch.
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.descricao);
        // suco is deleted only for the case that expects a refusal; the others clear its deletion
        // time.
        db()->execute(QStringLiteral("UPDATE produto SET data_hora_deletado = ? WHERE id_produto = 'suco'"),
                      {caso.recusa.isEmpty() ? QVariant() : QVariant(QStringLiteral("2026-12-01T09:00:00.000"))});
        // The case is recognised by how its description starts, so rewording it would drop the
        // sale. With 9 in stock and 8 counted the adjustment is -1; the stock at counting time,
        // 10, would give -2.
        if (QString(caso.descricao).startsWith(QLatin1String("sold"))) db()->execute(QStringLiteral("UPDATE produto SET qtd_estoque = 9 WHERE id_produto = 'arroz'"));
        const QStringList estoques = {QString::number(estoque("arroz")), QString::number(estoque("feijao"))};
        const BalancoEstoqueDto b = contagem(caso.itens);
        EXPECT_EQ(appExceptionMessage([&] { service.saveOrUpdate(b); }), caso.recusa);
        EXPECT_EQ(ajustesGravados(), caso.ajustes);
        // The count is written before its adjustments are worked out, so -1 after a refusal shows
        // that the transaction was rolled back, not merely that nothing was tried.
        EXPECT_EQ(status(b), caso.recusa.isEmpty() ? 1 : -1);
        if (!caso.recusa.isEmpty())
            EXPECT_EQ((QStringList{QString::number(estoque("arroz")), QString::number(estoque("feijao"))}), estoques);
        db()->execute(QStringLiteral("DELETE FROM prod_ajuste_estoque"));
        // The stock is set after the adjustments are deleted, so these values stand whatever the
        // deletion did to it. queijo is not restored, as only one case uses it.
        db()->execute(QStringLiteral("UPDATE produto SET qtd_estoque = CASE id_produto WHEN 'arroz' THEN 10 WHEN 'feijao' THEN 2 "
                                     "WHEN 'acucar' THEN 1.25 ELSE qtd_estoque END"));
    }
    // The adjustments moved the stock to the counted totals.
    service.saveOrUpdate(contagem({linha("arroz", 7, 10), linha("acucar", 1.333, 1.25), linha("feijao", 4, 2), linha("feijao", 5, 2)}));
    EXPECT_DOUBLE_EQ(estoque("arroz"), 7);
    // The stock ends at 1.25 + 0.08, not at the 1.333 counted, because the adjustment was rounded.
    EXPECT_DOUBLE_EQ(estoque("acucar"), 1.33);
    EXPECT_DOUBLE_EQ(estoque("feijao"), 9);
}

// A pending count is inserted, then updated, and never reaches the centralised base, active or
// not; a finished one is refused any further save.
TEST_F(BalancoEstoqueServiceTest, APendingCountIsSavedHereAloneAndAFinishedOneNoMore) {
    BalancoEstoqueDto b = contagem({linha("arroz", 7, 10)}, EnumStatusBalancoEstoque::pendente);
    // The returned count replaces the one passed, since only it carries the creation time checked
    // next.
    b = service.saveOrUpdate(b);
    ASSERT_FALSE(b.base->dataHoraCriado.isNull());
    // The id is stored by now, so this save takes the update path and must add the new line.
    b.itens.append(linha("feijao", 1, 2));
    b = service.saveOrUpdate(b);
    EXPECT_EQ(balancos->getById(b.base->id)->itens.size(), 2);
    // The same save is repeated with the centralised base off; the checks below then cover both
    // states.
    desativarBaseCentralizada();
    b.itens[0].qtdEstoque = 6;
    service.saveOrUpdate(b);
    EXPECT_TRUE(base.requestsTo(QStringLiteral("balancoEstoque/finalizar")).isEmpty());
    EXPECT_TRUE(base.requestsTo(QStringLiteral("balancoEstoque")).isEmpty());
    // Pending saves leave no adjustment, so the stock has not moved either.
    EXPECT_EQ(linhas(QStringLiteral("prod_ajuste_estoque")), 0);

    // This count already has a creation time and a row, so finishing updates it instead of
    // inserting it.
    b.status = EnumStatusBalancoEstoque::finalizado;
    service.saveOrUpdate(b);
    // The service does not look at the stored status before writing; the refusal comes from the
    // write itself.
    b.status = EnumStatusBalancoEstoque::pendente;
    EXPECT_EQ(appExceptionMessage([&] { service.saveOrUpdate(b); }),
              QStringLiteral("Não é possível alterar um balanço de estoque finalizado."));
}

// With the centralised base: its adjustments are stored by their ids (one already stored is
// updated, not added again), none means they are made here; a refusal writes nothing.
TEST_F(BalancoEstoqueServiceTest, TheCentralisedBasesAdjustmentsAreStoredByIdAndNoneAreMadeHere) {
    // Builds an adjustment as the centralised base would answer it, live because its deletion time
    // is null.
    const auto ajuste = [](const char* id, const char* produto, double quantidade) {
        return Json{{"id", id}, {"dataHoraCriado", "2026-12-01T09:00:00.000"}, {"dataHoraDeletado", nullptr},
                    {"idDispositivo", kEste.toStdString()}, {"idProduto", produto}, {"qtdAjuste", quantidade},
                    {"idEntrada", nullptr}};
    };
    // Stored beforehand under the id a-2 with quantity 1, which takes feijao from 2 to 3. The
    // double then answers the same id with quantity 5.
    ProdAjusteEstoqueDto guardado;
    guardado.base = BaseDtoFields{QStringLiteral("a-2"), {}, {}, {}};
    guardado.idProduto = QStringLiteral("feijao");
    guardado.idDispositivo = kEste;
    guardado.qtdAjuste = 1;
    ajustes->save(guardado, true);
    base.withStore([&](FakeCentralizedBaseStore& s) {
        s.setFinishingCountAdjustments(Json::array({ajuste("a-1", "arroz", -4), ajuste("a-2", "feijao", 5)}));
    });
    // The device alone would give arroz -3 (7 less 10). The double answers -4, so a stock of 6
    // tells whose quantity was used.
    const BalancoEstoqueDto primeiro = contagem({linha("arroz", 7, 10), linha("feijao", 9, 2)});
    service.saveOrUpdate(primeiro);
    EXPECT_EQ(status(primeiro), 1);
    // feijao comes first because its row is the older one and was updated in place; a second
    // insert would have added a third entry.
    EXPECT_EQ(ajustesGravados(), (QStringList{QStringLiteral("feijao=5"), QStringLiteral("arroz=-4")}));
    EXPECT_DOUBLE_EQ(estoque("arroz"), 6) << "the centralised base's quantity, not the device's";
    // The update replaces the quantity instead of adding to it: 3 + (5 - 1) = 7.
    EXPECT_DOUBLE_EQ(estoque("feijao"), 7) << "2 + 1, then changed to 5";

    // An empty answer makes the service work out the adjustment itself while the centralised base
    // is still active.
    base.withStore([](FakeCentralizedBaseStore& s) { s.setFinishingCountAdjustments(Json::array()); });
    const BalancoEstoqueDto segundo = contagem({linha("arroz", 2, 6)});
    service.saveOrUpdate(segundo);
    EXPECT_EQ(ajustesGravados().last(), QStringLiteral("arroz=-4")) << "6 now, 2 counted";
    EXPECT_DOUBLE_EQ(estoque("arroz"), 2);

    // One refusal by the centralised base and one failure of it; both must end in an exception and
    // no local write.
    for (const LoopbackResponse& recusa :
         {FakeCentralizedBaseStore::jsonAnswer(409, {{"errors", {{"messages", {"Balanço já finalizado."}}}}}),
          FakeCentralizedBaseStore::jsonAnswer(500, {{"errors", {{"messages", {"Falha."}}}}})}) {
        SCOPED_TRACE(recusa.status);
        // The scripted answer serves one request, so it is set again on each round.
        base.scriptOnce(QStringLiteral("POST"), QStringLiteral("balancoEstoque/finalizar"), {recusa});
        // Counting 0 over a stock of 2 would empty the stock if anything were written, so the
        // unchanged 2 below is a real check.
        const BalancoEstoqueDto recusado = contagem({linha("arroz", 0, 2)});
        EXPECT_FALSE(appExceptionMessage([&] { service.saveOrUpdate(recusado); }).isEmpty());
        EXPECT_EQ(status(recusado), -1);
        EXPECT_DOUBLE_EQ(estoque("arroz"), 2);
    }
}

// The cache holds the normal products by description without accents (capitals first); the
// uncounted ones hold stock (negative too), are not counted and belong to the count's groups.
TEST_F(BalancoEstoqueServiceTest, TheUncountedProductsHoldStockAndBelongToTheCountsGroups) {
    // Reading before the load is an error, not an empty list.
    EXPECT_THROW(service.produtos(), std::logic_error);
    service.carregarProdutos();
    QStringList ordem;
    for (const ProdutoDto& p : service.produtos()) ordem << p.base->id;
    // Folded, the keys are Acucar, Feijao, Suco, agua and arroz, with capitals ahead of small
    // letters. suco is listed despite its zero stock, since stock matters only to the uncounted
    // reads; pizza is left out by its type.
    EXPECT_EQ(ordem, (QStringList{QStringLiteral("acucar"), QStringLiteral("feijao"), QStringLiteral("suco"),
                                  QStringLiteral("agua"), QStringLiteral("arroz")}));
    // The stored description is "Feijão", so the search must ignore both the accent and the
    // capital.
    EXPECT_EQ(service.getProdutosByText(QStringLiteral("feijao")).size(), 1);
    EXPECT_TRUE(service.getProdutosByText(QString()).isEmpty());

    // Each call also checks that the yes-or-no method agrees with the full list, as the two stop
    // at different points of the same loop.
    const auto semContagem = [&](const QStringList& grupos, const QStringList& contados) {
        QStringList ids;
        for (const ProdutoDto& p : service.buscarProdutosSemContagem(grupos, contados)) ids << p.base->id;
        EXPECT_EQ(service.existeProdutosNaoAdicionados(grupos, contados), !ids.isEmpty());
        return ids;
    };
    // With no groups and nothing counted, only suco drops out, for its zero stock.
    EXPECT_EQ(semContagem({}, {}), (QStringList{QStringLiteral("acucar"), QStringLiteral("feijao"), QStringLiteral("agua"),
                                                QStringLiteral("arroz")}));
    EXPECT_EQ(semContagem({QStringLiteral("g2")}, {}), QStringList{QStringLiteral("agua")});
    EXPECT_EQ(semContagem({QStringLiteral("g1")}, {QStringLiteral("acucar"), QStringLiteral("arroz")}), QStringList{QStringLiteral("feijao")});
    // suco is in g2 and uncounted too, but holds no stock, so nothing is left to count.
    EXPECT_EQ(semContagem({QStringLiteral("g2")}, {QStringLiteral("agua")}), QStringList());
}

// A count of more products than a statement takes arguments is saved, read back whole and
// finished: no statement binds an argument per product. Debian's SQLite takes 250,000 arguments
// a statement, SQLite's own default 32,766 and older builds 999: the connection is held to the
// smallest, so a few thousand products show what a shop's whole catalogue would.
TEST_F(BalancoEstoqueServiceTest, ACountOfMoreProductsThanAStatementTakesArgumentsReadsAndFinishes) {
    desativarBaseCentralizada();
    constexpr int kArgumentos = 999;
    sqlite3_limit(db()->handle(), SQLITE_LIMIT_VARIABLE_NUMBER, kArgumentos);
    // 2998 products: three full statements of 999 arguments and one left over, so a list merely
    // cut in two or three would still go past the limit.
    constexpr int kProdutos = 3 * kArgumentos + 1;
    BalancoEstoqueDto b = contagem({}, EnumStatusBalancoEstoque::pendente);
    b.itens.reserve(kProdutos);
    db()->execute(QStringLiteral("PRAGMA foreign_keys = OFF"));
    // One transaction for all the rows spares a commit for each of them.
    db()->transaction([&](Transaction& txn) {
        InsercaoMinima insercao(txn, QStringLiteral("produto"),
                                {QStringLiteral("id_produto"), QStringLiteral("qtd_estoque"), QStringLiteral("tipo_produto_composicao"),
                                 QStringLiteral("id_prod_grupo"), QStringLiteral("id_prod_unidade"), QStringLiteral("id_prod_subgrupo"),
                                 QStringLiteral("codigo_produto"), QStringLiteral("descricao")});
        for (int i = 0; i < kProdutos; ++i) {
            const QString id = QStringLiteral("p%1").arg(i);
            insercao.inserir(txn, {id, 5, 1, QStringLiteral("g1"), unidade, QStringLiteral("s-g1"), 1000 + i, id});
            // The counted quantities run from 0 to 6 over a stock of 5, so the adjustments are
            // negative, zero and positive. linha takes a plain character string, so the product's
            // id is set afterwards.
            BalancoEstoqueItemDto item = linha("", i % 7, 5);
            item.produto.base->id = id;
            b.itens.append(std::move(item));
        }
    });
    db()->execute(QStringLiteral("PRAGMA foreign_keys = ON"));
    b = service.saveOrUpdate(b);
    // These lines were added after contagem ran and carry no count id of their own; finding them
    // all here shows that the save ties them to the count.
    const std::optional<BalancoEstoqueDto> lido = balancos->getById(b.base->id);
    ASSERT_TRUE(lido);
    EXPECT_EQ(lido->itens.size(), kProdutos);
    // linha never sets the product's own stock, so this 5 can only have been read from the product
    // table.
    EXPECT_EQ(lido->itens.first().produto.qtdEstoque, 5) << "the lines carry their whole products";

    // The count as read back is finished, not the one held in memory, so the read must bring what
    // finishing needs.
    BalancoEstoqueDto finalizado = *lido;
    finalizado.status = EnumStatusBalancoEstoque::finalizado;
    service.saveOrUpdate(finalizado);
    // One adjustment for each product, those of quantity 0 included, such as p5 with 5 counted
    // over 5.
    EXPECT_EQ(linhas(QStringLiteral("prod_ajuste_estoque")), kProdutos);
    // The digit after "p" in the pattern keeps pizza out. The number in the id gives the expected
    // stock again: p10 was counted 10 % 7 = 3, so its adjustment of -2 takes it from 5 to 3.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM produto WHERE id_produto GLOB 'p[0-9]*' AND "
                                   "qtd_estoque = CAST(SUBSTR(id_produto, 2) AS INTEGER) % 7")),
              kProdutos);
}

}  // namespace balanco_estoque_service_test
