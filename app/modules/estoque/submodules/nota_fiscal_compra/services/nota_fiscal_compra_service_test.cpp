/*
 * Runs the purchase invoice service on real local repositories and reads the tables afterwards to
 * see what deletion, saving and XML import left there. One fixture uses the local database alone,
 * and the import tests extend it with an operator and a temporary folder. The other puts the
 * service in front of a double of the centralised base, which answers by itself or with a scripted
 * reply. Both build their invoice from the same supplier document and judge a deletion by live row
 * counts and by the ordered list of stock movements. Table-driven cases share one database, so
 * each pass either rebuilds its rows or relies on the previous one having written nothing.
 */
#include "app/modules/estoque/submodules/nota_fiscal_compra/services/nota_fiscal_compra_service.h"

#include <gtest/gtest.h>

#include "app/modules/administrativo/sincronizacao/submodules/entrada/contracts/entrada_contract.h"
#include "app/modules/administrativo/sincronizacao/submodules/nota_fiscal_compra/contracts/nota_fiscal_compra_contract.h"
#include "app/modules/administrativo/sincronizacao/submodules/prod_ajuste_estoque/contracts/prod_ajuste_estoque_contract.h"
#include "app/modules/administrativo/sincronizacao/testdata/linha_minima.h"
#include "app/modules/administrativo/sincronizacao/testdata/sincronizacao_nuvem_test.h"
#include "app/modules/estoque/submodules/nota_fiscal_compra/testdata/nfe_proc_fornecedor.h"
#include "app/modules/produto/testdata/produto_database_test.h"
#include "testing/app_exception_message.h"
#include "testing/temp_folder.h"

namespace nota_fiscal_compra_service_test {

// Holds one saved product and a service built with neither a sync service nor the DF-e
// collaborators, which is enough for deletion, lookup and import. The helpers write through the
// repositories rather than the service, so a test's starting rows do not depend on the code it
// checks.
class NotaFiscalCompraServiceTest : public ProdutoDatabaseTest {
protected:
    void SetUp() override {
        ProdutoDatabaseTest::SetUp();
        ProdutoDto p = novoProduto(QStringLiteral("Refrigerante lata"));
        idProduto = repository.save(p);
    }

    // Saves the supplier's invoice as an import would leave its XML, already archived, but with no
    // operator, since this fixture stores none for the row to refer to. The invoice is read back
    // so that the caller passes on what the database holds. Saving the same document again works
    // only while no live invoice has its key.
    NotaFiscalCompraDto notaGravada() {
        NFeProc proc;
        proc.parse(XmlElement::fromXml(kNfeProcFornecedor));
        NotaFiscalCompraDto nota = NotaFiscalCompraDto::fromNfeProc(proc, kNfeProcFornecedor);
        nota.operador.reset();
        NotaFiscalCompraService::compactarXML(nota);
        notas->save(nota, false);
        return *notas->getById(nota.base->id);
    }

    // An entry of the invoice with one line and, when finished, the +10 it moved into stock.
    EntradaDto entradaDe(const NotaFiscalCompraDto& nota, bool finalizada) {
        // The amounts agree with each other: 10 units at a cost of 3 make the total of 30. The
        // line points at the product saved in SetUp.
        EntradaDto entrada;
        entrada.base = BaseDtoFields();
        entrada.dataHora = QDateTime(QDate(2026, 5, 9), QTime(10, 0));
        entrada.notaFiscalCompra = nota;
        entrada.tipoEntrada = EnumTipoEntrada::notaFiscalCompra;
        EntradaItemDto item;
        item.base = BaseDtoFields();
        item.quantidade = 10;
        item.precoCusto = 3;
        item.precoCustoTotal = 30;
        item.produto.base = BaseDtoFields{idProduto, {}, {}, {}};
        entrada.itens << item;
        entradas->save(entrada, false);
        // Only a finished entry has a movement. Saving it raises the product's stock by 10, and
        // idEntrada is what lets a deletion of the entry find the movement to cancel.
        if (finalizada) {
            ProdAjusteEstoqueDto ajuste;
            ajuste.base = BaseDtoFields();
            ajuste.idProduto = idProduto;
            ajuste.idDispositivo = QStringLiteral("d1");
            ajuste.idEntrada = entrada.base->id;
            ajuste.qtdAjuste = 10;
            ajustes->save(ajuste, false);
        }
        return entrada;
    }

