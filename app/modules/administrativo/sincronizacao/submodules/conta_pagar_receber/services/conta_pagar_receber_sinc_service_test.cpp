#include "app/modules/administrativo/sincronizacao/submodules/conta_pagar_receber/services/conta_pagar_receber_sinc_service.h"

#include <gtest/gtest.h>

#include "app/modules/administrativo/sincronizacao/testdata/linha_minima.h"
#include "app/modules/administrativo/sincronizacao/contracts/contract_type_exception.h"
#include "app/modules/administrativo/sincronizacao/testdata/sincronizacao_nuvem_test.h"

namespace conta_pagar_receber_sinc_service_test {

using Json = nlohmann::ordered_json;
constexpr int kContasPorPagina = ContaPagarReceberSincService::kContasPorPagina;

class ContaPagarReceberSincServiceTest : public SincronizacaoNuvemTest {
public:
    void SetUp() override {
        SincronizacaoNuvemTest::SetUp();
        base.withStore([](FakeCentralizedBaseStore& s) {
            s.serveEntity(QStringLiteral("contaPagarReceber"), QStringLiteral("conta_pagar_receber"));
        });
        loading.setOnMessageChanged([&](const QString& m) { mensagens << m; });
    }

    static Json contaNuvem(int i, bool daVenda, double valor = 25.0) {
        return Json{{"id", QStringLiteral("c%1").arg(i, 4, 10, QLatin1Char('0')).toStdString()},
                    {"dataHoraCriado", "2026-11-01T10:00:00.000"},
                    {"dataHoraDeletado", nullptr},
                    {"idDispositivo", kOutro.toStdString()},
                    {"tipoConta", 0},
                    {"positivaNegativa", 1},
                    {"valor", valor},
                    {"vencimento", "2026-12-01T00:00:00.000"},
                    {"documento", nullptr},
                    {"idCliente", nullptr},
                    {"idVenda", daVenda ? Json("v" + std::to_string(i)) : Json()},
                    {"idVendaFormaPagamento", nullptr}};
    }
    void naNuvem(const std::vector<Json>& contas) {
        base.withStore([&](FakeCentralizedBaseStore& s) {
            for (const Json& conta : contas) s.put(QStringLiteral("contaPagarReceber"), conta);
        });
    }
    // With the checks of foreign keys off, as the engine runs an initial download.
    void contaLocal(const QString& id, const QString& idVenda) {
        db()->execute(QStringLiteral("PRAGMA foreign_keys = OFF"));
        inserirLinhaMinima(*db(), QStringLiteral("conta_pagar_receber"),
                           {{QStringLiteral("id_conta_pagar_receber"), id}, {QStringLiteral("id_venda"), idVenda},
                            {QStringLiteral("valor"), 10.0}});
        db()->execute(QStringLiteral("PRAGMA foreign_keys = ON"));
    }
    QStringList idsLocais() {
        QStringList ids;
        for (const SqlRow& row : db()->rawQuery(QStringLiteral("SELECT id_conta_pagar_receber FROM conta_pagar_receber ORDER BY 1")))
            ids << row.first().toString();
        return ids;
    }
    QStringList paginas() { return chamadas().filter(QStringLiteral("/offset/")); }

