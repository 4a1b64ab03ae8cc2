#include "app/modules/administrativo/sincronizacao/submodules/nota_fiscal_compra/services/nota_fiscal_compra_sinc_service.h"

#include <gtest/gtest.h>

#include "app/modules/administrativo/sincronizacao/testdata/servico_sob_demanda.h"
#include "app/modules/administrativo/sincronizacao/testdata/sincronizacao_nuvem_test.h"

namespace nota_fiscal_compra_sinc_service_test {

using Json = nlohmann::ordered_json;

class NotaFiscalCompraSincServiceTest : public SincronizacaoNuvemTest {
public:
    void SetUp() override {
        SincronizacaoNuvemTest::SetUp();
        base.withStore([](FakeCentralizedBaseStore& s) {
            s.serveEntity(QStringLiteral("notaFiscalCompra"), QStringLiteral("nota_fiscal_compra"));
        });
    }
    // An invoice another device imported, held by the centralised base.
    void naNuvem(const QString& id, const QString& idOperador) {
        NotaFiscalCompraDto n;
        n.base = BaseDtoFields{id, QDateTime(QDate(2026, 12, 1), QTime(9, 0)), {}, {}};
        n.nomeFornecedor = QStringLiteral("Distribuidora Sul");
        n.cpfCnpjFornecedor = QStringLiteral("11444777000161");
        n.chaveAcesso = QStringLiteral("4126051144477700016155001000001234100001234") + id.right(1);
        n.serie = 1;
        n.numero = 1234;
        n.dataHoraEmissao = QDateTime(QDate(2026, 11, 30), QTime(17, 0));
        n.xmlCompactado = QByteArray("PK\x03\x04zip", 7);
        n.situacao = EnumSituacaoNotaFiscalCompra::entradaPendente;
        n.valorTotal = 99.9;
        if (!idOperador.isNull()) n.operador = OperadorSimple{idOperador, QString()};
        base.withStore([&](FakeCentralizedBaseStore& s) {
            s.put(QStringLiteral("notaFiscalCompra"), NotaFiscalCompraContract(n, kOutro).toJson());
        });
    }
    void baixar(const QString& id) {
        SincronizacaoDto entrada;
        entrada.nomeEntidade = QStringLiteral("nota_fiscal_compra");
        entrada.idEntidade = id;
        entrada.operacao = SincronizacaoDto::kInsert;
        sinc->sincFromCloud(SincronizacaoContract(entrada, kOutro));
    }

    std::shared_ptr<ServicoSobDemanda> operadores = ServicoSobDemanda::operadores();
    std::shared_ptr<NotaFiscalCompraRepositoryLocal> repositorio = std::make_shared<NotaFiscalCompraRepositoryLocal>();
    std::shared_ptr<NotaFiscalCompraSincService> sinc = std::make_shared<NotaFiscalCompraSincService>(
        repositorio, buscaPelos({{QStringLiteral("operador"), operadores}}));
};

// A downloaded invoice whose operator is missing brings the operator first, as a feed insert
// of it from no device; one whose operator is here, or that has none, fetches nothing.
TEST_F(NotaFiscalCompraSincServiceTest, AMissingOperatorIsFetchedBeforeTheInvoiceIsStored) {
    naNuvem(QStringLiteral("n1"), QStringLiteral("op-novo"));
    baixar(QStringLiteral("n1"));
    EXPECT_EQ(operadores->buscados, QStringList{"operador op-novo insert"});
    const auto nota = repositorio->getById(QStringLiteral("n1"));
    ASSERT_TRUE(nota);
    EXPECT_EQ(nota->operador->idOperador, QStringLiteral("op-novo"));
    EXPECT_EQ(nota->xmlCompactado, QByteArray("PK\x03\x04zip", 7));
    EXPECT_EQ(nota->situacao, EnumSituacaoNotaFiscalCompra::entradaPendente);

    naNuvem(QStringLiteral("n2"), QStringLiteral("op-novo"));
    naNuvem(QStringLiteral("n3"), QString());
    baixar(QStringLiteral("n2"));
    baixar(QStringLiteral("n3"));
    EXPECT_EQ(operadores->buscados.size(), 1);
    EXPECT_TRUE(repositorio->dataExists(QStringLiteral("n2")));
    EXPECT_TRUE(repositorio->dataExists(QStringLiteral("n3")));
}

// An operator that cannot be fetched (no connection, or no operators' service yet) leaves the
// invoice out, for a later cycle to try again.
TEST_F(NotaFiscalCompraSincServiceTest, AnOperatorThatCannotBeFetchedLeavesTheInvoiceOut) {
    naNuvem(QStringLiteral("n1"), QStringLiteral("op-novo"));
    operadores->falhar = true;
    EXPECT_THROW(baixar(QStringLiteral("n1")), AppException);
    EXPECT_FALSE(repositorio->dataExists(QStringLiteral("n1")));

    sinc = std::make_shared<NotaFiscalCompraSincService>(repositorio, buscaPelos({}));
    EXPECT_THROW(baixar(QStringLiteral("n1")), AppException);
    EXPECT_FALSE(repositorio->dataExists(QStringLiteral("n1")));
}

}  // namespace nota_fiscal_compra_sinc_service_test
