#include "app/modules/administrativo/sincronizacao/submodules/nota_fiscal_compra/services/nota_fiscal_compra_sinc_service.h"

#include <gtest/gtest.h>

#include "app/modules/administrativo/sincronizacao/contracts/contract_type_exception.h"
#include "app/modules/administrativo/sincronizacao/submodules/dfe_config/contracts/dfe_config_contract.h"
#include "app/modules/administrativo/sincronizacao/testdata/servico_sob_demanda.h"
#include "app/modules/administrativo/sincronizacao/testdata/sincronizacao_nuvem_test.h"

namespace nota_fiscal_compra_sinc_service_test {

using Json = nlohmann::ordered_json;

// Holds the service under test and its collaborators; GoogleTest builds a new fixture for each
// test, so the recorded fetches start afresh every time.
class NotaFiscalCompraSincServiceTest : public SincronizacaoNuvemTest {
public:
    void SetUp() override {
        // The base fixture is set up before its store is touched, then the store is told to serve
        // the invoices' end point.
        SincronizacaoNuvemTest::SetUp();
        base.withStore([](FakeCentralizedBaseStore& s) {
            s.serveEntity(QStringLiteral("notaFiscalCompra"), QStringLiteral("nota_fiscal_compra"));
        });
    }
    static NotaFiscalCompraDto nota(const QString& id, const QString& idOperador = QString()) {
        NotaFiscalCompraDto n;
        n.base = BaseDtoFields{id, QDateTime(QDate(2026, 12, 1), QTime(9, 0)), {}, {}};
        n.nomeFornecedor = QStringLiteral("Distribuidora Sul");
        n.cpfCnpjFornecedor = QStringLiteral("11444777000161");
        // The last character of the id completes the access key, so "n1" ends in 1 and "n2" in 2.
        // Ids that share a last character would share a key.
        n.chaveAcesso = QStringLiteral("4126051144477700016155001000001234100001234") + id.right(1);
        n.serie = 1;
        n.numero = 1234;
        n.dataHoraEmissao = QDateTime(QDate(2026, 11, 30), QTime(17, 0));
        // The length is given explicitly: P, K, two control bytes and "zip" make 7 bytes.
        n.xmlCompactado = QByteArray("PK\x03\x04zip", 7);
        n.situacao = EnumSituacaoNotaFiscalCompra::entradaPendente;
        n.valorTotal = 99.9;
        // A null id, the default, means no operator. An empty but non-null string would still
        // attach one, with an empty id.
        if (!idOperador.isNull()) n.operador = OperadorSimple{idOperador, QString()};
        return n;
    }
    // An invoice another device imported, held by the centralised base.
    void naNuvem(const QString& id, const QString& idOperador) {
        const NotaFiscalCompraDto n = nota(id, idOperador);
        base.withStore([&](FakeCentralizedBaseStore& s) {
            s.put(QStringLiteral("notaFiscalCompra"), NotaFiscalCompraContract(n, kOutro).toJson());
        });
    }
    // Plays the part of one feed entry: an insert naming the invoice and signed by the other
    // device. The entry holds no invoice data, so the service has to get the record itself from
    // the fake base.
    void baixar(const QString& id) {
        SincronizacaoDto entrada;
        entrada.nomeEntidade = QStringLiteral("nota_fiscal_compra");
        entrada.idEntidade = id;
        entrada.operacao = SincronizacaoDto::kInsert;
        sinc->sincFromCloud(SincronizacaoContract(entrada, kOutro));
    }