    ContaPagarReceberSincService sinc{std::make_shared<ContaPagarReceberRepositoryLocal>()};
    LoadingDialogController loading{QStringLiteral("Carregando")};
    QStringList mensagens;
};

// 1,000 accounts, three of every five a sale's: the 400 loose ones are spread over the whole
// listing, so only a download that counts the accounts kept (not the rows seen) gets them all.
TEST_F(ContaPagarReceberSincServiceTest, TheInitialDownloadKeepsEveryLooseAccountOfTheInterleavedListing) {
    std::vector<Json> contas;
    for (int i = 0; i < 1000; ++i) contas.push_back(contaNuvem(i, i % 5 != 1 && i % 5 != 3));
    naNuvem(contas);
    contaLocal(QStringLiteral("velha-solta"), QString());
    contaLocal(QStringLiteral("velha-da-venda"), QStringLiteral("v-antiga"));

    sinc.buscarCargaInicial(loading);

    const QStringList ids = idsLocais();
    ASSERT_EQ(ids.size(), 400);
    EXPECT_EQ(ids.first(), QStringLiteral("c0001"));
    EXPECT_EQ(ids.last(), QStringLiteral("c0998"));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM conta_pagar_receber WHERE id_venda IS NOT NULL")), 0);
    EXPECT_EQ(chamadas().first(), QStringLiteral("GET contaPagarReceber/count-sem-venda"));
    EXPECT_EQ(paginas(), (QStringList{"GET contaPagarReceber/0/offset/300/limit", "GET contaPagarReceber/300/offset/300/limit",
                                      "GET contaPagarReceber/600/offset/300/limit", "GET contaPagarReceber/900/offset/300/limit"}));
    EXPECT_EQ(mensagens, (QStringList{"Sincronizando Contas a receber\n0 de 400 baixados",
                                      "Sincronizando Contas a receber\n120 de 400 baixados",
                                      "Sincronizando Contas a receber\n240 de 400 baixados",
                                      "Sincronizando Contas a receber\n360 de 400 baixados"}));
    const auto lida = ContaPagarReceberRepositoryLocal().getById(QStringLiteral("c0003"));
    ASSERT_TRUE(lida);
    EXPECT_TRUE(lida->positivaNegativa);
    EXPECT_EQ(lida->tipoConta, EnumTipoConta::crediario);
    EXPECT_DOUBLE_EQ(lida->valor, 25.0);
}

TEST_F(ContaPagarReceberSincServiceTest, TheDownloadEndsAtACountOfZeroOrAtTheFirstEmptyPage) {
    contaLocal(QStringLiteral("velha"), QString());
    sinc.buscarCargaInicial(loading);
    EXPECT_TRUE(idsLocais().isEmpty());
    EXPECT_TRUE(paginas().isEmpty());

    // The listing runs out before the count: no error, what was there is kept.
    base.script(QStringLiteral("GET"), QStringLiteral("contaPagarReceber/count-sem-venda"),
                {LoopbackResponse::of(200, R"({"value":5})")});
    naNuvem({contaNuvem(1, false), contaNuvem(2, true)});
    sinc.buscarCargaInicial(loading);
    EXPECT_EQ(idsLocais(), QStringList{QStringLiteral("c0001")});
    EXPECT_EQ(paginas().size(), 2);

    // The page that reaches the count is kept whole, past the count too.
    base.script(QStringLiteral("GET"), QStringLiteral("contaPagarReceber/count-sem-venda"),
                {LoopbackResponse::of(200, R"({"value":1})")});
    naNuvem({contaNuvem(3, false), contaNuvem(4, true), contaNuvem(5, false)});
    sinc.buscarCargaInicial(loading);
    EXPECT_EQ(idsLocais(), (QStringList{"c0001", "c0003", "c0005"}));
    EXPECT_EQ(paginas().size(), 3);
}

// A refused count stops before anything local is touched. A refused account fails the download
// after the pages before it were kept (the initial load's restore point, not this download, is
// what gives the old accounts back on a cancel); the next attempt starts over from the first
// page, with no account twice.
TEST_F(ContaPagarReceberSincServiceTest, AFailedDownloadIsFetchedAgainWholeByTheNextAttempt) {
    contaLocal(QStringLiteral("antes"), QString());
    base.script(QStringLiteral("GET"), QStringLiteral("contaPagarReceber/count-sem-venda"),
                {LoopbackResponse::of(200, R"({"value":"3"})"), LoopbackResponse::of(500, R"({"message":"falhou"})"),
                 LoopbackResponse::of(200, QByteArray(R"({"value":)") + QByteArray::number(kContasPorPagina + 1) + "}")});
    EXPECT_THROW(sinc.buscarCargaInicial(loading), AppException);
    EXPECT_THROW(sinc.buscarCargaInicial(loading), std::exception);
    EXPECT_TRUE(paginas().isEmpty());
    EXPECT_EQ(idsLocais(), QStringList{QStringLiteral("antes")});

    std::vector<Json> contas;
    for (int i = 0; i < kContasPorPagina; ++i) contas.push_back(contaNuvem(i, false));
    contas.push_back(contaNuvem(kContasPorPagina, false, 0.0));
    naNuvem(contas);
    try {
        sinc.buscarCargaInicial(loading);
        ADD_FAILURE() << "an account of no value was stored";
    } catch (const AppException& e) {
        EXPECT_EQ(e.text(), QStringLiteral("O valor da conta deve ser maior que zero"));
    }
    EXPECT_EQ(idsLocais().size(), kContasPorPagina);
    EXPECT_FALSE(idsLocais().contains(QStringLiteral("antes")));

    base.withStore([](FakeCentralizedBaseStore& s) { s.clearRecords(QStringLiteral("contaPagarReceber")); });
    contas.back() = contaNuvem(kContasPorPagina, false);
    naNuvem(contas);
    sinc.buscarCargaInicial(loading);
    EXPECT_EQ(idsLocais().size(), kContasPorPagina + 1);
    EXPECT_EQ(paginas().size(), 4);

    // An amount the server wrote as an integer is refused like any other type error.
    base.withStore([](FakeCentralizedBaseStore& s) { s.clearRecords(QStringLiteral("contaPagarReceber")); });
    naNuvem({FakeCentralizedBaseStore::comNumerosIntegrais(contaNuvem(1, false))});
    EXPECT_THROW(sinc.buscarCargaInicial(loading), ContractTypeException);
    EXPECT_TRUE(idsLocais().isEmpty());
}

// While a page is on its way nothing of the database is held: a sale's write on another
// connection, which gives up after a short wait, commits while the download waits for each page.
TEST_F(ContaPagarReceberSincServiceTest, AWriteOfAnotherConnectionCommitsWhileAPageIsFetched) {
    std::vector<Json> contas;
    for (int i = 0; i <= kContasPorPagina; ++i) contas.push_back(contaNuvem(i, false));
    naNuvem(contas);
    EscritorDeOutraConexao outra = escritorDeOutraConexao();
    base.withStore([&](FakeCentralizedBaseStore& s) { s.setOnInitialPage([&] { outra.escrever(); }); });

    sinc.buscarCargaInicial(loading);
    base.withStore([](FakeCentralizedBaseStore& s) { s.setOnInitialPage({}); });

    EXPECT_EQ(outra.falhas, QStringList());
    EXPECT_EQ(outra.escritas, 2);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM sangria")), 2);
    EXPECT_EQ(idsLocais().size(), kContasPorPagina + 1);
    EXPECT_EQ(integrityCheck(), QStringLiteral("ok"));
}

}  // namespace conta_pagar_receber_sinc_service_test
