#include "app/modules/estoque/submodules/balanco_estoque/repositories/balanco_estoque_repository_local.h"

#include <gtest/gtest.h>

#include "app/modules/estoque/submodules/balanco_estoque/factories/balanco_estoque_store_factory.h"
#include "app/modules/produto/testdata/produto_database_test.h"
#include "app/shared/sqflite/batch.h"
#include "testing/app_exception_message.h"

namespace balanco_estoque_repository_local_test {

class BalancoEstoqueRepositoryLocalTest : public ProdutoDatabaseTest {
protected:
    void SetUp() override {
        ProdutoDatabaseTest::SetUp();
        ProdutoDto a = novoProduto(QStringLiteral("Arroz 5 kg"));
        produtos.save(a);
        arroz = a;
        ProdutoDto f = novoProduto(QStringLiteral("Feijão 1 kg"));
        produtos.save(f);
        feijao = f;
        db()->execute(QStringLiteral("INSERT INTO operador (id_operador, nome, login, senha, funcao) VALUES ('o1', 'Maria', 'maria', 'x', 0)"));
    }

    BalancoEstoqueItemDto linha(const ProdutoDto& produto, double contado, double anterior = 0) const {
        BalancoEstoqueItemDto item;
        item.base = BaseDtoFields();
        item.produto = produto;
        item.qtdEstoque = contado;
        item.estoqueAnterior = anterior;
        return item;
    }
    BalancoEstoqueDto balanco(QList<BalancoEstoqueItemDto> itens) const {
        BalancoEstoqueDto b;
        b.base = BaseDtoFields();
        b.itens = std::move(itens);
        return b;
    }
    void contagem(const char* id, const char* criado, int status, bool apagada = false) {
        db()->execute(QStringLiteral("INSERT INTO balanco_estoque (id_balanco_estoque, data_hora_criado, data_hora_deletado, status, "
                                     "grupos, id_operador) VALUES (?, ?, ?, ?, '[]', 'o1')"),
                      {id, criado, apagada ? QVariant(QStringLiteral("2026-05-10T09:00:00.000")) : QVariant(), status});
    }
    void item(const char* id, const char* idBalanco, const char* criado, const ProdutoDto& produto, bool apagado = false) {
        db()->execute(QStringLiteral("INSERT INTO balanco_estoque_item (id_balanco_estoque_item, data_hora_criado, data_hora_deletado, "
                                     "qtd_estoque, estoque_anterior, id_produto, id_balanco_estoque) VALUES (?, ?, ?, 3, 1, ?, ?)"),
                      {id, criado, apagado ? QVariant(QStringLiteral("2026-05-10T09:00:00.000")) : QVariant(), produto.base->id,
                       idBalanco});
    }
    static QStringList ids(const QList<BalancoEstoqueDto>& balancos) {
        QStringList lista;
        for (const BalancoEstoqueDto& b : balancos) {
            QStringList itens;
            for (const BalancoEstoqueItemDto& i : b.itens) itens << i.base->id;
            lista << b.base->id + u':' + itens.join(u',');
        }
        return lista;
    }
    QString grupos(const QString& id) {
        return db()->rawQuery(QStringLiteral("SELECT grupos FROM balanco_estoque WHERE id_balanco_estoque = ?"), {id})
            .first()
            .value(QStringLiteral("grupos"))
            .toString();
    }

