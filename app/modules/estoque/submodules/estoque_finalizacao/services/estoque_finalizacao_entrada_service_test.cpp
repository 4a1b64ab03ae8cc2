/*
 * Checks the finishing service from the caller's side: each scenario builds an entry, finishes it
 * and reads the tables, the stock and the requests received by the centralised base's double. The
 * fixture starts with the base active, so tests of the device alone switch it off, and loops over
 * both modes run the active one first. Most refusals are checked by comparing the counts of
 * `contagens` before and after the call. Answers of the base come either from a form set on its
 * store or from a scripted response used once. Tests that loop over successful cases empty the
 * written tables at the start of a pass, because the entry id is the same in each.
 */
#include "app/modules/estoque/submodules/estoque_finalizacao/services/estoque_finalizacao_entrada_service.h"

#include <gtest/gtest.h>

#include "app/modules/administrativo/sincronizacao/submodules/entrada/contracts/entrada_contract.h"
#include "app/modules/administrativo/sincronizacao/submodules/entrada/contracts/estoque_finalizacao_entrada_contract.h"
#include "app/modules/administrativo/sincronizacao/submodules/fornecedor/contracts/fornecedor_contract.h"
#include "app/modules/administrativo/sincronizacao/submodules/nota_fiscal_compra/contracts/nota_fiscal_compra_contract.h"
#include "app/modules/administrativo/sincronizacao/submodules/prod_ajuste_estoque/contracts/prod_ajuste_estoque_contract.h"
#include "app/modules/administrativo/sincronizacao/testdata/linha_minima.h"
#include "app/modules/administrativo/sincronizacao/testdata/sincronizacao_nuvem_test.h"
#include "app/modules/estoque/submodules/nota_fiscal_compra/services/nota_fiscal_compra_service.h"
#include "app/modules/estoque/submodules/nota_fiscal_compra/testdata/nfe_proc_fornecedor.h"
#include "app/shared/dtos/uuid.h"
#include "app/shared/utils/testdata/coleta_dados_stand_in.h"
#include "pkg_utils/extensions/double_extension.h"
#include "testing/app_exception_message.h"
#include "testing/screen_testing.h"

namespace estoque_finalizacao_entrada_service_test {

using Json = nlohmann::ordered_json;

// Two products with their stock and prices, the operator logged in and a registered supplier,
// on the real schema with its triggers, against the centralised base's double; the tests of
// this device alone switch the centralised base off first.
class EstoqueFinalizacaoEntradaServiceTest : public SincronizacaoNuvemTest {
public:
    void SetUp() override {
        SincronizacaoNuvemTest::SetUp();
        base.withStore([](FakeCentralizedBaseStore& s) {
            s.serveEntity(QStringLiteral("entrada"), QStringLiteral("entrada"));
            s.serveEntity(QStringLiteral("fornecedores"), QStringLiteral("fornecedor"));
            s.serveEntity(QStringLiteral("notaFiscalCompra"), QStringLiteral("nota_fiscal_compra"));
        });
        // Off while the minimal rows go in, so that they need not bring the rows they refer to,
        // and on again before a finishing runs, so that its writes meet the real constraints.
        db()->execute(QStringLiteral("PRAGMA foreign_keys = OFF"));
        // "arroz" starts with 10 in stock and "feijao" with 0, and the expected stocks below are
        // worked out from these. The cost of 1 is also a baseline: `contagens` takes another cost
        // as a sign that prices were written.
        for (const auto& [id, estoque] : {std::pair{"arroz", 10.0}, std::pair{"feijao", 0.0}})
            inserirLinhaMinima(*db(), QStringLiteral("produto"),
                               {{QStringLiteral("id_produto"), QString::fromLatin1(id)},
                                {QStringLiteral("descricao"), QString::fromLatin1(id)},
                                {QStringLiteral("qtd_estoque"), estoque},
                                {QStringLiteral("preco_custo"), 1.0},
                                {QStringLiteral("preco_venda"), 2.0},
                                {QStringLiteral("margem"), 100.0}});
        inserirLinhaMinima(*db(), QStringLiteral("operador"),
                           {{QStringLiteral("id_operador"), QStringLiteral("op-1")}, {QStringLiteral("nome"), QStringLiteral("Bia")}});
        db()->execute(QStringLiteral("PRAGMA foreign_keys = ON"));
        // The creation date is null, so a manual entry hands over a supplier that looks new
        // although it is stored. Only the lookup by id in the write keeps it from being inserted a
        // second time.
        registrado.base = BaseDtoFields{QStringLiteral("forn-1"), {}, {}, {}};
        registrado.razaoSocial = QStringLiteral("Cerealista Sul Ltda");
        registrado.nomeFantasia = QStringLiteral("Cerealista Sul");
        registrado.cpfCnpj = QStringLiteral("44555666000199");
        FornecedorRepositoryLocal().save(registrado, false);
    }

    // The row is changed first and the state in memory is then loaded from it, so both say the
    // same. Nothing here switches the base on again: within a test, what needs it active must come
    // before this call.
    void desativarBaseCentralizada() {
        db()->execute(QStringLiteral("UPDATE base_centralizada SET ativada = 0"));
        store.fromDto(*baseRepository->get());
    }

    // The line comes without an id or an entry, which `manual` gives it. The total follows from
    // the cost: 3 units at the default of 4.0 make 12.
    static EntradaItemDto item(const char* produto, double quantidade, double custo = 4.0) {
        EntradaItemDto i;
        i.produto.base = BaseDtoFields{QString::fromLatin1(produto), {}, {}, {}};
        i.produto.descricao = QString::fromLatin1(produto);
        i.quantidade = quantidade;
        i.precoCusto = custo;
        i.precoCustoTotal = DoubleExtension::toRound(custo * quantidade, 2);
        return i;
    }
    EntradaDto manual(QList<EntradaItemDto> itens) const {
        EntradaDto e;
        // The fixed id is what the expected adjustments name, as in "ent-1: 3". With no creation
        // date the service takes the entry as new and keeps this id.
        e.base = BaseDtoFields{QStringLiteral("ent-1"), {}, {}, {}};
        e.dataHora = QDateTime(QDate(2026, 12, 2), QTime(10, 0));
        e.fornecedor = registrado;
        // Each line gets an id of its own because the service pairs the lines of an answer with
        // those sent by id.
        for (EntradaItemDto& i : itens) {
            i.base = BaseDtoFields{Uuid::v1(), {}, {}, {}};
            i.idEntrada = e.base->id;
        }
        e.itens = std::move(itens);
        return e;
    }
    // The fixture's invoice as the import stores it, its XML `xml`.
    NotaFiscalCompraDto notaImportada(const QByteArray& xml = kNfeProcFornecedor) const {
        NFeProc proc;
        proc.parse(XmlElement::fromXml(kNfeProcFornecedor));
        // The fields are read from the good fixture and only the bytes kept come from `xml`. An
        // invoice with broken XML therefore still has its CNPJ and can be stored, and the failure
        // shows up only when the service parses it.
        NotaFiscalCompraDto nota = NotaFiscalCompraDto::fromNfeProc(proc, xml);
        NotaFiscalCompraService::compactarXML(nota);
        NotaFiscalCompraRepositoryLocal().save(nota, false);
        return nota;
    }
    // An entry of the invoice with no supplier yet, one line of 3 of "arroz" taken from its line 1.
    EntradaDto daNota(const NotaFiscalCompraDto& nota) const {
        EntradaDto e = manual({item("arroz", 3)});
        // Without a supplier on the entry, the service must look one up by the invoice's CNPJ or
        // make one from its issuer.
        e.fornecedor.reset();
        e.tipoEntrada = EnumTipoEntrada::notaFiscalCompra;
        e.notaFiscalCompra = nota;
        e.itens[0].numeroItemNotaFiscal = QStringLiteral("1");
        NFeProc proc;
        proc.parse(XmlElement::fromXml(kNfeProcFornecedor));
        // The link to the invoice line gives a refusal the product description to name, and it is
        // one of the things an answer from the base does not bring back.
        e.itens[0].produtoNotaFiscal.emplace(proc.NFe.infNFe->det.first(), nota.cpfCnpjFornecedor);
        e.itens[0].analytics.vinculadoAutomaticamente = true;
        return e;
    }

