#pragma once

#include <QByteArray>
#include <QString>

// The payment hub's message envelope, the hub's own protocol: the JSON text's UTF-8 bytes under
// AES-256 in CBC mode with PKCS#7 padding, one key and vector for every message both ways, the
// result in standard Base64. It carries no MAC; the hub does not send one.
class PagamentoHubEncryterAes {
public:
    // `key` is 32 bytes and `iv` 16.
    PagamentoHubEncryterAes(QByteArray key, QByteArray iv);
    // From the deployment settings OSKEL_PAGAMENTO_HUB_AES_KEY and OSKEL_PAGAMENTO_HUB_AES_IV;
    // throws DeploymentSettingException when one is missing or malformed.
    static PagamentoHubEncryterAes fromSettings();

    QString encrypt(const QString& text) const;
    // Throws FormatException when the text is not Base64 of whole blocks or does not decrypt.
    QString decrypt(const QString& encrypted) const;

private:
    QByteArray key_;
    QByteArray iv_;
};
