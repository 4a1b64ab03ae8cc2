/*
 * Drives the signed client and its resources against a local double of the service, then checks
 * both the requests that arrived and what the caller got back. The fixture supplies the stored
 * token, the device's name and a fixed clock; a test changes the first two through its members and
 * scripts the double's answers where it needs special ones. Errors are compared as a pair of
 * message and status. The product contract and the multipart body are tested without a server.
 */
#include "app/shared/api/dorvak/dorvak_api.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QTimeZone>

#include "app/shared/api/dorvak/carga_inicial_resource.h"
#include "app/shared/api/dorvak/classificacoes_fiscais_resource.h"
#include "app/shared/api/dorvak/dashboard_resource.h"
#include "app/shared/api/dorvak/integracoes_resource.h"
#include "app/shared/api/dorvak/produtos_resource.h"
#include "app/shared/api/dorvak/sincronizacoes_resource.h"
#include "app/shared/utils/zip_utils.h"
#include "app/shared/api/testdata/dorvak_stand_in.h"
#include "testing/temp_folder.h"

namespace {

using json = nlohmann::ordered_json;

// A fixed clock makes the "sso" text predictable to the byte. The last three digits are not zero,
// so a timestamp cut to whole seconds would fail the comparisons.
constexpr qint64 kAgora = 1767000000123;

// The signed client against the tax-data service's double on the HTTPS stand-in; the stored
// token and the device name are the test's.
class DorvakApiTest : public WorkingFolderTest {
protected:
    // The token and name sources read the fixture's members at each call, not once, so a test can
    // change the stored token after the client was built.
    DorvakApi::Fontes fontes() {
        return {.tokenArmazenado = [this] { return armazenado; },
                .nomeDispositivo = [this] { return nome; },
                .agoraMs = [] { return kAgora; }};
    }

    // Reads the header as it arrived, so the tests see what was really sent and not what the
    // client holds.
    static json ssoOf(const LoopbackRequest& request) {
        return json::parse(QByteArray::fromBase64(request.header("sso")).toStdString());
    }

    // Folds the outcome of a call into one comparable pair. HttpException must be caught first,
    // since it derives from AppException; a plain AppException gets a prefix and status 0, and
    // success gives "none" and 0.
    template <typename Call>
    static std::pair<QString, int> failureOf(Call&& call) {
        try {
            call();
        } catch (const HttpException& e) {
            return {e.text(), e.statusCode()};
        } catch (const AppException& e) {
            return {QStringLiteral("AppException: ") + e.text(), 0};
        }
        return {QStringLiteral("none"), 0};
    }

    // The double judges timestamps by its own clock, so it is set to the same instant as the
    // client's; otherwise the window test would depend on the day of the run.
    void SetUp() override { dorvak.setRelogio([] { return kAgora; }); }

    DorvakStandIn standIn;
    // These references are bound while the fixture is built, so standIn has to be declared before
    // them.
    OskelApiServer& server = standIn.server;
    DorvakServer& dorvak = standIn.dorvak;
    // Empty stands for no stored token, the state in which each test starts.
    QString armazenado;
    std::optional<QString> nome;
};

TEST_F(DorvakApiTest, WithoutATokenTheSsoCarriesNullAndItsSignatureIsTheHmacOfThatText) {
    DorvakApi api(fontes());
    // With nothing stored, the reload after the 401 finds no new token, so the refusal goes to the
    // caller as it is.
    EXPECT_EQ(failureOf([&] { SincronizacoesResource(api).polling(); }), std::make_pair(QStringLiteral("Token inválido."), 401));
    const QList<LoopbackRequest> sent = dorvak.requestsTo(QStringLiteral("Sincronizacoes/Polling"));
    ASSERT_EQ(sent.size(), 1) << "an unchanged stored token is not tried again";
    // Compared as raw bytes, because the order of the keys and the written null are part of what
    // is signed.
    EXPECT_EQ(QByteArray::fromBase64(sent[0].header("sso")), QByteArray(R"({"token":null,"timestamp":1767000000123})"));
    EXPECT_EQ(sent[0].header("nomeDispositivoPdv"), DorvakApi::kNomePadrao);

    // openssl recomputes the signature from the secret and the header as sent.
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"), {QStringLiteral("dgst"), QStringLiteral("-sha256"), QStringLiteral("-hmac"),
                                              QString::fromLatin1(DorvakServer::kSecret)});
    // The signature covers the Base64 text of the header, so that is what openssl must hash.
    openssl.write(sent[0].header("sso"));
    // openssl reads its standard input to the end; without this it would wait for more and the
    // test would time out.
    openssl.closeWriteChannel();
    ASSERT_TRUE(openssl.waitForFinished(30000));
    // The tool may print a label before the digest, so only the end of its output is compared.
    EXPECT_TRUE(openssl.readAllStandardOutput().trimmed().endsWith(sent[0].header("sig")));
}

