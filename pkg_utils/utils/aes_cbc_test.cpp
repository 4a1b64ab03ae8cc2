#include "pkg_utils/utils/aes_cbc.h"

#include <gtest/gtest.h>

namespace aes_cbc_test {

// The expected texts are what `openssl enc -aes-256-cbc -K <hex key> -iv <hex iv> -base64`
// writes for the same bytes: the peers decrypt with that tool's form.
TEST(AesCbcTest, EncryptsAsOpensslDoesAndDecryptsBack) {
    const QByteArray key(32, 'k');
    const QByteArray iv(16, 'v');
    struct Caso {
        QByteArray claro;
        QByteArray base64;
    };
    for (const Caso& c : {Caso{"1234", "cpOdWONQGcwcBlUYf2zakQ=="}, Caso{QByteArray("P\xc3\xa3o"), "cuMVXm8T85N76xAg0u1Rig=="},
                          Caso{"0123456789abcdef", "Di9B/CCBEC/Os9Ka2P+gPOoqDCyn6EJ+7FIVSFFuyEI="}}) {
        SCOPED_TRACE(c.claro.constData());
        const std::optional<QByteArray> cifrado = AesCbc::cifrar(c.claro, key, iv);
        ASSERT_TRUE(cifrado);
        EXPECT_EQ(cifrado->toBase64(), c.base64) << "a whole block of text gains a whole block of padding";
        EXPECT_EQ(AesCbc::decifrar(*cifrado, key, iv), c.claro);
    }
}

TEST(AesCbcTest, RefusesWrongSizesAndPaddingThatDoesNotCheckOut) {
    const QByteArray key(32, 'k');
    const QByteArray iv(16, 'v');
    EXPECT_FALSE(AesCbc::cifrar("1234", QByteArray(16, 'k'), iv));
    EXPECT_FALSE(AesCbc::cifrar("1234", key, QByteArray(8, 'v')));
    EXPECT_FALSE(AesCbc::decifrar(QByteArray::fromBase64("cpOdWONQGcwcBlUYf2zakQ=="), QByteArray(32, 'x'), iv))
        << "another key leaves a padding that does not check out";
    EXPECT_FALSE(AesCbc::decifrar(QByteArray("0123456789"), key, iv)) << "not whole blocks";
}

}  // namespace aes_cbc_test