    std::shared_ptr<ServicoSobDemanda> operadores = ServicoSobDemanda::operadores();
    std::shared_ptr<NotaFiscalCompraRepositoryLocal> repositorio = std::make_shared<NotaFiscalCompraRepositoryLocal>();
    // Declared after the two members its initialiser uses, since members are initialised in
    // declaration order.
    std::shared_ptr<NotaFiscalCompraSincService> sinc = std::make_shared<NotaFiscalCompraSincService>(
        repositorio, buscaPelos({{QStringLiteral("operador"), operadores}}));
};

// A downloaded invoice whose operator is missing brings the operator first, as a feed insert
// of it from no device; one whose operator is here, or that has none, fetches nothing.
TEST_F(NotaFiscalCompraSincServiceTest, AMissingOperatorIsFetchedBeforeTheInvoiceIsStored) {
    naNuvem(QStringLiteral("n1"), QStringLiteral("op-novo"));
    baixar(QStringLiteral("n1"));
    // The recorded text is entity, id and operation, which shows that exactly one fetch was made
    // and how it was asked for.
    EXPECT_EQ(operadores->buscados, QStringList{"operador op-novo insert"});
    const auto nota = repositorio->getById(QStringLiteral("n1"));
    // An assertion that stops the test, because the lines below dereference the result.
    ASSERT_TRUE(nota);
    EXPECT_EQ(nota->operador->idOperador, QStringLiteral("op-novo"));
    EXPECT_EQ(nota->xmlCompactado, QByteArray("PK\x03\x04zip", 7));
    EXPECT_EQ(nota->situacao, EnumSituacaoNotaFiscalCompra::entradaPendente);

    naNuvem(QStringLiteral("n2"), QStringLiteral("op-novo"));
    naNuvem(QStringLiteral("n3"), QString());
    baixar(QStringLiteral("n2"));
    baixar(QStringLiteral("n3"));
    // Still one fetch after three downloads: "n2" names the operator that "n1" already brought,
    // and "n3" names none.
    EXPECT_EQ(operadores->buscados.size(), 1);
    EXPECT_TRUE(repositorio->dataExists(QStringLiteral("n2")));
    EXPECT_TRUE(repositorio->dataExists(QStringLiteral("n3")));
}

// An operator that cannot be fetched (no connection, or no operators' service yet) leaves the
// invoice out, for a later cycle to try again.
TEST_F(NotaFiscalCompraSincServiceTest, AnOperatorThatCannotBeFetchedLeavesTheInvoiceOut) {
    naNuvem(QStringLiteral("n1"), QStringLiteral("op-novo"));
    // First failure path: the operators' service exists but its fetch throws.
    operadores->falhar = true;
    EXPECT_THROW(baixar(QStringLiteral("n1")), AppException);
    EXPECT_FALSE(repositorio->dataExists(QStringLiteral("n1")));

    // Second failure path: the lookup has no service registered for "operador". The invoice is
    // still in the fake base, so the same download can be repeated.
    sinc = std::make_shared<NotaFiscalCompraSincService>(repositorio, buscaPelos({}));
    EXPECT_THROW(baixar(QStringLiteral("n1")), AppException);
    EXPECT_FALSE(repositorio->dataExists(QStringLiteral("n1")));
}

// A query state whose two counters differ (150 and 152), so that a swap between them would show in
// the checks on the answer.
DfeConfigDto estadoDfe() {
    DfeConfigDto estado;
    estado.base = BaseDtoFields{QStringLiteral("dfe"), QDateTime(QDate(2026, 12, 1), QTime(9, 0)), {}, {}};
    estado.ultNSU = 150;
    estado.maxNSU = 152;
    estado.dataHoraProximaConsulta = QDateTime(QDate(2026, 12, 1), QTime(10, 0));
    return estado;
}

// A DF-e query's invoices and its query state go in one request, each with this device's id,
// and come back as the centralised base stored them, the invoices in its order.
TEST_F(NotaFiscalCompraSincServiceTest, TheQueriedInvoicesAndTheQueryStateComeBackAsTheBaseStoredThem) {
    // The fixture serves just the invoices' end point; the query state needs its own entity in the
    // store for this request.
    base.withStore([](FakeCentralizedBaseStore& s) { s.serveEntity(QStringLiteral("dfeconfig"), QStringLiteral("config_dfe")); });
    const INotaFiscalCompraSincService::NotasConsultadas consultadas =
        sinc->enviarNotasConsultadas({nota(QStringLiteral("n1")), nota(QStringLiteral("n2"))}, estadoDfe());

    const QList<LoopbackRequest> pedidos = base.requestsTo(QStringLiteral("notaFiscalCompra/notasConsultadas"));
    ASSERT_EQ(pedidos.size(), 1);
    EXPECT_EQ(pedidos.front().method, QStringLiteral("POST"));
    const Json corpo = Json::parse(pedidos.front().body.toStdString());
    // The envelope holds the two keys and nothing else. The ordered JSON type keeps the order in
    // which they arrived, so the first key can be checked too.
    EXPECT_EQ(corpo.size(), 2u);
    EXPECT_EQ(corpo.begin().key(), "notasFiscais");
    ASSERT_EQ(corpo.at("notasFiscais").size(), 2u);
    EXPECT_EQ(corpo.at("notasFiscais")[1].at("id"), "n2");
    // The id checked is this device's own, not the one that the downloaded records carry.
    EXPECT_EQ(corpo.at("notasFiscais")[0].at("idDispositivo"), kEste.toStdString());
    EXPECT_EQ(corpo.at("dfeConfig").at("ultNSU"), 150);
    EXPECT_EQ(corpo.at("dfeConfig").at("idDispositivo"), kEste.toStdString());

    ASSERT_EQ(consultadas.notasFiscais.size(), 2);
    EXPECT_EQ(consultadas.notasFiscais[0].base->id, QStringLiteral("n1"));
    EXPECT_EQ(consultadas.notasFiscais[1].base->id, QStringLiteral("n2"));
    // The DTOs sent had no last-change time, so a filled one proves that the returned invoice was
    // read from the answer and not copied from the argument.
    EXPECT_FALSE(consultadas.notasFiscais[0].base->dataHoraUltimaAlteracao.isNull()) << "as the base stored it";
    // The zipped bytes include control characters, so equality shows that they survive the trip
    // through JSON in both directions.
    EXPECT_EQ(consultadas.notasFiscais[1].xmlCompactado, nota(QStringLiteral("n2")).xmlCompactado);
    EXPECT_EQ(consultadas.dfeConfig.ultNSU, 150);
    EXPECT_EQ(consultadas.dfeConfig.maxNSU, 152);
    EXPECT_EQ(consultadas.dfeConfig.dataHoraProximaConsulta, estadoDfe().dataHoraProximaConsulta);
    base.withStore([](FakeCentralizedBaseStore& s) {
        // Both parts of the one request reached the store: two invoices and a single query state.
        EXPECT_EQ(s.records(QStringLiteral("notaFiscalCompra")).size(), 2u);
        EXPECT_EQ(s.records(QStringLiteral("dfeconfig")).size(), 1u);
    });
}

// An answer the caller could not store in place of its own fails the query, and a read-only
// device sends nothing.
TEST_F(NotaFiscalCompraSincServiceTest, AnAnswerLackingWhatWasSentFailsAndAReadOnlyDeviceSendsNothing) {
    // The cases start from JSON that the contracts themselves wrote, so what makes an answer fail
    // is the one thing the case changes.
    const Json notaJson = NotaFiscalCompraContract(nota(QStringLiteral("n1")), kEste).toJson();
    const Json dfeJson = DfeConfigContract(estadoDfe(), kEste).toJson();
    Json semNumero = notaJson;
    semNumero.erase("numero");
    struct Caso {
        const char* nome;
        Json resposta;
    };
    // The first three cases break the envelope and the last breaks a record inside a well-formed
    // list. All four must end in the same exception type.
    const std::vector<Caso> casos{
        {"no invoices", Json{{"dfeConfig", dfeJson}}},
        {"invoices not a list", Json{{"notasFiscais", notaJson}, {"dfeConfig", dfeJson}}},
        {"no query state", Json{{"notasFiscais", Json::array({notaJson})}}},
        {"an invoice without its number", Json{{"notasFiscais", Json::array({semNumero})}, {"dfeConfig", dfeJson}}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // The scripted status is 200, so the failure has to come from reading the body and not
        // from the HTTP result.
        base.script(QStringLiteral("POST"), QStringLiteral("notaFiscalCompra/notasConsultadas"),
                    {FakeCentralizedBaseStore::jsonAnswer(200, caso.resposta)});
        EXPECT_THROW(sinc->enviarNotasConsultadas({nota(QStringLiteral("n1"))}, estadoDfe()), ContractTypeException);
    }

    publicarEstado(/*modoNuvemReadOnly=*/true);
    // The cases above have already posted to this end point, so the count is taken now and
    // compared afterwards instead of being expected to be zero.
    const qsizetype antes = base.requestsTo(QStringLiteral("notaFiscalCompra/notasConsultadas")).size();
    // A try block instead of EXPECT_THROW, because the message is checked as well as the type.
    try {
        sinc->enviarNotasConsultadas({nota(QStringLiteral("n1"))}, estadoDfe());
        ADD_FAILURE() << "the query's invoices left a read-only device";
    } catch (const AppException& e) {
        EXPECT_EQ(e.text(), BaseCentralizadaApi::kMensagemSomenteLeitura);
    }
    // An unchanged count shows that the refusal came before any request left the device.
    EXPECT_EQ(base.requestsTo(QStringLiteral("notaFiscalCompra/notasConsultadas")).size(), antes);
}

}  // namespace nota_fiscal_compra_sinc_service_test
