/*
 * Turns text into Base64 AES ciphertext and back, with AesCbc doing the cipher work while this
 * code checks its input and turns its empty results into exceptions. Both directions take key and
 * vector from the same two helpers, so a text stays readable only while those settings keep their
 * values. decryptArmazenada wraps decrypt for stored values and absorbs its FormatException.
 */
#include "app/shared/utils/aplicativo_vinculado_encrypter_aes.h"

#include <QByteArray>

#include "app/shared/utils/logger.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/utils/aes_cbc.h"
#include "pkg_utils/utils/deployment_settings.h"

namespace aplicativo_vinculado_encrypter_aes {

// The 32 bytes make this an AES-256 key; the vector below has to fill exactly one 16-byte cipher
// block.
QByteArray chave() { return DeploymentSettings::requiredAscii(DeploymentSettings::kAplicativoVinculadoAesKey, 32); }
QByteArray vetor() { return DeploymentSettings::requiredAscii(DeploymentSettings::kAplicativoVinculadoAesIv, 16); }

}  // namespace aplicativo_vinculado_encrypter_aes

QString AplicativoVinculadoEncrypterAes::encrypt(const QString& text) {
    using namespace aplicativo_vinculado_encrypter_aes;
    const std::optional<QByteArray> cifrado = AesCbc::cifrar(text.toUtf8(), chave(), vetor());
    if (!cifrado) throw AppException(QStringLiteral("Falha na criptografia AES."));
    return QString::fromLatin1(cifrado->toBase64());
}

QString AplicativoVinculadoEncrypterAes::decrypt(const QString& encrypted) {
    using namespace aplicativo_vinculado_encrypter_aes;
    // Read before the text is examined, so a missing setting is reported as such even when the
    // text is malformed too.
    const QByteArray key = chave();
    const QByteArray iv = vetor();
    const auto decoded = QByteArray::fromBase64Encoding(encrypted.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    // Stays empty unless the text decodes to whole blocks. Padding adds at least one byte, so even
    // an empty text encrypts to 16 bytes, as does a 4-digit password (24 characters of Base64).
    std::optional<QByteArray> claro;
    if (decoded.decodingStatus == QByteArray::Base64DecodingStatus::Ok && !decoded.decoded.isEmpty() &&
        decoded.decoded.size() % 16 == 0)
        claro = AesCbc::decifrar(decoded.decoded, key, iv);
    if (!claro) throw FormatException(QStringLiteral("Senha armazenada inválida."));
    return QString::fromUtf8(*claro);
}

QString AplicativoVinculadoEncrypterAes::decryptArmazenada(const QString& encrypted) {
    try {
        return decrypt(encrypted);
    } catch (const FormatException& e) {
        Logger::saveLogFile(e);
        // Looks to the caller just like a stored empty password, which also decrypts to an empty
        // text.
        return {};
    }
}

QString AplicativoVinculadoEncrypterAes::mensagemSenhaIlegivel() {
    return QStringLiteral("A senha de autenticação armazenada não pôde ser lida. Cadastre uma nova senha de 4 dígitos e "
                          "salve as configurações.");
}
