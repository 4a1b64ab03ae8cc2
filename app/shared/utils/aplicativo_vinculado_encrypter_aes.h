#pragma once

#include <QString>

// The cipher of the access password of the companion apps (the price checker and the
// automatic-weighing app). It reaches them through the centralised base in this form, so it is
// theirs: AES-256 in CBC mode over the PKCS#7-padded UTF-8 bytes, one vector for every message,
// the result in standard Base64.
//
// Key and vector are the deployment settings OSKEL_APLICATIVO_VINCULADO_AES_KEY (32 characters)
// and OSKEL_APLICATIVO_VINCULADO_AES_IV (16), shared with the companion apps; they are read at
// each use, so a missing one fails that save or read and never falls back to a built-in key.
class AplicativoVinculadoEncrypterAes {
public:
    // Throws DeploymentSettingException when a setting is missing or malformed.
    static QString encrypt(const QString& text);

    // Throws FormatException when the text is not Base64 of whole cipher blocks or does not
    // decrypt under the configured key.
    static QString decrypt(const QString& encrypted);

    // A stored password as `decrypt` gives it, or empty when it does not decrypt (the failure
    // logged): the settings that hold it still load, and their page asks for a new password
    // with `mensagemSenhaIlegivel`, whose save replaces the unreadable one.
    static QString decryptArmazenada(const QString& encrypted);
    static QString mensagemSenhaIlegivel();
};
