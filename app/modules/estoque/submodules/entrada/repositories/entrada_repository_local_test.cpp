/*
 * Checks the reading and saving of stock entries against a database. Two fixtures prepare it
 * before each test: one holds a live and a deleted product, a deleted supplier and a deleted
 * invoice for the reads, the other holds one product and one supplier for the saves. The read
 * tests write entry rows straight through SQL, so what they find does not depend on the save, and
 * mostly flatten results into strings that compare content and order at once. The save test goes
 * the other way: it builds an entry, saves it and counts the rows written.
 */
#include "app/modules/estoque/submodules/entrada/repositories/entrada_repository_local.h"

#include <gtest/gtest.h>

#include "app/modules/administrativo/sincronizacao/testdata/linha_minima.h"
#include "app/modules/estoque/submodules/nota_fiscal_compra/services/nota_fiscal_compra_service.h"
#include "app/modules/estoque/submodules/nota_fiscal_compra/testdata/nfe_proc_fornecedor.h"
#include "app/modules/produto/testdata/produto_database_test.h"
#include "app/shared/dtos/uuid.h"
#include "app/testdata/app_database_test.h"
#include "testing/app_exception_message.h"

namespace entrada_repository_local_test {

// Seeds the rows the read tests refer to. The product in agua, the supplier f1 and the invoice are
// all marked deleted, so an entry that still shows them proves that the reads do not drop related
// rows for being deleted.
class EntradaRepositoryLocalTest : public ProdutoDatabaseTest {
protected:
    void SetUp() override {
        // Runs first because the database and the product repository used below belong to the base
        // fixture.
        ProdutoDatabaseTest::SetUp();
        ProdutoDto p = novoProduto(QStringLiteral("Refrigerante lata"));
        repository.save(p);
        refrigerante = p.base->id;
        ProdutoDto a = novoProduto(QStringLiteral("Água 5 L"));
        repository.save(a);
        agua = a.base->id;
        db()->execute(QStringLiteral("UPDATE produto SET data_hora_deletado = '2026-05-10T08:00:00.000' WHERE id_produto = ?"),
                      {agua});
        // The ids o1 and f1 are written into the SQL of entrada(), so these rows must exist before
        // a test adds an entry.
        db()->execute(QStringLiteral("INSERT INTO operador (id_operador, nome, login, senha, funcao) VALUES ('o1', 'Maria', 'maria', 'x', 0)"));
        db()->execute(QStringLiteral("INSERT INTO fornecedor (id_fornecedor, razao_social, nome_fantasia, cpf_cnpj, "
                                     "data_hora_deletado) VALUES ('f1', 'Aurora Ltda', 'Aurora', '11222333000181', "
                                     "'2026-05-10T08:00:00.000')"));
        NFeProc proc;
        proc.parse(XmlElement::fromXml(kNfeProcFornecedor));
        NotaFiscalCompraDto nota = NotaFiscalCompraDto::fromNfeProc(proc, kNfeProcFornecedor);
        nota.operador.reset();
        NotaFiscalCompraService::compactarXML(nota);
        // Saved and then deleted: the row stays with its deletion time, and its id goes into each
        // entry that entrada() writes.
        NotaFiscalCompraRepositoryLocal().save(nota, false);
        NotaFiscalCompraRepositoryLocal().deleteRecord(nota);
        idNota = nota.base->id;
    }

    // Writes an entry of kind 2, from an invoice, tied to f1, o1 and the seeded invoice. One time
    // serves as both creation and entry time; a live entry gets NULL as its deletion time.
    void entrada(const char* id, const char* dataHora, bool apagada = false) {
        db()->execute(QStringLiteral("INSERT INTO entrada (id_entrada, data_hora_criado, data_hora_deletado, id_fornecedor, "
                                     "id_nota_fiscal_compra, tipo_entrada, data_hora, id_operador) VALUES (?, ?, ?, 'f1', ?, 2, ?, 'o1')"),
                      {id, dataHora, apagada ? QVariant(QStringLiteral("2026-05-10T09:00:00.000")) : QVariant(), idNota, dataHora});
    }
    // Writes a line of 2 units at 1.5, total 3. The creation time is a parameter of its own
    // because the order of lines within an entry depends on it. The entry must be written first,
    // as the line refers to it.
    void item(const char* id, const char* idEntrada, const char* criado, const QString& produto, bool apagado = false) {
        db()->execute(QStringLiteral("INSERT INTO entrada_item (id_entrada_item, data_hora_criado, data_hora_deletado, quantidade, "
                                     "preco_custo, preco_custo_total, numero_item_nota_fiscal, id_produto, id_entrada) "
                                     "VALUES (?, ?, ?, 2, 1.5, 3, '1', ?, ?)"),
                      {id, criado, apagado ? QVariant(QStringLiteral("2026-05-10T09:00:00.000")) : QVariant(), produto, idEntrada});
    }

