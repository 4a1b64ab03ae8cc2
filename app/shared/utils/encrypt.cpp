/*
 * Turns a text into Base64 ciphertext and back through one shared cipher step. Encryption pads the
 * UTF-8 bytes to whole 16-byte blocks, ciphers them and encodes the result. Decryption decodes,
 * checks the size, applies the same cipher step, then verifies and removes the padding. Both
 * directions take key and counter from one process-wide cache, filled under a mutex by the first
 * successful read.
 */
#include "app/shared/utils/encrypt.h"

#include <openssl/evp.h>

#include <QByteArray>
#include <memory>
#include <mutex>
#include <optional>

#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/utils/deployment_settings.h"

namespace encrypt_cpp {

constexpr int kBlockSize = 16;

struct CipherSettings {
    QByteArray key;      // 32 bytes
    QByteArray counter;  // 16 bytes: the vector then zeros
};

// Read once and kept; a failed read is not kept, so fixing the environment of a running
// process's children (tests) or restarting is enough.
const CipherSettings& settings() {
    // The lock covers both the check and the fill, so two threads making the first call cannot
    // write the cache at once. The returned reference stays usable after the lock is released
    // because a filled cache is never assigned again.
    static std::mutex mutex;
    static std::optional<CipherSettings> cached;
    std::lock_guard<std::mutex> lock(mutex);
    if (!cached) {
        // Filled as a local first: if either setting throws, the cache stays empty instead of
        // holding a key without its counter.
        CipherSettings s;
        s.key = DeploymentSettings::requiredAscii(DeploymentSettings::kSecretKey, 32);
        s.counter = DeploymentSettings::requiredAscii(DeploymentSettings::kSecretIv, 8);
        s.counter.append(8, '\0');
        cached = std::move(s);
    }
    return *cached;
}

// Counter mode is its own inverse.
QByteArray applyCtr(const QByteArray& input) {
    const CipherSettings& s = settings();
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(),
                                                                        EVP_CIPHER_CTX_free);
    QByteArray output(input.size() + kBlockSize, '\0');
    int written = 0;
    int finalWritten = 0;
    // The chain stops at the first failure, so a null context never reaches OpenSSL and the final
    // call writes after bytes that were really produced.
    if (!ctx ||
        EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_ctr(), nullptr,
                           reinterpret_cast<const unsigned char*>(s.key.constData()),
                           reinterpret_cast<const unsigned char*>(s.counter.constData())) != 1 ||
        EVP_EncryptUpdate(ctx.get(), reinterpret_cast<unsigned char*>(output.data()), &written,
                          reinterpret_cast<const unsigned char*>(input.constData()),
                          static_cast<int>(input.size())) != 1 ||
        EVP_EncryptFinal_ex(ctx.get(), reinterpret_cast<unsigned char*>(output.data()) + written,
                            &finalWritten) != 1) {
        throw AppException(QStringLiteral("Falha na criptografia AES."));
    }
    output.truncate(written + finalWritten);
    return output;
}

}  // namespace encrypt_cpp

QString Encrypt::encrypt(const QString& text) {
    if (text.isEmpty()) return QString();
    QByteArray plain = text.toUtf8();
    // The pad is 1 to 16, never 0: 5 bytes get 11 more, and 16 bytes get 16 more. Decryption can
    // therefore always read the count from the last byte.
    const int pad = encrypt_cpp::kBlockSize - static_cast<int>(plain.size() % encrypt_cpp::kBlockSize);
    plain.append(pad, static_cast<char>(pad));
    return QString::fromLatin1(encrypt_cpp::applyCtr(plain).toBase64());
}

QString Encrypt::decrypt(const QString& encrypted) {
    if (encrypted.isEmpty()) return QString();
    const auto decoded = QByteArray::fromBase64Encoding(
        encrypted.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    // Emptiness needs its own test because 0 % 16 is 0, and reading the last byte below requires
    // at least one byte.
    if (decoded.decodingStatus != QByteArray::Base64DecodingStatus::Ok || decoded.decoded.isEmpty() ||
        decoded.decoded.size() % encrypt_cpp::kBlockSize != 0) {
        throw FormatException(QStringLiteral("Texto criptografado inválido."));
    }
    QByteArray plain = encrypt_cpp::applyCtr(decoded.decoded);
    // Read as unsigned so that bytes from 0x80 up become 128 to 255 rather than negative. The
    // range test runs before the loop, which keeps the loop inside the last block.
    const int pad = static_cast<unsigned char>(plain.back());
    bool padOk = pad >= 1 && pad <= encrypt_cpp::kBlockSize;
    for (int i = 0; padOk && i < pad; ++i) {
        padOk = static_cast<unsigned char>(plain.at(plain.size() - 1 - i)) == pad;
    }
    if (!padOk) throw FormatException(QStringLiteral("Texto criptografado inválido."));
    plain.chop(pad);
    return QString::fromUtf8(plain);
}