    // Dated, as a record the base already holds would be, unlike the adjustments the service
    // builds itself. It serves to script answers.
    static ProdAjusteEstoqueDto ajuste(const char* idEntrada, const char* produto, double quantidade) {
        ProdAjusteEstoqueDto a;
        a.base = BaseDtoFields{Uuid::v1(), QDateTime(QDate(2026, 12, 2), QTime(10, 0)), {}, {}};
        a.idProduto = QString::fromLatin1(produto);
        a.idDispositivo = kEste;
        a.qtdAjuste = quantidade;
        a.idEntrada = QString::fromLatin1(idEntrada);
        return a;
    }

    // The query must return a row: calling first() on an empty list is not allowed.
    double valor(const QString& sql, const QVariantList& args = {}) { return db()->rawQuery(sql, args).first().first().toDouble(); }
    double estoque(const char* produto) {
        return valor(QStringLiteral("SELECT qtd_estoque FROM produto WHERE id_produto = ?"), {QString::fromLatin1(produto)});
    }
    // The values met below are 2 for an invoice still pending and 3 for one that was entered.
    int situacao(const NotaFiscalCompraDto& nota) {
        return static_cast<int>(valor(QStringLiteral("SELECT situacao FROM nota_fiscal_compra WHERE id_nota_fiscal_compra = ?"),
                                      {nota.base->id}));
    }
    // The adjustments written, as "entry: quantity" in the order written.
    QStringList ajustesGravados() {
        QStringList ajustes;
        // Ordered by rowid, so the list also shows that reversals were written before the new
        // quantities. A reversal reads "ent-1: -5".
        for (const SqlRow& row : db()->rawQuery(QStringLiteral("SELECT id_entrada, qtd_ajuste FROM prod_ajuste_estoque ORDER BY rowid")))
            ajustes << row.value(QStringLiteral("id_entrada")).toString() + QStringLiteral(": ") +
                           QString::number(row.value(QStringLiteral("qtd_ajuste")).toDouble());
        return ajustes;
    }
    // What a finishing could have written, to compare before and after one.
    QList<qint64> contagens() {
        // Only numbers of rows are compared, so an edit that keeps the counts would pass unseen.
        // That is why the invoices in status 3 and the products whose cost is no longer 1 are
        // counted as well.
        QList<qint64> c;
        for (const char* tabela : {"entrada", "entrada_item", "prod_ajuste_estoque", "fornecedor"}) c << linhas(QString::fromLatin1(tabela));
        c << count(QStringLiteral("SELECT COUNT(*) FROM nota_fiscal_compra WHERE situacao = 3"));
        c << count(QStringLiteral("SELECT COUNT(*) FROM produto WHERE preco_custo <> 1"));
        return c;
    }