TEST_F(DorvakApiTest, ARefusalReadsTheStoredTokenAgainAndRepeatsOnceWhenItChanged) {
    armazenado = QStringLiteral("tok-antigo");
    nome = QStringLiteral("Caixa 2");
    DorvakApi api(fontes());
    dorvak.setWaiting(4);
    // Changed after the constructor has read the old token: the first request goes out with
    // "tok-antigo", is refused, and the reload finds this one.
    armazenado = QStringLiteral("tok-fiscal-1");
    EXPECT_EQ(SincronizacoesResource(api).polling(), 4);
    const QList<LoopbackRequest> sent = dorvak.requestsTo(QStringLiteral("Sincronizacoes/Polling"));
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(ssoOf(sent[0]).at("token"), "tok-antigo");
    EXPECT_EQ(ssoOf(sent[1]).at("token"), "tok-fiscal-1");
    EXPECT_EQ(sent[1].header("nomeDispositivoPdv"), "Caixa 2");
    // The reloaded token stays in the client, so later requests start with it.
    EXPECT_EQ(api.integrationToken(), QStringLiteral("tok-fiscal-1"));

    // A request its caller signed keeps that signature and is never repeated.
    const QString sso = DorvakApi::ssoOf({{"token", "outro"}, {"timestamp", kAgora}});
    // A new token is ready in the settings, so a reload would succeed here; only the caller's own
    // "sso" keeps the request from being repeated.
    armazenado = QStringLiteral("tok-novo");
    const HttpHeaders proprios{{"sso", sso.toLatin1()}, {"sig", DorvakApi::generateSig(sso).toLatin1()}};
    EXPECT_EQ(failureOf([&] { api.post(QStringLiteral("/Integracoes/ConfirmarVinculo"), json::object(), proprios); }).second,
              401);
    const QList<LoopbackRequest> vinculo = dorvak.requestsTo(QStringLiteral("Integracoes/ConfirmarVinculo"));
    ASSERT_EQ(vinculo.size(), 1);
    EXPECT_EQ(vinculo[0].header("sso"), sso.toLatin1());
    // The caller gave no device name, and the client still added it.
    EXPECT_EQ(vinculo[0].header("nomeDispositivoPdv"), "Caixa 2");
}

TEST_F(DorvakApiTest, ErrorAnswersAndLostConnectionsGiveTheirMessages) {
    armazenado = QStringLiteral("tok-fiscal-1");
    DorvakApi api(fontes());
    struct Case {
        int status;
        QByteArray body;
        QString text;
    };
    // One case for each branch of onResponseError that finds a text, the unexpected "errors"
    // shape, and the general message. {"ncm":["lista"]} fails because its first entry is a list
    // and not a string; "[1]" is valid JSON but neither text nor object.
    const QList<Case> cases{
        {500, R"({"message":"Falha no serviço."})", QStringLiteral("Falha no serviço.")},
        {400, R"({"errors":{"ncm":"NCM inválido."}})", QStringLiteral("NCM inválido.")},
        {400, R"({"errors":["Produto sem nome."]})", QStringLiteral("Produto sem nome.")},
        {422, "texto simples", QStringLiteral("texto simples")},
        {400, R"({"errors":{"ncm":["lista"]}})", QStringLiteral("AppException: Resposta de erro do serviço fiscal em formato inesperado.")},
        {500, "[1]", QStringLiteral("O serviço fiscal respondeu com o erro HTTP 500.")},
    };
    for (const Case& c : cases) {
        dorvak.script(QStringLiteral("GET"), QStringLiteral("Dashboard/Integracao"), {LoopbackResponse::of(c.status, c.body)});
        EXPECT_EQ(failureOf([&] { api.get(QStringLiteral("/Dashboard/Integracao")); }).first, c.text) << c.body.toStdString();
    }
    // An answer without a body is a success for del, as 204 lies within 200 to 299.
    dorvak.script(QStringLiteral("DELETE"), QStringLiteral("Integracoes"), {LoopbackResponse::of(204)});
    EXPECT_NO_THROW(api.del(QStringLiteral("/Integracoes")));

    // With the server gone there is no answer at all. The exception then comes from the
    // transport's side, and its status is 500 although no server sent one.
    server.stop();
    EXPECT_EQ(failureOf([&] { api.get(QStringLiteral("/Dashboard/Integracao")); }),
              std::make_pair(QStringLiteral("Não foi possível se conectar com o servidor."), 500));
}