    double estoque() {
        return db()->rawQuery("SELECT qtd_estoque FROM produto WHERE id_produto = ?", {idProduto}).first()["qtd_estoque"].toDouble();
    }
    // Counts the rows not soft-deleted. A table name cannot be a bound parameter, so it is spliced
    // into the text; callers pass literals.
    int vivos(const char* tabela) {
        return count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE data_hora_deletado IS NULL").arg(QLatin1String(tabela)), {});
    }
    // Lists the quantities in insertion order, so {10, -10} reads as the entry's movement followed
    // by its reversal. A sum would hide a movement written twice and cancelled twice.
    QList<double> movimentos() {
        QList<double> qtds;
        for (const SqlRow& row : db()->rawQuery("SELECT qtd_ajuste FROM prod_ajuste_estoque ORDER BY rowid"))
            qtds << row["qtd_ajuste"].toDouble();
        return qtds;
    }

    QString idProduto;
    std::shared_ptr<NotaFiscalCompraRepositoryLocal> notas = std::make_shared<NotaFiscalCompraRepositoryLocal>();
    std::shared_ptr<EntradaRepositoryLocal> entradas = std::make_shared<EntradaRepositoryLocal>();
    std::shared_ptr<ProdAjusteEstoqueRepositoryLocal> ajustes = std::make_shared<ProdAjusteEstoqueRepositoryLocal>();
    // Must stay declared after the three repositories: members are initialised in declaration
    // order, and the service receives these same pointers, so the tests and the service work on
    // the same objects.
    NotaFiscalCompraService service{notas, entradas, ajustes};
};

// Deleting an invoice deletes its entry with its lines and cancels, by opposite movements,
// what the entry moved into stock; an entry never finished moved nothing and gets nothing.
// The deleted invoice is still read when deleted ones are asked for, without its XML, and its
// key can be imported again.
TEST_F(NotaFiscalCompraServiceTest, DeletingAnInvoiceUndoesItsEntryAndFreesItsKey) {
    // `movimentos` is the full history expected after the deletion, not only what the deletion
    // adds. `finalizada` has a meaning only together with `comEntrada`.
    struct Caso {
        const char* nome;
        bool comEntrada;
        bool finalizada;
        bool transacaoDoChamador;
        QList<double> movimentos;
    };
    for (const Caso& caso : std::vector<Caso>{{"no entry", false, false, false, {}},
                                             {"an entry never finished", true, false, false, {}},
                                             {"a finished entry", true, true, false, {10, -10}},
                                             {"inside the caller's transaction", true, true, true, {10, -10}}}) {
        SCOPED_TRACE(caso.nome);
        // Empties the tables from the rows that refer to others down to the invoice they refer to,
        // so no delete leaves a reference without its row. This also clears the live invoice the
        // previous pass saved at its end.
        db()->execute(QStringLiteral("DELETE FROM prod_ajuste_estoque"));
        db()->execute(QStringLiteral("DELETE FROM entrada_item"));
        db()->execute(QStringLiteral("DELETE FROM entrada"));
        db()->execute(QStringLiteral("DELETE FROM nota_fiscal_compra"));
        const NotaFiscalCompraDto nota = notaGravada();
        if (caso.comEntrada) entradaDe(nota, caso.finalizada);
        // The stock the product had before the entry. It is worked out from the current value
        // because the product is not recreated between cases: with a finished entry a reading of
        // 10 gives 0, while without one the reading is already the answer.
        const double antes = estoque() - (caso.finalizada ? 10 : 0);

        // With the caller's transaction the service must write through it; otherwise it opens its
        // own. Both ways have to leave the same rows.
        if (caso.transacaoDoChamador)
            db()->transaction([&](Transaction& txn) { service.deleteRecord(nota, &txn); });
        else
            service.deleteRecord(nota);

        EXPECT_EQ(vivos("nota_fiscal_compra"), 0);
        EXPECT_EQ(vivos("entrada"), 0);
        EXPECT_EQ(vivos("entrada_item"), 0);
        EXPECT_EQ(movimentos(), caso.movimentos);
        EXPECT_DOUBLE_EQ(estoque(), antes);
        // The default lookup skips deleted invoices; the second argument of the next call includes
        // them.
        EXPECT_FALSE(service.getById(nota.base->id));
        const std::optional<NotaFiscalCompraDto> apagada = service.getById(nota.base->id, true);
        ASSERT_TRUE(apagada);
        EXPECT_TRUE(apagada->xmlCompactado.isEmpty());
        // Deleting it again finds no live entry: nothing is cancelled twice.
        service.deleteRecord(*apagada);
        // A second reversal would show here as another -10 and leave the stock 10 below where it
        // began.
        EXPECT_EQ(movimentos(), caso.movimentos);
        EXPECT_DOUBLE_EQ(estoque(), antes);
        // Saves an invoice with the very key just deleted, which proves that the deleted row no
        // longer holds it.
        EXPECT_NO_THROW(notaGravada());
    }
}

// A device whose centralised base is active, against the base's double, with one invoice whose
// finished entry moved 10 units of a product into stock; the double holds that entry too.
class NotaFiscalCompraServiceBaseCentralizadaTest : public SincronizacaoNuvemTest {
public:
    // The double must be told which entities it serves before gravarNotaComEntrada clears and uses
    // them.
    void SetUp() override {
        SincronizacaoNuvemTest::SetUp();
        base.withStore([](FakeCentralizedBaseStore& s) {
            s.serveEntity(QStringLiteral("entrada"), QStringLiteral("entrada"));
            s.serveEntity(QStringLiteral("notaFiscalCompra"), QStringLiteral("nota_fiscal_compra"));
        });
        // The product is inserted with only a few columns chosen here, so foreign keys are off for
        // that one insert. They are on again before any test runs, because the tests depend on a
        // movement being unable to name an entry that does not exist.
        db()->execute(QStringLiteral("PRAGMA foreign_keys = OFF"));
        inserirLinhaMinima(*db(), QStringLiteral("produto"),
                           {{QStringLiteral("id_produto"), QStringLiteral("arroz")},
                            {QStringLiteral("descricao"), QStringLiteral("arroz")},
                            {QStringLiteral("qtd_estoque"), 0.0}});
        db()->execute(QStringLiteral("PRAGMA foreign_keys = ON"));
        gravarNotaComEntrada();
    }

