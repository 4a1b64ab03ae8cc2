/*
 * Runs the supplier link service against a fake centralised base and checks both sides of each
 * call: the body that was sent and the records that came back. The fake normally stores what it
 * receives and answers with its own copy, while scripted answers stand in for incomplete or
 * malformed ones. Sample records leave their last-change time empty, so a filled one in a result
 * shows that it came from the base. Read-only cases compare request counts before and after, to
 * show that nothing was sent.
 */
#include "app/modules/administrativo/sincronizacao/submodules/produto_fornecedor/services/produto_fornecedor_sinc_service.h"

#include <gtest/gtest.h>

#include "app/modules/administrativo/sincronizacao/testdata/contrato_casos.h"
#include "app/modules/administrativo/sincronizacao/submodules/produto/contracts/produto_contract.h"
#include "app/modules/administrativo/sincronizacao/testdata/sincronizacao_nuvem_test.h"
#include "app/modules/estoque/submodules/entrada/submodules/produto_fornecedor/testdata/vinculo_caixa_de_12.h"
#include "testing/app_exception_message.h"

namespace produto_fornecedor_sinc_service_test {

using Json = nlohmann::ordered_json;

// Gives each test a fake store that serves the supplier link endpoint, and a service over the
// local repository.
class ProdutoFornecedorSincServiceTest : public SincronizacaoNuvemTest {
public:
    void SetUp() override {
        SincronizacaoNuvemTest::SetUp();
        base.withStore([](FakeCentralizedBaseStore& s) {
            s.serveEntity(QStringLiteral("produtofornecedor"), QStringLiteral("produto_fornecedor"));
        });
    }
    // Body of the latest unlinking request, or a null Json when none was sent, so that a
    // comparison fails plainly instead of reading the back of an empty list.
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
    const ProdutoFornecedorDto link = vinculoCaixaDe12();
    // The link has to be in the store beforehand, since the check below looks for the mark the
    // unlinking leaves on it.
    base.withStore([&](FakeCentralizedBaseStore& s) {
        s.put(QStringLiteral("produtofornecedor"), ProdutoFornecedorContract(link, kEste).toJson());
    });

    sinc.desvincularProdutoFornecedor(QStringLiteral("cb1"), QStringLiteral("p1"), QStringLiteral("pf1"));
    EXPECT_EQ(corpoEnviado().dump(), R"({"idProduto":"p1","idCodigoBarras":"cb1","idProdutoFornecedor":"pf1"})");
    // The fake base keeps the record and fills its dataHoraDeletado, so the removal shows in that
    // field and not in the number of records.
    base.withStore([](FakeCentralizedBaseStore& s) {
        EXPECT_FALSE(s.records(QStringLiteral("produtofornecedor")).front().at("dataHoraDeletado").is_null());
    });

    // A null QString has to arrive as JSON null, not as an empty string or a dropped key.
    sinc.desvincularProdutoFornecedor(QString(), QStringLiteral("p1"), QString());
    EXPECT_EQ(corpoEnviado().dump(), R"({"idProduto":"p1","idCodigoBarras":null,"idProdutoFornecedor":null})");