    ProdutoRepositoryLocal produtos;
    BalancoEstoqueRepositoryLocal balancos;
    ProdutoDto arroz, feijao;
};

// What a count's save refuses and what it lets through, each case on a fresh count: the lock of
// a finished count (change and deletion), a count without lines, a negative count, and the
// group standing for all groups, which is never stored.
TEST_F(BalancoEstoqueRepositoryLocalTest, TheLocksAndChecksOfACountsSave) {
    const GrupoBalancoEstoqueDto todos{QStringLiteral("00000000-0000-0000-0000-000000000000"), QStringLiteral("todos")};
    const GrupoBalancoEstoqueDto mercearia{QStringLiteral("g1"), QStringLiteral("Mercearia")};
    struct Caso {
        const char* descricao;
        // What the count is before its first save, and the step that follows it.
        std::function<void(BalancoEstoqueDto&)> preparar;
        std::function<void(BalancoEstoqueDto&)> depois;
        QString recusa;
        QString gruposGravados;
    };
    const auto finalizar = [](BalancoEstoqueDto& b) { b.status = EnumStatusBalancoEstoque::finalizado; };
    const std::vector<Caso> casos{
        {"a pending count saved finished", {}, [&](BalancoEstoqueDto& b) { finalizar(b); balancos.update(b, false); }, {}, "[]"},
        {"a finished count saved again unchanged", finalizar, [&](BalancoEstoqueDto& b) { balancos.update(b, false); },
         QStringLiteral("Não é possível alterar um balanço de estoque finalizado."), "[]"},
        {"a finished count's line changed", finalizar,
         [&](BalancoEstoqueDto& b) { b.itens[0].qtdEstoque = 9; balancos.update(b, false); },
         QStringLiteral("Não é possível alterar um balanço de estoque finalizado."), "[]"},
        {"a finished count deleted", finalizar, [&](BalancoEstoqueDto& b) { balancos.deleteRecord(b); },
         QStringLiteral("Não é possível excluir um balanço de estoque finalizado."), "[]"},
        {"a pending count deleted", {}, [&](BalancoEstoqueDto& b) { balancos.deleteRecord(b); }, {}, "[]"},
        {"a count without lines", [](BalancoEstoqueDto& b) { b.itens.clear(); }, {},
         QStringLiteral("O balanço de estoque deve conter pelo menos um item."), {}},
        {"a count whose only line is deleted", [](BalancoEstoqueDto& b) { b.itens[0].base = BaseDtoFields{QStringLiteral("x"), {}, BaseDtoTime::now(), {}}; },
         {}, {}, "[]"},
        {"a line counted below zero", [](BalancoEstoqueDto& b) { b.itens[0].qtdEstoque = -0.001; }, {},
         QStringLiteral("A quantidade de estoque do produto \"Arroz 5 kg\" deve ser maior ou igual a zero."), {}},
        {"a line counted zero", [](BalancoEstoqueDto& b) { b.itens[0].qtdEstoque = 0; }, {}, {}, "[]"},
        {"only the group for all groups", [&](BalancoEstoqueDto& b) { b.grupos = {todos}; }, {}, {}, "[]"},
        {"the group for all groups in capitals, among others",
         [&](BalancoEstoqueDto& b) { b.grupos = {mercearia, {todos.id, QStringLiteral("TODOS")}}; }, {}, {},
         R"([{"id":"g1","descricao":"Mercearia"}])"},
        {"the zero id under another description",
         [&](BalancoEstoqueDto& b) { b.grupos = {{todos.id, QStringLiteral("Bebidas")}}; }, {}, {},
         R"([{"id":"00000000-0000-0000-0000-000000000000","descricao":"Bebidas"}])"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.descricao);
        BalancoEstoqueDto b = balanco({linha(arroz, 3)});
        if (caso.preparar) caso.preparar(b);
        QString recusa = appExceptionMessage([&] { balancos.save(b, false); });
        if (recusa.isEmpty() && caso.depois) recusa = appExceptionMessage([&] { caso.depois(b); });
        EXPECT_EQ(recusa, caso.recusa);
        if (!caso.gruposGravados.isNull()) EXPECT_EQ(grupos(b.base->id), caso.gruposGravados);
    }
}

// Newest first, each with its live lines newest first; the operator's name and the lines'
// full products (a deleted product too) come with them; paging counts counts; a count whose
// lines were all deleted does not come back, one that never had lines does, empty.
TEST_F(BalancoEstoqueRepositoryLocalTest, ThePagesOfCountsComeNewestFirstWithTheirLinesAndProducts) {
    contagem("b1", "2026-05-09T10:00:00.000", 0);
    item("i1a", "b1", "2026-05-09T10:00:00.000", arroz);
    item("i1b", "b1", "2026-05-09T10:05:00.000", feijao);
    item("i1x", "b1", "2026-05-09T10:06:00.000", arroz, true);
    contagem("b2", "2026-05-09T12:00:00.000", 1);
    contagem("b3", "2026-05-09T11:00:00.000", 0);
    item("i3", "b3", "2026-05-09T11:00:00.000", arroz, true);
    contagem("b4", "2026-05-09T13:00:00.000", 0, true);
    item("i4", "b4", "2026-05-09T13:00:00.000", arroz);
    db()->execute(QStringLiteral("UPDATE produto SET data_hora_deletado = '2026-05-10T08:00:00.000' WHERE id_produto = ?"),
                  {feijao.base->id});

    const QList<BalancoEstoqueDto> todos = balancos.getAll();
    EXPECT_EQ(ids(todos), (QStringList{QStringLiteral("b2:"), QStringLiteral("b1:i1b,i1a")}));
    ASSERT_EQ(todos.size(), 2);
    EXPECT_EQ(todos[1].operador->nome, QStringLiteral("Maria"));
    EXPECT_EQ(todos[1].itens[0].produto.descricao, QStringLiteral("Feijão 1 kg")) << "a deleted product is read whole";
    EXPECT_EQ(todos[1].itens[1].produto.descricao, QStringLiteral("Arroz 5 kg"));
    EXPECT_EQ(todos[0].status, EnumStatusBalancoEstoque::finalizado);

    ReadOptions<BalancoEstoqueDto> pagina;
    pagina.limit = 1;
    pagina.offset = 2;
    EXPECT_EQ(ids(balancos.getFull(pagina)), QStringList{QStringLiteral("b1:i1b,i1a")}) << "b2, b3, then b1";
    pagina.deleted = true;
    pagina.offset.reset();
    pagina.limit = 2;
    EXPECT_EQ(ids(balancos.getFull(pagina)), (QStringList{QStringLiteral("b4:i4"), QStringLiteral("b2:")}));
    EXPECT_EQ(ids({*balancos.getById(QStringLiteral("b1"), true)}), QStringList{QStringLiteral("b1:i1x,i1b,i1a")});
}

// The period's ends are taken in (a count made at either end is listed), an inverted period is
// refused; the statuses and the product narrow the list, the product to its own lines.
TEST_F(BalancoEstoqueRepositoryLocalTest, FiltrarNarrowsByPeriodStatusAndProduct) {
    contagem("b1", "2026-05-09T10:00:00.000", 0);
    item("i1a", "b1", "2026-05-09T10:00:00.000", arroz);
    item("i1b", "b1", "2026-05-09T10:05:00.000", feijao);
    contagem("b2", "2026-05-10T23:59:59.999", 1);
    item("i2", "b2", "2026-05-10T23:59:59.999", arroz);
    contagem("b3", "2026-05-11T00:00:00.000", 1);
    item("i3", "b3", "2026-05-11T00:00:00.000", feijao);
    const QDateTime inicio(QDate(2026, 5, 9), QTime(10, 0));
    const QDateTime fim(QDate(2026, 5, 10), QTime(23, 59, 59, 999));
    using S = EnumStatusBalancoEstoque;

    EXPECT_EQ(ids(balancos.filtrar(inicio, fim, std::nullopt, {})), (QStringList{QStringLiteral("b2:i2"), QStringLiteral("b1:i1b,i1a")}));
    EXPECT_EQ(ids(balancos.filtrar({}, {}, std::nullopt, {S::finalizado})), (QStringList{QStringLiteral("b3:i3"), QStringLiteral("b2:i2")}));
    EXPECT_EQ(ids(balancos.filtrar({}, {}, arroz, {})), (QStringList{QStringLiteral("b2:i2"), QStringLiteral("b1:i1a")}));
    EXPECT_EQ(ids(balancos.filtrar({}, fim, feijao, {S::pendente, S::finalizado})), QStringList{QStringLiteral("b1:i1b")});
    EXPECT_EQ(balancos.filtrar(inicio, inicio, std::nullopt, {}).size(), 1);
    EXPECT_EQ(appExceptionMessage([&] { balancos.filtrar(inicio.addSecs(1), inicio, std::nullopt, {}); }),
              QStringLiteral("Data inicial deve ser menor ou igual a data final."));
}

// A count read back is the count written: its groups in their order, its operator, its lines.
TEST_F(BalancoEstoqueRepositoryLocalTest, ACountReadsBackAsWritten) {
    BalancoEstoqueDto b = balanco({linha(arroz, 3.5, 2), linha(feijao, 0, 1)});
    b.grupos = {{QStringLiteral("g2"), QStringLiteral("Bebidas \"frias\"")}, {QStringLiteral("g1"), QStringLiteral("Açougue")}};
    b.operador = OperadorSimple{QStringLiteral("o1"), QString()};
    balancos.save(b, false);
    EXPECT_EQ(grupos(b.base->id), R"([{"id":"g2","descricao":"Bebidas \"frias\""},{"id":"g1","descricao":"Açougue"}])");

    const BalancoEstoqueDto lido = *balancos.getById(b.base->id);
    EXPECT_EQ(lido.grupos, b.grupos);
    EXPECT_EQ(lido.gruposDisplay(), QStringLiteral("Bebidas \"frias\", Açougue"));
    EXPECT_EQ(lido.operador->nome, QStringLiteral("Maria"));
    ASSERT_EQ(lido.itens.size(), 2);
    double contado = 0;
    for (const BalancoEstoqueItemDto& i : lido.itens) contado += i.qtdEstoque;
    EXPECT_DOUBLE_EQ(contado, 3.5);
    EXPECT_EQ(lido.itens[0].idBalancoEstoque, b.base->id);
}

