/*
 * Runs the client against a local server and checks both ends: what the caller gets back and what
 * was sent. The cases cover encrypted charges, a rotated key, error answers and cancellations, and
 * the last one opens a captured request with the openssl tool instead of the project's own code.
 * The client's key set is static and outlives a fixture, so it is dropped before and after each
 * test. Failures are compared as text through one helper.
 */
#include "app/modules/integracoes/conta_digital/api/conta_digital_api.h"

#include <gtest/gtest.h>

#include <QProcess>

#include "app/modules/administrativo/dados_empresa/exceptions/dados_empresa_incompleto_exception.h"
#include "app/modules/integracoes/conta_digital/testdata/conta_digital_stand_in.h"
#include "testing/temp_folder.h"
#include "testing/test_deployment_settings.h"

namespace {

using json = nlohmann::ordered_json;

const QString kToken = QString::fromLatin1(ContaDigitalServer::kToken);

// What a failed call raised: its class and its text.
template <typename Call>
QString failureOf(Call&& call) {
    try {
        call();
    } catch (const DadosEmpresaIncompletoException& e) {
        return QStringLiteral("empresa: ") + e.text();
    } catch (const AppException& e) {
        return e.text();
    }
    return QStringLiteral("none");
}

// The client against the digital account's stand-in, which decrypts and encrypts as the
// service does; the device's response key lives in a temporary working folder.
class ContaDigitalApiTest : public WorkingFolderTest {
protected:
    void SetUp() override {
        TestDeploymentSettings::install();
        WorkingFolderTest::SetUp();
        // A key set left by an earlier test would spare the fetch that the tests below count on,
        // and would belong to another server.
        ContaDigitalApi::forgetJwks();
    }
    void TearDown() override {
        ContaDigitalApi::forgetJwks();
        WorkingFolderTest::TearDown();
    }