    // The invoice and its finished entry, again from nothing here and at the base.
    void gravarNotaComEntrada() {
        // The order goes from referring rows to referred ones, since foreign keys are enforced by
        // now.
        for (const char* tabela : {"prod_ajuste_estoque", "entrada_item", "entrada", "nota_fiscal_compra"})
            db()->execute(QStringLiteral("DELETE FROM %1").arg(QLatin1String(tabela)));
        // The product survives between cases, so its stock is put back to 0; the finished entry
        // saved below then brings it to exactly 10.
        db()->execute(QStringLiteral("UPDATE produto SET qtd_estoque = 0"));
        base.withStore([](FakeCentralizedBaseStore& s) {
            s.clearRecords(QStringLiteral("entrada"));
            s.clearRecords(QStringLiteral("notaFiscalCompra"));
        });
        // The member is reused by each call, and the line is appended further down. Without a
        // fresh object a second call would save an entry with two lines.
        entrada = EntradaDto();
        NFeProc proc;
        proc.parse(XmlElement::fromXml(kNfeProcFornecedor));
        nota = NotaFiscalCompraDto::fromNfeProc(proc, kNfeProcFornecedor);
        nota.operador.reset();
        NotaFiscalCompraService::compactarXML(nota);
        notas->save(nota, false);
        nota = *notas->getById(nota.base->id);

        // Fixed ids let a scripted answer name this entry and let the double's copy match the
        // local one.
        entrada.base = BaseDtoFields{QStringLiteral("ent-1"), {}, {}, {}};
        entrada.dataHora = QDateTime(QDate(2026, 12, 2), QTime(10, 0));
        entrada.notaFiscalCompra = nota;
        entrada.tipoEntrada = EnumTipoEntrada::notaFiscalCompra;
        EntradaItemDto item;
        item.base = BaseDtoFields{QStringLiteral("item-1"), {}, {}, {}};
        item.idEntrada = entrada.base->id;
        item.quantidade = 10;
        item.precoCusto = 3;
        item.precoCustoTotal = 30;
        item.produto.base = BaseDtoFields{QStringLiteral("arroz"), {}, {}, {}};
        entrada.itens << item;
        entradas->save(entrada, false);
        ProdAjusteEstoqueDto ajuste;
        ajuste.base = BaseDtoFields();
        ajuste.idProduto = QStringLiteral("arroz");
        ajuste.idDispositivo = kEste;
        ajuste.idEntrada = entrada.base->id;
        ajuste.qtdAjuste = 10;
        ajustes->save(ajuste, false);
    }

