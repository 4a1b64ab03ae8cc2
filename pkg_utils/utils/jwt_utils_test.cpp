/*
 * Builds unsigned tokens from raw claims and checks what JwtUtils reads from them, how it pads and
 * what it refuses. The helpers encode as a token does, with the URL alphabet and no trailing "=",
 * so getPayload has to undo both.
 */
#include <gtest/gtest.h>

#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/utils/jwt_utils.h"

namespace {

QString base64Url(const QByteArray& bytes) {
    return QString::fromLatin1(
        bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

QString tokenWithClaims(const QByteArray& claims) {
    // The last part is no real signature; the tokens are still read because nothing checks it.
    return base64Url(R"({"alg":"HS256","typ":"JWT"})") + QLatin1Char('.') + base64Url(claims) +
           QStringLiteral(".assinatura-ignorada");
}

TEST(JwtUtilsTest, ReadsTheSignInClaims) {
    const JwtUtils jwt(tokenWithClaims(
        R"({"nameid":"8f2c1d3e-0000-4000-8000-000000000001","unique_name":"ana@loja.com.br","nbf":1700000000,"admin":true,"papéis":["caixa","gerente"]})"));
    EXPECT_EQ(jwt.payload()["nameid"], "8f2c1d3e-0000-4000-8000-000000000001");
    EXPECT_EQ(jwt.payload()["unique_name"], "ana@loja.com.br");
    EXPECT_EQ(jwt.payload()["nbf"], 1700000000);
    EXPECT_EQ(jwt.payload()["admin"], true);
    EXPECT_EQ(jwt.payload()["papéis"][1], "gerente");
    // Claims keep the order the token gave them.
    EXPECT_EQ(jwt.payload().begin().key(), "nameid");
}

TEST(JwtUtilsTest, PadsBase64UrlByLength) {
    // Parts of length 4n, 4n+2 and 4n+3 once the padding is dropped, some with "-" or "_".
    const std::pair<QByteArray, int> cases[] = {
        {R"({"a":"1"})", 0}, {R"({"ab":"?"})", 2}, {R"({"ab":"?>"})", 3}, {R"({"x":"~~~??"})", 2}};
    for (const auto& [claims, remainder] : cases) {
        const QString part = base64Url(claims);
        // Makes sure the case really reaches the padding branch it is listed for.
        ASSERT_EQ(part.size() % 4, remainder) << part.toStdString();
        EXPECT_EQ(JwtUtils::getPayload(part), nlohmann::ordered_json::parse(claims.toStdString()))
            << part.toStdString();
    }
}

TEST(JwtUtilsTest, RefusesWhatIsNotAClaimsObject) {
    const struct {
        const char* name;
        QString token;
        const char* message;  // null: any message
    } cases[] = {
        {"LengthFourNPlusOne", QStringLiteral("h.eyJhYiI6MX0xx.s"), "Illegal base64url string!\""},
        {"NoSecondPart", QStringLiteral("somente-uma-parte"), nullptr},
        {"JsonArray", tokenWithClaims("[1,2,3]"), nullptr},
        {"NotJson", tokenWithClaims("nome=ana"), nullptr},
        {"InvalidUtf8", tokenWithClaims("{\"a\":\"\xff\xfe\"}"), nullptr},
        {"InvalidBase64", QStringLiteral("h.eyJh*YiI6MX0.s"), nullptr},
    };
    for (const auto& c : cases) {
        try {
            JwtUtils jwt(c.token);
            ADD_FAILURE() << c.name << " was accepted";
        } catch (const FormatException& e) {
            if (c.message) {
                EXPECT_EQ(e.text().toStdString(), c.message) << c.name;
            }
        }
    }
}

}  // namespace