    // A list of pairs that each start with a string is read as an object. An ordered_json keeps
    // the order of its fields and compares it too, so the equality checks below cover the order as
    // well.
    const json fatura{{"valor", 10.5}, {"descricao", "Venda 12"}, {"parcelas", json::array({1, 2})}};
    ContaDigitalStandIn conta;
};

TEST_F(ContaDigitalApiTest, AnEncryptedChargeReachesTheServiceAndItsEncryptedAnswerIsRead) {
    const json answer = ContaDigitalApi::post(QStringLiteral("/faturas"), kToken, fatura, true, true);
    EXPECT_EQ(answer, json({{"recebido", fatura}}));
    ASSERT_EQ(conta.receivedCharges().size(), 1);
    EXPECT_EQ(conta.receivedCharges().first(), fatura);

    // No key set is held at the start, so the post fetches one first; the charge is the last
    // request and not the only one.
    const LoopbackRequest sent = conta.requests().last();
    EXPECT_EQ(sent.header("X-Encrypted-Payload"), "true");
    EXPECT_EQ(sent.header("X-Encrypt-Response-Payload"), "true");
    EXPECT_EQ(sent.header("Authorization"), "Bearer " + kToken.toLatin1());
    // The compact form joins five parts with four dots: header, wrapped key, initialization
    // vector, ciphertext and tag.
    EXPECT_EQ(sent.body.count('.'), 4) << "a compact JWE";
    EXPECT_FALSE(sent.body.contains("Venda")) << "nothing travels in the clear";

    // Encrypted without an encrypted answer: the plain one is read.
    EXPECT_EQ(ContaDigitalApi::post(QStringLiteral("/faturas"), kToken, fatura, true), json({{"recebido", fatura}}));
    EXPECT_TRUE(conta.requests().last().header("X-Encrypt-Response-Payload").isNull());
}

TEST_F(ContaDigitalApiTest, ARotatedKeyIsReadAgainAndTheChargeMadeOnceMoreForIt) {
    // Loads the key before the rotation, so the charge is first encrypted for one the server has
    // given up.
    ContaDigitalApi::loadJwks();
    conta.rotateKey();
    EXPECT_EQ(ContaDigitalApi::post(QStringLiteral("/faturas"), kToken, fatura, true, true), json({{"recebido", fatura}}));
    int jwks = 0;
    int charges = 0;
    for (const LoopbackRequest& r : conta.requests()) {
        jwks += r.path == QLatin1String("/api/jwks_e");
        charges += r.path == QLatin1String("/api/faturas");
    }
    // The key set is read once by the explicit load and once after the refusal; the charge is sent
    // once for the old key and once for the new. A larger count would mean more than one retry.
    EXPECT_EQ(jwks, 2);
    EXPECT_EQ(charges, 2);
}

TEST_F(ContaDigitalApiTest, AnAnswerThatShouldComeEncryptedAndDoesNotFails) {
    conta.answerNextChargeInPlain();
    // The status of this answer is a success, and it is the client's `mustBeEncrypted` check that
    // turns the plain body into a failure.
    EXPECT_EQ(failureOf([&] { ContaDigitalApi::post(QStringLiteral("/faturas"), kToken, fatura, true, true); }),
              QStringLiteral("Resposta não criptografada pelo servidor."));
    // An encrypted error answer is decrypted before it is read.
    conta.answerNextCharge(422, R"({"code":"endereco_incompleto"})", true);
    EXPECT_EQ(failureOf([&] { ContaDigitalApi::post(QStringLiteral("/faturas"), kToken, fatura, true, true); }),
              QStringLiteral("empresa: O endereço está incompleto nos dados da empresa."));
}

TEST_F(ContaDigitalApiTest, ErrorAnswersGiveTheServiceMessageOrTheStatusDefault) {
    struct Case {
        int status;
        QByteArray body;
        QString text;
    };
    // The rows cover several ways a message can be missing, among them an object without one, a
    // "code" the client does not know, and a body that is not JSON. Status 418 has no text of its
    // own in the client and takes the default.
    const QList<Case> cases{
        {400, "{}", QStringLiteral("Requisição inválida")},
        {401, R"({"message":"Token expirado."})", QStringLiteral("Token expirado.")},
        {403, "", QStringLiteral("Proibido")},
        {404, "{}", QStringLiteral("Não encontrado")},
        {422, R"({"code":"outro"})", QStringLiteral("Erro de validação")},
        {422, R"({"code":"endereco_incompleto"})", QStringLiteral("empresa: O endereço está incompleto nos dados da empresa.")},
        {500, "<html/>", QStringLiteral("Erro do Servidor Interno")},
        {418, "{}", QStringLiteral("Erro desconhecido")},
    };
    for (const Case& c : cases) {
        conta.scriptAccount(QStringLiteral("GET"), QStringLiteral("usuarios/me"), {LoopbackResponse::of(c.status, c.body)});
        EXPECT_EQ(failureOf([] { ContaDigitalApi::get(QStringLiteral("/usuarios/me"), kToken); }), c.text) << c.status;
    }
    // The canned routes' address is the client's, though the double was made before the server listened.
    EXPECT_EQ(conta.canned().url(), ContaDigitalApi::baseUrl() + QStringLiteral("api/"));
    conta.scriptAccount(QStringLiteral("GET"), QStringLiteral("usuarios/me/saldo"), {LoopbackResponse::of(204)});
    // There is no body to parse, yet the caller gets an empty object and can look up fields
    // without testing for null.
    EXPECT_EQ(ContaDigitalApi::get(QStringLiteral("/usuarios/me/saldo"), QString()), json::object());
    EXPECT_TRUE(conta.accountRequests(QStringLiteral("usuarios/me/saldo")).last().header("Authorization").isNull())
        << "an empty token sends none";

    // With the server stopped, the failure comes from the network layer. The test does not fix its
    // wording, and asks only for some text other than the one for unknown statuses.
    conta.stop();
    const QString refused = failureOf([] { ContaDigitalApi::get(QStringLiteral("/usuarios/me"), kToken); });
    EXPECT_NE(refused, QStringLiteral("Erro desconhecido"));
    EXPECT_FALSE(refused.isEmpty());
}

// A cancellation the service accepted is done whatever its body; `del` reads the body as the
// object it must be.
TEST_F(ContaDigitalApiTest, AnAcceptedCancellationIsDoneWhateverItsAnswerSays) {
    // Plain text with status 200 separates the two calls: `remove` stops at the status, while
    // `del` goes on and fails to read an object.
    LoopbackResponse texto = LoopbackResponse::of(200, "Fatura cancelada");
    texto.contentType = "text/plain";
    for (const LoopbackResponse& answer : {texto, LoopbackResponse::of(200, ""), LoopbackResponse::of(204)}) {
        conta.canned().script(QStringLiteral("DELETE"), QStringLiteral("faturas/77"), {answer});
        EXPECT_NO_THROW(ContaDigitalApi::remove(QStringLiteral("/faturas/77"), kToken)) << answer.body.toStdString();
    }
    conta.canned().script(QStringLiteral("DELETE"), QStringLiteral("faturas/77"), {texto});
    EXPECT_EQ(failureOf([] { ContaDigitalApi::del(QStringLiteral("/faturas/77"), kToken); }),
              QStringLiteral("Resposta inválida do servidor."));
    conta.canned().script(QStringLiteral("DELETE"), QStringLiteral("faturas/77"),
                          {LoopbackResponse::of(404, R"({"message":"Fatura não encontrada."})")});
    // Ignoring the answer applies to successes only, so a 404 still throws with the service's
    // message.
    EXPECT_EQ(failureOf([] { ContaDigitalApi::remove(QStringLiteral("/faturas/77"), kToken); }),
              QStringLiteral("Fatura não encontrada."));
}

// The openssl command line, apart from both sides, unwraps the content key of a captured
// request, checks its tag and decrypts it (RFC 7516 with RSA-OAEP and A128CBC-HS256).
TEST_F(ContaDigitalApiTest, TheOpensslToolReadsACapturedRequest) {
    ContaDigitalApi::post(QStringLiteral("/faturas"), kToken, fatura, true, true);
    const QList<QByteArray> parts = conta.lastEncryptedBody().split('.');
    ASSERT_EQ(parts.size(), 5);
    // The parts of a JWE use the URL alphabet of base64 and leave out the "=" padding.
    const auto decoded = [](const QByteArray& part) {
        return QByteArray::fromBase64(part, QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    };
    TempFolder folder;
    // Runs one command with `input` on its standard input. Closing the channel gives the tool its
    // end of file, without which a command reading from there would keep waiting. EXPECT is used
    // because ASSERT returns without a value, which a lambda that yields bytes cannot do.
    const auto openssl = [](const QStringList& arguments, const QByteArray& input = {}) {
        QProcess process;
        process.start(QStringLiteral("openssl"), arguments);
        process.write(input);
        process.closeWriteChannel();
        EXPECT_TRUE(process.waitForFinished(30000));
        EXPECT_EQ(process.exitCode(), 0) << arguments.join(u' ').toStdString() << process.readAllStandardError().toStdString();
        return process.readAllStandardOutput();
    };
    const QString key = folder.write(QStringLiteral("servidor.pem"), conta.privateKeyPem());
    const QString wrapped = folder.write(QStringLiteral("chave.bin"), decoded(parts[1]));
    const QByteArray cek = openssl({QStringLiteral("pkeyutl"), QStringLiteral("-decrypt"), QStringLiteral("-inkey"), key,
                                    QStringLiteral("-pkeyopt"), QStringLiteral("rsa_padding_mode:oaep"), QStringLiteral("-in"),
                                    wrapped});
    // This algorithm takes a 32-byte key: the first 16 bytes authenticate and the last 16 encrypt.
    ASSERT_EQ(cek.size(), 32);
    const QByteArray iv = decoded(parts[2]);
    const QByteArray ciphertext = decoded(parts[3]);
    // The length of the header in bits as a 64-bit big-endian number. A header of 100 characters
    // has 800 bits, 0x0320, so al[6] is 0x03 and al[7] is 0x20. Two bytes are enough up to 8191
    // characters.
    QByteArray al(8, '\0');
    al[7] = static_cast<char>((parts[0].size() * 8) & 0xff);
    al[6] = static_cast<char>(((parts[0].size() * 8) >> 8) & 0xff);
    // The tag covers the header still in its base64url form, then the vector, the ciphertext and
    // the length, in that order. The HMAC yields 32 bytes, of which the tag is the first 16.
    const QByteArray mac = openssl({QStringLiteral("dgst"), QStringLiteral("-sha256"), QStringLiteral("-binary"),
                                    QStringLiteral("-mac"), QStringLiteral("HMAC"), QStringLiteral("-macopt"),
                                    QStringLiteral("hexkey:") + QString::fromLatin1(cek.left(16).toHex())},
                                   parts[0] + iv + ciphertext + al);
    EXPECT_EQ(mac.left(16), decoded(parts[4])) << "the authentication tag";
    // The second half of the key decrypts. The tool also strips the block padding, so what is left
    // parses as JSON.
    const QByteArray plain = openssl({QStringLiteral("enc"), QStringLiteral("-d"), QStringLiteral("-aes-128-cbc"),
                                      QStringLiteral("-K"), QString::fromLatin1(cek.mid(16).toHex()), QStringLiteral("-iv"),
                                      QString::fromLatin1(iv.toHex())},
                                     ciphertext);
    json received = json::parse(plain.toStdString());
    // The response key travels inside the encrypted data as a member of its own, "n" being the
    // modulus of an RSA key. It is taken out before the rest is compared with the charge.
    EXPECT_TRUE(received.at("response_jwk").contains("n"));
    received.erase("response_jwk");
    EXPECT_EQ(received, fatura);
}

}  // namespace
