/*
 * Runs the three link services against a fake centralised base and checks the requests they make,
 * the links the base keeps and how a queue row ends. The fixture's helpers write the local sales,
 * returned lines, fiscal documents and supplier returns that the services read, and naBase reads
 * back what the base stored. Sales, returned lines and supplier returns go straight into their
 * tables with foreign keys off, so a test sets up only the records it is about. The last test
 * covers the voucher's own contract and service instead of a link.
 */
#include "app/modules/administrativo/sincronizacao/submodules/vincular_nota_fiscal/services/vinculo_sinc_service.h"

#include <gtest/gtest.h>

#include "app/modules/administrativo/sincronizacao/submodules/cupom_troca/contracts/cupom_troca_contract.h"
#include "app/modules/administrativo/sincronizacao/submodules/cupom_troca/services/cupom_troca_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/nota_fiscal/services/nota_fiscal_sinc_service.h"
#include "app/modules/estoque/submodules/devolucao_fornecedor/repositories/devolucao_fornecedor_repository_local.h"
#include "app/modules/nota_fiscal/services/nota_fiscal_service.h"
#include "app/modules/administrativo/sincronizacao/testdata/linha_minima.h"
#include "app/modules/administrativo/sincronizacao/testdata/mesas_comandas_nuvem_test.h"
#include "app/modules/administrativo/sincronizacao/testdata/contrato_casos.h"

namespace vinculo_sinc_service_test {

// Holds one instance of each link service beside the local database and the fake base inherited
// from MesasComandasNuvemTest. A test usually stores local rows, passes a queue row to sincToCloud
// and then reads chamadas() for the requests or naBase() for the result.
class VinculoSincServiceTest : public MesasComandasNuvemTest {
public:
    void SetUp() override {
        MesasComandasNuvemTest::SetUp();
        // The supplier return's step posts documents to "NotasFiscais", so the fake base has to
        // serve that endpoint before a test runs.
        base.withStore([](FakeCentralizedBaseStore& s) { s.serveEntity(QStringLiteral("NotasFiscais"), QStringLiteral("nota_fiscal")); });
    }
    // A queue row as sincToCloud takes it. Only idEntidade selects the record; the entity name and
    // the operation just appear in the debug output, and the endpoint comes from the service
    // called.
    static SincronizacaoDto linha(const QString& nomeEntidade, const QString& id) {
        SincronizacaoDto row;
        row.nomeEntidade = nomeEntidade;
        row.idEntidade = id;
        row.operacao = SincronizacaoDto::kInsert;
        return row;
    }
    // Stores a sale whose document id derives from its own: "v1" is linked to "nf-v1". With
    // `deletada` the row stays in the table and only gets a deletion time, which is different from
    // a sale that was never stored.
    void venda(const QString& id, bool deletada) {
        db()->execute(QStringLiteral("PRAGMA foreign_keys = OFF"));
        inserirLinhaMinima(*db(), QStringLiteral("venda"),
                           {{QStringLiteral("id_venda"), id},
                            {QStringLiteral("id_nota_fiscal"), QStringLiteral("nf-") + id},
                            {QStringLiteral("versao"), 3},
                            {QStringLiteral("tipo_venda"), 1},
                            {QStringLiteral("data_hora_deletado"),
                             deletada ? QVariant(QStringLiteral("2026-12-01T10:00:00.000")) : QVariant()}});
        db()->execute(QStringLiteral("PRAGMA foreign_keys = ON"));
    }
    // A returned line of the sale, exchanged for the voucher.
    void devolvidoComCupom(const QString& id, const QString& idVenda, const QString& idCupom) {
        // The product "p1" and the voucher are named without rows of their own, so the keys are
        // off just for this insert.
        db()->execute(QStringLiteral("PRAGMA foreign_keys = OFF"));
        inserirLinhaMinima(*db(), QStringLiteral("venda_item_devolvido"),
                           {{QStringLiteral("id_venda_item_devolvido"), id},
                            {QStringLiteral("id_venda"), idVenda},
                            {QStringLiteral("id_produto"), QStringLiteral("p1")},
                            {QStringLiteral("descricao"), QStringLiteral("Camisa")},
                            {QStringLiteral("unidade"), QStringLiteral("UN")},
                            {QStringLiteral("id_cupom_troca"), idCupom}});
        db()->execute(QStringLiteral("PRAGMA foreign_keys = ON"));
    }
    // A fiscal document issued here, kept locally.
    void notaLocal(const QString& id) {
        NotaFiscalDto nota;
        nota.base = BaseDtoFields{id, QDateTime(QDate(2026, 12, 1), QTime(9, 0)), {}, {}};
        // The access key follows the id, so "a1" and "a2" get different keys although series and
        // number are 1 for both.
        nota.chaveAcesso = QStringLiteral("chave-") + id;
        nota.serie = 1;
        nota.numero = 1;
        nota.cnf = QStringLiteral("1");
        nota.dataHoraEmissao = QDateTime(QDate(2026, 12, 1), QTime(9, 0));
        nota.situacao = EnumSituacaoNotaFiscal::autorizada;
        nota.idDispositivo = kEste;
        NotaFiscalRepositoryLocal().save(nota, true);
    }
    // Stores a supplier return. An empty document id is saved as NULL, which the link body then
    // carries as null and the upload step skips.
    void devolucao(const QString& id, const QString& idNota, const QString& idRessarcimento, bool deletada = false) {
        db()->execute(QStringLiteral("PRAGMA foreign_keys = OFF"));
        inserirLinhaMinima(*db(), QStringLiteral("devolucao_fornecedor"),
                           {{QStringLiteral("id_devolucao_fornecedor"), id},
                            {QStringLiteral("id_nota_fiscal"), idNota.isEmpty() ? QVariant() : QVariant(idNota)},
                            {QStringLiteral("id_nota_fiscal_ressarcimento"),
                             idRessarcimento.isEmpty() ? QVariant() : QVariant(idRessarcimento)},
                            {QStringLiteral("data_hora_deletado"),
                             deletada ? QVariant(QStringLiteral("2026-12-01T10:00:00.000")) : QVariant()}});
        db()->execute(QStringLiteral("PRAGMA foreign_keys = ON"));
    }
    // Lets the tests pass plain literals for the endpoint; the qualified call reaches the
    // inherited naNuvem, which returns the records the base holds there.
    std::vector<Json> naBase(const char* endPoint) { return MesasComandasNuvemTest::naNuvem(QString::fromLatin1(endPoint)); }

