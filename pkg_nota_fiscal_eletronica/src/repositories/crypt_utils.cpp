/*
 * Encrypts a text and encodes the result as base64, throwing AppException when a size is wrong or
 * the cipher fails, so callers never get a partial result.
 */
#include "pkg_nota_fiscal_eletronica/src/repositories/crypt_utils.h"

#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/utils/aes_cbc.h"

QString CryptUtils::encryptAES(const QString& text, const QByteArray& key, const QByteArray& iv) {
    // Sizes are in bytes.
    if (key.size() != 32 || iv.size() != 16) throw AppException(QStringLiteral("Chave de criptografia do proxy inválida."));
    const std::optional<QByteArray> cifrado = AesCbc::cifrar(text.toUtf8(), key, iv);
    if (!cifrado) throw AppException(QStringLiteral("Não foi possível criptografar a senha do certificado."));
    return QString::fromLatin1(cifrado->toBase64());
}