// The double keeps to the usual five-minute window of timestamped request signatures: a
// signature made on a clock that far behind (or ahead) is refused, one inside it is taken.
TEST_F(DorvakApiTest, ASignatureOutsideTheFiveMinuteWindowIsRefused) {
    armazenado = QStringLiteral("tok-fiscal-1");
    dorvak.setWaiting(2);
    struct Case {
        qint64 desvioMs;
        std::pair<QString, int> falha;
    };
    // What failureOf gives for a call that did not fail.
    const std::pair<QString, int> aceita{QStringLiteral("none"), 0};
    const std::pair<QString, int> expirada{QStringLiteral("Assinatura expirada."), 400};
    // The limits are tested to the millisecond: a clock behind by exactly the window is taken, and
    // one millisecond more, behind or ahead, is refused.
    const QList<Case> cases{{-DorvakServer::kJanelaAssinaturaMs - 1, expirada},
                            {-DorvakServer::kJanelaAssinaturaMs, aceita},
                            {-60 * 1000, aceita},
                            {DorvakServer::kJanelaAssinaturaMs + 1, expirada}};
    for (const Case& c : cases) {
        DorvakApi::Fontes f = fontes();
        // Only the client's clock is shifted; the double stays at kAgora, so the offset is the
        // whole difference between the two.
        f.agoraMs = [&c] { return kAgora + c.desvioMs; };
        DorvakApi api(f);
        EXPECT_EQ(failureOf([&] { SincronizacoesResource(api).polling(); }), c.falha) << c.desvioMs;
    }
}

TEST_F(DorvakApiTest, UnreadableSettingsFailEveryRequest) {
    // Building the client must not throw although its token source does; the error waits for the
    // first request.
    DorvakApi api({.tokenArmazenado = []() -> QString { throw AppException(QStringLiteral("Erro no banco de dados.")); },
                   .nomeDispositivo = {},
                   .agoraMs = [] { return kAgora; }});
    EXPECT_EQ(failureOf([&] { api.get(QStringLiteral("/Dashboard/Integracao")); }).first,
              QStringLiteral("AppException: Erro no banco de dados."));
    // The kept error is raised before sending, so the double sees nothing.
    EXPECT_TRUE(dorvak.requestsTo().isEmpty());
}

TEST(ProdutoDorvakContract, WritesEveryKeyInOrderAndReadsAMissingListAsEmpty) {
    ProdutoDorvakContract produto;
    produto.codigoExterno = QStringLiteral("produto_P-7");
    produto.nome = QStringLiteral("Arroz");
    produto.grupo = QStringLiteral("Mercearia");
    produto.subgrupo = QStringLiteral("Grãos");
    produto.aliquotaIcms = 18.0;
    const json written = produto.toJson();
    // Absent values are written too: this product has only a few fields set, yet all 24 keys are
    // there.
    EXPECT_EQ(written.size(), 24u);
    EXPECT_EQ(written.begin().key(), "idProduto");
    EXPECT_EQ(written.at("codigosBarras"), json::array());
    EXPECT_TRUE(written.at("ncm").is_null());
    // A rate stays a decimal number in the text, "18.0" and not "18".
    EXPECT_EQ(written.at("aliquotaIcms").dump(), "18.0");
    // Writing, reading and writing again must give the same JSON, which covers every key without
    // naming it.
    EXPECT_EQ(ProdutoDorvakContract::fromJson(written).toJson(), written);

    json semLista = written;
    semLista.erase("codigosBarras");
    EXPECT_TRUE(ProdutoDorvakContract::fromJson(semLista).codigosBarras.isEmpty());
    json textoNoLugar = written;
    // A number given as text is refused, not converted.
    textoNoLugar["aliquotaIcms"] = "18";
    EXPECT_THROW(ProdutoDorvakContract::fromJson(textoNoLugar), DorvakJson::TypeException);
    // Tax data out of its range never reaches a product.
    const struct {
        const char* chave;
        json valor;
    } foraDaFaixa[] = {{"ncm", "2202100"}, {"ncm", "220210001"}, {"ncm", "2202100a"}, {"aliquotaIcms", 100.5},
                       {"reducaoBcIcms", -0.01}, {"aliquotaCbs", 1e9}, {"fcp", -2.0}, {"aliquotaIbsMun", 101.0}};
    // Each round starts from a fresh copy of the good record, so just the one changed value can
    // cause the refusal. The codes have seven digits, nine digits, or a letter among eight; the
    // rates lie below 0 or above 100.
    for (const auto& caso : foraDaFaixa) {
        json recusado = written;
        recusado[caso.chave] = caso.valor;
        EXPECT_THROW(ProdutoDorvakContract::fromJson(recusado), DorvakJson::TypeException) << caso.chave << caso.valor.dump();
    }
    // The limits themselves are allowed: a code of exactly eight digits, and rates of 0 and 100.
    json nosLimites = written;
    nosLimites["ncm"] = "22021000";
    nosLimites["aliquotaIcms"] = 100.0;
    nosLimites["reducaoBcIcms"] = 0.0;
    EXPECT_EQ(ProdutoDorvakContract::fromJson(nosLimites).ncm, QStringLiteral("22021000"));

    // The "produto_" marker is removed wherever it stands, not just at the front: "x_produto_9"
    // gives "x_9". A code without it is returned unchanged.
    for (const auto& [codigo, id] : {std::pair{"produto_P-7", "P-7"}, std::pair{"P-8", "P-8"},
                                     std::pair{"x_produto_9", "x_9"}}) {
        produto.codigoExterno = QString::fromLatin1(codigo);
        EXPECT_EQ(produto.codigoExternoId(), QString::fromLatin1(id)) << codigo;
    }
}