    VincularVendaNotaFiscalSincService vendas;
    VincularDevolucaoCupomTrocaSincService cupons;
    // Declared before `devolucoes` because members are initialised in declaration order and that
    // initialiser copies this pointer. The service that looks a document up and the one that
    // uploads it thus share a single repository.
    std::shared_ptr<NotaFiscalRepositoryLocal> notas = std::make_shared<NotaFiscalRepositoryLocal>();
    // The null dependencies are enough here, since the link step calls nothing but getById on
    // NotaFiscalService.
    VincularDevolucaoNotaFiscalSincService devolucoes{
        std::make_shared<DevolucaoFornecedorRepositoryLocal>(),
        std::make_shared<NotaFiscalService>(notas, nullptr, nullptr, nullptr, nullptr, nullptr),
        std::make_shared<NotaFiscalSincService>(NotaFiscalSincService::Dependencias{.repository = notas})};
};

// A sale's link travels with its device id first and, without a customer, every customer key
// null; a soft-deleted sale is still linked; a sale gone for good sends nothing; a repeated link
// (409) leaves the row done.
TEST_F(VinculoSincServiceTest, ASaleLinkIsPostedOnceAndARepeatOrAMissingSaleEndsTheRow) {
    venda(QStringLiteral("v1"), false);
    venda(QStringLiteral("v2"), true);
    vendas.sincToCloud(linha(QStringLiteral("vincular_venda_nota_fiscal"), QStringLiteral("v1")));
    vendas.sincToCloud(linha(QStringLiteral("vincular_venda_nota_fiscal"), QStringLiteral("v2")));
    // The same link a second time: the base answers 409, and sincToCloud must return normally for
    // the row to end.
    EXPECT_NO_THROW(vendas.sincToCloud(linha(QStringLiteral("vincular_venda_nota_fiscal"), QStringLiteral("v1"))));
    // No sale has this id, so no body is built and the call returns before any request.
    vendas.sincToCloud(linha(QStringLiteral("vincular_venda_nota_fiscal"), QStringLiteral("sumiu")));

    // Four rows give three requests: v1, v2 and the repeat of v1. The missing sale adds none.
    EXPECT_EQ(chamadas(), (QStringList{"POST vincularVendaNotaFiscal", "POST vincularVendaNotaFiscal",
                                       "POST vincularVendaNotaFiscal"}));
    const std::vector<Json> links = naBase("vincularVendaNotaFiscal");
    ASSERT_EQ(links.size(), 2u);
    Json enviado = links[0];
    // The fake base adds "id" to what it stores. The link's body has no such key, so it is removed
    // before the keys are compared.
    enviado.erase("id");
    EXPECT_EQ(contrato_casos::chaves(enviado),
              (std::vector<std::string>{"idDispositivo", "idNotaFiscal", "idVenda", "versao", "cpfCliente", "cnpjCliente",
                                        "logradouroCliente", "numeroCliente", "cepCliente", "bairroCliente",
                                        "idCidadeCliente", "codigoCidadeCliente", "descricaoCidadeCliente",
                                        "siglaEstadoCidadeCliente"}));
    EXPECT_EQ(enviado.at("idDispositivo"), kEste.toStdString());
    EXPECT_EQ(enviado.at("idNotaFiscal"), "nf-v1");
    EXPECT_EQ(enviado.at("versao"), 3);
    // These keys cover the customer, the address and the city, so the null is checked at each
    // level that can be absent.
    for (const char* chave : {"cpfCliente", "cnpjCliente", "logradouroCliente", "idCidadeCliente", "codigoCidadeCliente"})
        EXPECT_TRUE(enviado.at(chave).is_null()) << chave;
}

// The sale's own upload never carries its fiscal document nor a returned line's voucher: the
// base answers the sale with those of the last links, which is how another device learns them;
// a sale without links is answered as it was sent.
TEST_F(VinculoSincServiceTest, ASaleIsAnsweredWithTheDocumentAndVoucherOfItsLinks) {
    venda(QStringLiteral("v1"), false);
    devolvidoComCupom(QStringLiteral("d1"), QStringLiteral("v1"), QStringLiteral("ct1"));
    // Sent without a document or a voucher. Of its two returned lines only "d1" gets a link below,
    // so "d2" shows that a voucher does not spread to the other lines.
    const Json enviada{{"id", "v1"}, {"vendaItensDevolvidos", Json::array({Json{{"id", "d1"}}, Json{{"id", "d2"}}})}};
    naNuvem(QStringLiteral("vendas"), enviada);
    naNuvem(QStringLiteral("vendas"), Json{{"id", "v2"}});
    vendas.sincToCloud(linha(QStringLiteral("vincular_venda_nota_fiscal"), QStringLiteral("v1")));
    cupons.sincToCloud(linha(QStringLiteral("vincular_devolucao_cupom_troca"), QStringLiteral("d1")));

    // Asks the store for its answer directly instead of going through a service. A path it does
    // not answer leaves the JSON null, and the checks that follow would then fail.
    const auto respondida = [this](const QString& caminho) {
        Json corpo;
        base.withStore([&](FakeCentralizedBaseStore& s) {
            LoopbackRequest get;
            get.method = QStringLiteral("GET");
            const std::optional<LoopbackResponse> resposta = s.answer(get, caminho);
            if (resposta) corpo = Json::parse(resposta->body.toStdString());
        });
        return corpo;
    };
    const Json v1 = respondida(QStringLiteral("vendas/v1"));
    EXPECT_EQ(v1.value("idNotaFiscal", Json()), "nf-v1");
    ASSERT_EQ(v1.at("vendaItensDevolvidos").size(), 2u);
    EXPECT_EQ(v1.at("vendaItensDevolvidos")[0].value("idCupomTroca", Json()), "ct1");
    EXPECT_FALSE(v1.at("vendaItensDevolvidos")[1].contains("idCupomTroca"));
    // The exact text is compared, so even an added null key would fail for the sale without links.
    EXPECT_EQ(respondida(QStringLiteral("vendas/v2")).dump(), R"({"id":"v2"})");
    // The list has to carry the links as well, not just the answer for a single sale.
    const Json todas = respondida(QStringLiteral("vendas"));
    ASSERT_EQ(todas.size(), 2u);
    EXPECT_EQ(todas[0].value("idNotaFiscal", Json()), "nf-v1");
    EXPECT_EQ(naBase("vendas")[0], enviada) << "the store keeps the sale as it was sent";
}

// A voucher link names the returned line and its voucher; a repeat is done and logged.
TEST_F(VinculoSincServiceTest, AVoucherLinkIsPostedAndARepeatIsDone) {
    venda(QStringLiteral("v1"), false);
    devolvidoComCupom(QStringLiteral("d1"), QStringLiteral("v1"), QStringLiteral("ct1"));
    cupons.sincToCloud(linha(QStringLiteral("vincular_devolucao_cupom_troca"), QStringLiteral("d1")));
    // This service is built with conflict logging on, so the repeat also takes the path that
    // writes the log file, and it still must not throw.
    EXPECT_NO_THROW(cupons.sincToCloud(linha(QStringLiteral("vincular_devolucao_cupom_troca"), QStringLiteral("d1"))));
    const std::vector<Json> links = naBase("vincularDevolucaoCupomTroca");
    ASSERT_EQ(links.size(), 1u);
    // The first three keys are the body in the order it was built; the "id" at the end was added
    // by the fake base.
    EXPECT_EQ(links[0].dump(),
              R"({"idDispositivo":")" + kEste.toStdString() + R"(","idVendaItemDevolvido":"d1","idCupomTroca":"ct1","id":"d1"})");
    // The repeat does reach the base, giving two requests but a single stored link.
    EXPECT_EQ(chamadas().size(), 2);
}

// A supplier return's documents reach the centralised base before its link, each checked first
// and sent only when the base does not say it holds it; a 409 to a document means it is there.
TEST_F(VinculoSincServiceTest, ASupplierReturnSendsTheDocumentsTheBaseLacksBeforeItsLink) {
    const QString existe = QStringLiteral("GET vincularDevolucaoFornecedorNotaFiscal/%1/exists");
    const QString enviaNota = QStringLiteral("POST NotasFiscais");
    const QString vincula = QStringLiteral("POST vincularDevolucaoFornecedorNotaFiscal");
    // One supplier return and the exact requests its upload must make, in order. `antes` prepares
    // the base's state or its answer to the check; an empty id means that document is unset.
    struct Caso {
        const char* nome;
        QString idNota, idRessarcimento;
        std::function<void()> antes;
        QStringList esperado;
    };
    // With both documents unknown to the base the order is check a1, send a1, check a2, send a2,
    // then the link. A document the base reports as held loses its POST, and one with no local
    // copy is checked but not sent.
    const std::vector<Caso> casos{
        {"neither document in the base", "a1", "a2", {},
         {existe.arg("a1"), enviaNota, existe.arg("a2"), enviaNota, vincula}},
        {"no reimbursement document", "b1", {}, {}, {existe.arg("b1"), enviaNota, vincula}},
        {"the document already there", "c1", {},
         [this] { naNuvem(QStringLiteral("NotasFiscais"), Json{{"id", "c1"}}); }, {existe.arg("c1"), vincula}},
        {"an answer without \"existe\"", "d1", {},
         [this] { base.script(QStringLiteral("GET"), QStringLiteral("vincularDevolucaoFornecedorNotaFiscal/d1/exists"),
                              {FakeCentralizedBaseStore::jsonAnswer(200, Json::object())}); },
         {existe.arg("d1"), enviaNota, vincula}},
        {"a document the check missed answers 409", "e1", {},
         [this] {
             // The base holds the document, but the scripted check answers null, so the service
             // sends it and meets the 409. The link must still follow.
             naNuvem(QStringLiteral("NotasFiscais"), Json{{"id", "e1"}});
             base.script(QStringLiteral("GET"), QStringLiteral("vincularDevolucaoFornecedorNotaFiscal/e1/exists"),
                         {FakeCentralizedBaseStore::jsonAnswer(200, {{"existe", nullptr}})});
         },
         {existe.arg("e1"), enviaNota, vincula}},
        {"a document missing here is linked all the same", "sem-local", {}, {}, {existe.arg("sem-local"), vincula}},
    };
    int id = 0;
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // "sem-local" is left out of the local table, so the lookup by id finds nothing for it and
        // the service goes on to the link.
        for (const QString& nota : {caso.idNota, caso.idRessarcimento})
            if (!nota.isEmpty() && nota != QLatin1String("sem-local")) notaLocal(nota);
        // Runs before the upload, since the stored document or scripted answer has to be there
        // when the check is made.
        if (caso.antes) caso.antes();
        const QString idDevolucao = QStringLiteral("df%1").arg(++id);
        devolucao(idDevolucao, caso.idNota, caso.idRessarcimento);
        // The list of requests grows over the whole loop, so the count taken here lets mid() pick
        // out this case's requests alone.
        const qsizetype antes = chamadas().size();
        ASSERT_NO_THROW(
            devolucoes.sincToCloud(linha(QStringLiteral("vincular_devolucao_fornecedor_nota_fiscal"), idDevolucao)));
        EXPECT_EQ(chamadas().mid(antes), caso.esperado);
    }
    const std::vector<Json> links = naBase("vincularDevolucaoFornecedorNotaFiscal");
    ASSERT_EQ(links.size(), casos.size());
    EXPECT_EQ(links[0].dump(), R"({"idDevolucaoFornecedor":"df1","idNotaFiscal":"a1","idNotaFiscalRessarcimento":"a2","idDispositivo":")" +
                                   kEste.toStdString() + R"(","id":"df1"})");
    // The second case, df2, has no reimbursement document: its key is present with null.
    EXPECT_TRUE(links[1].at("idNotaFiscalRessarcimento").is_null());
    std::vector<std::string> enviadas;
    for (const Json& nota : naBase("NotasFiscais")) enviadas.push_back(nota.at("id"));
    // Each document appears once. c1 and e1 were put there by their cases, the others were
    // uploaded, and "sem-local" never reached the base although its link did.
    EXPECT_EQ(enviadas, (std::vector<std::string>{"a1", "a2", "b1", "c1", "d1", "e1"}));
}

