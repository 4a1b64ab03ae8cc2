#include "pkg_nota_fiscal_eletronica/src/repositories/crypt_utils.h"

#include <openssl/evp.h>

#include <memory>

#include "pkg_utils/exceptions/app_exception.h"

QString CryptUtils::encryptAES(const QString& text, const QByteArray& key, const QByteArray& iv) {
    if (key.size() != 32 || iv.size() != 16) throw AppException(QStringLiteral("Chave de criptografia do proxy inválida."));
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    const QByteArray plain = text.toUtf8();
    QByteArray out(plain.size() + 16, Qt::Uninitialized);
    int written = 0;
    int last = 0;
    const auto* k = reinterpret_cast<const unsigned char*>(key.constData());
    const auto* v = reinterpret_cast<const unsigned char*>(iv.constData());
    if (!ctx || EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, k, v) != 1 ||
        EVP_EncryptUpdate(ctx.get(), reinterpret_cast<unsigned char*>(out.data()), &written,
                          reinterpret_cast<const unsigned char*>(plain.constData()), int(plain.size())) != 1 ||
        EVP_EncryptFinal_ex(ctx.get(), reinterpret_cast<unsigned char*>(out.data()) + written, &last) != 1) {
        throw AppException(QStringLiteral("Não foi possível criptografar a senha do certificado."));
    }
    out.truncate(written + last);
    return QString::fromLatin1(out.toBase64());
}