    const OperadorSimple bia{QStringLiteral("op-1"), QStringLiteral("Bia")};
    // An empty Repositorios takes the default repositories, and the fixed operator stands in for a
    // login.
    EstoqueFinalizacaoEntradaService service{{}, [this] { return std::optional<OperadorSimple>(bia); }};
    FornecedorDto registrado;
};

// A new manual entry of 3 and 2.5 units writes the entry, its two lines and one adjustment of
// each, which move the stock; the prices decided are written to the cent, the margin as it came;
// the maker hears of the entry with its counts.
TEST_F(EstoqueFinalizacaoEntradaServiceTest, ANewManualEntryWritesItsLinesAdjustmentsAndPrices) {
    desativarBaseCentralizada();
    // Set up before the finishing, so that the usage report sent at its end arrives here.
    ColetaDadosStandIn uso;
    EntradaDto entrada = manual({item("arroz", 3), item("feijao", 2.5)});
    // One line linked by hand and one with no link flag: the report must show 1 and 1, and 0
    // linked automatically.
    entrada.itens[1].analytics.vinculadoManualmente = true;
    GerenciaCustoDto custo;
    custo.produto.base = BaseDtoFields{QStringLiteral("arroz"), {}, {}, {}};
    // The third decimals tell rounding from cutting: 10.456 must be stored as 10.46 and 15.556 as
    // 15.56. The four decimals of the margin show that it is not rounded.
    custo.precoCusto = 10.456;
    custo.precoVenda = 15.556;
    custo.margem = 48.7654;

    const EstoqueFinalizacaoEntradaDto f = service.finalizar({custo}, entrada);

    // A new entry keeps the id it came with, and no old entry is named.
    EXPECT_EQ(f.entrada.base->id, QStringLiteral("ent-1"));
    EXPECT_TRUE(f.idEntradaOld.isEmpty());
    ASSERT_TRUE(f.entrada.operador);
    EXPECT_EQ(f.entrada.operador->nome, QStringLiteral("Bia"));
    EXPECT_EQ(linhas(QStringLiteral("entrada")), 1);
    EXPECT_EQ(linhas(QStringLiteral("entrada_item")), 2);
    EXPECT_EQ(ajustesGravados(), (QStringList{"ent-1: 3", "ent-1: 2.5"}));
    EXPECT_EQ(f.ajustesEstoque[0].idDispositivo, kEste);
    // 10 + 3 = 13 and 0 + 2.5 = 2.5. The service writes only the adjustments; the stock follows
    // from the schema's triggers.
    EXPECT_DOUBLE_EQ(estoque("arroz"), 13);
    EXPECT_DOUBLE_EQ(estoque("feijao"), 2.5);
    const SqlRow arroz = db()->rawQuery(QStringLiteral("SELECT preco_custo, preco_venda, margem FROM produto WHERE id_produto = 'arroz'")).first();
    EXPECT_DOUBLE_EQ(arroz.value(QStringLiteral("preco_custo")).toDouble(), 10.46);
    EXPECT_DOUBLE_EQ(arroz.value(QStringLiteral("preco_venda")).toDouble(), 15.56);
    EXPECT_DOUBLE_EQ(arroz.value(QStringLiteral("margem")).toDouble(), 48.7654);
    EXPECT_DOUBLE_EQ(valor(QStringLiteral("SELECT preco_custo FROM produto WHERE id_produto = 'feijao'")), 1.0)
        << "a product the cost page left alone keeps its prices";
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM entrada WHERE id_operador = 'op-1' AND id_fornecedor = 'forn-1'")), 1);

    // The report may arrive after `finalizar` has returned, so the test waits for it instead of
    // reading the requests at once.
    ASSERT_TRUE(ScreenTest::waitFor([&] { return !uso.usageRequestsTo(QStringLiteral("Main/Inserir")).isEmpty(); }));
    const Json relato = Json::parse(uso.usageRequestsTo(QStringLiteral("Main/Inserir")).first().body.toStdString());
    EXPECT_EQ(relato.at("evento"), "Entrada");
    const Json& d = relato.at("detalhe");
    EXPECT_EQ(d.at("quantidadeItens"), 2);
    EXPECT_EQ(d.at("itensCadastrado"), 1);
    EXPECT_EQ(d.at("itensVinculadoAutomaticamente"), 0);
    EXPECT_EQ(d.at("itensVinculadoManualmente"), 1);
    EXPECT_EQ(d.at("itensSemCodigoBarras"), 2) << "manual lines have no invoice GTIN";
    // The mean of the single margin 48.7654 is reported with two decimals, while the product row
    // above keeps all four.
    EXPECT_DOUBLE_EQ(d.at("mediaMargem").get<double>(), 48.77);
    EXPECT_EQ(d.at("tipoEntrada"), 1);
    EXPECT_EQ(d.at("idEntrada"), "ent-1");
    // A manual entry has no invoice, and the missing id goes out as null.
    EXPECT_TRUE(d.at("idNotaFiscal").is_null());
}

// Finishing a finished entry again (5 units become 7) writes a copy under new ids, deletes the
// old entry with its lines, takes the 5 back and adds the 7: the stock grows by 2 in all.
TEST_F(EstoqueFinalizacaoEntradaServiceTest, FinishingAnEntryAgainReplacesItAndTakesItsOldQuantitiesBack) {
    desativarBaseCentralizada();
    EntradaDto primeira = manual({item("arroz", 5)});
    // Brings the stock from 10 to 15, which is where the second finishing starts.
    service.finalizar({}, primeira);
    // Read back from the database so that it carries its creation date. That date makes the
    // service take it as finished; without it the entry would count as new and no copy would be
    // made.
    EntradaDto editada = *EntradaRepositoryLocal().getById(QStringLiteral("ent-1"));
    editada.itens[0].quantidade = 7;

    const EstoqueFinalizacaoEntradaDto f = service.finalizar({}, editada);

    const QString nova = f.entrada.base->id;
    EXPECT_NE(nova, QStringLiteral("ent-1"));
    EXPECT_EQ(f.idEntradaOld, QStringLiteral("ent-1"));
    // The copied line must point at the copy: left on the old id, it would belong to the deleted
    // entry.
    EXPECT_EQ(f.entrada.itens[0].idEntrada, nova);
    EXPECT_EQ(editada.base->id, QStringLiteral("ent-1")) << "the entry handed over is left as it was";
    // 10 + 5 - 5 + 7 = 17. The first adjustment stays in the table and is balanced by a reversal,
    // not removed.
    EXPECT_EQ(ajustesGravados(), (QStringList{"ent-1: 5", "ent-1: -5", nova + QStringLiteral(": 7")}));
    EXPECT_DOUBLE_EQ(estoque("arroz"), 17);
    // The old entry is deleted by a date and its row remains. The queries therefore test
    // data_hora_deletado instead of looking for missing rows.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM entrada WHERE id_entrada = 'ent-1' AND data_hora_deletado IS NOT NULL")), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM entrada_item WHERE id_entrada = 'ent-1' AND data_hora_deletado IS NULL")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM entrada_item WHERE id_entrada = ? AND data_hora_deletado IS NULL"), {nova}), 1);
}

// Finishing a finished entry again while the centralised base is active (5 units become 7)
// takes the 5 back exactly once: by the record built here when the base answers no entry, by
// the base's own adjustments when it answers them, never by both.
TEST_F(EstoqueFinalizacaoEntradaServiceTest, FinishingAgainUnderTheCentralisedBaseTakesTheOldQuantitiesBackOnce) {
    for (const bool baseResponde : {false, true}) {
        SCOPED_TRACE(baseResponde ? "the base answers the entry with its adjustments" : "the base answers no entry");
        // Each pass starts from the same point: no entries and 10 of "arroz". Foreign keys are off
        // so that the tables can be emptied whatever still refers to them.
        db()->execute(QStringLiteral("PRAGMA foreign_keys = OFF"));
        for (const char* tabela : {"prod_ajuste_estoque", "entrada_item", "entrada"})
            db()->execute(QStringLiteral("DELETE FROM ") + QString::fromLatin1(tabela));
        db()->execute(QStringLiteral("UPDATE produto SET qtd_estoque = 10 WHERE id_produto = 'arroz'"));
        db()->execute(QStringLiteral("PRAGMA foreign_keys = ON"));
        // Set again on each pass, because the pass before may have left the form without an entry,
        // and the first finishing needs an answered one.
        base.withStore([](FakeCentralizedBaseStore& s) { s.setFinishingEntryAnswer(FakeCentralizedBaseStore::FinalizacaoEntrada::comNotaFiscal); });
        EntradaDto primeira = manual({item("arroz", 5)});
        service.finalizar({}, primeira);
        // Stops here if the first finishing went wrong, since the sums below would then mean
        // nothing.
        ASSERT_EQ(ajustesGravados(), QStringList{"ent-1: 5"});
        EntradaDto editada = *EntradaRepositoryLocal().getById(QStringLiteral("ent-1"));
        editada.itens[0].quantidade = 7;
        if (baseResponde) {
            EntradaDto naBase = manual({item("arroz", 7)});
            // An id made by neither finishing on the device, so the checks on `nova` show that the
            // answer's entry is the one stored. The line must follow, because `manual` pointed it
            // at "ent-1".
            naBase.base->id = QStringLiteral("ent-2");
            naBase.itens[0].idEntrada = naBase.base->id;
            // This answer already holds the reversal of -5. If the device added its own as well,
            // the stock would end at 12 instead of 17.
            const Json resposta = {{"entrada", EntradaContract(naBase, kEste).toJson()},
                                   {"fornecedor", FornecedorContract(registrado, kEste).toJson()},
                                   {"ajustesEstoque", Json::array({ProdAjusteEstoqueContract(ajuste("ent-1", "arroz", -5), kEste).toJson(),
                                                                   ProdAjusteEstoqueContract(ajuste("ent-2", "arroz", 7), kEste).toJson()})}};
            base.scriptOnce(QStringLiteral("POST"), QStringLiteral("estoqueFinalizacaoEntrada"),
                            {FakeCentralizedBaseStore::jsonAnswer(200, resposta)});
        } else {
            // With no entry in the answer the record built on the device stands, so the reversal
            // has to come from the device.
            base.withStore([](FakeCentralizedBaseStore& s) { s.setFinishingEntryAnswer(FakeCentralizedBaseStore::FinalizacaoEntrada::semEntrada); });
        }

        const EstoqueFinalizacaoEntradaDto f = service.finalizar({}, editada);

        const QString nova = f.entrada.base->id;
        EXPECT_NE(nova, QStringLiteral("ent-1"));
        EXPECT_EQ(f.idEntradaOld, QStringLiteral("ent-1"));
        // The last request is the second finishing; earlier ones belong to the first finishing or
        // to the previous pass.
        const Json corpo = Json::parse(base.requestsTo(QStringLiteral("estoqueFinalizacaoEntrada")).last().body.toStdString());
        EXPECT_EQ(corpo.at("idEntradaOld"), "ent-1");
        // Only the new +7 is sent. The old entry goes as idEntradaOld, and the base works out its
        // reversal from that.
        EXPECT_EQ(corpo.at("ajustesEstoque").size(), 1u) << "the base takes the old entry back by its id";
        EXPECT_EQ(ajustesGravados(), (QStringList{"ent-1: 5", "ent-1: -5", nova + QStringLiteral(": 7")}));
        EXPECT_DOUBLE_EQ(estoque("arroz"), 17);
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM entrada WHERE id_entrada = 'ent-1' AND data_hora_deletado IS NOT NULL")), 1);
    }
}

// The supplier of an entry made from an invoice: the one registered under the invoice's CPF/CNPJ,
// typed with its mask or not, else one made from the invoice's issuer and written with the entry;
// an invoice whose XML cannot be read, or a manual entry without supplier, stops before anything
// is written.
TEST_F(EstoqueFinalizacaoEntradaServiceTest, TheSupplierIsTheRegisteredOneByItsDigitsElseTheInvoicesIssuer) {
    desativarBaseCentralizada();
    struct Caso {
        const char* descricao;
        // The supplier registered with the invoice's CNPJ as typed, or none.
        const char* registrado;
        QByteArray xml;
        const char* nomeFantasia;
        const char* falha;
    };
    // A variant of the fixture without a trade name and with an address. The city code "SP" is no
    // number on purpose, so the city has to stay empty while the rest of the address is kept.
    QByteArray semFantasia = kNfeProcFornecedor;
    // replace() changes nothing when the text is not found. Were the fixture to change, the case
    // would keep its trade name and its expected name would fail.
    semFantasia.replace("<xFant>Aurora &amp; Filhos &#x41;tacado</xFant>", "");
    semFantasia.replace("<IE>123456789012</IE>",
                        "<enderEmit><xLgr>Rua A</xLgr><nro>10</nro><xBairro>Centro</xBairro><cMun>SP</cMun>"
                        "<xMun>Sao Paulo</xMun><UF>SP</UF><CEP>01001000</CEP><fone>1133334444</fone></enderEmit>"
                        "<IE>123456789012</IE>");
    // The broken XML is paired with an unregistered supplier because the service opens the XML
    // only then. The two registered cases differ in the mask alone and must find the same
    // supplier.
    const std::vector<Caso> casos{
        {"registered with its mask", "11.222.333/0001-81", kNfeProcFornecedor, "Registrado", nullptr},
        {"registered bare", "11222333000181", kNfeProcFornecedor, "Registrado", nullptr},
        {"not registered: the issuer's trade name", nullptr, kNfeProcFornecedor, "Aurora & Filhos Atacado", nullptr},
        {"not registered, no trade name, a city code that is no number", nullptr, semFantasia, "Distribuidora Aurora Ltda", nullptr},
        {"not registered, XML unreadable", nullptr, "<nfeProc><NFe>", nullptr,
         "Não foi possível obter os dados do XML da nota fiscal."},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.descricao);
        db()->execute(QStringLiteral("PRAGMA foreign_keys = OFF"));
        for (const char* tabela : {"prod_ajuste_estoque", "entrada_item", "entrada", "nota_fiscal_compra"})
            db()->execute(QStringLiteral("DELETE FROM ") + QString::fromLatin1(tabela));
        // "forn-1" stays as the one supplier unrelated to the invoice, so a successful case always
        // ends with two: this one and the invoice's.
        db()->execute(QStringLiteral("DELETE FROM fornecedor WHERE id_fornecedor <> 'forn-1'"));
        db()->execute(QStringLiteral("PRAGMA foreign_keys = ON"));
        // A case without a registered supplier leaves the table with "forn-1" alone, whose CNPJ is
        // not the invoice's.
        if (caso.registrado) {
            FornecedorDto f = registrado;
            f.base = BaseDtoFields{QStringLiteral("forn-nota"), {}, {}, {}};
            f.nomeFantasia = QStringLiteral("Registrado");
            f.cpfCnpj = QString::fromLatin1(caso.registrado);
            FornecedorRepositoryLocal().save(f, false);
        }
        const NotaFiscalCompraDto nota = notaImportada(caso.xml);
        // Counted after the invoice is stored, so that the import itself does not show as a
        // change.
        const QList<qint64> antes = contagens();
        EntradaDto entrada = daNota(nota);

        if (caso.falha) {
            EXPECT_EQ(appExceptionMessage([&] { service.finalizar({}, entrada); }), QString::fromUtf8(caso.falha));
            EXPECT_EQ(contagens(), antes);
            continue;
        }
        const EstoqueFinalizacaoEntradaDto f = service.finalizar({}, entrada);
        ASSERT_TRUE(f.fornecedor);
        EXPECT_EQ(f.fornecedor->nomeFantasia, QString::fromUtf8(caso.nomeFantasia));
        const QString idFornecedor = f.fornecedor->base->id;
        // The stored entry must name the supplier that was returned, whether it was found or made.
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM entrada WHERE id_fornecedor = ?"), {idFornecedor}), 1);
        EXPECT_EQ(linhas(QStringLiteral("fornecedor")), 2) << "one supplier for the invoice, never two";
        EXPECT_EQ(situacao(nota), 3) << "the invoice is entered";
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM nota_fiscal_compra WHERE id_operador = 'op-1'")), 1);
        // Only a supplier made from the issuer is compared field by field; a registered one was
        // written by the test itself.
        if (!caso.registrado) {
            const FornecedorDto criado = *FornecedorRepositoryLocal().getById(idFornecedor);
            EXPECT_EQ(criado.razaoSocial, QStringLiteral("Distribuidora Aurora Ltda"));
            EXPECT_EQ(criado.cpfCnpj, QStringLiteral("11222333000181"));
            EXPECT_EQ(criado.inscricaoEstadual, QStringLiteral("123456789012"));
            if (caso.xml == semFantasia) {
                ASSERT_TRUE(criado.endereco);
                // Without a trade name the company name is used for both.
                EXPECT_EQ(criado.razaoSocial, criado.nomeFantasia);
                EXPECT_EQ(criado.endereco->logradouro, QStringLiteral("Rua A"));
                EXPECT_EQ(criado.fone, QStringLiteral("1133334444"));
                EXPECT_FALSE(criado.endereco->cidade) << "a city code that is no number names no city";
            }
        }
    }
    // With neither a supplier nor an invoice to take one from, the finishing stops before a record
    // is built.
    EntradaDto semFornecedor = manual({item("arroz", 1)});
    semFornecedor.fornecedor.reset();
    const QList<qint64> antes = contagens();
    EXPECT_EQ(appExceptionMessage([&] { service.finalizar({}, semFornecedor); }), QStringLiteral("Fornecedor não informado."));
    EXPECT_EQ(contagens(), antes);
}

