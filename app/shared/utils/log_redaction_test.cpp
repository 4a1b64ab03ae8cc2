#include <gtest/gtest.h>

#include "app/shared/utils/log_redaction.h"

#include <QXmlStreamReader>
#include <nlohmann/json.hpp>

namespace {

struct RedactionCase {
    const char* name;
    const char* input;
    const char* expected;
};

class LogRedactionTest : public ::testing::TestWithParam<RedactionCase> {};

bool readsAsXml(const QString& text) {
    QXmlStreamReader reader(text);
    while (!reader.atEnd()) reader.readNext();
    return !reader.hasError();
}

// The expected texts are checked too: what a real parser reads in the logged text, it still
// reads once the secrets are masked.
TEST_P(LogRedactionTest, HidesSecretsAndKeepsTheRest) {
    const QString input = QString::fromUtf8(GetParam().input);
    const QString redacted = LogRedaction::redact(input);
    EXPECT_EQ(redacted.toStdString(), std::string(GetParam().expected));
    if (nlohmann::ordered_json::accept(input.toStdString())) {
        EXPECT_TRUE(nlohmann::ordered_json::accept(redacted.toStdString()));
    }
    if (input.startsWith(u'<') && readsAsXml(input)) {
        EXPECT_TRUE(readsAsXml(redacted));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, LogRedactionTest,
    ::testing::Values(
        RedactionCase{"CurlAuthorizationHeader",
                      "curl -H 'Authorization: Bearer eyJ0.eyJ1.c2ln' -H 'Accept: application/json' 'https://x.example/a'",
                      "curl -H 'Authorization: ***' -H 'Accept: application/json' 'https://x.example/a'"},
        RedactionCase{"HeaderLinesKeepTheirNeighbours",
                      "Authorization: Basic dXNlcjpwYXNz\nContent-Type: application/json\nX-Api-Key: k-99",
                      "Authorization: ***\nContent-Type: application/json\nX-Api-Key: ***"},
        RedactionCase{"JsonStringMembers",
                      "{\"usuario\":\"ana\",\"senha\":\"1234\",\"access_token\": \"a\\\"b\"}",
                      "{\"usuario\":\"ana\",\"senha\":\"***\",\"access_token\": \"***\"}"},
        RedactionCase{"JsonNumberMember", "{\"password\": 123456, \"id\": 7}",
                      "{\"password\": \"***\", \"id\": 7}"},
        RedactionCase{"JsonQuotedInsideAString",
                      "body: \"{\\\"clientSecret\\\":\\\"zz9\\\",\\\"grantType\\\":\\\"x\\\"}\"",
                      "body: \"{\\\"clientSecret\\\":\\\"***\\\",\\\"grantType\\\":\\\"x\\\"}\""},
        RedactionCase{"FormFields",
                      "grant_type=password&username=ana&password=s3cr3t&token_api=abc",
                      "grant_type=password&username=ana&password=***&token_api=***"},
        RedactionCase{"CurlUserOption", "curl --user ana:s3cr3t https://x.example",
                      "curl --user ana:*** https://x.example"},
        RedactionCase{"PasswordInAnAddress", "GET https://ana:s3cr3t@x.example:8443/a",
                      "GET https://ana:***@x.example:8443/a"},
        RedactionCase{"PemBlocks",
                      "chave: -----BEGIN PRIVATE KEY-----\nMIIEv\nQIBADAN\n-----END PRIVATE KEY----- fim",
                      "chave: -----BEGIN PRIVATE KEY-----***-----END PRIVATE KEY----- fim"},
        RedactionCase{"CertificateField", "{\"certificado\":\"MIIKZQIBAzCC\",\"cnpj\":\"123\"}",
                      "{\"certificado\":\"***\",\"cnpj\":\"123\"}"},
        RedactionCase{"OrdinaryMessagesStayWhole", "Certificado digital está vencido.",
                      "Certificado digital está vencido."},
        RedactionCase{"AccessKeyOfADocumentStays",
                      "{\"chave\":\"35240112345678000195650010000000011000000010\"}",
                      "{\"chave\":\"35240112345678000195650010000000011000000010\"}"},
        RedactionCase{"AddressWithPortOnly", "https://x.example:8443/a@b",
                      "https://x.example:8443/a@b"},
        RedactionCase{"XmlElements",
                      "<login><usuario>ana</usuario><senha>s3cr3t</senha><csc>ABCD-1234</csc>"
                      "<token>t0k</token><pfx>MIIKZQ==</pfx><cnpj>123</cnpj></login>",
                      "<login><usuario>ana</usuario><senha>***</senha><csc>***</csc>"
                      "<token>***</token><pfx>***</pfx><cnpj>123</cnpj></login>"},
        RedactionCase{"XmlElementWithPrefixAttributesAndCharacterData",
                      "<r xmlns:ns=\"urn:x\"><ns:Senha tipo=\"x\"><![CDATA[a<b]]>c</ns:Senha><vazio/></r>",
                      "<r xmlns:ns=\"urn:x\"><ns:Senha tipo=\"x\">***</ns:Senha><vazio/></r>"},
        RedactionCase{"BareJwt",
                      "falha ao renovar eyJhbGciOiJIUzI1NiJ9.eyJzdWIiOiIxIn0.abc_-123 expirado",
                      "falha ao renovar *** expirado"},
        RedactionCase{"JsonArrayAndObjectValues",
                      "{\"token\":[\"a\",\"b\"],\"senha\": {\"atual\":\"x]\",\"nova\":[1,{\"y\":\"}\"}]},\"id\":7}",
                      "{\"token\":\"***\",\"senha\": \"***\",\"id\":7}"},
        RedactionCase{"JsonArrayQuotedInsideAString",
                      "body: \"{\\\"apiKey\\\":[\\\"a,b\\\"],\\\"id\\\":1}\"",
                      "body: \"{\\\"apiKey\\\":\\\"***\\\",\\\"id\\\":1}\""},
        RedactionCase{"ShortAndHeaderNames",
                      "pwd=abc&pin=1234&access_key=AK1&shipping=5\nOcp-Apim-Subscription-Key: 9f8e",
                      "pwd=***&pin=***&access_key=***&shipping=5\nOcp-Apim-Subscription-Key: ***"},
        RedactionCase{"PinOnlyAsAWholeName", "{\"pin\": 1234, \"card_pin\": \"9\", \"pinpad\": \"x\", \"spin\": 2}",
                      "{\"pin\": \"***\", \"card_pin\": \"***\", \"pinpad\": \"x\", \"spin\": 2}"},
        RedactionCase{"JsonQuotedInsideAStringWhoseSecretHoldsAQuote",
                      "body: \"{\\\"senha\\\":\\\"a\\\\\\\"b\\\\\\\\\\\",\\\"id\\\":1}\"",
                      "body: \"{\\\"senha\\\":\\\"***\\\",\\\"id\\\":1}\""},
        RedactionCase{"StackFramesStay", "#3 TokenService::refresh() at token_service.cpp:42",
                      "#3 TokenService::refresh() at token_service.cpp:42"}),
    [](const auto& info) { return std::string(info.param.name); });

// A cut emoji (a lone UTF-16 surrogate) once made every rule match nothing.
TEST(LogRedactionRepairTest, ALoneSurrogateAnywhereIsRepairedAndTheSecretsStillMasked) {
    for (const QChar metade : {QChar(0xD83D), QChar(0xDE00)}) {
        const QString text = QStringLiteral("cliente ") + metade + QStringLiteral(" {\"senha\":\"s3cr3t\"} password=abc");
        const QString redacted = LogRedaction::redact(text);
        EXPECT_EQ(redacted, QStringLiteral("cliente \uFFFD {\"senha\":\"***\"} password=***"));
    }
    // A whole pair is no fault and stays.
    EXPECT_EQ(LogRedaction::redact(QStringLiteral("ok \U0001F600 pwd=1")), QStringLiteral("ok \U0001F600 pwd=***"));
}

TEST(LogRedactionRepairTest, SecretsNestedDeeperThanAThousandLevelsAreMasked) {
    constexpr int kNiveis = 5000;
    const QString fundo = QString(kNiveis, u'[') + QStringLiteral("\"s3cr3t\"") + QString(kNiveis, u']');
    const QString plain = QStringLiteral("{\"token\":") + fundo + QStringLiteral(",\"senha\":\"x\",\"id\":1}");
    EXPECT_EQ(LogRedaction::redact(plain), QStringLiteral("{\"token\":\"***\",\"senha\":\"***\",\"id\":1}"));

    QString quoted = QStringLiteral("body: \"{\\\"apiKey\\\":") + QString(kNiveis, u'{') + QStringLiteral("\\\"a\\\":1") +
                     QString(kNiveis, u'}') + QStringLiteral(",\\\"id\\\":1}\"");
    EXPECT_EQ(LogRedaction::redact(quoted), QStringLiteral("body: \"{\\\"apiKey\\\":\\\"***\\\",\\\"id\\\":1}\""));

    // One that never closes hides everything after it.
    EXPECT_EQ(LogRedaction::redact(QStringLiteral("{\"senha\":[[\"a\", \"cnpj\": 1")), QStringLiteral("{\"senha\":\"***\""));
}

}  // namespace
