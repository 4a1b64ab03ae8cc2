/*
 * Checks the encryption from four sides: round trips with exact output sizes, repeatable and
 * distinct results, agreement with the openssl command line, and refusal of malformed input. The
 * fixture installs the test key and vector before each test, since encrypting even one character
 * needs them. The command-line comparison rebuilds the padding and counter by hand, so a change to
 * the stored form fails there even if encrypting and decrypting still agree with each other.
 */
#include "app/shared/utils/encrypt.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>

#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/utils/deployment_settings.h"
#include "testing/test_deployment_settings.h"

namespace {

class EncryptTest : public ::testing::Test {
protected:
    void SetUp() override { TestDeploymentSettings::install(); }
};

// Null and empty strings compare equal in Qt, so these checks do not tell which of the two comes
// back.
TEST_F(EncryptTest, EmptyTextStaysEmptyBothWays) {
    EXPECT_EQ(Encrypt::encrypt(QString()), QString());
    EXPECT_EQ(Encrypt::encrypt(QStringLiteral("")), QString());
    EXPECT_EQ(Encrypt::decrypt(QString()), QString());
}

TEST_F(EncryptTest, RoundTripsAndSizes) {
    struct Case {
        QString text;
        int base64Length;
    };
    // Expected lengths follow from padding, then Base64 at 4 characters per started group of 3
    // bytes. One byte pads to 16 and gives 6 groups, so 24; 16 bytes pad to 32 and give 44; 100
    // bytes pad to 112 and give 152.
    const Case cases[] = {
        {QStringLiteral("a"), 24},
        {QStringLiteral("123456789012345"), 24},     // 15 bytes: one byte of padding
        {QStringLiteral("1234567890123456"), 44},    // a whole block of padding is added
        {QStringLiteral("Senha@Forte#2024"), 44},
        {QStringLiteral("ação çedilha ÁÉÍÓÚ"), 44},   // 27 UTF-8 bytes
        {QStringLiteral("pão 🍞"), 24},                 // 9 UTF-8 bytes
        {QString(100, QLatin1Char('x')), 152},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const QString encrypted = Encrypt::encrypt(c.text);
        EXPECT_EQ(encrypted.size(), c.base64Length);
        EXPECT_EQ(encrypted.size() % 4, 0);
        EXPECT_NE(encrypted, c.text);
        EXPECT_EQ(Encrypt::decrypt(encrypted), c.text);
        // Login compares encrypted forms, so the same text must always give the same result.
        EXPECT_EQ(Encrypt::encrypt(c.text), encrypted);
    }
}

TEST_F(EncryptTest, DifferentTextsGiveDifferentResults) {
    EXPECT_NE(Encrypt::encrypt(QStringLiteral("senha1")), Encrypt::encrypt(QStringLiteral("senha2")));
}

// The cloud and other installations decrypt what we write: the form must be plain
// AES-256-CTR over PKCS#7-padded bytes with the counter vector||0^8, as any tool computes it.
TEST_F(EncryptTest, MatchesTheOpensslCommandLine) {
    const QString openssl = QStandardPaths::findExecutable(QStringLiteral("openssl"));
    if (openssl.isEmpty()) GTEST_SKIP() << "openssl command line not installed";
    const QByteArray key = DeploymentSettings::required(DeploymentSettings::kSecretKey);
    const QByteArray iv = DeploymentSettings::required(DeploymentSettings::kSecretIv) + QByteArray(8, '\0');
    for (const QString& text : {QStringLiteral("admin"), QStringLiteral("1234567890123456"),
                                QStringLiteral("coração de maçã, 17 blocos?")}) {
        SCOPED_TRACE(text.toStdString());
        QByteArray padded = text.toUtf8();
        const int pad = 16 - padded.size() % 16;
        padded.append(pad, static_cast<char>(pad));
        QProcess process;
        // The tool takes key and counter as hexadecimal, hence toHex. It adds no padding in
        // counter mode, which is why the input is padded beforehand, and -A keeps the Base64 on
        // one line so it can be compared directly.
        process.start(openssl, {QStringLiteral("enc"), QStringLiteral("-aes-256-ctr"),
                                QStringLiteral("-K"), QString::fromLatin1(key.toHex()),
                                QStringLiteral("-iv"), QString::fromLatin1(iv.toHex()),
                                QStringLiteral("-nosalt"), QStringLiteral("-base64"), QStringLiteral("-A")});
        ASSERT_TRUE(process.waitForStarted());
        process.write(padded);
        // The tool reads its input until the end; without closing the channel it would keep
        // waiting and waitForFinished would time out.
        process.closeWriteChannel();
        ASSERT_TRUE(process.waitForFinished());
        ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
        EXPECT_EQ(QString::fromLatin1(process.readAllStandardOutput().trimmed()), Encrypt::encrypt(text));
    }
}

TEST_F(EncryptTest, RefusesTextsThatAreNotItsOwnForm) {
    const QString good = Encrypt::encrypt(QStringLiteral("senha"));
    QByteArray bytes = QByteArray::fromBase64(good.toLatin1());
    // In counter mode a flipped ciphertext bit flips the same plaintext bit. "senha" is 5 bytes,
    // so its padding byte is 11 (0x0B), and 0x0B ^ 0x10 is 0x1B, or 27.
    bytes.back() = static_cast<char>(bytes.back() ^ 0x10);  // padding byte becomes 0x1B > 16
    const QString flipped = QString::fromLatin1(bytes.toBase64());
    // The first text stops at the decoding status and the second at the block size; the flipped
    // one passes both and reaches the padding check.
    const QString cases[] = {
        QStringLiteral("não é base64!"),
        QStringLiteral("YWJj"),                           // 3 bytes, not a whole block
        QStringLiteral("AAAAAAAAAAAAAAAAAAAAAA=="),       // a block whose padding cannot check out
        flipped,
    };
    for (const QString& text : cases) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_THROW(Encrypt::decrypt(text), FormatException);
    }
}

}  // namespace
