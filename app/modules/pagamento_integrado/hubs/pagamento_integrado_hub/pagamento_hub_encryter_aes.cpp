/*
 * Wraps hub messages for the wire, from text to UTF-8, AES-CBC and Base64, and unwraps them in the
 * reverse order.
 */
#include "app/modules/pagamento_integrado/hubs/pagamento_integrado_hub/pagamento_hub_encryter_aes.h"

#include <optional>

#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/utils/aes_cbc.h"
#include "pkg_utils/utils/deployment_settings.h"

PagamentoHubEncryterAes::PagamentoHubEncryterAes(QByteArray key, QByteArray iv) : key_(std::move(key)), iv_(std::move(iv)) {}

PagamentoHubEncryterAes PagamentoHubEncryterAes::fromSettings() {
    return PagamentoHubEncryterAes(DeploymentSettings::requiredAscii(DeploymentSettings::kPagamentoHubAesKey, 32),
                                   DeploymentSettings::requiredAscii(DeploymentSettings::kPagamentoHubAesIv, 16));
}

QString PagamentoHubEncryterAes::encrypt(const QString& text) const {
    // Padding always adds at least one byte: 5 bytes of text become one 16-byte block, or 24
    // Base64 characters, and 16 bytes become two blocks, or 44 characters.
    const std::optional<QByteArray> cifrado = AesCbc::cifrar(text.toUtf8(), key_, iv_);
    if (!cifrado) throw AppException(QStringLiteral("Falha na criptografia AES."));
    return QString::fromLatin1(cifrado->toBase64());
}

QString PagamentoHubEncryterAes::decrypt(const QString& encrypted) const {
    // Strict decoding: by default Qt skips characters outside the Base64 alphabet instead of
    // reporting them.
    const auto decoded = QByteArray::fromBase64Encoding(encrypted.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    std::optional<QByteArray> claro;
    // Padded ciphertext is one or more whole 16-byte blocks, so an empty or 20-byte input is
    // refused before decryption. Every refusal ends in the same FormatException.
    if (decoded.decodingStatus == QByteArray::Base64DecodingStatus::Ok && !decoded.decoded.isEmpty() &&
        decoded.decoded.size() % 16 == 0)
        claro = AesCbc::decifrar(decoded.decoded, key_, iv_);
    if (!claro) throw FormatException(QStringLiteral("Mensagem do hub de pagamentos ilegível."));
    return QString::fromUtf8(*claro);
}