    // Flattens entries to one string each, the entry's id, a colon and its line ids: e1 with lines
    // i1 and i2 gives "e1:i1,i2", and an entry without lines gives "e1:". One list comparison then
    // covers entries, lines and both orders.
    static QStringList ids(const QList<EntradaDto>& entradas) {
        QStringList lista;
        for (const EntradaDto& e : entradas) {
            QStringList itens;
            for (const EntradaItemDto& i : e.itens) itens << i.base->id;
            lista << e.base->id + u':' + itens.join(u',');
        }
        return lista;
    }

    QString refrigerante, agua, idNota;
    EntradaRepositoryLocal entradas;
};

// Newest first (same time: the greater id first), each with its live lines in the order they were written;
// an entry without lines, or whose lines were all deleted, comes back without lines; paging
// counts entries, and the caller's condition narrows the page read.
TEST_F(EntradaRepositoryLocalTest, APageOfEntriesComesNewestFirstWithItsLinesInWriteOrder) {
    // The ids of e1's lines run against their write order. i1c and i1a share a time and must keep
    // the order of insertion, not of id, while i1z is inserted last but carries the earliest time
    // and must come first. i1x is deleted and must be absent.
    entrada("e1", "2026-05-09T10:00:00.000");
    item("i1c", "e1", "2026-05-09T10:00:00.000", refrigerante);
    item("i1a", "e1", "2026-05-09T10:00:00.000", agua);
    item("i1x", "e1", "2026-05-09T10:00:00.000", refrigerante, true);
    item("i1b", "e1", "2026-05-09T10:00:01.000", refrigerante);
    item("i1z", "e1", "2026-05-09T09:59:00.000", refrigerante);
    entrada("e2", "2026-05-09T12:00:00.000");
    entrada("e3", "2026-05-09T11:00:00.000");
    // The only line of e3 is deleted, so e3 itself must still be listed, with nothing after the
    // colon.
    item("i3", "e3", "2026-05-09T11:00:00.000", refrigerante, true);
    entrada("e4", "2026-05-09T13:00:00.000", true);
    item("i4", "e4", "2026-05-09T13:00:00.000", refrigerante);
    // Both have the same time, so only the id decides: e5b comes before e5a.
    entrada("e5b", "2026-05-09T08:00:00.000");
    entrada("e5a", "2026-05-09T08:00:00.000");
    // Twelve lines at one time tell insertion order from text order, in which i5-10 would come
    // before i5-2. They also make e5a long enough to show that a limit counts entries and not
    // joined rows. The temporary byte array lives until the call ends, so its pointer stays valid.
    for (int i = 0; i < 12; ++i) item(QByteArray("i5-" + QByteArray::number(i)).constData(), "e5a", "2026-05-09T08:00:00.000", refrigerante);

    struct Caso {
        const char* nome;
        std::optional<int> limit;
        std::optional<int> offset;
        bool deleted;
        const char* where;
        QStringList esperado;
    };
    QStringList linhas5;
    for (int i = 0; i < 12; ++i) linhas5 << QStringLiteral("i5-%1").arg(i);
    const QString e5a = QStringLiteral("e5a:") + linhas5.join(u',');
    // Without deleted ones the full order is e2, e3, e1, e5b, e5a. Limit 2 with offset 1 skips e2
    // and gives e3 and e1; offset 4 lands on e5a with all twelve lines. The condition on e1 with
    // limit 2 finds nothing, because the page was already cut to e2 and e3. The condition on
    // quantity drops e3, which has no live line to meet it. With deleted ones included, e4 leads
    // and i3 shows up under e3.
    const std::vector<Caso> casos = {
        {"all", {}, {}, false, "", {"e2:", "e3:", "e1:i1z,i1c,i1a,i1b", "e5b:", e5a}},
        {"a page", 2, 1, false, "", {"e3:", "e1:i1z,i1c,i1a,i1b"}},
        {"a page of many lines counts entries", 1, 4, false, "", {e5a}},
        {"past the end", 5, 5, false, "", {}},
        {"an offset alone", {}, 3, false, "", {"e5b:", e5a}},
        {"deleted ones too", 3, {}, true, "", {"e4:i4", "e2:", "e3:i3"}},
        {"a condition after paging", 2, {}, false, "entrada.id_entrada = 'e1'", {}},
        {"a condition on the lines", {}, {}, false, "entrada_item.quantidade > 1 AND entrada.id_entrada IN ('e1', 'e3')",
         {"e1:i1z,i1c,i1a,i1b"}},
    };
    for (const Caso& caso : casos) {
        // Built anew for each case, so no limit or condition carries over from the one before.
        ReadOptions<EntradaDto> options;
        options.limit = caso.limit;
        options.offset = caso.offset;
        options.deleted = caso.deleted;
        options.where = QString::fromUtf8(caso.where);
        EXPECT_EQ(ids(entradas.getFull(options)), caso.esperado) << caso.nome;
    }
    ReadOptions<EntradaDto> transacao;
    // The same read must also work when it is handed an open transaction; limit 1 gives the newest
    // live entry, e2.
    db()->transaction([&](Transaction& txn) {
        transacao.txn = &txn;
        transacao.limit = 1;
        EXPECT_EQ(ids(entradas.getFull(transacao)), QStringList{"e2:"});
    });
    EXPECT_EQ(ids({*entradas.getById(QStringLiteral("e1"))}), QStringList{"e1:i1z,i1c,i1a,i1b"});
    // Reading by id passes over a deleted entry, although its row and its line are still stored.
    EXPECT_FALSE(entradas.getById(QStringLiteral("e4")));
}

// The entry comes with its operator's name and its invoice and supplier as stored, deleted
// ones too; each line with its product as stored, deleted or not, and with the bare reference
// it was stored with when the product cannot be read.
TEST_F(EntradaRepositoryLocalTest, AnEntryComesWithItsOperatorInvoiceSupplierAndProducts) {
    entrada("e1", "2026-05-09T10:00:00.000");
    item("i1", "e1", "2026-05-09T10:00:00.000", refrigerante);
    item("i2", "e1", "2026-05-09T10:00:01.000", agua);
    // Product "nenhum" does not exist, so the line can be stored only while foreign keys are off.
    // They go back on at once, so the rest of the test runs with them enforced.
    db()->execute(QStringLiteral("PRAGMA foreign_keys = OFF"));
    item("i3", "e1", "2026-05-09T10:00:02.000", QStringLiteral("nenhum"));
    db()->execute(QStringLiteral("PRAGMA foreign_keys = ON"));

    const std::optional<EntradaDto> lida = entradas.getByIdNotaFiscal(idNota);
    // Stops the test here when nothing was read, since the lines below dereference the result. The
    // size check further down guards the indexing of the lines in the same way.
    ASSERT_TRUE(lida);
    EXPECT_EQ(lida->base->id, QStringLiteral("e1"));
    EXPECT_EQ(lida->tipoEntrada, EnumTipoEntrada::notaFiscalCompra);
    EXPECT_EQ(lida->dataHora, QDateTime(QDate(2026, 5, 9), QTime(10, 0)));
    ASSERT_TRUE(lida->operador);
    EXPECT_EQ(lida->operador->nome, QStringLiteral("Maria"));
    ASSERT_TRUE(lida->notaFiscalCompra);
    EXPECT_EQ(lida->notaFiscalCompra->chaveAcesso, QStringLiteral("35260511222333000181550010000045611000045614"));
    // The invoice is not just present but carries its deletion mark, so a caller can tell it from
    // a live one.
    EXPECT_TRUE(lida->notaFiscalCompra->base->isDeleted());
    ASSERT_TRUE(lida->fornecedor);
    EXPECT_EQ(lida->fornecedor->nomeFantasia, QStringLiteral("Aurora"));
    ASSERT_EQ(lida->itens.size(), 3);
    EXPECT_EQ(lida->itens[0].produto.descricao, QStringLiteral("Refrigerante lata"));
    EXPECT_EQ(lida->itens[1].produto.descricao, QStringLiteral("Água 5 L"));
    // The third line keeps the id it was stored with, and its description stays empty because
    // there is no product row to take it from.
    ASSERT_TRUE(lida->itens[2].produto.base);
    EXPECT_EQ(lida->itens[2].produto.base->id, QStringLiteral("nenhum"));
    EXPECT_EQ(lida->itens[2].produto.descricao, QString());
    EXPECT_DOUBLE_EQ(lida->itens[0].quantidade, 2);
    EXPECT_DOUBLE_EQ(lida->itens[0].precoCustoTotal, 3);
    EXPECT_EQ(lida->itens[0].idEntrada, QStringLiteral("e1"));
    // An invoice id that no entry holds gives an empty optional, not an exception.
    EXPECT_FALSE(entradas.getByIdNotaFiscal(QStringLiteral("outra")));
}

// A stored kind reads as its own; a kind no entry has fails the read instead of reading as a
// manual entry.
TEST_F(EntradaRepositoryLocalTest, AnEntryOfAKindNotKnownFailsTheRead) {
    // A case without an expected kind is one whose read must fail. 0 and 3 are the neighbours just
    // outside the two kinds in use.
    struct Caso {
        int tipo;
        std::optional<EnumTipoEntrada> lido;
    };
    for (const Caso& caso : std::vector<Caso>{{1, EnumTipoEntrada::manual},
                                             {2, EnumTipoEntrada::notaFiscalCompra},
                                             {0, std::nullopt},
                                             {3, std::nullopt}}) {
        SCOPED_TRACE(caso.tipo);
        // Each case writes e1 again, so the previous one has to go first. This also leaves a
        // single row for the UPDATE below, which has no WHERE and replaces the kind 2 that
        // entrada() writes.
        db()->execute(QStringLiteral("DELETE FROM entrada"));
        entrada("e1", "2026-05-09T10:00:00.000");
        db()->execute(QStringLiteral("UPDATE entrada SET tipo_entrada = ?"), {caso.tipo});
        // Declared outside the lambda so the entry can be examined after the call. An empty
        // message means that nothing was thrown.
        std::optional<EntradaDto> lida;
        const QString mensagem = falha([&] { lida = entradas.getById(QStringLiteral("e1")); });
        if (caso.lido) {
            EXPECT_EQ(mensagem, QString());
            ASSERT_TRUE(lida);
            EXPECT_EQ(lida->tipoEntrada, *caso.lido);
        } else {
            EXPECT_EQ(mensagem, QStringLiteral("Tipo da entrada de estoque inválido."));
        }
    }
}

// The list of manual entries: newest first, each with its supplier's trade name, operator and
// live lines' total to the cent; one without lines totals 0, one whose lines were all deleted,
// one without a supplier, a deleted one and one from an invoice are left out; the period takes
// in its ends, and the supplier narrows it. Every value travels as an argument, so a supplier
// id that reads as SQL finds nothing.
TEST_F(EntradaRepositoryLocalTest, TheListOfManualEntriesTotalsTheirLiveLines) {
    db()->execute(QStringLiteral("INSERT INTO fornecedor (id_fornecedor, razao_social, nome_fantasia, cpf_cnpj) "
                                 "VALUES ('f2', 'Boreal Ltda', 'Boreal', '11444777000161')"));
    // Writes an entry of kind 1, a manual one. A null pointer for supplier or operator is stored
    // as NULL, which is how m4 lacks a supplier and m2 an operator.
    const auto manual = [&](const char* id, const char* dataHora, const char* fornecedor, const char* operador,
                            bool apagada = false) {
        db()->execute(QStringLiteral("INSERT INTO entrada (id_entrada, data_hora_criado, data_hora_deletado, id_fornecedor, "
                                     "tipo_entrada, data_hora, id_operador) VALUES (?, ?, ?, ?, 1, ?, ?)"),
                      {id, dataHora, apagada ? QVariant(QStringLiteral("2026-05-10T09:00:00.000")) : QVariant(),
                       fornecedor ? QVariant(fornecedor) : QVariant(), dataHora, operador ? QVariant(operador) : QVariant()});
    };
    // The quantity is 1, so unit cost and total are the same number, and a line adds exactly the
    // total given here.
    const auto linha = [&](const char* id, const char* idEntrada, double total, bool apagada = false) {
        db()->execute(QStringLiteral("INSERT INTO entrada_item (id_entrada_item, data_hora_criado, data_hora_deletado, quantidade, "
                                     "preco_custo, preco_custo_total, id_produto, id_entrada) VALUES (?, ?, ?, 1, ?, ?, ?, ?)"),
                      {id, "2026-05-09T08:00:00.000", apagada ? QVariant(QStringLiteral("2026-05-10T09:00:00.000")) : QVariant(),
                       total, total, refrigerante, idEntrada});
    };
    // m1 adds up to 0.1 + 0.2 = 0.3; counting the deleted l3 would give 5.3. m2 has no lines at
    // all and stays with total 0, while m3 has only a deleted one and drops out. m4 drops out for
    // its missing supplier, m5 for being deleted and n1 for its kind.
    manual("m1", "2026-05-01T08:00:00.000", "f1", "o1");
    linha("l1", "m1", 0.1);
    linha("l2", "m1", 0.2);
    linha("l3", "m1", 5, true);
    manual("m2", "2026-05-03T23:59:59.999", "f2", nullptr);
    manual("m3", "2026-05-02T08:00:00.000", "f2", "o1");
    linha("l4", "m3", 1, true);
    manual("m4", "2026-05-02T09:00:00.000", nullptr, "o1");
    linha("l5", "m4", 1);
    manual("m5", "2026-05-02T10:00:00.000", "f2", "o1", true);
    entrada("n1", "2026-05-02T11:00:00.000");

    // Renders each row as id, time with milliseconds, trade name, total and operator. A null
    // operator name becomes "-", so it can be told from an empty one.
    const auto lista = [&](const EntradaRepositoryLocal::FiltroEntradas& filtro) {
        QStringList linhas;
        for (const EntradaSimpleDto& e : entradas.getEntradasSimple(filtro))
            linhas << QStringLiteral("%1 %2 %3 %4 %5")
                          .arg(e.idEntrada, e.dataHora.toString(Qt::ISODateWithMs), e.nomeFantasia)
                          .arg(e.valorTotal)
                          .arg(e.nomeOperador.isNull() ? QStringLiteral("-") : e.nomeOperador);
        return linhas;
    };
    // Aurora is the deleted supplier f1: its name must still appear in the list.
    const QString m1 = QStringLiteral("m1 2026-05-01T08:00:00.000 Aurora 0.3 Maria");
    const QString m2 = QStringLiteral("m2 2026-05-03T23:59:59.999 Boreal 0 -");
    const QDateTime dia1(QDate(2026, 5, 1), QTime(8, 0));
    const QDateTime dia3(QDate(2026, 5, 3), QTime(23, 59, 59, 999));
    struct Caso {
        const char* nome;
        EntradaRepositoryLocal::FiltroEntradas filtro;
        QStringList esperado;
    };
    // The empty filter leaves out n1, so its default kind is manual. One millisecond decides the
    // ends: starting at 08:00:00.001 on the first day loses m1, and ending at 23:59:59.998 on the
    // third loses m2, while the exact times keep both.
    const std::vector<Caso> casos{
        {"all", {}, {m2, m1}},
        {"the period's ends", {EnumTipoEntrada::manual, dia1, dia3, {}}, {m2, m1}},
        {"from a moment on", {EnumTipoEntrada::manual, dia1.addMSecs(1), std::nullopt, {}}, {m2}},
        {"up to a moment", {EnumTipoEntrada::manual, std::nullopt, dia3.addMSecs(-1), {}}, {m1}},
        {"one supplier", {EnumTipoEntrada::manual, std::nullopt, std::nullopt, QStringLiteral("f1")}, {m1}},
        {"a blank supplier is every one", {EnumTipoEntrada::manual, std::nullopt, std::nullopt, QStringLiteral("  ")}, {m2, m1}},
        {"a supplier that reads as SQL", {EnumTipoEntrada::manual, std::nullopt, std::nullopt, QStringLiteral("f1' OR '1'='1")}, {}},
        {"from invoices", {EnumTipoEntrada::notaFiscalCompra, std::nullopt, std::nullopt, {}},
         {QStringLiteral("n1 2026-05-02T11:00:00.000 Aurora 0 Maria")}},
    };
    for (const Caso& caso : casos) EXPECT_EQ(lista(caso.filtro), caso.esperado) << caso.nome;

    // A period whose start lies after its end is refused with a message instead of giving an empty
    // list.
    EXPECT_EQ(falha([&] { entradas.getEntradasSimple({EnumTipoEntrada::manual, dia3, dia1, {}}); }),
              QStringLiteral("Data inicial deve ser menor ou igual a data final."));
}

// A registered supplier and product on the real schema, for the entries that are accepted.
class EntradaManualTest : public AppDatabaseTest {
protected:
    void SetUp() override {
        AppDatabaseTest::SetUp();
        // With foreign keys off, the two rows go in even if they refer to rows that are not there.
        // The keys are on again before the test body, so the saves run with them enforced.
        db()->execute(QStringLiteral("PRAGMA foreign_keys = OFF"));
        inserirLinhaMinima(*db(), QStringLiteral("produto"),
                           {{QStringLiteral("id_produto"), QStringLiteral("arroz")}, {QStringLiteral("descricao"), QStringLiteral("arroz")}});
        inserirLinhaMinima(*db(), QStringLiteral("fornecedor"), {{QStringLiteral("id_fornecedor"), QStringLiteral("forn-1")}});
        db()->execute(QStringLiteral("PRAGMA foreign_keys = ON"));
    }

