/*
 * Runs the digital-account encryption end to end: requests are sealed to a key set, reopened with
 * the matching private key, then damaged or mismatched on purpose to see which exception comes
 * out. The tests depend on a response key pair that the code under test holds in memory for the
 * process and on disk per working folder, so the fixture moves between two folders to force a
 * fresh read from disk. A second fixture builds and opens tokens with the openssl command line, so
 * that an error made alike in encrypting and decrypting cannot hide behind a round trip.
 */
#include "app/shared/utils/conta_digital_crypto_utils.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <thread>

#include "pkg_utils/utils/working_folder.h"
#include "testing/temp_folder.h"
#include "testing/test_deployment_settings.h"

using nlohmann::ordered_json;

namespace {

// Compact JWE segments are base64url without "=" padding, so the padding must go or the segment is
// not in the token's form.
QByteArray b64urlOf(const QByteArray& b) {
    return b.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}
QByteArray fromB64urlText(const QByteArray& t) {
    return QByteArray::fromBase64(t, QByteArray::Base64UrlEncoding);
}

// The protected header is the first dot-separated segment and is only encoded, not encrypted, so
// it can be read without any key.
ordered_json headerOf(const QString& token) {
    return ordered_json::parse(fromB64urlText(token.toLatin1().split('.').value(0)).toStdString());
}

class ContaDigitalCryptoTest : public WorkingFolderTest {
protected:
    void SetUp() override {
        // Deployment settings must be in place before a test body asks for a key pair: without
        // OSKEL_LOCAL_KEY_SECRET that request throws.
        TestDeploymentSettings::install();
        WorkingFolderTest::SetUp();
    }
    // Makes the next key-pair request read the file again, as a new process would: the pair
    // in memory is the last folder's, so a detour through another folder drops ours.
    void reopenWorkingFolder() {
        WorkingFolder::setPath(other_.path());
        (void)ContaDigitalCryptoUtils::getOrCreateResponseKeyPair();
        // Only the path goes back here. No pair is requested, so the caller's next request is the
        // one that loads from this folder, and the caller may change the key file first.
        WorkingFolder::setPath(folder().path());
    }
    // The array is spelled out because a braced list with a single JSON value can be taken as a
    // copy of that value instead of an array holding it.
    static ordered_json keySetOf(const ordered_json& key) { return ordered_json{{"keys", ordered_json::array({key})}}; }
    TempFolder other_;
};

TEST_F(ContaDigitalCryptoTest, RequestRoundTripsThroughTheResponseKey) {
    const auto pair = ContaDigitalCryptoUtils::getOrCreateResponseKeyPair();
    EXPECT_EQ(pair.privateKey["alg"], "RSA-OAEP");
    for (const char* member : {"kty", "n", "e", "d", "p", "q"}) EXPECT_TRUE(pair.privateKey.contains(member)) << member;
    // Whole-object equality also proves that no private member leaked into the public half. "AQAB"
    // is the bytes 01 00 01, the exponent 65537. ordered_json compares members in order, so the
    // order written here counts.
    EXPECT_EQ(pair.publicKey, (ordered_json{{"kty", "RSA"}, {"n", pair.privateKey["n"]}, {"e", "AQAB"}, {"alg", "RSA-OAEP"}}));

    const ordered_json request = {{"valor", 12.5}, {"descricao", "Cobrança PIX ção"}, {"itens", {1, 2, 3}}};
    const QString token = ContaDigitalCryptoUtils::encryptRequestData(request, keySetOf(pair.publicKey));
    // Header, wrapped content key, initialization vector, ciphertext and authentication tag.
    EXPECT_EQ(token.split(QLatin1Char('.')).size(), 5);
    const ordered_json header = headerOf(token);
    EXPECT_EQ(header["enc"], "A128CBC-HS256");
    EXPECT_EQ(header["alg"], "RSA-OAEP");
    EXPECT_EQ(ContaDigitalCryptoUtils::decryptResponsePayload(token, pair.privateKey), request);
    // A fresh content key and vector every time.
    EXPECT_NE(ContaDigitalCryptoUtils::encryptRequestData(request, keySetOf(pair.publicKey)), token);
}

// The token is sound and "n" stays ours. Only one private member comes from another pair, so a
// refusal can come only from the key's own inconsistency.
TEST_F(ContaDigitalCryptoTest, APrivateKeyWhoseHalvesDoNotBelongTogetherIsRefused) {
    const auto nossa = ContaDigitalCryptoUtils::getOrCreateResponseKeyPair();
    reopenWorkingFolder();
    WorkingFolder::setPath(other_.path());
    const auto outra = ContaDigitalCryptoUtils::getOrCreateResponseKeyPair();
    WorkingFolder::setPath(folder().path());
    // If both folders gave the same pair, swapping members would change nothing and the refusals
    // below would mean nothing.
    ASSERT_NE(outra.privateKey["n"], nossa.privateKey["n"]);
    const QString token = ContaDigitalCryptoUtils::encryptRequestData({{"valor", 1}}, keySetOf(nossa.publicKey));
    for (const char* membro : {"p", "d"}) {
        SCOPED_TRACE(membro);
        ordered_json misturada = nossa.privateKey;
        misturada[membro] = outra.privateKey[membro];
        EXPECT_THROW(ContaDigitalCryptoUtils::decryptResponsePayload(token, misturada), ContaDigitalCryptoException);
    }
    // The control: the unmixed key opens the very token that was refused above.
    EXPECT_EQ(ContaDigitalCryptoUtils::decryptResponsePayload(token, nossa.privateKey), (ordered_json{{"valor", 1}}));
}

TEST_F(ContaDigitalCryptoTest, RecipientKeyChoosesWrappingAndKid) {
    const auto pair = ContaDigitalCryptoUtils::getOrCreateResponseKeyPair();
    struct Case {
        ordered_json alg;  // null: the key declares none
        const char* expected;
    };
    const Case cases[] = {{nullptr, "RSA-OAEP"}, {"RSA-OAEP", "RSA-OAEP"}, {"RSA-OAEP-256", "RSA-OAEP-256"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        ordered_json key = {{"kty", "RSA"}, {"n", pair.publicKey["n"]}, {"e", pair.publicKey["e"]}, {"kid", "chave-1"}};
        // This private key says "RSA-OAEP" in every case, yet it must also open the RSA-OAEP-256
        // token: decryption has to follow the token's header, not the key's "alg".
        ordered_json privateKey = pair.privateKey;
        if (!c.alg.is_null()) key["alg"] = c.alg;
        const QString token = ContaDigitalCryptoUtils::encryptRequestData({{"a", 1}}, keySetOf(key));
        const ordered_json header = headerOf(token);
        EXPECT_EQ(header["alg"], c.expected);
        EXPECT_EQ(header["kid"], "chave-1");
        EXPECT_EQ(ContaDigitalCryptoUtils::decryptResponsePayload(token, privateKey), (ordered_json{{"a", 1}}));
    }
}

TEST_F(ContaDigitalCryptoTest, UnusableKeySetsAreRefused) {
    const auto pair = ContaDigitalCryptoUtils::getOrCreateResponseKeyPair();
    ordered_json wrongAlg = pair.publicKey;
    wrongAlg["alg"] = "dir";
    ordered_json noModulus = pair.publicKey;
    noModulus.erase("n");
    ordered_json badModulus = pair.publicKey;
    badModulus["n"] = "não é base64url!";
    // The cases go deeper one step at a time: a set that is no object or has no list of keys, a
    // first entry that is not an RSA key, then RSA keys with an unsupported "alg", no modulus or
    // an undecodable one.
    const ordered_json cases[] = {
        nullptr,
        ordered_json::array(),
        ordered_json::object(),
        {{"keys", ordered_json::array()}},
        {{"keys", "texto"}},
        {{"keys", {1}}},
        {{"keys", {{{"kty", "oct"}, {"k", "AAAA"}}}}},
        keySetOf(wrongAlg),
        keySetOf(noModulus),
        keySetOf(badModulus),
    };
    for (const ordered_json& keySet : cases) {
        SCOPED_TRACE(keySet.dump());
        // The text is checked, not just the type, because every cause must end in the same user
        // message. ADD_FAILURE does not stop the loop, so the remaining sets are still tried.
        try {
            ContaDigitalCryptoUtils::encryptRequestData({{"a", 1}}, keySet);
            ADD_FAILURE() << "accepted";
        } catch (const AppException& e) {
            EXPECT_EQ(e.text(), QStringLiteral("Não foi possível enviar as informações de forma segura."));
        }
    }
}

TEST_F(ContaDigitalCryptoTest, WithResponseKeyAddsThePublicKeyToACopy) {
    // One pair plays both parts, server and device. That is why the same private key opens the
    // request and is also the one handed back.
    const auto server = ContaDigitalCryptoUtils::getOrCreateResponseKeyPair();
    const ordered_json request = {{"txid", "abc"}};
    const auto encrypted = ContaDigitalCryptoUtils::encryptRequestDataWithResponseKey(request, keySetOf(server.publicKey));
    EXPECT_EQ(request, (ordered_json{{"txid", "abc"}}));
    EXPECT_EQ(encrypted.privateKey, server.privateKey);
    const ordered_json sent = ContaDigitalCryptoUtils::decryptResponsePayload(encrypted.payload, server.privateKey);
    EXPECT_EQ(sent["txid"], "abc");
    EXPECT_EQ(sent["response_jwk"], server.publicKey);
}

TEST_F(ContaDigitalCryptoTest, KeyFileIsSealedAndReadBack) {
    const auto first = ContaDigitalCryptoUtils::getOrCreateResponseKeyPair();
    const QString path = ContaDigitalCryptoUtils::keyFilePath();
    ASSERT_TRUE(QFileInfo::exists(path));
    // Masking with the group and other read bits must leave nothing: the file is not readable
    // beyond its owner.
    EXPECT_EQ(QFileInfo(path).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup), QFileDevice::Permissions());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray stored = file.readAll();
    file.close();
    // Neither the private exponent's text nor a JSON member name may show in the stored bytes.
    EXPECT_FALSE(stored.contains(first.privateKey["d"].get<std::string>().c_str()));
    EXPECT_FALSE(stored.contains("\"kty\""));

    reopenWorkingFolder();
    // The pair in memory was dropped, so equality can come only from the file; a newly made pair
    // would differ.
    EXPECT_EQ(ContaDigitalCryptoUtils::getOrCreateResponseKeyPair().privateKey, first.privateKey);
}

TEST_F(ContaDigitalCryptoTest, UnreadableKeyFilesAreReplacedSilently) {
    // In order: no JSON at all, JSON that is no object, an RSA-looking key without "p" and "q",
    // and bytes with the seal's prefix whose seal does not open.
    const QByteArray cases[] = {
        "isto não é JSON",
        "[1, 2, 3]",
        R"({"kty":"RSA","n":"AQAB","e":"AQAB","d":"AQAB"})",
        "OSKP1 selado por outra instalação..........",
    };
    for (const QByteArray& content : cases) {
        SCOPED_TRACE(content.toStdString());
        // The pair in memory has to go before the file is spoiled, or the next request would be
        // answered from memory and never look at the file.
        reopenWorkingFolder();
        QFile file(ContaDigitalCryptoUtils::keyFilePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
        file.close();
        const auto pair = ContaDigitalCryptoUtils::getOrCreateResponseKeyPair();
        EXPECT_TRUE(pair.privateKey.contains("d"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_TRUE(file.readAll().startsWith("OSKP1"));
        file.close();
        reopenWorkingFolder();
        // Reading once more from disk shows that the replacement was stored, not just returned.
        EXPECT_EQ(ContaDigitalCryptoUtils::getOrCreateResponseKeyPair().privateKey, pair.privateKey);
    }
}

// Unlike the unreadable files above, a complete key in clear must survive: the same pair comes
// back and the file is rewritten sealed.
TEST_F(ContaDigitalCryptoTest, PlainKeyFileOfAnOlderInstallationIsKeptAndSealed) {
    const auto pair = ContaDigitalCryptoUtils::getOrCreateResponseKeyPair();
    QFile file(ContaDigitalCryptoUtils::keyFilePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QByteArray::fromStdString(pair.privateKey.dump()));
    file.close();
    reopenWorkingFolder();
    EXPECT_EQ(ContaDigitalCryptoUtils::getOrCreateResponseKeyPair().privateKey, pair.privateKey);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().startsWith("OSKP1"));
}

TEST_F(ContaDigitalCryptoTest, ConcurrentFirstCallsMakeOnePair) {
    // Each thread writes its own variable, and both are read only after the joins, so the test
    // adds no race of its own.
    ContaDigitalCryptoUtils::ResponseKeyPair a, b;
    std::thread t1([&] { a = ContaDigitalCryptoUtils::getOrCreateResponseKeyPair(); });
    std::thread t2([&] { b = ContaDigitalCryptoUtils::getOrCreateResponseKeyPair(); });
    t1.join();
    t2.join();
    EXPECT_EQ(a.privateKey, b.privateKey);
    reopenWorkingFolder();
    // The file must hold the shared pair too; a second generation that overwrote it would show up
    // here.
    EXPECT_EQ(ContaDigitalCryptoUtils::getOrCreateResponseKeyPair().privateKey, a.privateKey);
}

TEST_F(ContaDigitalCryptoTest, BadAnswersFail) {
    const auto pair = ContaDigitalCryptoUtils::getOrCreateResponseKeyPair();
    const auto keySet = keySetOf(pair.publicKey);
    // These tokens are valid and decrypt correctly. It is the content, an array, a string or a
    // number, that is refused for not being an object.
    for (const ordered_json& content : {ordered_json::array({1, 2}), ordered_json("texto"), ordered_json(42)}) {
        SCOPED_TRACE(content.dump());
        const QString token = ContaDigitalCryptoUtils::encryptRequestData(content, keySet);
        try {
            ContaDigitalCryptoUtils::decryptResponsePayload(token, pair.privateKey);
            ADD_FAILURE() << "accepted";
        } catch (const AppException& e) {
            EXPECT_EQ(e.text(), QStringLiteral("Resposta criptografada inválida."));
        }
    }
    // Null, empty and blank-only payloads all count as empty.
    for (const QString& empty : {QString(), QStringLiteral(""), QStringLiteral("  ")}) {
        try {
            ContaDigitalCryptoUtils::decryptResponsePayload(empty, pair.privateKey);
            ADD_FAILURE() << "accepted";
        } catch (const AppException& e) {
            EXPECT_EQ(e.text(), QStringLiteral("Resposta criptografada inválida."));
        }
    }

    const QString token = ContaDigitalCryptoUtils::encryptRequestData({{"a", 1}}, keySet);
    QList<QByteArray> parts = token.toLatin1().split('.');
    QByteArray tag = fromB64urlText(parts[4]);
    // The bit is flipped in the decoded bytes, not in the base64 text, where the last character
    // can carry unused bits and a change there might decode to the same tag.
    tag[0] = static_cast<char>(tag[0] ^ 1);
    QList<QByteArray> tampered = parts;
    tampered[4] = b64urlOf(tag);
    QByteArray ciphertext = fromB64urlText(parts[3]);
    ciphertext[0] = static_cast<char>(ciphertext[0] ^ 1);
    QList<QByteArray> tamperedContent = parts;
    tamperedContent[3] = b64urlOf(ciphertext);
    QList<QByteArray> otherHeader = parts;
    // This header names the same algorithms, so the key would still unwrap and the content still
    // decrypt; only the authentication over the header text can tell it apart.
    otherHeader[0] = b64urlOf(R"({"alg":"RSA-OAEP","enc":"A128CBC-HS256","kid":"x"})");
    // The last two have the wrong number of segments, three and four instead of five.
    const QString corrupt[] = {
        QString::fromLatin1(tampered.join('.')),
        QString::fromLatin1(tamperedContent.join('.')),
        QString::fromLatin1(otherHeader.join('.')),  // the header is authenticated too
        QStringLiteral("a.b.c"),
        QString::fromLatin1(parts.mid(0, 4).join('.')),
    };
    for (const QString& bad : corrupt) {
        SCOPED_TRACE(bad.left(60).toStdString());
        EXPECT_THROW(ContaDigitalCryptoUtils::decryptResponsePayload(bad, pair.privateKey), ContaDigitalCryptoException);
    }

    // Made for another key.
    WorkingFolder::setPath(other_.path());
    // The token is intact this time; only the recipient is wrong.
    const auto otherPair = ContaDigitalCryptoUtils::getOrCreateResponseKeyPair();
    WorkingFolder::setPath(folder().path());
    EXPECT_THROW(ContaDigitalCryptoUtils::decryptResponsePayload(token, otherPair.privateKey), ContaDigitalCryptoException);
}

// ---- against an independent implementation: the openssl command line --------------------

class OpensslJweTest : public ContaDigitalCryptoTest {
protected:
    void SetUp() override {
        ContaDigitalCryptoTest::SetUp();
        openssl_ = QStandardPaths::findExecutable(QStringLiteral("openssl"));
        // Skipping inside SetUp also keeps the test body from running, so the fields below may
        // stay unset.
        if (openssl_.isEmpty()) GTEST_SKIP() << "openssl command line not installed";
        keyPath_ = folder().file(QStringLiteral("recipient.pem"));
        run({QStringLiteral("genpkey"), QStringLiteral("-algorithm"), QStringLiteral("RSA"), QStringLiteral("-pkeyopt"),
             QStringLiteral("rsa_keygen_bits:2048"), QStringLiteral("-out"), keyPath_});
        jwk_ = jwkFromOpensslText(run({QStringLiteral("pkey"), QStringLiteral("-in"), keyPath_, QStringLiteral("-text"),
                                       QStringLiteral("-noout")}));
    }

    // Feeds the input to openssl and returns its standard output. Closing the write channel gives
    // the end of input that commands reading standard input wait for. The checks are EXPECT
    // because ASSERT cannot be used in a function that returns a value.
    QByteArray run(const QStringList& args, const QByteArray& input = {}) {
        QProcess process;
        process.start(openssl_, args);
        EXPECT_TRUE(process.waitForStarted());
        process.write(input);
        process.closeWriteChannel();
        EXPECT_TRUE(process.waitForFinished());
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
        return process.readAllStandardOutput();
    }

    // The "openssl pkey -text" listing, read into an RSA JWK.
    static ordered_json jwkFromOpensslText(const QByteArray& text) {
        QMap<QString, QByteArray> numbers;
        QString current;
        for (const QString& line : QString::fromLatin1(text).split(QLatin1Char('\n'))) {
            // A line at the left margin with a colon opens a new number; indented lines carry on
            // the current one as colon-separated hex. Small numbers stand on the label's own line
            // as "(0x...)".
            if (!line.startsWith(QLatin1Char(' ')) && line.contains(QLatin1Char(':'))) {
                current = line.section(QLatin1Char(':'), 0, 0);
                const QString rest = line.section(QLatin1Char(':'), 1).trimmed();
                const auto m = QRegularExpression(QStringLiteral("\\(0x([0-9a-f]+)\\)")).match(rest);
                if (m.hasMatch()) {
                    QString hex = m.captured(1);
                    // Completes the first byte: an exponent shown as (0x10001) has five digits and
                    // becomes 010001, the three bytes 01 00 01.
                    if (hex.size() % 2) hex.prepend(QLatin1Char('0'));
                    numbers[current] = QByteArray::fromHex(hex.toLatin1());
                }
            } else if (!current.isEmpty()) {
                numbers[current] += QByteArray::fromHex(line.trimmed().remove(QLatin1Char(':')).toLatin1());
            }
        }
        // The listing puts a 00 byte before a number whose top bit is set, while a JWK wants the
        // shortest big-endian form. One byte is always left, so zero keeps a digit.
        auto member = [&](const char* name) {
            QByteArray n = numbers.value(QLatin1String(name));
            while (n.size() > 1 && n.front() == '\0') n.remove(0, 1);
            return b64urlOf(n).toStdString();
        };
        // No "alg" is given, so the tests that decrypt with this key also show that a private key
        // need not declare one.
        return {{"kty", "RSA"},         {"n", member("modulus")}, {"e", member("publicExponent")},
                {"d", member("privateExponent")}, {"p", member("prime1")}, {"q", member("prime2")}};
    }

    QString openssl_;
    QString keyPath_;
    ordered_json jwk_;
};

TEST_F(OpensslJweTest, DecryptsATokenMadeByTheCommandLine) {
    // A128CBC-HS256 splits its 32-byte content key: the first half, 00 to 0f, keys the HMAC and
    // the second, 10 to 1f, keys AES.
    const QByteArray cek = QByteArray::fromHex("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f");
    const QByteArray iv = QByteArray::fromHex("f0e0d0c0b0a090807060504030201000");
    const QByteArray plain = R"({"status":"PAGO","valor":10.0,"pagador":"José"})";
    const QByteArray header = b64urlOf(R"({"alg":"RSA-OAEP","enc":"A128CBC-HS256"})");
    // RSA-OAEP, without the -256 suffix, means OAEP with SHA-1, so the digest is named explicitly.
    const QByteArray encryptedKey =
        run({QStringLiteral("pkeyutl"), QStringLiteral("-encrypt"), QStringLiteral("-inkey"), keyPath_,
             QStringLiteral("-pkeyopt"), QStringLiteral("rsa_padding_mode:oaep"), QStringLiteral("-pkeyopt"),
             QStringLiteral("rsa_oaep_md:sha1")},
            cek);
    const QByteArray ciphertext = run({QStringLiteral("enc"), QStringLiteral("-aes-128-cbc"), QStringLiteral("-K"),
                                       QString::fromLatin1(cek.mid(16).toHex()), QStringLiteral("-iv"),
                                       QString::fromLatin1(iv.toHex())},
                                      plain);
    QByteArray macInput = header + iv + ciphertext;
    // The MAC ends with the length in bits of the encoded header as a 64-bit big-endian number.
    // Here the header has 54 characters, 432 bits or hex 1b0, padded to the 16 digits
    // 00000000000001b0.
    macInput += QByteArray::fromHex(QByteArray::number(qulonglong(header.size()) * 8, 16).rightJustified(16, '0'));
    const QByteArray mac = run({QStringLiteral("dgst"), QStringLiteral("-sha256"), QStringLiteral("-mac"), QStringLiteral("HMAC"),
                                QStringLiteral("-macopt"), QStringLiteral("hexkey:") + QString::fromLatin1(cek.left(16).toHex()),
                                QStringLiteral("-binary")},
                               macInput);
    // The tag is the first 16 of the 32 HMAC-SHA-256 bytes.
    const QByteArray token = header + '.' + b64urlOf(encryptedKey) + '.' + b64urlOf(iv) + '.' + b64urlOf(ciphertext) +
                             '.' + b64urlOf(mac.left(16));
    const ordered_json answer = ContaDigitalCryptoUtils::decryptResponsePayload(QString::fromLatin1(token), jwk_);
    EXPECT_EQ(answer, ordered_json::parse(plain.toStdString()));
}

// The opposite direction: our token is taken apart by openssl, which must recover the request
// exactly.
TEST_F(OpensslJweTest, OurTokenOpensWithTheCommandLine) {
    const ordered_json request = {{"cpf", "12345678909"}, {"valor", 99.9}};
    ordered_json recipient = {{"kty", "RSA"}, {"n", jwk_["n"]}, {"e", jwk_["e"]}};  // no "alg"
    const QString token = ContaDigitalCryptoUtils::encryptRequestData(request, {{"keys", {recipient}}});
    const QList<QByteArray> parts = token.toLatin1().split('.');
    ASSERT_EQ(parts.size(), 5);
    const QByteArray cek = run({QStringLiteral("pkeyutl"), QStringLiteral("-decrypt"), QStringLiteral("-inkey"), keyPath_,
                                QStringLiteral("-pkeyopt"), QStringLiteral("rsa_padding_mode:oaep"), QStringLiteral("-pkeyopt"),
                                QStringLiteral("rsa_oaep_md:sha1")},
                               fromB64urlText(parts[1]));
    // Checked before the split below, which takes the AES key from byte 16 on.
    ASSERT_EQ(cek.size(), 32);
    const QByteArray plain = run({QStringLiteral("enc"), QStringLiteral("-d"), QStringLiteral("-aes-128-cbc"), QStringLiteral("-K"),
                                  QString::fromLatin1(cek.mid(16).toHex()), QStringLiteral("-iv"),
                                  QString::fromLatin1(fromB64urlText(parts[2]).toHex())},
                                 fromB64urlText(parts[3]));
    EXPECT_EQ(ordered_json::parse(plain.toStdString()), request);
}

}  // namespace
