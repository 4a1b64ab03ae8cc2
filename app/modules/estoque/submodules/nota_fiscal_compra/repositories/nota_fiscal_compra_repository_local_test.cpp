/*
 * Exercises the purchase invoice repository against a test database, mostly by saving invoices
 * built from one sample NF-e and then reading them back, listing them or looking at the raw rows.
 * The first fixture works on invoices alone: key uniqueness, the stored fields, the exact key
 * lookup and the manifestation flag. The second adds operators, products and stock entries, since
 * the list query joins an invoice to its entry and that entry's lines. States the DTOs cannot
 * express, such as an unknown situation or a deletion mark on a single row, are written with plain
 * SQL after the save. Some tests read SQLite's query plan, so renaming an index or changing a
 * condition it serves shows up here.
 */
#include "app/modules/estoque/submodules/nota_fiscal_compra/repositories/nota_fiscal_compra_repository_local.h"

#include <gtest/gtest.h>

#include "app/modules/estoque/submodules/nota_fiscal_compra/services/nota_fiscal_compra_service.h"
#include "app/modules/estoque/submodules/nota_fiscal_compra/testdata/nfe_proc_fornecedor.h"
#include "app/modules/estoque/submodules/entrada/repositories/entrada_repository_local.h"
#include "app/modules/produto/testdata/produto_database_test.h"
#include "app/testdata/app_database_test.h"
#include "testing/app_exception_message.h"

namespace nota_fiscal_compra_repository_local_test {

// Builds an unsaved invoice from the sample XML and replaces its key field. Everything else is the
// same from call to call, so tests can expect series 1, number 4561 and total 1480.80 whatever key
// they pass. The XML is compacted here because the read-back test compares the archive.
NotaFiscalCompraDto nota(const QString& chave) {
    NFeProc proc;
    proc.parse(XmlElement::fromXml(kNfeProcFornecedor));
    NotaFiscalCompraDto nota = NotaFiscalCompraDto::fromNfeProc(proc, kNfeProcFornecedor);
    nota.chaveAcesso = chave;
    NotaFiscalCompraService::compactarXML(nota);
    return nota;
}

class NotaFiscalCompraRepositoryLocalTest : public AppDatabaseTest {
protected:

    NotaFiscalCompraRepositoryLocal repository;
    // A 44-digit NF-e key whose digits hold series 001 and number 000004561, in line with the
    // sample's series 1 and number 4561.
    const QString chave = QStringLiteral("35260511222333000181550010000045611000045614");
};

// One live invoice per key, whatever blanks surround it; a deleted one loses its XML and
// gives its key back.
TEST_F(NotaFiscalCompraRepositoryLocalTest, AKeyIsImportedOnceAmongLiveInvoicesWhateverBlanksSurroundIt) {
    NotaFiscalCompraDto primeira = nota(chave);
    repository.save(primeira, false);

    // The plain key and blanks before, after and on both sides must all collide with the stored
    // one, because the check compares trimmed keys. Each round builds a new invoice, so the
    // refusal comes from the key.
    for (const QString& repetida : {chave, QLatin1Char(' ') + chave, chave + QStringLiteral("  "), QStringLiteral("  ") + chave + u' '}) {
        NotaFiscalCompraDto outra = nota(repetida);
        EXPECT_EQ(appExceptionMessage([&] { repository.save(outra, false); }), QStringLiteral("Nota fiscal já importada."))
            << repetida.toStdString();
    }
    // Another invoice moved onto the key is refused as well; keeping its own key is not.
    NotaFiscalCompraDto outraChave = nota(QStringLiteral("35260511222333000181550010000045621000045625"));
    repository.save(outraChave, false);
    // Trimmed, this is the first invoice's key, so the update must be refused although the text
    // differs from what is stored.
    outraChave.chaveAcesso = chave + u' ';
    EXPECT_EQ(appExceptionMessage([&] { repository.update(outraChave, false); }), QStringLiteral("Nota fiscal já importada."));
    // The refused update leaves the object with the wrong key, so its own is put back. The update
    // must then pass: the check leaves out the row being written, or no invoice could be changed
    // without changing its key. An empty message means nothing was thrown.
    outraChave.chaveAcesso = QStringLiteral("35260511222333000181550010000045621000045625");
    outraChave.valorTotal = 10;
    EXPECT_EQ(appExceptionMessage([&] { repository.update(outraChave, false); }), QString());

    repository.deleteRecord(primeira);
    // Deleting keeps the row: it is still counted by its id, now with a deletion time and no
    // archive.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM nota_fiscal_compra WHERE id_nota_fiscal_compra = ? AND "
                                   "xml_compactado IS NULL AND data_hora_deletado IS NOT NULL"),
                    {primeira.base->id}),
              1);
    // The blank in front shows that the trimmed comparison also ignores the deleted row.
    NotaFiscalCompraDto novamente = nota(u' ' + chave);
    EXPECT_EQ(appExceptionMessage([&] { repository.save(novamente, false); }), QString());
}

