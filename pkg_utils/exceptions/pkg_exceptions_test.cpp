/*
 * Pins the exact pt_BR message of three exceptions, accents and thousands dots included, so a
 * change of wording or number format fails here.
 */
#include <gtest/gtest.h>

#include "pkg_utils/exceptions/connection_exception.h"
#include "pkg_utils/exceptions/expired_certificate_exception.h"
#include "pkg_utils/exceptions/valor_maximo_exception.h"

namespace {

TEST(PkgUtilsExceptionsTest, TextsAnOperatorSees) {
    EXPECT_EQ(ValorMaximoException(1000).text(), QStringLiteral("O valor máximo é 1.000"));
    // Twelve digits check that the dots repeat: 999999999999 becomes four groups of three.
    EXPECT_EQ(ValorMaximoException(999999999999).text(),
              QStringLiteral("O valor máximo é 999.999.999.999"));
    EXPECT_EQ(ConnectionException().text(), QStringLiteral("Sem comunicação com a internet."));
    EXPECT_EQ(ExpiredCertificateException(QStringLiteral("Certificado digital está vencido.")).text(),
              QStringLiteral("Certificado digital está vencido."));
    EXPECT_STREQ(ConnectionException().what(), "Sem comunicação com a internet.");
}

}  // namespace