// A soft-deleted return is still linked; one gone for good sends nothing; a repeated link (409)
// ends the row; a failing check keeps it, with nothing linked.
TEST_F(VinculoSincServiceTest, ASupplierReturnLinkEndsOnARepeatOrAMissingReturnAndStaysOnAFailure) {
    // Without documents the step before the link makes no checks, so the requests compared below
    // are link posts alone.
    devolucao(QStringLiteral("df1"), {}, {}, true);
    devolucoes.sincToCloud(linha(QStringLiteral("vincular_devolucao_fornecedor_nota_fiscal"), QStringLiteral("df1")));
    EXPECT_NO_THROW(
        devolucoes.sincToCloud(linha(QStringLiteral("vincular_devolucao_fornecedor_nota_fiscal"), QStringLiteral("df1"))));
    devolucoes.sincToCloud(linha(QStringLiteral("vincular_devolucao_fornecedor_nota_fiscal"), QStringLiteral("sumiu")));
    // Two posts for three rows: the first link and its repeat. The return that does not exist
    // sends nothing.
    EXPECT_EQ(chamadas(), (QStringList{"POST vincularDevolucaoFornecedorNotaFiscal", "POST vincularDevolucaoFornecedorNotaFiscal"}));

    devolucao(QStringLiteral("df2"), QStringLiteral("nf1"), {});
    // The check itself fails with a 500, so the service cannot tell whether the base has nf1 and
    // must not go on to the link.
    base.script(QStringLiteral("GET"), QStringLiteral("vincularDevolucaoFornecedorNotaFiscal/nf1/exists"),
                {FakeCentralizedBaseStore::jsonAnswer(500, {{"errors", {{"messages", {"Falha."}}}}})});
    // The exception has to leave sincToCloud, since a normal return would end the row with its
    // link unsent.
    EXPECT_ANY_THROW(
        devolucoes.sincToCloud(linha(QStringLiteral("vincular_devolucao_fornecedor_nota_fiscal"), QStringLiteral("df2"))));
    // Still the single link of df1: nothing was posted for df2.
    EXPECT_EQ(naBase("vincularDevolucaoFornecedorNotaFiscal").size(), 1u);
}