// What is stored reads back the same, the archive still unzipping to the supplier's bytes; a
// state this version does not know fails the read instead of passing for another.
TEST_F(NotaFiscalCompraRepositoryLocalTest, StoredInvoiceReadsBackAndAnUnknownStateFailsTheRead) {
    NotaFiscalCompraDto gravada = nota(chave);
    // Saved without an operator, so the read also has to cope with an absent one.
    gravada.operador.reset();
    repository.save(gravada, false);

    const std::optional<NotaFiscalCompraDto> lida = repository.getById(gravada.base->id);
    ASSERT_TRUE(lida);
    EXPECT_EQ(lida->nomeFornecedor, QStringLiteral("Aurora & Filhos Atacado"));
    EXPECT_EQ(lida->cpfCnpjFornecedor, QStringLiteral("11222333000181"));
    EXPECT_EQ(lida->chaveAcesso, chave);
    EXPECT_EQ(lida->serie, 1);
    EXPECT_EQ(lida->numero, 4561);
    EXPECT_EQ(lida->dataHoraEmissao, gravada.dataHoraEmissao);
    // An invoice built from the full document starts as pending entry and already manifested,
    // because nothing more has to be asked of SEFAZ for it.
    EXPECT_EQ(lida->situacao, EnumSituacaoNotaFiscalCompra::entradaPendente);
    EXPECT_DOUBLE_EQ(lida->valorTotal, 1480.80);
    EXPECT_TRUE(lida->manifestacaoRealizada);
    // The archive must come back byte for byte, and unzipping it must give the supplier's XML
    // unchanged, not a document rebuilt from the fields.
    EXPECT_EQ(lida->xmlCompactado, gravada.xmlCompactado);
    EXPECT_EQ(lida->descompactarZipXml(), kNfeProcFornecedor);

    // Written with SQL because the enum has no name for these values. The update needs no WHERE,
    // as the table holds a single invoice.
    for (const int situacao : {0, 4, -1}) {
        db()->execute(QStringLiteral("UPDATE nota_fiscal_compra SET situacao = ?"), {situacao});
        EXPECT_EQ(appExceptionMessage([&] { repository.getById(gravada.base->id); }),
                  QStringLiteral("Situação da nota fiscal de compra inválida."))
            << situacao;
    }
}

// The key check every stored invoice runs finds the live invoices of the key through their
// index instead of reading every invoice of the file.
TEST_F(NotaFiscalCompraRepositoryLocalTest, TheKeyCheckReadsItsIndexInsteadOfEveryInvoice) {
    // EXPLAIN QUERY PLAN runs nothing and returns one row per step, with its text in the detail
    // column. The statement repeats the key check's condition, so a change to that condition
    // belongs here too.
    QStringList plano;
    for (const SqlRow& linha : db()->rawQuery(
             QStringLiteral("EXPLAIN QUERY PLAN SELECT 1 FROM nota_fiscal_compra WHERE data_hora_deletado IS NULL "
                            "AND TRIM(chave_acesso) = TRIM(?) AND id_nota_fiscal_compra <> ?"),
             {chave, QStringLiteral("x")}))
        plano << linha.value(QStringLiteral("detail")).toString();
    const QString texto = plano.join(u'\n');
    EXPECT_TRUE(texto.contains(QStringLiteral("USING INDEX idx_nota_fiscal_compra_chave_acesso"))) << texto.toStdString();
    // SQLite writes SCAN for a step that walks a whole table and SEARCH for one that goes straight
    // to the matching rows.
    EXPECT_FALSE(texto.contains(QStringLiteral("SCAN nota_fiscal_compra"))) << texto.toStdString();
}