// A line moves stock once the entry is finished: one without its product, or of no positive
// quantity, stops the finishing with the operator's message and writes nothing; the centralised
// base never hears of it.
TEST_F(EstoqueFinalizacaoEntradaServiceTest, ALineWithoutProductOrPositiveQuantityStopsTheFinishing) {
    // One stored invoice serves all the cases: as none of them succeeds, it stays pending and
    // needs no reset.
    const NotaFiscalCompraDto nota = notaImportada();
    struct Caso {
        const char* descricao;
        bool daNota;
        bool semProduto;
        double quantidade;
        const char* mensagem;
    };
    const std::vector<Caso> casos{
        {"a manual line without product", false, true, 3, "É necessário vincular o item com algum produto cadastrado."},
        {"an invoice line without product", true, true, 3,
         "É necessário vincular o item \"Refrigerante lata 350 ml cx 12\" com algum produto cadastrado."},
        {"a quantity of zero", false, false, 0, "A quantidade do produto \"arroz\" deve ser maior que zero."},
        {"a negative quantity", true, false, -2, "A quantidade do produto \"arroz\" deve ser maior que zero."},
    };
    // The active mode runs first because the switch to the device alone lasts for the rest of the
    // test.
    for (const bool ativada : {true, false}) {
        if (!ativada) desativarBaseCentralizada();
        for (const Caso& caso : casos) {
            SCOPED_TRACE(std::string(caso.descricao) + (ativada ? ", centralised base active" : ", this device alone"));
            EntradaDto entrada = caso.daNota ? daNota(nota) : manual({item("arroz", 1)});
            // A second, valid line goes along, so the test also shows that a bad line stops the
            // whole entry: "feijao" must stay at 0 and not gain 2.
            entrada.itens.append(manual({item("feijao", 2)}).itens.first());
            entrada.itens[1].idEntrada = entrada.base->id;
            entrada.itens[0].quantidade = caso.quantidade;
            // An empty product has no base, and that is how the service sees a line without a
            // product.
            if (caso.semProduto) entrada.itens[0].produto = ProdutoDto();
            const QList<qint64> antes = contagens();

            // The message for an invoice line quotes the description from the invoice, because
            // there is no product to name; a bad quantity names the product.
            EXPECT_EQ(appExceptionMessage([&] { service.finalizar({}, entrada); }), QString::fromUtf8(caso.mensagem));
            EXPECT_EQ(contagens(), antes);
            EXPECT_DOUBLE_EQ(estoque("arroz"), 10);
            EXPECT_DOUBLE_EQ(estoque("feijao"), 0);
            // With the base active this shows that the check runs before the request; on the
            // device alone nothing is sent in any case.
            EXPECT_TRUE(base.requestsTo(QStringLiteral("estoqueFinalizacaoEntrada")).isEmpty()) << "the base heard of it";
        }
    }
}