    // Refused while the device only reads the cloud, before anything leaves it.
    publicarEstado(true);
    // Earlier calls in this test already reached this path, so the count is compared with itself
    // rather than with zero.
    const qsizetype antes = base.requestsTo(QStringLiteral("produtofornecedor/desvincular")).size();
    try {
        sinc.desvincularProdutoFornecedor(QString(), QStringLiteral("p1"), QString());
        // Reached only when the call did not throw; the failure is recorded and the count below is
        // still checked.
        ADD_FAILURE() << "an unlinking left a read-only device";
    } catch (const AppException& e) {
        EXPECT_EQ(e.text(), BaseCentralizadaApi::kMensagemSomenteLeitura);
    }
    EXPECT_EQ(base.requestsTo(QStringLiteral("produtofornecedor/desvincular")).size(), antes);
}

// A barcode of product p1 whose last two base fields are empty, which lets the tests tell it from
// the copy the base stored.
ProdCodBarrasDto codigoBarras() {
    ProdCodBarrasDto c(QStringLiteral("7891000100103"), QStringLiteral("p1"));
    c.base = BaseDtoFields{QStringLiteral("cb1"), QDateTime(QDate(2026, 4, 1), QTime(9, 0)), {}, {}};
    return c;
}

// The product shares the id p1 with the barcode above, so the two can be sent together.
ProdutoDto refrigerante() {
    ProdutoDto produto = ProdutoDto::novo();
    produto.base = BaseDtoFields{QStringLiteral("p1"), QDateTime(QDate(2026, 4, 1), QTime(9, 0)), {}, {}};
    produto.descricao = QStringLiteral("Refrigerante lata");
    return produto;
}

// The link names the product, then the barcode the product gains (or null) and the link, each
// with this device's id; the answer's barcode and link replace the caller's, and without a
// barcode in the answer the one given comes back unchanged.
TEST_F(ProdutoFornecedorSincServiceTest, LinkingSendsTheBarcodeAndTheLinkAndTakesBackWhatTheBaseStored) {
    const IProdutoFornecedorSincService::Vinculo ligado =
        sinc.vincularProdutoFornecedor(codigoBarras(), QStringLiteral("p1"), vinculoCaixaDe12());
    // The latest request is the one just made; its body is parsed so that keys and values can be
    // checked apart.
    const Json corpo = Json::parse(base.requestsTo(QStringLiteral("produtofornecedor/vincular")).back().body.toStdString());
    EXPECT_EQ(contrato_casos::chaves(corpo), (std::vector<std::string>{"idProduto", "codigoBarras", "produtoFornecedor"}));
    EXPECT_EQ(corpo.at("idProduto"), "p1");
    EXPECT_EQ(corpo.at("codigoBarras").at("codigoBarra"), "7891000100103");
    EXPECT_EQ(corpo.at("codigoBarras").at("idDispositivo"), kEste.toStdString());
    EXPECT_EQ(corpo.at("produtoFornecedor").at("cpfCnpjForncedor"), "11444777000161");
    EXPECT_EQ(corpo.at("produtoFornecedor").at("idDispositivo"), kEste.toStdString());
    // A fatal check, because the next line dereferences the optional.
    ASSERT_TRUE(ligado.codigoBarras);
    // The barcode went out without a last-change time, so having one now proves the answer
    // replaced the caller's copy.
    EXPECT_FALSE(ligado.codigoBarras->base->dataHoraUltimaAlteracao.isNull()) << "the barcode the base answered";
    EXPECT_FALSE(ligado.produtoFornecedor.base->dataHoraUltimaAlteracao.isNull()) << "the link the base answered";
    EXPECT_EQ(ligado.produtoFornecedor.quantidadeProduto, 12);
    EXPECT_EQ(ligado.produtoFornecedor.codigoProdutoFornecedor, vinculoCaixaDe12().codigoProdutoFornecedor);
    base.withStore([](FakeCentralizedBaseStore& s) { EXPECT_EQ(s.records(QStringLiteral("produtofornecedor")).size(), 1u); });

    // Uses another link id, pf2, and no barcode, so that the key must go out as null and the
    // result must hold none.
    const IProdutoFornecedorSincService::Vinculo semCodigo =
        sinc.vincularProdutoFornecedor(std::nullopt, QStringLiteral("p1"), vinculoCaixaDe12(QStringLiteral("pf2")));
    EXPECT_TRUE(Json::parse(base.requestsTo(QStringLiteral("produtofornecedor/vincular")).back().body.toStdString())
                    .at("codigoBarras")
                    .is_null());
    EXPECT_FALSE(semCodigo.codigoBarras) << "none sent, none answered";

    // A base that answers the link alone leaves the barcode as it was given.
    base.script(QStringLiteral("POST"), QStringLiteral("produtofornecedor/vincular"),
                {FakeCentralizedBaseStore::jsonAnswer(200, {{"produtoFornecedor", ProdutoFornecedorContract(vinculoCaixaDe12(), kEste).toJson()}})});
    const IProdutoFornecedorSincService::Vinculo soVinculo =
        sinc.vincularProdutoFornecedor(codigoBarras(), QStringLiteral("p1"), vinculoCaixaDe12());
    ASSERT_TRUE(soVinculo.codigoBarras);
    // Equality over the base fields covers the still empty last-change time, so this is the
    // caller's barcode and not a stored one.
    EXPECT_EQ(soVinculo.codigoBarras->base, codigoBarras().base);
    EXPECT_EQ(soVinculo.codigoBarras->codigoBarra, codigoBarras().codigoBarra);
}

// The product's barcodes travel inside the product, so the body has two keys only, and the
// returned product must still carry its barcode.
TEST_F(ProdutoFornecedorSincServiceTest, RegisteringSendsTheProductWithItsLinkAndTakesBothBack) {
    ProdutoDto produto = refrigerante();
    produto.precoVenda = 6;
    produto.codigosBarras << codigoBarras();
    const IProdutoFornecedorSincService::Cadastro cadastro = sinc.cadastrarProdutoFornecedor(produto, vinculoCaixaDe12());
    const Json corpo = Json::parse(base.requestsTo(QStringLiteral("produtofornecedor/cadastrar")).back().body.toStdString());
    EXPECT_EQ(contrato_casos::chaves(corpo), (std::vector<std::string>{"produto", "produtoFornecedor"}));
    EXPECT_EQ(corpo.at("produto").at("descricao"), "Refrigerante lata");
    EXPECT_EQ(corpo.at("produto").at("idDispositivo"), kEste.toStdString());
    EXPECT_EQ(cadastro.produto.descricao, QStringLiteral("Refrigerante lata"));
    // Fatal, since the element at index 0 is read next.
    ASSERT_EQ(cadastro.produto.codigosBarras.size(), 1);
    EXPECT_EQ(cadastro.produto.codigosBarras[0].codigoBarra, QStringLiteral("7891000100103"));
    EXPECT_FALSE(cadastro.produtoFornecedor.base->dataHoraUltimaAlteracao.isNull());
    EXPECT_EQ(cadastro.produtoFornecedor.unidadeNota, QStringLiteral("CX"));
}

// An answer without the records the caller stores in their place fails before anything is
// stored, and so does a read-only device's call, before anything leaves it.
TEST_F(ProdutoFornecedorSincServiceTest, AnAnswerLackingTheRecordsOrAReadOnlyDeviceFailsTheCall) {
    const ProdutoDto produto = refrigerante();
    const Json link = ProdutoFornecedorContract(vinculoCaixaDe12(), kEste).toJson();
    // The contract writes 12.0; here the same amount is put as the integer 12, which the reader
    // must refuse even though the link is otherwise complete.
    Json quantidadeInteira = link;
    quantidadeInteira["quantidadeProduto"] = 12;
    // One bad answer: nome labels a failure, caminho picks both the path to script and the method
    // to call, and resposta is what the base returns.
    struct Caso {
        const char* nome;
        const char* caminho;
        Json resposta;
    };
    // The cases cover a record that is absent, null or not an object, and one holding a number of
    // the wrong kind. All answer with status 200, so the refusal comes from reading the body and
    // not from the request.
    const std::vector<Caso> casos{
        {"link without its link", "produtofornecedor/vincular", Json::object()},
        {"link whose link is not an object", "produtofornecedor/vincular", Json{{"produtoFornecedor", "pf1"}}},
        {"link whose barcode is not an object", "produtofornecedor/vincular", Json{{"codigoBarras", 1}, {"produtoFornecedor", link}}},
        {"link with an integral quantity", "produtofornecedor/vincular", Json{{"produtoFornecedor", quantidadeInteira}}},
        {"registration without its product", "produtofornecedor/cadastrar", Json{{"produtoFornecedor", link}}},
        {"registration whose product is null", "produtofornecedor/cadastrar", Json{{"produto", nullptr}, {"produtoFornecedor", link}}},
        {"registration without its link", "produtofornecedor/cadastrar", Json{{"produto", ProdutoContract(produto, kEste).toJson()}}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        base.script(QStringLiteral("POST"), QString::fromLatin1(caso.caminho), {FakeCentralizedBaseStore::jsonAnswer(200, caso.resposta)});
        // The ending selects the method. A path ending in desvincular would match as well, so a
        // case for unlinking would need a branch of its own.
        if (QString::fromLatin1(caso.caminho).endsWith(QLatin1String("vincular")))
            EXPECT_THROW(sinc.vincularProdutoFornecedor(std::nullopt, QStringLiteral("p1"), vinculoCaixaDe12()), ContractTypeException);
        else
            EXPECT_THROW(sinc.cadastrarProdutoFornecedor(produto, vinculoCaixaDe12()), ContractTypeException);
    }

    publicarEstado(/*modoNuvemReadOnly=*/true);
    // Counts requests to every path, so a call that reached some other endpoint would show up too.
    const qsizetype antes = base.requestsTo().size();
    EXPECT_EQ(appExceptionMessage([&] { sinc.vincularProdutoFornecedor(std::nullopt, QStringLiteral("p1"), vinculoCaixaDe12()); }),
              BaseCentralizadaApi::kMensagemSomenteLeitura);
    // The product and link are the same valid ones as above, so the message can only come from the
    // read-only state.
    EXPECT_EQ(appExceptionMessage([&] { sinc.cadastrarProdutoFornecedor(produto, vinculoCaixaDe12()); }),
              BaseCentralizadaApi::kMensagemSomenteLeitura);
    EXPECT_EQ(base.requestsTo().size(), antes);
}

}  // namespace produto_fornecedor_sinc_service_test