// A DF-e reply's documents are found by their exact key among the live invoices, through an
// index of their own.
TEST_F(NotaFiscalCompraRepositoryLocalTest, AnInvoiceIsFoundByItsExactKeyAmongTheLiveOnes) {
    // The deleted invoice with the same key comes first, so a lookup that ignored the deletion
    // mark would find it both before and after the live one is saved.
    NotaFiscalCompraDto apagada = nota(chave);
    repository.save(apagada, false);
    repository.deleteRecord(apagada);
    EXPECT_FALSE(repository.getByChaveAcesso(chave));
    NotaFiscalCompraDto viva = nota(chave);
    repository.save(viva, false);
    EXPECT_EQ(repository.getByChaveAcesso(chave)->base->id, viva.base->id);
    // Unlike the import check, this lookup does not trim: a key with a trailing blank finds
    // nothing.
    EXPECT_FALSE(repository.getByChaveAcesso(chave + u' ')) << "the exact key only";

    // The bare column is compared here, which an index on TRIM(chave_acesso) cannot serve, hence
    // the second index.
    QStringList plano;
    for (const SqlRow& linha : db()->rawQuery(
             QStringLiteral("EXPLAIN QUERY PLAN SELECT * FROM nota_fiscal_compra WHERE data_hora_deletado IS NULL "
                            "AND chave_acesso = ?"),
             {chave}))
        plano << linha.value(QStringLiteral("detail")).toString();
    EXPECT_TRUE(plano.join(u'\n').contains(QStringLiteral("USING INDEX idx_nota_fiscal_compra_chave_acesso_exata")))
        << plano.join(u'\n').toStdString();
}

// The manifestation goes to the live invoices known only by their summary that were not
// manifested; setting the flag touches that flag of that row alone.
TEST_F(NotaFiscalCompraRepositoryLocalTest, InvoicesAwaitingManifestationAreTheLiveSummariesNotManifested) {
    struct Caso {
        const char* nome;
        EnumSituacaoNotaFiscalCompra situacao;
        bool manifestada;
        bool deletada;
        bool aguarda;
    };
    // The first case meets all the conditions and each of the others breaks exactly one: the flag,
    // the deletion or the state. A condition dropped from the query would therefore let a named
    // case through.
    const Caso casos[] = {
        {"summary", EnumSituacaoNotaFiscalCompra::aguardandoXml, false, false, true},
        {"summary manifested", EnumSituacaoNotaFiscalCompra::aguardandoXml, true, false, false},
        {"summary deleted", EnumSituacaoNotaFiscalCompra::aguardandoXml, false, true, false},
        {"full document", EnumSituacaoNotaFiscalCompra::entradaPendente, false, false, false},
        {"entry made", EnumSituacaoNotaFiscalCompra::entradaRealizada, false, false, false},
    };
    // Maps each saved id to its case. The pointers go into the array itself, so the loop below
    // must take its cases by reference; a copy's address would be dead after the round.
    QHash<QString, const Caso*> porId;
    int numero = 0;
    for (const Caso& caso : casos) {
        // Thirty fixed digits plus the counter padded to fourteen make 44; case 1 ends in
        // 00000000000001. The keys must differ or the saves would be refused as already imported.
        NotaFiscalCompraDto resumo = nota(QStringLiteral("352605112223330001815500100000%1").arg(++numero, 14, 10, QLatin1Char('0')));
        resumo.situacao = caso.situacao;
        resumo.manifestacaoRealizada = caso.manifestada;
        repository.save(resumo, false);
        if (caso.deletada) repository.deleteRecord(resumo);
        porId.insert(resumo.base->id, &caso);
    }

    QStringList aguardando;
    for (const NotaFiscalCompraDto& lida : repository.getAllNotasSemManifestacao()) aguardando << porId.value(lida.base->id)->nome;
    EXPECT_EQ(aguardando, QStringList{QStringLiteral("summary")});

    // Reverse lookup: the id under which the plain summary was saved.
    const QString id = porId.key(&casos[0]);
    // Reads the row afresh with all its columns, so the comparison below also covers columns the
    // DTO does not carry.
    const auto linha = [&] {
        return db()->rawQuery(QStringLiteral("SELECT * FROM nota_fiscal_compra WHERE id_nota_fiscal_compra = ?"), {id}).first();
    };
    SqlRow antes = linha();
    antes.remove(QStringLiteral("manifestacao_realizada"));
    // Sets, clears and sets again, so both directions are tried and the flag ends as set, which
    // the checks after the loop rely on.
    for (const bool valor : {true, false, true}) {
        db()->transaction([&](Transaction& txn) { repository.updateManifestacaoRealizada(id, txn, valor); });
        SqlRow depois = linha();
        // take removes the flag as it reads it, leaving the rest of the row to be compared with
        // the earlier image, from which the flag was removed too.
        EXPECT_EQ(depois.take(QStringLiteral("manifestacao_realizada")).toInt(), valor ? 1 : 0);
        EXPECT_EQ(depois, antes) << valor;
    }
    EXPECT_TRUE(repository.getAllNotasSemManifestacao().isEmpty());
    // The two are the summary just flagged and the one saved as manifested; the other three were
    // saved without the flag and must still lack it.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM nota_fiscal_compra WHERE manifestacao_realizada = 1"), {}), 2);
}