// A product counted on several lines, of one count or of several, reaches every one of them
// whole: the record read is handed to the last line that names it, a copy to the others.
TEST_F(BalancoEstoqueRepositoryLocalTest, EveryLineOfAProductCarriesTheWholeProduct) {
    BalancoEstoqueDto primeira = balanco({linha(arroz, 1), linha(feijao, 2), linha(arroz, 3)});
    balancos.save(primeira, false);
    BalancoEstoqueDto segunda = balanco({linha(arroz, 4)});
    balancos.save(segunda, false);
    QStringList descricoes;
    for (const BalancoEstoqueDto& b : balancos.getAll())
        for (const BalancoEstoqueItemDto& i : b.itens) descricoes << i.produto.descricao + u'/' + i.produto.prodUnidade.descricao;
    descricoes.sort();
    EXPECT_EQ(descricoes, (QStringList{QStringLiteral("Arroz 5 kg/UN"), QStringLiteral("Arroz 5 kg/UN"), QStringLiteral("Arroz 5 kg/UN"),
                                       QStringLiteral("Feijão 1 kg/UN")}));
}

// Saving a count again writes only the lines that differ from their rows: an unchanged line
// keeps its row (its last-change time too), each changed column is written, a line whose row is
// gone is stored again under its id, and a line carrying a deletion time is deleted.
TEST_F(BalancoEstoqueRepositoryLocalTest, ASavedAgainCountWritesOnlyTheLinesThatChanged) {
    BalancoEstoqueDto b = balanco({linha(arroz, 3, 1), linha(arroz, 4, 1), linha(arroz, 5, 1), linha(arroz, 6, 1),
                                   linha(arroz, 7, 1), linha(arroz, 8, 1)});
    balancos.save(b, false);
    const QString antes = QStringLiteral("2026-01-01T00:00:00.000");
    db()->execute(QStringLiteral("UPDATE balanco_estoque_item SET data_hora_ultima_alteracao = ?"), {antes});
    b.itens[1].qtdEstoque = 4.5;
    b.itens[2].estoqueAnterior = 2;
    b.itens[3].produto = feijao;
    db()->execute(QStringLiteral("DELETE FROM balanco_estoque_item WHERE id_balanco_estoque_item = ?"), {b.itens[4].base->id});
    b.itens[5].base->dataHoraDeletado = BaseDtoTime::now();
    balancos.update(b, false);

    struct Esperado {
        const char* linha;
        double contado, anterior;
        QString produto;
        bool alterada, apagada;
    };
    const std::vector<Esperado> esperados{
        {"unchanged", 3, 1, arroz.base->id, false, false},   {"counted again", 4.5, 1, arroz.base->id, true, false},
        {"previous stock", 5, 2, arroz.base->id, true, false}, {"another product", 6, 1, feijao.base->id, true, false},
        {"row gone", 7, 1, arroz.base->id, true, false},      {"deleted", 8, 1, arroz.base->id, false, true},
    };
    for (qsizetype i = 0; i < qsizetype(esperados.size()); ++i) {
        const Esperado& e = esperados[std::size_t(i)];
        SCOPED_TRACE(e.linha);
        const QList<SqlRow> linhas = db()->rawQuery(
            QStringLiteral("SELECT * FROM balanco_estoque_item WHERE id_balanco_estoque_item = ?"), {b.itens[i].base->id});
        ASSERT_EQ(linhas.size(), 1);
        const SqlRow& r = linhas.first();
        EXPECT_DOUBLE_EQ(r.value(QStringLiteral("qtd_estoque")).toDouble(), e.contado);
        EXPECT_DOUBLE_EQ(r.value(QStringLiteral("estoque_anterior")).toDouble(), e.anterior);
        EXPECT_EQ(r.value(QStringLiteral("id_produto")).toString(), e.produto);
        EXPECT_EQ(r.value(QStringLiteral("data_hora_ultima_alteracao")).toString() != antes, e.alterada);
        EXPECT_EQ(!r.value(QStringLiteral("data_hora_deletado")).isNull(), e.apagada);
    }
}

