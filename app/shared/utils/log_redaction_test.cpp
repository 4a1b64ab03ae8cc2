#include <gtest/gtest.h>

#include "app/shared/utils/log_redaction.h"

namespace {

struct RedactionCase {
    const char* name;
    const char* input;
    const char* expected;
};

class LogRedactionTest : public ::testing::TestWithParam<RedactionCase> {};

TEST_P(LogRedactionTest, HidesSecretsAndKeepsTheRest) {
    EXPECT_EQ(LogRedaction::redact(QString::fromUtf8(GetParam().input)).toStdString(),
              std::string(GetParam().expected));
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
                      "body: \"{\\\"clientSecret\\\":\"***\",\\\"grantType\\\":\\\"x\\\"}\""},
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
        RedactionCase{"StackFramesStay", "#3 TokenService::refresh() at token_service.cpp:42",
                      "#3 TokenService::refresh() at token_service.cpp:42"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