// Invoices of three days, states and operators, and the entries that tie some of them to
// products: what the list query narrows and shows.
class NotaFiscalCompraFiltrarTest : public ProdutoDatabaseTest {
protected:
    void SetUp() override {
        ProdutoDatabaseTest::SetUp();
        // The two operators have different names so that the list shows whether a name came from
        // the importer or from the entry.
        for (const auto& [id, nome] : {std::pair{"op-importou", "Ana"}, std::pair{"op-entrada", "Bruno"}})
            db()->execute("INSERT INTO operador (id_operador, nome, login, senha, funcao) VALUES (?, ?, ?, 'x', 0)",
                          {QString::fromLatin1(id), QString::fromUtf8(nome), QString::fromLatin1(id)});
        for (const char* id : {"p1", "p2"}) {
            ProdutoDto p = novoProduto(QString::fromLatin1(id));
            // The id is set by hand because the filter cases pass "p1" and "p2" directly as
            // product ids.
            p.base = BaseDtoFields{QString::fromLatin1(id), {}, {}, {}};
            produtos[QString::fromLatin1(id)] = repository.save(p);
        }
    }

    // Saves an invoice with the given issue time and state and returns its id. Only the end of the
    // key varies, so live invoices of one test need different endings. A null operator leaves the
    // importer unset.
    QString gravar(const char* chaveFinal, QDateTime emissao, EnumSituacaoNotaFiscalCompra situacao,
                   const char* operador = "op-importou") {
        NotaFiscalCompraDto n = nota(QStringLiteral("352605112223330001815500100000456") + QLatin1String(chaveFinal));
        n.dataHoraEmissao = std::move(emissao);
        n.situacao = situacao;
        if (operador) n.operador = OperadorSimple{QString::fromLatin1(operador), {}};
        notas.save(n, false);
        return n.base->id;
    }

    // An entry of the invoice by "Bruno" with one line of `produto`; `entradaDeletada` and
    // `itemDeletado` soft-delete the one or the other.
    void entrada(const QString& idNota, const char* produto, bool entradaDeletada = false, bool itemDeletado = false) {
        EntradaDto e;
        e.base = BaseDtoFields();
        e.dataHora = QDateTime(QDate(2026, 5, 9), QTime(10, 0));
        e.notaFiscalCompra = NotaFiscalCompraDto::novo(idNota);
        e.tipoEntrada = EnumTipoEntrada::notaFiscalCompra;
        e.operador = OperadorSimple{QStringLiteral("op-entrada"), {}};
        EntradaItemDto item;
        item.base = BaseDtoFields();
        item.quantidade = 1;
        item.produto.base = BaseDtoFields{produtos.value(QString::fromLatin1(produto), QString::fromLatin1(produto)), {}, {}, {}};
        e.itens << item;
        entradas.save(e, false);
        // The marks are set after the save, directly on the rows, so that deleting the line leaves
        // the entry live and deleting the entry leaves its line live. The product filter has to
        // check both.
        if (itemDeletado) db()->execute("UPDATE entrada_item SET data_hora_deletado = '2026-05-10T00:00:00.000' WHERE id_entrada = ?", {e.base->id});
        if (entradaDeletada) db()->execute("UPDATE entrada SET data_hora_deletado = '2026-05-10T00:00:00.000' WHERE id_entrada = ?", {e.base->id});
    }

    static QDateTime dia(int d, int h = 12) { return QDateTime(QDate(2026, 5, d), QTime(h, 0)); }