TEST_F(DorvakApiTest, BatchesAndWaitingChangesTravelAsTheirContracts) {
    armazenado = QStringLiteral("tok-fiscal-1");
    DorvakApi api(fontes());
    // Two answers for the same address, used in turn: the first call gets the two verdicts, the
    // second the unknown status.
    dorvak.script(QStringLiteral("POST"), QStringLiteral("Produtos/Lote"),
                  {LoopbackResponse::of(200, R"([{"codigoExterno":"produto_1","status":"sucesso","idProduto":"D-1"},
                                               {"codigoExterno":"produto_2","status":"produto_nao_encontrado","erro":"?"}])"),
                   LoopbackResponse::of(200, R"([{"codigoExterno":"produto_3","status":"SUCESSO"}])")});
    ProdutoDorvakContract produto;
    produto.codigoExterno = QStringLiteral("produto_1");
    const QList<ProdutoLoteResponseContract> verdicts = ProdutosResource(api).salvarLote({produto});
    // One product was sent and two verdicts came back: the reader returns what the answer holds
    // and does not match it against the request.
    ASSERT_EQ(verdicts.size(), 2);
    EXPECT_EQ(verdicts[0].status, EnumProdutoLoteStatusDorvak::sucesso);
    EXPECT_EQ(verdicts[1].status, EnumProdutoLoteStatusDorvak::produtoNaoEncontrado);
    // The batch travels as a bare array, with no object around it.
    EXPECT_EQ(json::parse(dorvak.requestsTo(QStringLiteral("Produtos/Lote")).last().body.toStdString()),
              json::array({produto.toJson()}));
    // The scripted "SUCESSO" differs from the known status in its capitals alone, and that is
    // enough to refuse it.
    EXPECT_THROW(ProdutosResource(api).salvarLote({produto}), DorvakJson::TypeException) << "an unknown status";

    // The change carries the full product record as toJson writes it, so reading it back exercises
    // the same contract.
    dorvak.script(QStringLiteral("GET"), QStringLiteral("Sincronizacoes/Produtos"),
                  {LoopbackResponse::of(200, QByteArray::fromStdString(
                                                 json::array({{{"idSincronizacao", "S-1"}, {"produto", produto.toJson()}}}).dump()))});
    dorvak.script(QStringLiteral("DELETE"), QStringLiteral("Sincronizacoes/Produtos/Processados"), {LoopbackResponse::of(204)});
    const QList<SincronizacaoProdutoDorvakContract> changes = SincronizacoesResource(api).produtos();
    ASSERT_EQ(changes.size(), 1);
    // "produto_1" loses its marker and leaves the plain identifier.
    EXPECT_EQ(changes[0].produto.codigoExternoId(), QStringLiteral("1"));
    // Changes are confirmed by the identifier of the synchronisation, "S-1", not by the product's
    // own.
    SincronizacoesResource(api).produtosProcessados({changes[0].idSincronizacao});
    EXPECT_EQ(dorvak.requestsTo(QStringLiteral("Sincronizacoes/Produtos/Processados")).last().body, R"(["S-1"])");
}