// A line keeps its row only when the row holds every column as the line writes it: a row that
// differs from its line in any other column, however little, is written again from the line.
TEST_F(BalancoEstoqueRepositoryLocalTest, ALineKeepsItsRowOnlyWhenEveryColumnHoldsWhatItWrites) {
    struct Caso {
        const char* linha;
        // What happens to the line's row behind the repository's back; none for the control.
        const char* mudanca;
    };
    const Caso casos[] = {
        {"as written", nullptr},
        {"created a millisecond apart", "data_hora_criado = strftime('%Y-%m-%dT%H:%M:%f', data_hora_criado, '+0.001 seconds')"},
        {"created at the same time, written otherwise", "data_hora_criado = replace(data_hora_criado, 'T', ' ')"},
        {"deleted in its row only", "data_hora_deletado = '2026-05-10T09:00:00.000'"},
        {"counted a trillionth apart", "qtd_estoque = qtd_estoque + 1e-12"},
        {"stock before as text", "estoque_anterior = 'um'"},
        {"under another count", "id_balanco_estoque = 'outra'"},
    };
    contagem("outra", "2026-05-09T10:00:00.000", 0);
    QList<BalancoEstoqueItemDto> itens;
    for (qsizetype i = 0; i < qsizetype(std::size(casos)); ++i) itens << linha(arroz, 3, 1);
    BalancoEstoqueDto b = balanco(itens);
    balancos.save(b, false);
    const QString antes = QStringLiteral("2026-01-01T00:00:00.000");
    db()->execute(QStringLiteral("UPDATE balanco_estoque_item SET data_hora_ultima_alteracao = ?"), {antes});
    const auto linhaGuardada = [&](qsizetype i) {
        return db()
            ->rawQuery(QStringLiteral("SELECT * FROM balanco_estoque_item WHERE id_balanco_estoque_item = ?"), {b.itens[i].base->id})
            .first();
    };
    for (qsizetype i = 0; i < qsizetype(std::size(casos)); ++i)
        if (casos[i].mudanca)
            db()->execute(QStringLiteral("UPDATE balanco_estoque_item SET %1 WHERE id_balanco_estoque_item = ?")
                              .arg(QString::fromLatin1(casos[i].mudanca)),
                          {b.itens[i].base->id});
    balancos.update(b, false);

    for (qsizetype i = 0; i < qsizetype(std::size(casos)); ++i) {
        const Caso& c = casos[i];
        SCOPED_TRACE(c.linha);
        const SqlRow r = linhaGuardada(i);
        EXPECT_EQ(r.value(QStringLiteral("data_hora_ultima_alteracao")).toString() != antes, c.mudanca != nullptr);
        EXPECT_EQ(r.value(QStringLiteral("data_hora_criado")).toString(), BaseDtoTime::toIso(b.itens[i].base->dataHoraCriado));
        EXPECT_TRUE(r.value(QStringLiteral("data_hora_deletado")).isNull());
        EXPECT_EQ(r.value(QStringLiteral("qtd_estoque")), QVariant(3.0));
        EXPECT_EQ(r.value(QStringLiteral("estoque_anterior")), QVariant(1.0));
        EXPECT_EQ(r.value(QStringLiteral("id_balanco_estoque")).toString(), b.base->id);
    }
}