    // The entry as the double holds it, its line `quantidade` units.
    void entradaNaBase(double quantidade) {
        // Changes a copy, so the local entry keeps its 10 units and can differ from the base's.
        // This is the only way the entry reaches the double: gravarNotaComEntrada leaves the
        // double without entries.
        EntradaDto naBase = entrada;
        naBase.itens[0].quantidade = quantidade;
        const Json registro = EntradaContract(naBase, kEste).toJson();
        base.withStore([&](FakeCentralizedBaseStore& s) { s.put(QStringLiteral("entrada"), registro); });
    }

    int vivos(const char* tabela) {
        return static_cast<int>(count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE data_hora_deletado IS NULL").arg(QLatin1String(tabela))));
    }
    QList<double> movimentos() {
        QList<double> qtds;
        for (const SqlRow& row : db()->rawQuery(QStringLiteral("SELECT qtd_ajuste FROM prod_ajuste_estoque ORDER BY rowid")))
            qtds << row[QStringLiteral("qtd_ajuste")].toDouble();
        return qtds;
    }
    double estoque() {
        return db()->rawQuery(QStringLiteral("SELECT qtd_estoque FROM produto WHERE id_produto = 'arroz'")).first().first().toDouble();
    }

    // What gravarNotaComEntrada last wrote here; the tests derive the double's records and the
    // scripted answers from these two.
    NotaFiscalCompraDto nota;
    EntradaDto entrada;
    std::shared_ptr<NotaFiscalCompraRepositoryLocal> notas = std::make_shared<NotaFiscalCompraRepositoryLocal>();
    std::shared_ptr<EntradaRepositoryLocal> entradas = std::make_shared<EntradaRepositoryLocal>();
    std::shared_ptr<ProdAjusteEstoqueRepositoryLocal> ajustes = std::make_shared<ProdAjusteEstoqueRepositoryLocal>();
    // Built without a sync service on purpose: a deletion reaches the base without one, whereas
    // saving an invoice while the base is active needs it.
    NotaFiscalCompraService service{notas, entradas, ajustes};
};

// The deletion is put to the centralised base with its deletion time, and the movements the base
// answers are the ones written in place of the reversals made here: the base's own reversal of
// its copy of the entry, or none when it answers none. A movement naming an entry this device
// never had has no row to point at and is left out; one naming no entry is written.
TEST_F(NotaFiscalCompraServiceBaseCentralizadaTest, TheBasesAnsweredMovementsAreTheOnesWritten) {
    // Builds one movement in the JSON form the base answers with. An empty idEntrada makes a
    // movement that names no entry.
    const auto movimento = [](double qtd, const QString& idEntrada) {
        ProdAjusteEstoqueDto ajuste;
        ajuste.base = BaseDtoFields();
        ajuste.idProduto = QStringLiteral("arroz");
        ajuste.qtdAjuste = qtd;
        ajuste.idEntrada = idEntrada;
        return ProdAjusteEstoqueContract(ajuste, kEste).toJson();
    };
    struct Caso {
        const char* nome;
        // The quantity of the entry as the base holds it, or none when the base has no such entry.
        std::optional<double> naBase;
        // When set, the answer scripted: the invoice with these as "ajustesEstoque", the key
        // left out when null.
        std::optional<Json> ajustesRespondidos;
        QList<double> movimentos;
    };
    // Quantities differ from the local 10 wherever the source matters. With 7 at the base the
    // history must be {10, -7}; a reversal made here would give {10, -10}. In the last case -4
    // names no entry and -6 names the local one, so both are written, while -1 names an unknown
    // entry and is dropped, leaving {10, -4, -6}.
    const std::vector<Caso> casos{
        {"the base's entry of 7", 7.0, std::nullopt, {10, -7}},
        {"the base holds no entry", std::nullopt, std::nullopt, {10}},
        {"an answer without adjustments", 10.0, Json(), {10}},
        {"movements naming no entry, this one and one never had here", 10.0,
         Json::array({movimento(-4, {}), movimento(-6, QStringLiteral("ent-1")), movimento(-1, QStringLiteral("de-outro-lugar"))}),
         {10, -4, -6}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        gravarNotaComEntrada();
        if (caso.naBase) entradaNaBase(*caso.naBase);
        // A null Json still counts as a set optional, so that case scripts an answer too, only
        // without the "ajustesEstoque" key. Cases with no value here get the answer the double
        // works out from its own records.
        if (caso.ajustesRespondidos) {
            NotaFiscalCompraDto apagada = nota;
            apagada.base->dataHoraDeletado = QDateTime(QDate(2026, 12, 3), QTime(9, 0));
            // The answer has to carry this same invoice, here with its deletion time, or the
            // service refuses it and writes nothing.
            Json resposta{{"notaFiscalCompra", NotaFiscalCompraContract(apagada, kEste).toJson()}};
            if (!caso.ajustesRespondidos->is_null()) resposta["ajustesEstoque"] = *caso.ajustesRespondidos;
            base.scriptOnce(QStringLiteral("PUT"), QStringLiteral("notaFiscalCompra"), {FakeCentralizedBaseStore::jsonAnswer(200, resposta)});
        }
        // Remembers the calls made so far, so that the check below sees only those of this
        // deletion.
        const QStringList antes = chamadas();

        service.deleteRecord(nota);

        // One request is all that is sent: the entry and its movements are not sent separately,
        // because the base answers with the movements itself.
        EXPECT_EQ(chamadas().mid(antes.size()), QStringList{"PUT notaFiscalCompra"});
        const Json enviada = Json::parse(base.requestsTo(QStringLiteral("notaFiscalCompra")).last().body.toStdString());
        EXPECT_EQ(enviada.at("id"), nota.base->id.toStdString());
        // The invoice handed to the service was live, so the deletion time in the body was set by
        // the service. It is what tells this PUT from an ordinary change.
        EXPECT_FALSE(enviada.at("dataHoraDeletado").is_null());
        EXPECT_EQ(vivos("nota_fiscal_compra"), 0);
        EXPECT_EQ(vivos("entrada"), 0);
        EXPECT_EQ(vivos("entrada_item"), 0);
        EXPECT_EQ(movimentos(), caso.movimentos);
    }
}

// A refusal, a failure, a base that never answers or an answer without this invoice (an empty
// one among them) writes nothing here: the invoice, its entry and the stock stay as they were.
TEST_F(NotaFiscalCompraServiceBaseCentralizadaTest, ACloudFailureOrAnAnswerWithoutTheInvoiceWritesNothing) {
    // The base holds the same entry of 10, so a refusal in the cases below comes from the answer
    // and not from a missing entry.
    entradaNaBase(10);
    // A well-formed invoice under another id: the service must compare the id and not merely find
    // some invoice in the answer.
    NotaFiscalCompraDto outra = nota;
    outra.base->id = QStringLiteral("outra-nota");
    // `comNotaFiscal` sets whether the double's own answer includes the invoice, which matters
    // only when no `resposta` is scripted. An empty `mensagem` accepts any error text.
    struct Caso {
        const char* nome;
        std::optional<LoopbackResponse> resposta;
        bool comNotaFiscal;
        QString mensagem;
    };
    const QString semNota = QStringLiteral("Não foi possível obter a nota fiscal de compra da nuvem.");
    // A held answer is kept back until releaseHeldAnswers, so the call can only end by its time
    // limit.
    LoopbackResponse retida;
    retida.held = true;
    LoopbackResponse vazia;
    vazia.status = 204;
    const std::vector<Caso> casos{
        {"no answer", retida, true, QStringLiteral("Tempo limite de conexão excedido.")},
        {"409", FakeCentralizedBaseStore::jsonAnswer(409, {{"title", "Conflito"}, {"errors", {{"messages", {"Nota em uso."}}}}}), true, {}},
        {"500", FakeCentralizedBaseStore::jsonAnswer(500, {{"errors", {{"messages", {"Falha."}}}}}), true, {}},
        {"no invoice", std::nullopt, false, semNota},
        {"an empty answer", vazia, true, semNota},
        {"another invoice",
         FakeCentralizedBaseStore::jsonAnswer(200, {{"notaFiscalCompra", NotaFiscalCompraContract(outra, kEste).toJson()},
                                                    {"ajustesEstoque", Json::array()}}),
         true, semNota},
    };
    // The rows are not rebuilt between cases: each one starts from what the previous left, so a
    // single unwanted write would fail the later cases as well. The last case is not a held one,
    // which puts the default time limit back before the test goes on.
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        base.withStore([&](FakeCentralizedBaseStore& s) { s.setDeletingInvoiceAnswer(caso.comNotaFiscal); });
        if (caso.resposta) base.scriptOnce(QStringLiteral("PUT"), QStringLiteral("notaFiscalCompra"), {*caso.resposta});
        // Only the answer that never comes waits for the shortened limit: one that does come may
        // take longer than that on a loaded machine, and would end as a time-out.
        BaseCentralizadaApi::setTimeoutMs(caso.resposta && caso.resposta->held ? 300 : Api::kDefaultTimeoutMs);

        const QString mensagem = appExceptionMessage([&] { service.deleteRecord(nota); });
        // Lets the held request finish once the time-out has been seen, so that it is not still
        // pending when the next case begins.
        cloud.releaseHeldAnswers();

        if (!caso.mensagem.isEmpty()) EXPECT_EQ(mensagem, caso.mensagem);
        EXPECT_FALSE(mensagem.isEmpty());
        EXPECT_EQ(vivos("nota_fiscal_compra"), 1);
        EXPECT_EQ(vivos("entrada"), 1);
        EXPECT_EQ(movimentos(), (QList<double>{10}));
        EXPECT_DOUBLE_EQ(estoque(), 10);
    }

    // While the device only reads the cloud, the deletion is refused before it leaves the device.
    publicarEstado(true);
    // The request count must stay the same across the refused deletion, which shows that nothing
    // was sent, not merely that an error came back.
    const qsizetype pedidos = base.requestsTo(QStringLiteral("notaFiscalCompra")).size();
    EXPECT_EQ(appExceptionMessage([&] { service.deleteRecord(nota); }), BaseCentralizadaApi::kMensagemSomenteLeitura);
    EXPECT_EQ(base.requestsTo(QStringLiteral("notaFiscalCompra")).size(), pedidos);
    EXPECT_EQ(vivos("nota_fiscal_compra"), 1);
    EXPECT_EQ(movimentos(), (QList<double>{10}));
}

// The deletion is put to the base while no transaction is open here: another connection writes
// meanwhile without waiting.
TEST_F(NotaFiscalCompraServiceBaseCentralizadaTest, TheCloudCallHoldsNoLockOtherWritersWaitOn) {
    // A second connection to the same database file stands for another writer of the application.
    const std::shared_ptr<SqliteDatabase> outra = SqliteDatabase::open(db()->path());
    // Limits the wait for a lock to 200 ms. If the service held a write transaction during the
    // request, the update below would then fail with an error instead of waiting on it.
    outra->execute(QStringLiteral("PRAGMA busy_timeout = 200"));
    QStringList falhas;
    base.withStore([&](FakeCentralizedBaseStore& s) {
        // Runs while the double is handling the deletion, that is, while the service is still
        // waiting for its answer. An error is caught and kept in `falhas`, to be checked in the
        // test body rather than escape into the double.
        s.setOnDeletingInvoice([&] {
            try {
                outra->execute(QStringLiteral("UPDATE produto SET descricao = 'renomeado' WHERE id_produto = 'arroz'"));
            } catch (const std::exception& e) {
                falhas << QString::fromUtf8(e.what());
            }
        });
    });

    service.deleteRecord(nota);
    // The callback refers to locals of this test, so it is removed before they go out of scope.
    base.withStore([](FakeCentralizedBaseStore& s) { s.setOnDeletingInvoice({}); });

    EXPECT_EQ(falhas, QStringList());
    EXPECT_EQ(vivos("nota_fiscal_compra"), 0);
}

// A new invoice is posted to the base and a changed one put there, each stored here as the base
// answered it; a change is no deletion, and its answer is the invoice alone.
TEST_F(NotaFiscalCompraServiceBaseCentralizadaTest, ANewInvoiceIsPostedAndAChangedOnePutFirst) {
    // Unlike the fixture's service this one has a sync service, without which a save is refused
    // while the base is active. The callback it takes does nothing here.
    NotaFiscalCompraService escrevendo{notas, entradas, ajustes,
                                       std::make_shared<NotaFiscalCompraSincService>(notas, [](const QString&, const QString&, const QString&) {})};
    NotaFiscalCompraDto nova = NotaFiscalCompraDto::novo(QStringLiteral("nota-nova"));
    nova.chaveAcesso = QStringLiteral("35260111222333000181550010000045121000045123");
    nova.nomeFornecedor = QStringLiteral("Cerealista Sul");
    nova.cpfCnpjFornecedor = QStringLiteral("44555666000199");
    const QStringList antes = chamadas();

    // The second save starts from the invoice the first one returned, so it is taken as a change
    // to a stored invoice and goes out as a PUT.
    NotaFiscalCompraDto gravada = escrevendo.saveOrUpdate(nova);
    gravada.situacao = EnumSituacaoNotaFiscalCompra::entradaRealizada;
    escrevendo.saveOrUpdate(gravada);

    EXPECT_EQ(chamadas().mid(antes.size()), (QStringList{"POST notaFiscalCompra", "PUT notaFiscalCompra"}));
    std::vector<Json> naBase;
    base.withStore([&](FakeCentralizedBaseStore& s) { naBase = s.records(QStringLiteral("notaFiscalCompra")); });
    // Still one record: the PUT changed the posted invoice instead of adding another. Its
    // `situacao` of 3 is how entradaRealizada travels in the JSON.
    ASSERT_EQ(naBase.size(), 1u);
    EXPECT_EQ(naBase.front().at("situacao"), 3);
    const std::optional<NotaFiscalCompraDto> lida = notas->getById(QStringLiteral("nota-nova"));
    ASSERT_TRUE(lida);
    EXPECT_EQ(lida->situacao, EnumSituacaoNotaFiscalCompra::entradaRealizada);
    // The new invoice and the one the fixture saved, which a change must leave live.
    EXPECT_EQ(vivos("nota_fiscal_compra"), 2);
}

// Adds what an import needs: a stored operator for the invoice to refer to and a folder for the
// files. Here the invoices come in through the service, not through notaGravada.
class NotaFiscalCompraImportarXmlTest : public NotaFiscalCompraServiceTest {
protected:
    void SetUp() override {
        NotaFiscalCompraServiceTest::SetUp();
        db()->execute("INSERT INTO operador (id_operador, nome, login, senha, funcao) VALUES ('op', 'Ana', 'ana', 'x', 0)");
    }
    // Writes the bytes under the given name and imports that file, so a test can vary the name,
    // the content or both.
    NotaFiscalCompraSimpleDto importar(const QString& nome, const QByteArray& bytes = kNfeProcFornecedor) {
        return service.importarXml(pasta.write(nome, bytes), operador);
    }
    QString erroAoImportar(const QString& nome, const QByteArray& bytes = kNfeProcFornecedor) {
        return appExceptionMessage([&] { importar(nome, bytes); });
    }