TEST_F(DorvakApiTest, TheDashboardCardTellsItsStatusInTheOperatorsWords) {
    armazenado = QStringLiteral("tok-fiscal-1");
    DorvakApi api(fontes());
    struct Case {
        QByteArray body;
        QString titulo;
        QString subtitulo;
    };
    // The restriction flag appears as false, true, null and missing; only true adds a sentence,
    // and it is tried under the finished status, the one whose subtitle looks at it. The quantity
    // shows in the titles of the other two statuses.
    const QList<Case> cases{
        {R"({"quantidade":0,"status":"correto","possuiRestricao":false,"urlRedirecionamento":"https://d"})",
         QStringLiteral("Verificação fiscal concluída"), QStringLiteral("Todos os produtos foram classificados ou revisados.")},
        {R"({"quantidade":0,"status":"correto","possuiRestricao":true,"urlRedirecionamento":"https://d"})",
         QStringLiteral("Verificação fiscal concluída"),
         QStringLiteral("Todos os produtos foram classificados ou revisados. Verifique os produtos com restrição de atualização.")},
        {R"({"quantidade":7,"status":"em_revisao","possuiRestricao":null,"urlRedirecionamento":"https://d"})",
         QStringLiteral("Produtos em revisão: 7"), QStringLiteral("Nossa equipe especializada está analisando manualmente os produtos.")},
        {R"({"quantidade":3,"status":"pendente_aprovacao","urlRedirecionamento":"https://d"})",
         QStringLiteral("Pendente de aprovação: 3"), QStringLiteral("Faça a revisão para manter a conformidade fiscal dos produtos.")},
    };
    for (const Case& c : cases) {
        dorvak.script(QStringLiteral("GET"), QStringLiteral("Dashboard/Integracao"), {LoopbackResponse::of(200, c.body)});
        const DashboardDorvakResponseContract card = DashboardResource(api).integracao();
        EXPECT_EQ(card.titulo(), c.titulo) << c.body.toStdString();
        EXPECT_EQ(card.subtitulo(), c.subtitulo) << c.body.toStdString();
    }
    // "revisado" is close to the known statuses but is none of them, so the whole card fails
    // rather than showing a default.
    dorvak.script(QStringLiteral("GET"), QStringLiteral("Dashboard/Integracao"),
                  {LoopbackResponse::of(200, R"({"quantidade":1,"status":"revisado","urlRedirecionamento":"x"})")});
    EXPECT_THROW(DashboardResource(api).integracao(), DorvakJson::TypeException);
}

TEST_F(DorvakApiTest, TheLinkIsConfirmedWithTheHandedTokenAndUnlinkingForgetsTheToken) {
    DorvakApi api(fontes());
    // The double must accept the token handed over with the link, as the settings hold none yet.
    dorvak.acceptToken(QStringLiteral("tok-convite"));
    dorvak.script(QStringLiteral("POST"), QStringLiteral("Integracoes/ConfirmarVinculo"),
                  {LoopbackResponse::of(200, R"({"token":"tok-empresa"})")});
    const ConfirmacaoVinculoContract vinculo{.idClientePortal = QStringLiteral("991"),
                                             .cpfCnpj = QStringLiteral("11.222.333/0001-81"),
                                             .nome = QStringLiteral("Mercado Exemplo"),
                                             .cidade = QStringLiteral("São Paulo"),
                                             .uf = QStringLiteral("SP")};
    // Two tokens are in play: the handed one signs the confirmation, and the one in the answer is
    // returned to the caller.
    EXPECT_EQ(IntegracoesResource(api).confirmarVinculo(vinculo, QStringLiteral("tok-convite")), QStringLiteral("tok-empresa"));
    const LoopbackRequest confirmacao = dorvak.requestsTo(QStringLiteral("Integracoes/ConfirmarVinculo")).last();
    EXPECT_EQ(ssoOf(confirmacao), json({{"token", "tok-convite"}, {"timestamp", kAgora}}));
    // The tax regime was not set above, so the contract's default is written. The body is compared
    // as text, which fixes the order of the keys as well.
    EXPECT_EQ(confirmacao.body, QByteArray(R"({"idClientePortal":"991","cpfCnpj":"11.222.333/0001-81","nome":"Mercado Exemplo",)"
                                           R"("regimeTributario":"simples_nacional","cidade":"São Paulo","uf":"SP"})"));

    dorvak.acceptToken(QStringLiteral("tok-empresa"));
    // Unlinking has to forget the token whether the service agrees or fails: with 500 the call
    // neither throws nor keeps it.
    for (const int status : {204, 500}) {
        // Set again in each round, because the round before left the client without a token.
        api.setIntegrationToken(QStringLiteral("tok-empresa"));
        dorvak.script(QStringLiteral("DELETE"), QStringLiteral("Integracoes"), {LoopbackResponse::of(status)});
        IntegracoesResource(api).desvincular();
        EXPECT_EQ(api.integrationToken(), std::nullopt) << status;
        // The request itself still carried the token, so it may be forgotten only after the
        // request is sent.
        EXPECT_EQ(ssoOf(dorvak.requestsTo(QStringLiteral("Integracoes")).last()).at("token"), "tok-empresa");
    }
}