    // Turns rows into the labels the test gave them, in list order. An invoice without a label
    // becomes an empty string, so an unexpected row still breaks the comparison.
    QStringList ids(const QList<NotaFiscalCompraSimpleDto>& linhas) {
        QStringList found;
        for (const auto& l : linhas) found << nomes.value(l.base->id);
        return found;
    }

    NotaFiscalCompraRepositoryLocal notas;
    EntradaRepositoryLocal entradas;
    // From the short product name to the id its save returned.
    QHash<QString, QString> produtos;
    // From invoice id to the label used in the expected lists.
    QHash<QString, QString> nomes;
};

TEST_F(NotaFiscalCompraFiltrarTest, TheListIsNarrowedByPeriodStateAndProductsOfLiveEntriesNewestFirst) {
    using S = EnumSituacaoNotaFiscalCompra;
    nomes[gravar("11", dia(1), S::aguardandoXml)] = "dia 1";
    const QString dia2 = gravar("21", dia(2), S::entradaPendente);
    nomes[dia2] = "dia 2";
    // Issued at 23:00, so a period that ends on the 3rd reaches it only if its end lies late in
    // the day.
    const QString dia3 = gravar("31", dia(3, 23), S::entradaRealizada);
    nomes[dia3] = "dia 3";
    const QString deletadaEntrada = gravar("41", dia(4), S::entradaRealizada);
    nomes[deletadaEntrada] = "entrada deletada";
    const QString deletadoItem = gravar("51", dia(5), S::entradaRealizada);
    nomes[deletadoItem] = "item deletado";
    // Deleted below and left without a label: it must be absent from every case of the table.
    const QString apagada = gravar("61", dia(6), S::entradaPendente);
    db()->execute("UPDATE nota_fiscal_compra SET data_hora_deletado = '2026-05-10T00:00:00.000' WHERE id_nota_fiscal_compra = ?", {apagada});
    entrada(dia2, "p1");
    entrada(dia3, "p2");
    // This entry and the next carry p1 as well, one deleted itself and the other with its line
    // deleted, so the p1 case must return "dia 2" alone.
    entrada(deletadaEntrada, "p1", true);
    entrada(deletadoItem, "p1", false, true);

    struct Caso {
        const char* nome;
        std::optional<QDateTime> inicio, fim;
        QList<S> situacoes;
        std::optional<QStringList> produtos;
        QStringList esperadas;
    };
    const QStringList todas{"item deletado", "entrada deletada", "dia 3", "dia 2", "dia 1"};
    // The bounds fall exactly on issue times: a start of 2 May 12:00 keeps "dia 2", and so does an
    // end of 2 May 12:00. In the product column {} means no filter while QStringList{} is an empty
    // list; both return everything.
    for (const Caso& c : std::vector<Caso>{
             {"no filter", {}, {}, {}, {}, todas},
             {"period, both ends included", dia(2), QDateTime(QDate(2026, 5, 3), QTime(23, 59, 59, 999)), {}, {}, {"dia 3", "dia 2"}},
             {"open start", {}, dia(2), {}, {}, {"dia 2", "dia 1"}},
             {"states", {}, {}, {S::aguardandoXml, S::entradaPendente}, {}, {"dia 2", "dia 1"}},
             {"a product of a live line of a live entry", {}, {}, {}, QStringList{"p1"}, {"dia 2"}},
             {"either product", {}, {}, {}, QStringList{"p2", "p1"}, {"dia 3", "dia 2"}},
             {"a product nobody entered", {}, {}, {}, QStringList{"p9"}, {}},
             {"an empty product list restricts nothing", {}, {}, {}, QStringList{}, todas},
         }) {
        SCOPED_TRACE(c.nome);
        // filtrar takes the end before the start. Both have the same type, so swapping them would
        // still compile.
        EXPECT_EQ(ids(notas.filtrar(c.fim, c.inicio, c.situacoes, false, QString(), c.produtos)), c.esperadas);
    }
    EXPECT_EQ(notas.filtrar(std::nullopt, std::nullopt, {}, true, apagada).size(), 1) << "deleted ones when asked";
    EXPECT_TRUE(notas.filtrar(std::nullopt, std::nullopt, {}, false, apagada).isEmpty());
}