// A manual entry with no live line is refused with the operator's message and writes nothing:
// no empty entry stands in the list of entries, and the centralised base never hears of it.
TEST_F(EstoqueFinalizacaoEntradaServiceTest, AManualEntryWithoutLiveLinesStopsTheFinishing) {
    EntradaDto semLinhas = manual({});
    EntradaDto soDeletada = manual({item("arroz", 3)});
    // A deleted line still sits in the list, so a check of the list's size alone would let this
    // entry through.
    soDeletada.itens[0].base->dataHoraDeletado = QDateTime(QDate(2026, 12, 2), QTime(10, 30));
    for (const bool ativada : {true, false}) {
        if (!ativada) desativarBaseCentralizada();
        for (const auto& [descricao, entrada] : {std::pair{"no line", semLinhas}, std::pair{"its only line deleted", soDeletada}}) {
            SCOPED_TRACE(std::string(descricao) + (ativada ? ", centralised base active" : ", this device alone"));
            // A copy is finished because the service sets the operator on the entry it is given,
            // and both modes should start from the same one.
            EntradaDto finalizada = entrada;
            const QList<qint64> antes = contagens();

            EXPECT_EQ(appExceptionMessage([&] { service.finalizar({}, finalizada); }),
                      QStringLiteral("Informe pelo menos um item na entrada manual."));
            EXPECT_EQ(contagens(), antes);
            EXPECT_DOUBLE_EQ(estoque("arroz"), 10);
            EXPECT_TRUE(base.requestsTo(QStringLiteral("estoqueFinalizacaoEntrada")).isEmpty());
        }
    }
}

// While the centralised base is active it finishes the entry first: the body carries the
// device's records, and what it answers is written: the entry with the invoice it nests (else
// the one sent), its supplier, and only the adjustments it answers, those naming an entry this
// device never had left out.
TEST_F(EstoqueFinalizacaoEntradaServiceTest, TheCentralisedBaseFinishesFirstAndItsAnswerIsWhatIsWritten) {
    using Forma = FakeCentralizedBaseStore::FinalizacaoEntrada;
    struct Caso {
        const char* descricao;
        Forma forma;
        const char* nomeDaNota;
    };
    // The expected supplier name tells which invoice was stored: "Nome na nuvem" exists only on
    // the base, and the other name is that of the invoice sent.
    for (const Caso& caso : std::vector<Caso>{{"the invoice nested", Forma::comNotaFiscal, "Nome na nuvem"},
                                               {"no invoice nested", Forma::semNotaFiscal, "Aurora & Filhos Atacado"},
                                               {"an adjustment of an unknown entry", Forma::ajusteDeEntradaAusente,
                                                "Nome na nuvem"}}) {
        SCOPED_TRACE(caso.descricao);
        db()->execute(QStringLiteral("PRAGMA foreign_keys = OFF"));
        for (const char* tabela : {"prod_ajuste_estoque", "entrada_item", "entrada", "nota_fiscal_compra"})
            db()->execute(QStringLiteral("DELETE FROM ") + QString::fromLatin1(tabela));
        db()->execute(QStringLiteral("DELETE FROM fornecedor WHERE id_fornecedor <> 'forn-1'"));
        db()->execute(QStringLiteral("UPDATE produto SET qtd_estoque = 10 WHERE id_produto = 'arroz'"));
        db()->execute(QStringLiteral("PRAGMA foreign_keys = ON"));
        const NotaFiscalCompraDto nota = notaImportada();
        // The base's copy of the invoice differs from the device's in one field only, enough to
        // tell the two apart after the write.
        base.withStore([&](FakeCentralizedBaseStore& s) {
            NotaFiscalCompraDto naNuvem = nota;
            naNuvem.nomeFornecedor = QStringLiteral("Nome na nuvem");
            s.put(QStringLiteral("notaFiscalCompra"), NotaFiscalCompraContract(naNuvem, kEste).toJson());
            s.setFinishingEntryAnswer(caso.forma);
        });
        // The double keeps the requests of earlier passes, so the number is compared with what it
        // was before this finishing.
        const qsizetype antes = base.requestsTo(QStringLiteral("estoqueFinalizacaoEntrada")).size();
        EntradaDto entrada = daNota(nota);

        const EstoqueFinalizacaoEntradaDto f = service.finalizar({}, entrada);

        const QList<LoopbackRequest> pedidos = base.requestsTo(QStringLiteral("estoqueFinalizacaoEntrada"));
        ASSERT_EQ(pedidos.size(), antes + 1);
        const Json corpo = Json::parse(pedidos.last().body.toStdString());
        EXPECT_EQ(corpo.at("idDispositivo"), kEste.toStdString());
        EXPECT_EQ(corpo.at("entrada").at("id"), "ent-1");
        // The operator was not set on the entry by the test: the service puts it there before the
        // body is built.
        EXPECT_EQ(corpo.at("entrada").at("idOperador"), "op-1");
        EXPECT_EQ(corpo.at("fornecedor").at("razaoSocial"), "Distribuidora Aurora Ltda") << "made from the issuer";
        ASSERT_EQ(corpo.at("ajustesEstoque").size(), 1u);
        EXPECT_EQ(corpo.at("ajustesEstoque")[0].at("qtdAjuste"), 3.0);

        // The same in all three cases: the extra adjustment of the unknown entry must not reach
        // the table, and the stock is 10 + 3 = 13.
        EXPECT_EQ(ajustesGravados(), QStringList{"ent-1: 3"});
        EXPECT_DOUBLE_EQ(estoque("arroz"), 13);
        // The returned record keeps the adjustment that was not written, so it holds 2 in that
        // case although the table holds 1.
        EXPECT_EQ(f.ajustesEstoque.size(), caso.forma == Forma::ajusteDeEntradaAusente ? 2 : 1) << "the answer's, as answered";
        const NotaFiscalCompraDto gravada = *NotaFiscalCompraRepositoryLocal().getById(nota.base->id);
        EXPECT_EQ(gravada.nomeFornecedor, QString::fromUtf8(caso.nomeDaNota));
        EXPECT_EQ(gravada.situacao, EnumSituacaoNotaFiscalCompra::entradaRealizada);
        ASSERT_TRUE(f.fornecedor);
        // The entry's row names the supplier of the answer, not one left over from building the
        // request.
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM entrada WHERE id_fornecedor = ?"), {f.fornecedor->base->id}), 1);
        EXPECT_EQ(linhas(QStringLiteral("fornecedor")), 2) << "the supplier made from the invoice, written once";
    }
}