// Links never come down: a feed row naming one does nothing, nor do the initial loads.
TEST_F(VinculoSincServiceTest, LinksNeverComeDown) {
    // These operations are empty overrides in the shared base class, so the calls are spread over
    // the three services instead of being repeated for each.
    EXPECT_NO_THROW(vendas.sincFromCloud(entrada(QStringLiteral("vincular_venda_nota_fiscal"), QStringLiteral("v1"),
                                                 SincronizacaoDto::kInsert)));
    vendas.buscarCargaInicial(loading);
    vendas.enviarCargaInicial(loading);
    cupons.limparTabela();
    EXPECT_NO_THROW(devolucoes.sincFromCloud(entrada(QStringLiteral("vincular_devolucao_fornecedor_nota_fiscal"),
                                                     QStringLiteral("df1"), SincronizacaoDto::kInsert)));
    devolucoes.buscarCargaInicial(loading);
    devolucoes.enviarCargaInicial(loading);
    devolucoes.limparTabela();
    // No request at all was made, not even by limparTabela, so the links already in the base stay
    // as they are.
    EXPECT_EQ(chamadas(), QStringList());
}

// A voucher's keys, its device id last; its own initial upload sends nothing (the engine queues
// each voucher instead).
TEST_F(VinculoSincServiceTest, AVoucherTravelsWithItsDeviceLastAndItsInitialUploadSendsNothing) {
    CupomTrocaDto cupom;
    cupom.base = BaseDtoFields{QStringLiteral("ct1"), QDateTime(QDate(2026, 12, 1), QTime(9, 0)), {}, {}};
    cupom.idVendaItem = QStringLiteral("vi1");
    cupom.codigoBarras = QStringLiteral("0001");
    cupom.quantidade = 2;
    const Json json = CupomTrocaContract(cupom, QStringLiteral("d")).toJson();
    // codigoCupom is not set above, yet its key is still written and keeps its place before
    // quantidade.
    EXPECT_EQ(contrato_casos::chaves(json), (std::vector<std::string>{"id", "dataHoraCriado", "dataHoraDeletado", "idVendaItem",
                                                                      "codigoBarras", "codigoCupom", "quantidade",
                                                                      "idDispositivo"}));
    contrato_casos::esperarIdaEVolta<CupomTrocaContract>(json);
    contrato_casos::esperarInteiroRecusado<CupomTrocaContract>(json, {"quantidade"});
    // Removes one required key at a time from a fresh copy, so a refusal comes from that key and
    // not from an earlier removal.
    for (const char* chave : {"idVendaItem", "codigoBarras", "quantidade"}) {
        Json sem = json;
        sem.erase(chave);
        EXPECT_THROW(CupomTrocaContract().fromJson(sem), ContractTypeException) << chave;
    }
    CupomTrocaSincService(std::make_shared<CupomDeTrocaRepository>()).enviarCargaInicial(loading);
    EXPECT_EQ(chamadas(), QStringList());
}

}  // namespace vinculo_sinc_service_test