// Every column a line writes decides whether its row is kept: whichever one its row holds
// otherwise, the line is written again whole. Walks the line's own map, so a column the map
// gains and the save's comparison leaves out fails here.
TEST_F(BalancoEstoqueRepositoryLocalTest, EveryColumnALineWritesDecidesWhetherItsRowIsKept) {
    const BalancoEstoqueItemRepositoryLocal itens;
    BalancoEstoqueDto b = balanco({linha(arroz, 3, 1)});
    balancos.save(b, false);
    const QString id = b.itens[0].base->id;
    const QString alteracao = QStringLiteral("data_hora_ultima_alteracao");
    const ColumnMap escrito = itens.toMap(b.itens[0]);
    // None first: the control, kept as it is.
    QStringList colunas{QString()};
    for (auto it = escrito.keyBegin(); it != escrito.keyEnd(); ++it)
        if (*it != itens.getIdColumnName() && *it != alteracao) colunas << *it;
    ASSERT_GT(colunas.size(), 1);
    const QString antes = QStringLiteral("2026-01-01T00:00:00.000");
    for (const QString& coluna : std::as_const(colunas)) {
        SCOPED_TRACE(coluna.isEmpty() ? "none" : qPrintable(coluna));
        db()->execute(QStringLiteral("UPDATE balanco_estoque_item SET data_hora_ultima_alteracao = ?"), {antes});
        if (!coluna.isEmpty()) {
            // A text no column of the line holds, whatever its kind; ids too, so no key is checked.
            db()->execute(QStringLiteral("PRAGMA foreign_keys = OFF"));
            db()->execute(QStringLiteral("UPDATE balanco_estoque_item SET %1 = coalesce(%1 || 'x', 'x') WHERE id_balanco_estoque_item = ?")
                              .arg(SqlText::identifier(coluna)),
                          {id});
            db()->execute(QStringLiteral("PRAGMA foreign_keys = ON"));
        }
        balancos.update(b, false);
        const SqlRow r =
            db()->rawQuery(QStringLiteral("SELECT * FROM balanco_estoque_item WHERE id_balanco_estoque_item = ?"), {id}).first();
        EXPECT_EQ(r.value(alteracao).toString() != antes, !coluna.isEmpty());
        for (auto it = escrito.cbegin(); it != escrito.cend(); ++it) {
            if (it.key() == alteracao) continue;
            const QVariant guardado = r.value(it.key());
            EXPECT_EQ(guardado.isNull(), it.value().isNull()) << qPrintable(it.key());
            if (!it.value().isNull()) EXPECT_EQ(guardado, it.value()) << qPrintable(it.key());
        }
    }
}