// The invoice the centralised base nests keeps the supplier's signed XML held here when the
// answer brings none (the key left out, null or empty); bytes it does bring are written.
TEST_F(EstoqueFinalizacaoEntradaServiceTest, AnAnsweredInvoiceWithoutItsXmlKeepsTheOneHeldHere) {
    const QByteArray daNuvem("PK\x03\x04 outro arquivo", 19);
    struct Caso {
        const char* descricao;
        // No value means that the key is erased from the answer, which is a different case from a
        // key present with null.
        std::optional<Json> xml;
        bool daResposta;
    };
    const std::vector<Caso> casos{
        {"the key left out", std::nullopt, false},
        {"null", Json(nullptr), false},
        {"empty", Json(""), false},
        {"bytes of its own", Json(daNuvem.toBase64().toStdString()), true},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.descricao);
        db()->execute(QStringLiteral("PRAGMA foreign_keys = OFF"));
        for (const char* tabela : {"prod_ajuste_estoque", "entrada_item", "entrada", "nota_fiscal_compra"})
            db()->execute(QStringLiteral("DELETE FROM ") + QString::fromLatin1(tabela));
        db()->execute(QStringLiteral("DELETE FROM fornecedor WHERE id_fornecedor <> 'forn-1'"));
        db()->execute(QStringLiteral("PRAGMA foreign_keys = ON"));
        const NotaFiscalCompraDto nota = notaImportada();
        // If the import stored no bytes, the first three cases would compare nothing with nothing
        // and pass.
        ASSERT_FALSE(nota.xmlCompactado.isEmpty());
        // Starts from the device's own invoice and changes only the XML key, so what is stored can
        // differ only through it.
        base.withStore([&](FakeCentralizedBaseStore& s) {
            Json naNuvem = NotaFiscalCompraContract(nota, kEste).toJson();
            if (caso.xml)
                naNuvem["xmlCompactado"] = *caso.xml;
            else
                naNuvem.erase("xmlCompactado");
            s.put(QStringLiteral("notaFiscalCompra"), naNuvem);
            s.setFinishingEntryAnswer(FakeCentralizedBaseStore::FinalizacaoEntrada::comNotaFiscal);
        });
        EntradaDto entrada = daNota(nota);

        service.finalizar({}, entrada);

        // The column is read directly, so the bytes are compared as they were stored.
        const QList<SqlRow> gravada = db()->rawQuery(
            QStringLiteral("SELECT xml_compactado, situacao FROM nota_fiscal_compra WHERE id_nota_fiscal_compra = ?"), {nota.base->id});
        ASSERT_EQ(gravada.size(), 1);
        EXPECT_EQ(gravada.first().value(QStringLiteral("xml_compactado")).toByteArray(), caso.daResposta ? daNuvem : nota.xmlCompactado);
        // The status is checked along with the bytes: keeping the XML held here must not undo the
        // mark that the invoice was entered.
        EXPECT_EQ(gravada.first().value(QStringLiteral("situacao")).toInt(), 3);
    }
}

// The centralised base finishes the entry while no transaction is open here: another connection
// writes meanwhile without waiting.
TEST_F(EstoqueFinalizacaoEntradaServiceTest, TheCloudCallHoldsNoLockOtherWritersWaitOn) {
    // A second connection to the same file, since a connection does not wait for its own locks.
    const std::shared_ptr<SqliteDatabase> outra = SqliteDatabase::open(db()->path());
    // A short wait, so that a lock held during the call shows as an error after 200 ms and not as
    // a long pause.
    outra->execute(QStringLiteral("PRAGMA busy_timeout = 200"));
    QStringList falhas;
    base.withStore([&](FakeCentralizedBaseStore& s) {
        // Runs while the base is handling the request, the moment at which an open write
        // transaction would block the other connection.
        s.setOnFinishingEntry([&] {
            try {
                outra->execute(QStringLiteral("UPDATE produto SET descricao = 'renomeado' WHERE id_produto = 'feijao'"));
            } catch (const std::exception& e) {
                // Kept for the check after the finishing instead of being thrown into the double.
                falhas << QString::fromUtf8(e.what());
            }
        });
    });
    EntradaDto entrada = manual({item("arroz", 3)});

    service.finalizar({}, entrada);
    // The callback refers to this test's local variables, so it is taken away before they go out
    // of scope.
    base.withStore([](FakeCentralizedBaseStore& s) { s.setOnFinishingEntry({}); });

    EXPECT_EQ(falhas, QStringList());
    EXPECT_EQ(ajustesGravados(), QStringList{"ent-1: 3"});
}

