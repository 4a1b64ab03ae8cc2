#pragma once

#include <QString>

// Reversible encryption of the short secrets the system stores and exchanges (operator
// passwords, the certificate password, cloud credentials). Every installation of a company and
// the cloud read what another wrote, so the form is fixed: AES-256 in counter mode over the
// PKCS#7-padded UTF-8 bytes, the counter starting at the 8-byte vector followed by 8 zero
// bytes, the result in standard Base64. The same text always gives the same result, which is
// what login compares.
//
// Key and vector are the deployment settings OSKEL_SECRET_KEY and OSKEL_SECRET_IV
// (pkg_utils/utils/deployment_settings.h), read at the first use that finds them.
class Encrypt {
public:
    // An empty text gives the empty text. Throws DeploymentSettingException when the settings
    // are missing or malformed.
    static QString encrypt(const QString& text);

    // An empty text gives the empty text. Throws FormatException when the text is not Base64
    // of whole cipher blocks or its padding does not check out; malformed UTF-8 becomes the
    // replacement character.
    static QString decrypt(const QString& encrypted);
};