    TempFolder pasta;
    const OperadorSimple operador{QStringLiteral("op"), QStringLiteral("Ana")};
    // The access key inside kNfeProcFornecedor, by which an import finds an invoice already
    // stored.
    const QString chave = QStringLiteral("35260511222333000181550010000045611000045614");
};

// The file is stored as the supplier signed it, whatever the case of its extension; the row
// answered is the stored invoice's, by the operator who imported it.
TEST_F(NotaFiscalCompraImportarXmlTest, AFileOfAnyCaseExtensionIsStoredAsItsOwnBytes) {
    QStringList etapas;
    const NotaFiscalCompraSimpleDto linha = service.importarXml(
        pasta.write(QStringLiteral("nota.XML"), kNfeProcFornecedor), operador, [&](const QString& e) { etapas << e; });
    // Both steps are reported, in this order, so a caller can show them as progress.
    EXPECT_EQ(etapas, (QStringList{"Lendo dados do arquivo...", "Salvando dados..."}));
    EXPECT_EQ(linha.situacao, EnumSituacaoNotaFiscalCompra::entradaPendente);
    EXPECT_EQ(linha.nomeOperador, QStringLiteral("Ana"));
    const std::optional<NotaFiscalCompraDto> salva = service.getById(linha.base->id);
    ASSERT_TRUE(salva);
    // Compares bytes, not parsed content: a document written out again from its fields could
    // differ from the signed one and still read the same.
    EXPECT_EQ(salva->descompactarZipXml(), kNfeProcFornecedor);
    EXPECT_EQ(salva->chaveAcesso, chave);
    EXPECT_TRUE(salva->manifestacaoRealizada);
    EXPECT_EQ(salva->operador->idOperador, QStringLiteral("op"));
}

// Each case is stopped by a different check or by a different way of failing the same one, and
// none may leave a row behind. The table is not cleared between cases, so the count of 0 covers
// the earlier ones too.
TEST_F(NotaFiscalCompraImportarXmlTest, AFileThatIsNoPurchaseInvoiceIsRefusedAndNothingIsStored) {
    // In the NF-e layout tpNF is told from the issuer's side, and the supplier's sale carries 1.
    // With 0 the document is still well formed and authorised, so only the check on what the shop
    // received can refuse it.
    QByteArray saida = kNfeProcFornecedor;
    saida.replace("<tpNF>1</tpNF>", "<tpNF>0</tpNF>");
    QByteArray semProtocolo = kNfeProcFornecedor;
    // Cuts from the start of protNFe up to the closing nfeProc tag, which stays, so the XML
    // remains well formed and the import fails for the missing authorisation and not for its
    // syntax.
    semProtocolo.replace(semProtocolo.indexOf("<protNFe"), semProtocolo.indexOf("</nfeProc>") - semProtocolo.indexOf("<protNFe"), "");
    struct Caso {
        const char* nome;
        QString arquivo;
        QByteArray bytes;
        QString erro;
    };
    for (const Caso& c : std::vector<Caso>{
             {"another extension", "nota.txt", kNfeProcFornecedor, "O arquivo selecionado é inválido."},
             {"no extension", "nota", kNfeProcFornecedor, "O arquivo selecionado é inválido."},
             {"an outgoing invoice", "saida.xml", saida, "O arquivo selecionado não é uma nota fiscal de compra."},
             {"no authorisation", "sem_protocolo.xml", semProtocolo, "ProtNFe não informada."},
         }) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(erroAoImportar(c.arquivo, c.bytes), c.erro);
        EXPECT_EQ(vivos("nota_fiscal_compra"), 0);
    }
    // The path has the right extension but no file was written there, so it passes the name check
    // and fails on reading, with a message of its own.
    EXPECT_EQ(appExceptionMessage([&] { service.importarXml(pasta.file(QStringLiteral("sumiu.xml")), operador); }),
              QStringLiteral("Não foi possível ler o arquivo selecionado."));
}

// A summary a DF-e query stored gets the file's XML in place: one invoice, its id kept.
TEST_F(NotaFiscalCompraImportarXmlTest, AnInvoiceAwaitingItsXmlIsCompletedInPlace) {
    // Has the key and the supplier but no XML, and keeps the state `novo` gives it, which the
    // import accepts as still awaiting the document.
    NotaFiscalCompraDto resumo = NotaFiscalCompraDto::novo(QStringLiteral("resumo"));
    resumo.nomeFornecedor = QStringLiteral("Aurora");
    resumo.cpfCnpjFornecedor = QStringLiteral("11222333000181");
    resumo.chaveAcesso = chave;
    notas->save(resumo, false);

    const NotaFiscalCompraSimpleDto linha = importar(QStringLiteral("nota.xml"));
    // Keeping the id matters because other rows may already refer to the invoice by it.
    EXPECT_EQ(linha.base->id, QStringLiteral("resumo"));
    EXPECT_EQ(linha.situacao, EnumSituacaoNotaFiscalCompra::entradaPendente);
    EXPECT_EQ(vivos("nota_fiscal_compra"), 1);
    const NotaFiscalCompraDto completa = *service.getById(QStringLiteral("resumo"));
    EXPECT_TRUE(completa.manifestacaoRealizada);
    EXPECT_EQ(completa.descompactarZipXml(), kNfeProcFornecedor);
}

// The first import leaves the invoice awaiting its stock entry, no longer its XML, so the second
// cannot complete it in place and is refused. The file has another name the second time: the
// access key decides, not the file.
TEST_F(NotaFiscalCompraImportarXmlTest, TheSameInvoiceImportedTwiceIsRefusedTheSecondTime) {
    importar(QStringLiteral("nota.xml"));
    EXPECT_EQ(erroAoImportar(QStringLiteral("de_novo.xml")), QStringLiteral("Nota fiscal já importada."));
    EXPECT_EQ(vivos("nota_fiscal_compra"), 1);
}

}  // namespace nota_fiscal_compra_service_test
