#include "app/modules/administrativo/sincronizacao/submodules/produto_fornecedor/services/produto_fornecedor_sinc_service.h"

#include <gtest/gtest.h>

#include "app/modules/administrativo/sincronizacao/testdata/sincronizacao_nuvem_test.h"

namespace produto_fornecedor_sinc_service_test {

using Json = nlohmann::ordered_json;

class ProdutoFornecedorSincServiceTest : public SincronizacaoNuvemTest {
public:
    void SetUp() override {
        SincronizacaoNuvemTest::SetUp();
        base.withStore([](FakeCentralizedBaseStore& s) {
            s.serveEntity(QStringLiteral("produtofornecedor"), QStringLiteral("produto_fornecedor"));
        });
    }
    Json corpoEnviado() {
        const QList<LoopbackRequest> pedidos = base.requestsTo(QStringLiteral("produtofornecedor/desvincular"));
        if (pedidos.isEmpty()) return Json();
        return Json::parse(pedidos.back().body.toStdString());
    }

    ProdutoFornecedorSincService sinc{std::make_shared<ProdutoFornecedorRepositoryLocal>()};
};

// The unlinking names the product, then the barcode and the link, each null when there is
// none; the centralised base drops the link it names.
TEST_F(ProdutoFornecedorSincServiceTest, UnlinkingSendsItsThreeIdsInOrderWithNullsForWhatIsMissing) {
    ProdutoFornecedorDto link;
    link.base = BaseDtoFields{QStringLiteral("pf1"), QDateTime(QDate(2026, 4, 1), QTime(9, 0)), {}, {}};
    link.cpfCnpjFornecedor = QStringLiteral("11444777000161");
    link.idProduto = QStringLiteral("p1");
    link.unidadeNota = QStringLiteral("CX");
    link.quantidadeProduto = 12;
    base.withStore([&](FakeCentralizedBaseStore& s) {
        s.put(QStringLiteral("produtofornecedor"), ProdutoFornecedorContract(link, kEste).toJson());
    });

    sinc.desvincularProdutoFornecedor(QStringLiteral("cb1"), QStringLiteral("p1"), QStringLiteral("pf1"));
    EXPECT_EQ(corpoEnviado().dump(), R"({"idProduto":"p1","idCodigoBarras":"cb1","idProdutoFornecedor":"pf1"})");
    base.withStore([](FakeCentralizedBaseStore& s) {
        EXPECT_FALSE(s.records(QStringLiteral("produtofornecedor")).front().at("dataHoraDeletado").is_null());
    });

    sinc.desvincularProdutoFornecedor(QString(), QStringLiteral("p1"), QString());
    EXPECT_EQ(corpoEnviado().dump(), R"({"idProduto":"p1","idCodigoBarras":null,"idProdutoFornecedor":null})");

    // Refused while the device only reads the cloud, before anything leaves it.
    publicarEstado(true);
    const qsizetype antes = base.requestsTo(QStringLiteral("produtofornecedor/desvincular")).size();
    try {
        sinc.desvincularProdutoFornecedor(QString(), QStringLiteral("p1"), QString());
        ADD_FAILURE() << "an unlinking left a read-only device";
    } catch (const AppException& e) {
        EXPECT_EQ(e.text(), BaseCentralizadaApi::kMensagemSomenteLeitura);
    }
    EXPECT_EQ(base.requestsTo(QStringLiteral("produtofornecedor/desvincular")).size(), antes);
}

}  // namespace produto_fornecedor_sinc_service_test