// The identifier is the part that varies, so a test can send several products that differ in their
// external code alone.
ProdutoDorvakContract produtoArroz(const char* id = "P-7") {
    ProdutoDorvakContract produto;
    produto.codigoExterno = QStringLiteral("produto_") + QString::fromLatin1(id);
    produto.nome = QStringLiteral("Arroz");
    produto.grupo = QStringLiteral("Mercearia");
    produto.subgrupo = QStringLiteral("Grãos");
    produto.ncm = QStringLiteral("10063021");
    return produto;
}

// The tax regime is left at its default, which the expected bodies show as "simples_nacional".
ClassificacaoFiscalDemonstracao clienteDemonstracao() {
    return {.uf = QStringLiteral("SP"),
            .cpfCnpj = QStringLiteral("11222333000181"),
            .idClientePortal = QStringLiteral("991"),
            .quantidadeProdutosBaseCliente = 120};
}

TEST_F(DorvakApiTest, AProductsClassificationPostsItsRecordAndReadsTheCard) {
    armazenado = QStringLiteral("tok-fiscal-1");
    DorvakApi api(fontes());
    const ClassificacaoFiscalProdutoResponseContract card = ClassificacoesFiscaisResource(api).produto(produtoArroz());
    EXPECT_EQ(card.titulo, QString::fromLatin1(DorvakServer::kTituloClassificado));
    EXPECT_EQ(card.urlRedirecionamento, QString::fromLatin1(DorvakServer::kLinkClassificado));
    ASSERT_TRUE(card.icone.has_value());
    // Decodes the icon into a real picture: 20 by 20 shows that the Base64 text came through
    // whole.
    EXPECT_EQ(QImage::fromData(QByteArray::fromBase64(card.icone->toLatin1())).size(), QSize(20, 20));
    const LoopbackRequest sent = dorvak.requestsTo(QStringLiteral("ClassificacoesFiscais/Produto")).last();
    EXPECT_EQ(json::parse(sent.body.toStdString()), produtoArroz().toJson());
    EXPECT_EQ(ssoOf(sent).at("token"), "tok-fiscal-1");

    // From here the double refuses the product; the 400 is no 401, so the client does not reload
    // or repeat, and the message reaches the caller.
    dorvak.setCartao(DorvakServer::Cartao::naoHabilitado);
    EXPECT_EQ(failureOf([&] { ClassificacoesFiscaisResource(api).produto(produtoArroz()); }),
              std::make_pair(QStringLiteral("O Fenmar não está habilitado."), 400));

    // The optional texts may be absent or null; a required one missing, or a text of another
    // type, fails the answer as a whole.
    const QList<std::pair<QByteArray, bool>> answers{
        {R"({"titulo":"t","subtitulo":"s","corFundo":"#fff","corTitulo":"#000","corSubtitulo":"#000","nomeBotao":null})", true},
        {R"({"titulo":"t","subtitulo":"s","corFundo":"#fff","corSubtitulo":"#000"})", false},
        {R"({"titulo":"t","subtitulo":"s","corFundo":"#fff","corTitulo":"#000","corSubtitulo":"#000","icone":5})", false},
        {R"([{"titulo":"t"}])", false},
    };
    // The scripted answers all come with status 200, so a failure can only stem from reading the
    // card. The list around a card fails too, as an object is expected.
    for (const auto& [body, valid] : answers) {
        dorvak.script(QStringLiteral("POST"), QStringLiteral("ClassificacoesFiscais/Produto"), {LoopbackResponse::of(200, body)});
        if (valid) {
            const ClassificacaoFiscalProdutoResponseContract read = ClassificacoesFiscaisResource(api).produto(produtoArroz());
            // "nomeBotao" was null in the answer and "icone" was missing; both read as no value.
            EXPECT_EQ(read.nomeBotao, std::nullopt);
            EXPECT_EQ(read.icone, std::nullopt);
        } else {
            EXPECT_THROW(ClassificacoesFiscaisResource(api).produto(produtoArroz()), DorvakJson::TypeException) << body.toStdString();
        }
    }
}

TEST_F(DorvakApiTest, DemonstrationsAreSignedWithATimestampOnlyAndNameTheCustomerFirst) {
    // No token is stored, yet the demonstrations succeed, because their signature does not need
    // one.
    DorvakApi api(fontes());
    const ClassificacaoFiscalProdutoResponseContract card =
        ClassificacoesFiscaisResource(api).produtoDemonstracao({clienteDemonstracao(), produtoArroz()});
    EXPECT_EQ(card.titulo, QString::fromLatin1(DorvakServer::kTituloClassificado));
    const LoopbackRequest produto = dorvak.requestsTo(QStringLiteral("ClassificacoesFiscais/Produto/Demonstracao")).last();
    EXPECT_EQ(QByteArray::fromBase64(produto.header("sso")), QByteArray(R"({"timestamp":1767000000123})"));
    // Parsing and dumping again removes differences of spacing but keeps the order of the keys, so
    // this checks that the customer comes before the product.
    EXPECT_EQ(QByteArray::fromStdString(json::parse(produto.body.toStdString()).dump()),
              QByteArray(R"({"uf":"SP","regimeTributario":"simples_nacional","cpfCnpj":"11222333000181","idClientePortal":"991",)"
                         R"("quantidadeProdutosBaseCliente":120,"produto":)") +
                  QByteArray::fromStdString(produtoArroz().toJson().dump()) + '}');

    const ClassificacaoFiscalResponseContract resumo = ClassificacoesFiscaisResource(api).notaEntradaDemonstracao(
        {clienteDemonstracao(), {produtoArroz("P-1"), produtoArroz("P-2")}});
    ASSERT_EQ(resumo.itens.size(), 1);
    // The double answers one line for the two products, and its quantity counts them.
    EXPECT_EQ(resumo.itens[0].quantidade, 2);
    const json nota = json::parse(dorvak.requestsTo(QStringLiteral("ClassificacoesFiscais/NotaEntrada/Demonstracao")).last().body.toStdString());
    EXPECT_EQ(nota.at("produtos").size(), 2u);
    // The step back from the end gives the last key, which works since ordered_json keeps the
    // order in which the keys were written.
    EXPECT_EQ((--nota.end()).key(), "origemAplicacao");
    EXPECT_EQ(nota.at("origemAplicacao"), "Oskel");
    EXPECT_FALSE(nota.contains("notaEntrada")) << "the invoice itself is not sent";
}

TEST_F(DorvakApiTest, AnInvoicesClassificationSendsItsDatesInLocalTimeAndReadsItsLines) {
    armazenado = QStringLiteral("tok-fiscal-1");
    DorvakApi api(fontes());
    NotaEntradaDorvakContract nota;
    nota.chaveAcesso = QStringLiteral("35251211222333000181550010000012341000012345");
    nota.serie = 1;
    nota.numero = 1234;
    // Built in UTC and converted, so the expected text follows the zone of the machine and the
    // test holds in any of them.
    nota.emissaoEm = QDateTime(QDate(2025, 12, 20), QTime(9, 30), QTimeZone::utc()).toLocalTime();
    // Already local time, so the text sent can be written out in full below; 14:05:07 checks the
    // padding of the minutes and seconds and the added milliseconds.
    nota.entradaEm = QDateTime(QDate(2025, 12, 22), QTime(14, 5, 7));
    nota.cnpjFornecedor = QStringLiteral("11222333000181");
    const ClassificacaoFiscalResponseContract resumo = ClassificacoesFiscaisResource(api).notaEntrada({nota, {produtoArroz()}});
    ASSERT_EQ(resumo.itens.size(), 1);
    EXPECT_EQ(resumo.itens[0].quantidade, 1);
    EXPECT_EQ(resumo.itens[0].corQuantidade, QStringLiteral("#1B5E20"));
    const json sent = json::parse(dorvak.requestsTo(QStringLiteral("ClassificacoesFiscais/NotaEntrada")).last().body.toStdString());
    EXPECT_EQ(sent.at("notaEntrada").at("entradaEm"), "2025-12-22T14:05:07.000");
    EXPECT_EQ(sent.at("notaEntrada").at("emissaoEm"),
              nota.emissaoEm.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")).toStdString());
    EXPECT_EQ(sent.at("notaEntrada").at("serie"), 1);
    // The supplier's name was never set, and its key is still sent with null.
    EXPECT_TRUE(sent.at("notaEntrada").at("nomeFornecedor").is_null());
    EXPECT_EQ(sent.at("produtos"), json::array({produtoArroz().toJson()}));

    struct Case {
        QByteArray body;
        int itens;  // -1: a type error
    };
    // A missing or null list is an empty summary, while an object in its place is an error. The
    // last two bodies fail on a single value: a quantity given as text, and a link that is a
    // number although the link is not kept.
    const QList<Case> cases{{R"({})", 0},
                            {R"({"itens":null,"nomeBotao":"Abrir"})", 0},
                            {R"({"itens":{}})", -1},
                            {R"({"itens":[{"quantidade":"2","titulo":"t","subtitulo":"s","corFundo":"#f","corTitulo":"#f","corSubtitulo":"#f"}]})", -1},
                            {R"({"itens":[{"titulo":"t","subtitulo":"s","corFundo":"#f","corTitulo":"#f","corSubtitulo":"#f"}],"urlRedirecionamento":3})", -1}};
    for (const Case& c : cases) {
        dorvak.script(QStringLiteral("POST"), QStringLiteral("ClassificacoesFiscais/NotaEntrada"), {LoopbackResponse::of(200, c.body)});
        if (c.itens < 0)
            EXPECT_THROW(ClassificacoesFiscaisResource(api).notaEntrada({nota, {produtoArroz()}}), DorvakJson::TypeException) << c.body.toStdString();
        else
            EXPECT_EQ(ClassificacoesFiscaisResource(api).notaEntrada({nota, {produtoArroz()}}).itens.size(), c.itens) << c.body.toStdString();
    }
}

TEST_F(DorvakApiTest, TheInitialUploadSendsTheZipAsTheFormsFileAndAFailureForgetsTheToken) {
    DorvakApi api(fontes());
    dorvak.acceptToken(QStringLiteral("tok-novo"));
    // The same JSON is zipped and later compared with what the double unpacked, so the upload is
    // checked from end to end.
    const json produtos = json::array({produtoArroz("P-1").toJson(), produtoArroz("P-2").toJson()});
    const QString zip = ZipUtils::create(QStringLiteral("produtos"),
                                         {folder().write(QStringLiteral("produtos.json"), QByteArray::fromStdString(produtos.dump()))});
    CargaInicialResource(api).enviar(zip, QStringLiteral("tok-novo"));
    ASSERT_TRUE(dorvak.cargaInicial().has_value());
    // Only the name of the file arrives, without the folders of its path.
    EXPECT_EQ(dorvak.cargaInicial()->nomeArquivo, QStringLiteral("produtos.zip"));
    EXPECT_EQ(dorvak.cargaInicial()->produtos, produtos);
    const LoopbackRequest sent = dorvak.requestsTo(QStringLiteral("CargaInicial")).last();
    EXPECT_TRUE(sent.header("Content-Type").startsWith("multipart/form-data; charset=utf-8; boundary=")) << sent.header("Content-Type").toStdString();
    // The settings hold no token in this test, so the one signed here can only be the one handed
    // to enviar.
    EXPECT_EQ(ssoOf(sent).at("token"), "tok-novo");
    EXPECT_EQ(api.integrationToken(), QStringLiteral("tok-novo")) << "later requests carry the new token";

    // A zip without the products file is refused; the token is forgotten, so the next request
    // is signed with none until the settings give one.
    const QString vazio = ZipUtils::create(QStringLiteral("vazio"), {folder().write(QStringLiteral("outro.txt"), "x")});
    EXPECT_EQ(failureOf([&] { CargaInicialResource(api).enviar(vazio, QStringLiteral("tok-novo")); }),
              std::make_pair(QStringLiteral("Arquivo de carga inicial inválido."), 400));
    EXPECT_EQ(api.integrationToken(), std::nullopt);
    // The file does not exist, so the failure arises on this side while the body is being made, as
    // the prefix for a plain AppException shows. The token is forgotten in this case too.
    EXPECT_EQ(failureOf([&] { CargaInicialResource(api).enviar(folder().file(QStringLiteral("sumiu.zip")), QStringLiteral("tok-novo")); })
                  .first,
              QStringLiteral("AppException: Não foi possível ler o arquivo \"%1\" para o envio.").arg(folder().file(QStringLiteral("sumiu.zip"))));
    EXPECT_EQ(api.integrationToken(), std::nullopt);
    // The client has no token left and the settings give none, so the reload changes nothing and
    // the refusal stands.
    EXPECT_EQ(failureOf([&] { SincronizacoesResource(api).polling(); }).second, 401);
    EXPECT_TRUE(ssoOf(dorvak.requestsTo(QStringLiteral("Sincronizacoes/Polling")).last()).at("token").is_null());
}

TEST(BaseHttpMultipart, NamesTheFileAfterTheLastSlashAndKeepsQuotesOutOfItsHeaders) {
    TempFolder pasta;
    // The quote in the name would end the quoted file name in the part's header too early; it has
    // to arrive as %22.
    const QString caminho = pasta.write(QStringLiteral("a\"b.zip"), "PK");
    HttpFormData form;
    form.files.insert(QStringLiteral("file"), caminho);
    const QByteArray body = BaseHttp::multipart(form, "XYZ");
    // Compared to the byte, as the format depends on it: each header line ends in CRLF, an empty
    // line separates headers from content, and the closing boundary has two more dashes.
    EXPECT_EQ(body, QByteArray("--XYZ\r\nContent-Disposition: form-data; name=\"file\"; filename=\"a%22b.zip\"\r\n"
                               "Content-Type: application/octet-stream\r\n\r\nPK\r\n--XYZ--\r\n"));
}

}  // namespace