// The centralised base's adjustments replace the ones built here, whatever they say; the lines
// it answers keep what only this device knows of them, which the maker's report counts.
TEST_F(EstoqueFinalizacaoEntradaServiceTest, TheCentralisedBasesAdjustmentsReplaceTheOnesBuiltHere) {
    ColetaDadosStandIn uso;
    EntradaDto entrada = manual({item("arroz", 3), item("feijao", 2)});
    entrada.itens[1].analytics.vinculadoManualmente = true;
    // The answer is made from this entry before `finalizar` sets the operator, so it is set here
    // for the answer to name "op-1".
    entrada.operador = bia;
    Json resposta = Json::object();
    // Built from the entry that is about to be sent, so the line ids match. The service needs that
    // to put back the product descriptions and link flags.
    resposta["entrada"] = EntradaContract(entrada, kEste).toJson();
    // With the id gone from the entry, the supplier can come only from the answer's own
    // "fornecedor" record.
    resposta["entrada"].erase("idFornecedor");
    resposta["fornecedor"] = FornecedorContract(registrado, kEste).toJson();
    ProdAjusteEstoqueDto daNuvem;
    daNuvem.base = BaseDtoFields{QStringLiteral("aj-nuvem"), QDateTime(QDate(2026, 12, 2), QTime(10, 0)), {}, {}};
    daNuvem.idProduto = QStringLiteral("arroz");
    daNuvem.idDispositivo = kEste;
    // 4 where the line has 3, and nothing for "feijao": a result the device would not reach alone.
    // The stock must end at 10 + 4 = 14 and at 0, not at 13 and 2.
    daNuvem.qtdAjuste = 4;
    daNuvem.idEntrada = QStringLiteral("ent-1");
    resposta["ajustesEstoque"] = Json::array({ProdAjusteEstoqueContract(daNuvem, kEste).toJson()});
    base.scriptOnce(QStringLiteral("POST"), QStringLiteral("estoqueFinalizacaoEntrada"), {FakeCentralizedBaseStore::jsonAnswer(200, resposta)});

    const EstoqueFinalizacaoEntradaDto f = service.finalizar({}, entrada);

    EXPECT_EQ(ajustesGravados(), QStringList{"ent-1: 4"});
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM prod_ajuste_estoque WHERE id_prod_ajuste_estoque = 'aj-nuvem'")), 1);
    EXPECT_DOUBLE_EQ(estoque("arroz"), 14);
    EXPECT_DOUBLE_EQ(estoque("feijao"), 0);
    EXPECT_EQ(linhas(QStringLiteral("entrada_item")), 2);
    ASSERT_TRUE(f.entrada.operador);
    EXPECT_EQ(f.entrada.operador->nome, QStringLiteral("Bia")) << "the answer names the operator by id only";
    ASSERT_EQ(f.entrada.itens.size(), 2);
    // The answer gives the product by id; the description comes from the line that was sent.
    EXPECT_EQ(f.entrada.itens[0].produto.descricao, QStringLiteral("arroz"));
    EXPECT_TRUE(f.entrada.itens[1].analytics.vinculadoManualmente);

    ASSERT_TRUE(ScreenTest::waitFor([&] { return !uso.usageRequestsTo(QStringLiteral("Main/Inserir")).isEmpty(); }));
    const Json relato = Json::parse(uso.usageRequestsTo(QStringLiteral("Main/Inserir")).first().body.toStdString());
    // Without the flags taken from the lines sent, both lines would be counted as itensCadastrado
    // and this count would be 0.
    EXPECT_EQ(relato.at("detalhe").at("itensVinculadoManualmente"), 1);
    EXPECT_EQ(relato.at("detalhe").at("itensCadastrado"), 1);
    EXPECT_EQ(relato.at("detalhe").at("baseCentralizadaAtivada"), true);
}

// Of the adjustments answered for other entries, those of an entry this device holds only as
// deleted are written: the entry was had here; those of an entry it never had are left out.
TEST_F(EstoqueFinalizacaoEntradaServiceTest, AnAnsweredAdjustmentOfADeletedEntryIsWritten) {
    // Inserted as already deleted, so the device holds the row but no live entry.
    db()->execute(QStringLiteral("INSERT INTO entrada (id_entrada, data_hora_criado, data_hora_deletado, tipo_entrada, data_hora) "
                                 "VALUES ('ent-velha', '2026-12-01T09:00:00.000', '2026-12-01T10:00:00.000', 1, "
                                 "'2026-12-01T09:00:00.000')"));
    EntradaDto entrada = manual({item("arroz", 3)});
    Json ajustes = Json::array();
    // Three kinds of entry id: the one being finished, one held only as deleted, and one with no
    // row at all.
    for (const auto& [idEntrada, produto, quantidade] :
         {std::tuple{"ent-1", "arroz", 3.0}, std::tuple{"ent-velha", "feijao", -2.0}, std::tuple{"ent-nenhuma", "arroz", 5.0}}) {
        ProdAjusteEstoqueDto ajuste;
        ajuste.base = BaseDtoFields{Uuid::v1(), QDateTime(QDate(2026, 12, 2), QTime(10, 0)), {}, {}};
        ajuste.idProduto = QString::fromLatin1(produto);
        ajuste.idDispositivo = kEste;
        ajuste.qtdAjuste = quantidade;
        ajuste.idEntrada = QString::fromLatin1(idEntrada);
        ajustes.push_back(ProdAjusteEstoqueContract(ajuste, kEste).toJson());
    }
    const Json resposta = {{"entrada", EntradaContract(entrada, kEste).toJson()},
                           {"fornecedor", FornecedorContract(registrado, kEste).toJson()},
                           {"ajustesEstoque", ajustes}};
    base.scriptOnce(QStringLiteral("POST"), QStringLiteral("estoqueFinalizacaoEntrada"), {FakeCentralizedBaseStore::jsonAnswer(200, resposta)});

    service.finalizar({}, entrada);

    // The 5 of "ent-nenhuma" are left out, so "arroz" ends at 13 and not at 18. The -2 of the
    // deleted entry is applied and takes "feijao" from 0 to -2.
    EXPECT_EQ(ajustesGravados(), (QStringList{"ent-1: 3", "ent-velha: -2"}));
    EXPECT_DOUBLE_EQ(estoque("arroz"), 13);
    EXPECT_DOUBLE_EQ(estoque("feijao"), -2);
}