    // Counts every row of the table, deleted ones included. The name is joined into the SQL as it
    // is, so pass only a fixed table name.
    qint64 linhas(const char* tabela) { return count(QStringLiteral("SELECT COUNT(*) FROM ") + QString::fromLatin1(tabela)); }

    EntradaRepositoryLocal repository;
};

// A manual entry is written only with its supplier and a live line; a deleted entry and one
// made from an invoice pass unchecked. A refused entry
// writes neither its row nor any line.
TEST_F(EntradaManualTest, AManualEntryNeedsItsSupplierAndALiveLine) {
    enum class Linha { viva, deletada };
    // A null falha means the entry must be accepted.
    struct Caso {
        const char* descricao;
        EnumTipoEntrada tipo;
        bool fornecedor;
        QList<Linha> linhas;
        bool deletada;
        const char* falha;
    };
    const char* semFornecedor = "Informe um fornecedor para a entrada manual.";
    const char* semItem = "Informe pelo menos um item na entrada manual.";
    // The second case breaks both rules and fixes which message wins. The two deleted lines of the
    // fourth show that it is live lines that count, not the length of the list.
    const std::vector<Caso> casos{
        {"manual without supplier", EnumTipoEntrada::manual, false, {Linha::viva}, false, semFornecedor},
        {"manual without supplier or lines: the supplier first", EnumTipoEntrada::manual, false, {}, false, semFornecedor},
        {"manual without lines", EnumTipoEntrada::manual, true, {}, false, semItem},
        {"manual whose only line is deleted", EnumTipoEntrada::manual, true, {Linha::deletada, Linha::deletada}, false, semItem},
        {"manual with a deleted line and a live one", EnumTipoEntrada::manual, true, {Linha::deletada, Linha::viva}, false, nullptr},
        {"manual, deleted, without supplier or lines", EnumTipoEntrada::manual, false, {}, true, nullptr},
        {"from an invoice, without supplier or lines", EnumTipoEntrada::notaFiscalCompra, false, {}, false, nullptr},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.descricao);
        EntradaDto entrada;
        // A new id for each case, because accepted entries stay in the table for the following
        // ones. The third field is the deletion time; an invalid QDateTime there means live.
        entrada.base = BaseDtoFields{Uuid::v1(), {}, caso.deletada ? QDateTime(QDate(2026, 12, 2), QTime(11, 0)) : QDateTime(), {}};
        entrada.dataHora = QDateTime(QDate(2026, 12, 2), QTime(10, 0));
        entrada.tipoEntrada = caso.tipo;
        if (caso.fornecedor) {
            entrada.fornecedor.emplace();
            // Only the id is filled in, which is enough for the save to accept the supplier.
            entrada.fornecedor->base = BaseDtoFields{QStringLiteral("forn-1"), {}, {}, {}};
        }
        for (const Linha linha : caso.linhas) {
            EntradaItemDto item;
            item.base = BaseDtoFields{Uuid::v1(), {}, linha == Linha::deletada ? QDateTime(QDate(2026, 12, 2), QTime(10, 30)) : QDateTime(), {}};
            item.produto.base = BaseDtoFields{QStringLiteral("arroz"), {}, {}, {}};
            item.quantidade = 2;
            item.precoCusto = 3;
            item.precoCustoTotal = 6;
            entrada.itens.append(item);
        }
        // Taken just before the save, since rows from earlier cases add up and only the difference
        // says what this one wrote.
        const qint64 entradas = linhas("entrada");
        const qint64 itens = linhas("entrada_item");

        EXPECT_EQ(appExceptionMessage([&] { repository.save(entrada, false); }), QString::fromUtf8(caso.falha ? caso.falha : ""));

        EXPECT_EQ(linhas("entrada"), entradas + (caso.falha ? 0 : 1));
        // An accepted entry writes its deleted lines too: one deleted and one live line add two
        // rows. A refused one must leave both counts as they were.
        EXPECT_EQ(linhas("entrada_item"), itens + (caso.falha ? 0 : caso.linhas.size()));
    }
}

}  // namespace entrada_repository_local_test