// The grouped read gives each count's products as the count's own summary merges its read
// lines: the products of a count newest first, each product's first line (the newest, the last
// written among equal times) giving the time and the stock before, the quantities summed in the
// read's order, equal differences in the order they first came; a product that can no longer be
// read, a deleted product, deleted lines and counts, and a count without a time among them.
TEST_F(BalancoEstoqueRepositoryLocalTest, TheGroupedReadMergesTheLinesAsTheCountsSummaryDoes) {
    ProdutoDto sal = novoProduto(QStringLiteral("Sal"));
    sal.precoCusto = 1.25;
    produtos.save(sal);
    ProdutoDto oleo = novoProduto(QStringLiteral("Óleo"));
    produtos.save(oleo);
    db()->execute(QStringLiteral("UPDATE produto SET data_hora_deletado = '2026-05-10T08:00:00.000', preco_custo = 4.5 "
                                 "WHERE id_produto = ?"),
                  {oleo.base->id});
    db()->execute(QStringLiteral("INSERT INTO prod_subgrupo (id_prod_subgrupo, descricao, id_prod_grupo) "
                                 "SELECT 'sem-grupo', 'Órfão', id_prod_grupo FROM prod_grupo LIMIT 1"));
    ProdutoDto orfao = novoProduto(QStringLiteral("Sem subgrupo"));
    orfao.prodSubgrupo.base->id = QStringLiteral("sem-grupo");
    produtos.save(orfao);
    db()->execute(QStringLiteral("PRAGMA foreign_keys = OFF"));
    db()->execute(QStringLiteral("DELETE FROM prod_subgrupo WHERE id_prod_subgrupo = 'sem-grupo'"));
    db()->execute(QStringLiteral("PRAGMA foreign_keys = ON"));

    const auto linha = [&](const char* id, const char* idBalanco, const QVariant& criado, const ProdutoDto& produto,
                           double contado, double anterior, bool apagada = false) {
        db()->execute(QStringLiteral("INSERT INTO balanco_estoque_item (id_balanco_estoque_item, data_hora_criado, "
                                     "data_hora_deletado, qtd_estoque, estoque_anterior, id_produto, id_balanco_estoque) "
                                     "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                      {id, criado, apagada ? QVariant(QStringLiteral("2026-05-10T09:00:00.000")) : QVariant(), contado,
                       anterior, produto.base->id, idBalanco});
    };
    const QString t1 = QStringLiteral("2026-05-09T10:00:00.000");
    const QString t2 = QStringLiteral("2026-05-09T10:05:00.000");
    contagem("b1", "2026-05-09T10:00:00.000", 1);
    linha("z1", "b1", t1, arroz, 0.1, 1);
    linha("a1", "b1", t1, feijao, 4, 2);
    linha("m1", "b1", t1, arroz, 0.2, 5);
    linha("k1", "b1", t2, sal, 3, 3);
    linha("c1", "b1", t1, arroz, 0.3, 9);  // written last at the newest time: arroz's first line
    linha("x1", "b1", t2, arroz, 50, 0, true);
    linha("o1", "b1", t1, oleo, 1, 2);
    linha("s1", "b1", t1, orfao, 6, 4);
    linha("q1", "b1", QVariant(), sal, 1, 0);
    contagem("b2", "2026-05-11T10:00:00.000", 1);
    linha("b2a", "b2", t1, sal, 2, 4);
    linha("b2b", "b2", t1, feijao, 1, 3);
    linha("b2c", "b2", t2, arroz, 7, 5);
    contagem("b3", "2026-05-11T10:00:00.000", 0);
    linha("b3a", "b3", t1, arroz, 1, 0);
    contagem("b4", "2026-05-12T10:00:00.000", 1, true);
    linha("b4a", "b4", t1, arroz, 1, 0);
    db()->execute(QStringLiteral("INSERT INTO balanco_estoque (id_balanco_estoque, status, grupos) VALUES ('b5', 1, '[]')"));
    linha("b5a", "b5", t1, feijao, 0, 1);

    // What the report listed before: the counts read whole, each made into its edit model and merged.
    const auto pelosModelos = [&](const std::optional<ProdutoDto>& produto, const QList<EnumStatusBalancoEstoque>& status) {
        QStringList textos;
        for (const BalancoEstoqueDto& dto : balancos.filtrar({}, {}, produto, status))
            for (const BalancoEstoqueItemAgrupado& item : BalancoEstoqueStoreFactory::fromDto(dto)->itensAgrupados())
                textos << QStringLiteral("%1|%2|%3|%4|%5|%6")
                              .arg(BaseDtoTime::toColumn(item.dataHoraCriado).toString(), item.produto->descricao(),
                                   item.produto->prodUnidade() ? item.produto->prodUnidade()->descricao() : QString())
                              .arg(item.quebraEstoque(), 0, 'g', 17)
                              .arg(item.estoqueAnterior, 0, 'g', 17)
                              .arg(item.produto->precoCusto(), 0, 'g', 17);
        return textos;
    };
    const auto agrupados = [&](const std::optional<ProdutoDto>& produto, const QList<EnumStatusBalancoEstoque>& status) {
        QStringList textos;
        for (const BalancoEstoqueProdutoContado& c : balancos.filtrarAgrupados({}, {}, produto, status))
            textos << QStringLiteral("%1|%2|%3|%4|%5|%6")
                          .arg(BaseDtoTime::toColumn(c.dataHoraCriado).toString(), c.descricaoProduto, c.unidade)
                          .arg(c.quebraEstoque(), 0, 'g', 17)
                          .arg(c.estoqueAnterior, 0, 'g', 17)
                          .arg(c.precoCusto, 0, 'g', 17);
        return textos;
    };
    struct Caso {
        const char* descricao;
        std::optional<ProdutoDto> produto;
        QList<EnumStatusBalancoEstoque> status;
        qsizetype linhas;
    };
    const std::vector<Caso> casos{{"finished counts", std::nullopt, {EnumStatusBalancoEstoque::finalizado}, 9},
                                  {"any status", std::nullopt, {}, 10},
                                  {"one product", arroz, {EnumStatusBalancoEstoque::finalizado}, 2}};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.descricao);
        const QStringList esperado = pelosModelos(caso.produto, caso.status);
        EXPECT_EQ(esperado.size(), caso.linhas);
        EXPECT_EQ(agrupados(caso.produto, caso.status), esperado);
    }
    EXPECT_EQ(appExceptionMessage([&] { balancos.filtrarAgrupados(QDateTime::currentDateTime(), QDateTime::currentDateTime().addSecs(-1), std::nullopt, {}); }),
              QStringLiteral("Data inicial deve ser menor ou igual a data final."));
}