TEST_F(NotaFiscalCompraFiltrarTest, TheOperatorShownIsTheEntrysElseTheImportersAndTheRowCarriesWhatTheListShows) {
    using S = EnumSituacaoNotaFiscalCompra;
    const QString comEntrada = gravar("11", dia(1), S::entradaRealizada);
    const QString semEntrada = gravar("21", dia(2), S::entradaPendente);
    // Its entry is deleted below, so the name shown must fall back to the importer's.
    const QString entradaApagada = gravar("31", dia(3), S::entradaPendente);
    const QString semNinguem = gravar("41", dia(4), S::aguardandoXml, nullptr);
    entrada(comEntrada, "p1");
    entrada(entradaApagada, "p1", true);

    const auto linha = [this](const QString& id) { return notas.filtrar(std::nullopt, std::nullopt, {}, false, id).value(0); };
    EXPECT_EQ(linha(comEntrada).nomeOperador, QStringLiteral("Bruno"));
    EXPECT_EQ(linha(semEntrada).nomeOperador, QStringLiteral("Ana"));
    EXPECT_EQ(linha(entradaApagada).nomeOperador, QStringLiteral("Ana"));
    // With neither entry nor importer the name is absent, not an empty text.
    EXPECT_EQ(linha(semNinguem).nomeOperador, std::nullopt);

    const NotaFiscalCompraSimpleDto row = linha(semEntrada);
    EXPECT_EQ(row.nomeFornecedor, QStringLiteral("Aurora & Filhos Atacado"));
    EXPECT_DOUBLE_EQ(row.valorTotal, 1480.80);
    EXPECT_EQ(row.situacao, S::entradaPendente);
    EXPECT_EQ(row.serie, 1);
    EXPECT_EQ(row.numero, 4561);
    EXPECT_EQ(row.dataHoraEmissao, dia(2));
}

// Each listed invoice looks up its entry (for the operator, and with a product filter for its
// lines) through the entries' index of their invoice, not by reading every entry of the file.
TEST_F(NotaFiscalCompraFiltrarTest, EachInvoicesEntryIsFoundThroughItsIndex) {
    // Planning the statement filtrar itself runs, with its own arguments, keeps this test in step
    // with the query. Products are passed because the second entry lookup exists only with that
    // filter.
    const NotaFiscalCompraRepositoryLocal::Consulta consulta = NotaFiscalCompraRepositoryLocal::consultaFiltrar(
        dia(3), dia(1), {EnumSituacaoNotaFiscalCompra::entradaPendente}, false, QString(), QStringList{"p1", "p2"});
    QStringList plano;
    for (const SqlRow& linha : db()->rawQuery(QStringLiteral("EXPLAIN QUERY PLAN ") + consulta.sql, consulta.argumentos))
        plano << linha.value(QStringLiteral("detail")).toString();
    const QString texto = plano.join(u'\n');
    // One use for the operator's lookup and one for the product filter's.
    EXPECT_EQ(texto.count(QStringLiteral("USING INDEX idx_entrada_id_nota_fiscal_compra")), 2) << texto.toStdString();
    // The prefix matches any scanned table or alias that begins with e, entrada and entrada_item
    // among them.
    for (const QString& passo : plano) EXPECT_FALSE(passo.startsWith(QStringLiteral("SCAN e"))) << texto.toStdString();
}

TEST_F(NotaFiscalCompraFiltrarTest, AnInvertedPeriodOrAnUnknownStateFailsTheList) {
    // The end comes first, so this asks from 2 May to 1 May. No invoice is stored yet: the refusal
    // depends on the dates alone.
    EXPECT_EQ(appExceptionMessage([&] { notas.filtrar(dia(1), dia(2), {}); }),
              QStringLiteral("Data inicial deve ser menor ou igual a data final."));
    EXPECT_NO_THROW(notas.filtrar(dia(1), dia(1), {}));
    const QString id = gravar("11", dia(1), EnumSituacaoNotaFiscalCompra::entradaPendente);
    // A single unreadable row fails the whole list instead of being left out of it.
    db()->execute("UPDATE nota_fiscal_compra SET situacao = 4 WHERE id_nota_fiscal_compra = ?", {id});
    EXPECT_EQ(appExceptionMessage([&] { notas.filtrar(std::nullopt, std::nullopt, {}); }),
              QStringLiteral("Situação da nota fiscal de compra inválida."));
}

}  // namespace nota_fiscal_compra_repository_local_test