// A refusal or a lost connection, or an entry answered without its supplier, writes nothing at
// all; an answer without an entry leaves the finishing as built here, which is written.
TEST_F(EstoqueFinalizacaoEntradaServiceTest, ACloudFailureOrAnAnswerWithoutSupplierWritesNothing) {
    const NotaFiscalCompraDto nota = notaImportada();
    LoopbackResponse cortada;
    cortada.closeWithoutAnswer = true;
    struct Caso {
        const char* descricao;
        std::optional<LoopbackResponse> resposta;
        // Decides the outcome only where no scripted response is given; in the other cases the
        // scripted one answers first.
        FakeCentralizedBaseStore::FinalizacaoEntrada forma;
    };
    const std::vector<Caso> casos{
        {"409", FakeCentralizedBaseStore::jsonAnswer(409, {{"title", "Conflito"}, {"errors", {{"messages", {"Entrada já finalizada."}}}}}),
         FakeCentralizedBaseStore::FinalizacaoEntrada::comNotaFiscal},
        {"500", FakeCentralizedBaseStore::jsonAnswer(500, {{"errors", {{"messages", {"Falha."}}}}}),
         FakeCentralizedBaseStore::FinalizacaoEntrada::comNotaFiscal},
        {"closed without answering", cortada, FakeCentralizedBaseStore::FinalizacaoEntrada::comNotaFiscal},
        {"the entry without its supplier", std::nullopt, FakeCentralizedBaseStore::FinalizacaoEntrada::semFornecedor},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.descricao);
        base.withStore([&](FakeCentralizedBaseStore& s) { s.setFinishingEntryAnswer(caso.forma); });
        if (caso.resposta) base.scriptOnce(QStringLiteral("POST"), QStringLiteral("estoqueFinalizacaoEntrada"), {*caso.resposta});
        const QList<qint64> antes = contagens();
        // Built anew for each case, because `finalizar` sets the supplier and the invoice's status
        // on the entry in memory before the request fails. What must stay unchanged is the
        // database.
        EntradaDto entrada = daNota(nota);
        GerenciaCustoDto custo;
        custo.produto.base = BaseDtoFields{QStringLiteral("arroz"), {}, {}, {}};
        // Any cost other than 1 will do: had the prices been written, `contagens` would count the
        // product as changed.
        custo.precoCusto = 7;

        EXPECT_THROW(service.finalizar({custo}, entrada), std::exception);
        EXPECT_EQ(contagens(), antes);
        EXPECT_DOUBLE_EQ(estoque("arroz"), 10);
        EXPECT_EQ(situacao(nota), 2) << "the invoice stays pending";
    }

    // Not a failure: the same invoice, still pending after the four failed tries, is now finished
    // from the record built on the device.
    base.withStore([](FakeCentralizedBaseStore& s) { s.setFinishingEntryAnswer(FakeCentralizedBaseStore::FinalizacaoEntrada::semEntrada); });
    EntradaDto entrada = daNota(nota);
    const EstoqueFinalizacaoEntradaDto f = service.finalizar({}, entrada);
    EXPECT_EQ(ajustesGravados(), QStringList{"ent-1: 3"});
    // The device's own id on the adjustment is the one given when the record was built.
    EXPECT_EQ(f.ajustesEstoque.first().idDispositivo, kEste);
    EXPECT_EQ(situacao(nota), 3);
}

// A base that never answers is given up on after the client's limit, shortened here from its
// minutes: the finishing fails with the time-out and writes nothing.
TEST_F(EstoqueFinalizacaoEntradaServiceTest, AFinishingTheBaseNeverAnswersWritesNothing) {
    const NotaFiscalCompraDto nota = notaImportada();
    LoopbackResponse retida;
    // The request is received and its answer held back, which differs from a closed connection:
    // only the time limit can end the wait.
    retida.held = true;
    base.scriptOnce(QStringLiteral("POST"), QStringLiteral("estoqueFinalizacaoEntrada"), {retida});
    // 300 ms keeps the test short and must be set before the request is made.
    BaseCentralizadaApi::setTimeoutMs(300);
    const QList<qint64> antes = contagens();
    EntradaDto entrada = daNota(nota);

    const QString mensagem = appExceptionMessage([&] { service.finalizar({}, entrada); });
    // Released before the checks, so the double is not left holding a request whatever they find.
    cloud.releaseHeldAnswers();

    // The time-out has its own message, which tells it from a base that refuses the entry.
    EXPECT_EQ(mensagem, QStringLiteral("Tempo limite de conexão excedido."));
    EXPECT_EQ(contagens(), antes);
    EXPECT_DOUBLE_EQ(estoque("arroz"), 10);
    EXPECT_EQ(situacao(nota), 2) << "the invoice stays pending";
}

// The lines and the adjustments name the entry by its id, and the entry names its supplier: an
// answer whose entry or supplier carries none is refused and writes nothing, instead of storing
// an entry whose stock never moves or that names no supplier.
TEST_F(EstoqueFinalizacaoEntradaServiceTest, AnAnswerWhoseEntryOrSupplierHasNoIdWritesNothing) {
    // The name is both the key of the record that loses its id and the label of the trace.
    for (const char* semId : {"entrada", "fornecedor"}) {
        SCOPED_TRACE(semId);
        EntradaDto enviada = manual({item("arroz", 3)});
        ProdAjusteEstoqueDto ajuste;
        ajuste.base = BaseDtoFields{QStringLiteral("aj-nuvem"), QDateTime(QDate(2026, 12, 2), QTime(10, 0)), {}, {}};
        ajuste.idProduto = QStringLiteral("arroz");
        ajuste.idDispositivo = kEste;
        ajuste.qtdAjuste = 3;
        // The adjustment names the entry correctly, so nothing but the missing id can be the
        // reason for the refusal.
        ajuste.idEntrada = enviada.base->id;
        Json resposta = {{"entrada", EntradaContract(enviada, kEste).toJson()},
                         {"fornecedor", FornecedorContract(registrado, kEste).toJson()},
                         {"ajustesEstoque", Json::array({ProdAjusteEstoqueContract(ajuste, kEste).toJson()})}};
        // Erased after the whole answer is built, which leaves the rest of it valid.
        resposta[semId].erase("id");
        base.scriptOnce(QStringLiteral("POST"), QStringLiteral("estoqueFinalizacaoEntrada"),
                        {FakeCentralizedBaseStore::jsonAnswer(200, resposta)});
        const QList<qint64> antes = contagens();

        // Both cases give the general reading error, raised before the transaction opens.
        EXPECT_EQ(appExceptionMessage([&] { service.finalizar({}, enviada); }),
                  QStringLiteral("Houve um erro ao ler os dados recebidos da nuvem."));
        EXPECT_EQ(contagens(), antes);
        EXPECT_DOUBLE_EQ(estoque("arroz"), 10);
    }
}

// The double takes a finishing only as the device writes it: the contract's keys in order, and
// every record in it of the sending device.
TEST_F(EstoqueFinalizacaoEntradaServiceTest, TheDoubleRefusesABodyOutOfTheContract) {
    EntradaDto entrada = manual({item("arroz", 1)});
    EstoqueFinalizacaoEntradaDto f;
    f.entrada = entrada;
    f.fornecedor = registrado;
    // Built with the same contract the service sends, so each bad body below differs from a good
    // one in a single point.
    const Json valido = EstoqueFinalizacaoEntradaContract(f, kEste).toJson();
    Json semChave = valido;
    semChave.erase("idEntradaOld");
    Json outroDispositivo = valido;
    // The device id is changed inside a line and not at the top, to show that the double also
    // looks into the nested records.
    outroDispositivo["entrada"]["itens"][0]["idDispositivo"] = kOutro.toStdString();
    for (const auto& [descricao, corpo] : {std::pair{"a key missing", semChave}, std::pair{"a line of another device", outroDispositivo}}) {
        SCOPED_TRACE(descricao);
        EXPECT_THROW(BaseCentralizadaApi::post(QStringLiteral("estoqueFinalizacaoEntrada"), corpo), std::exception);
    }
    // The unchanged body must pass: without this check the refusals above could come from
    // something else in it.
    EXPECT_NO_THROW(BaseCentralizadaApi::post(QStringLiteral("estoqueFinalizacaoEntrada"), valido));
}

}  // namespace estoque_finalizacao_entrada_service_test