// Two lines of one id leave one row holding the later line, whether the row was there before the
// save (the earlier line, as stored, is still no reason to skip the later one) or is written by
// the earlier line during the save (the later one then finds it).
TEST_F(BalancoEstoqueRepositoryLocalTest, TwoLinesOfOneIdLeaveTheLaterOne) {
    for (const bool linhaApagadaAntes : {false, true}) {
        SCOPED_TRACE(linhaApagadaAntes ? "row gone" : "row stored");
        BalancoEstoqueDto b = balanco({linha(arroz, 3, 1)});
        balancos.save(b, false);
        BalancoEstoqueItemDto repetida = b.itens[0];
        repetida.qtdEstoque = 9;
        b.itens << repetida;
        if (linhaApagadaAntes)
            db()->execute(QStringLiteral("DELETE FROM balanco_estoque_item WHERE id_balanco_estoque_item = ?"), {repetida.base->id});
        balancos.update(b, false);
        const QList<SqlRow> linhas = db()->rawQuery(
            QStringLiteral("SELECT qtd_estoque FROM balanco_estoque_item WHERE id_balanco_estoque_item = ?"), {repetida.base->id});
        ASSERT_EQ(linhas.size(), 1);
        EXPECT_DOUBLE_EQ(linhas.first().value(QStringLiteral("qtd_estoque")).toDouble(), 9);
    }
}

}  // namespace balanco_estoque_repository_local_test
