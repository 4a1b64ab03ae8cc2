#include "app/shared/utils/aplicativo_vinculado_encrypter_aes.h"

#include <openssl/evp.h>

#include <QByteArray>
#include <memory>

#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/utils/deployment_settings.h"

namespace aplicativo_vinculado_encrypter_aes {

// Runs the whole input through AES-256-CBC one way; false when OpenSSL refuses (for a
// decryption, a padding that does not check out).
bool aplicarCbc(const QByteArray& input, bool cifrar, QByteArray& output) {
    const QByteArray key = DeploymentSettings::requiredAscii(DeploymentSettings::kAplicativoVinculadoAesKey, 32);
    const QByteArray iv = DeploymentSettings::requiredAscii(DeploymentSettings::kAplicativoVinculadoAesIv, 16);
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    output = QByteArray(input.size() + 16, Qt::Uninitialized);
    int escrito = 0;
    int final = 0;
    const auto* k = reinterpret_cast<const unsigned char*>(key.constData());
    const auto* v = reinterpret_cast<const unsigned char*>(iv.constData());
    auto* saida = reinterpret_cast<unsigned char*>(output.data());
    const auto* entrada = reinterpret_cast<const unsigned char*>(input.constData());
    const bool ok = ctx && EVP_CipherInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, k, v, cifrar ? 1 : 0) == 1 &&
                    EVP_CipherUpdate(ctx.get(), saida, &escrito, entrada, int(input.size())) == 1 &&
                    EVP_CipherFinal_ex(ctx.get(), saida + escrito, &final) == 1;
    output.truncate(ok ? escrito + final : 0);
    return ok;
}

}  // namespace aplicativo_vinculado_encrypter_aes

QString AplicativoVinculadoEncrypterAes::encrypt(const QString& text) {
    QByteArray cifrado;
    if (!aplicativo_vinculado_encrypter_aes::aplicarCbc(text.toUtf8(), true, cifrado))
        throw AppException(QStringLiteral("Falha na criptografia AES."));
    return QString::fromLatin1(cifrado.toBase64());
}

QString AplicativoVinculadoEncrypterAes::decrypt(const QString& encrypted) {
    const auto decoded = QByteArray::fromBase64Encoding(encrypted.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    QByteArray claro;
    if (decoded.decodingStatus != QByteArray::Base64DecodingStatus::Ok || decoded.decoded.isEmpty() ||
        decoded.decoded.size() % 16 != 0 || !aplicativo_vinculado_encrypter_aes::aplicarCbc(decoded.decoded, false, claro))
        throw FormatException(QStringLiteral("Senha armazenada inválida."));
    return QString::fromUtf8(claro);
}
