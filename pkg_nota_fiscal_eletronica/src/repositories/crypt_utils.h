#pragma once

#include <QByteArray>
#include <QString>

// Encrypts the certificate password the fiscal proxy receives beside the PFX file, with the key
// and vector the proxy shares with this installation (deployment settings, never literals).
namespace CryptUtils {

// AES-256-CBC with PKCS#7 padding over the text's UTF-8 bytes; the ciphertext in standard
// base64. `key` is 32 bytes and `iv` 16.
QString encryptAES(const QString& text, const QByteArray& key, const QByteArray& iv);

}  // namespace CryptUtils
