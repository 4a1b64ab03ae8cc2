#pragma once

#include <optional>

#include <QString>
#include <nlohmann/json.hpp>

#include "pkg_utils/exceptions/app_exception.h"

// The encrypted JSON of the digital-account API: request bodies go as JSON Web Encryption in
// compact form (RSA-OAEP key wrapping, A128CBC-HS256 content) to the server's first published
// key; when an encrypted answer is wanted the request carries this device's public response
// key, whose private half is kept in "conta_digital_response_jwk.json" under the working
// folder, protected at rest.
class ContaDigitalCryptoUtils {
public:
    struct ResponseKeyPair {
        nlohmann::ordered_json privateKey;  // "kty", "n", "e", "d", "p", "q", "alg"
        nlohmann::ordered_json publicKey;   // "kty", "n", "e", "alg" (and "use", "kid" when stored)
    };

    struct EncryptedRequest {
        QString payload;
        nlohmann::ordered_json privateKey;
    };

    // The compact JWE of the request for the first key of the server key set. Throws
    // AppException "Não foi possível enviar as informações de forma segura." when the set has no
    // usable first key. A key that declares no "alg" is used with RSA-OAEP.
    static QString encryptRequestData(const nlohmann::ordered_json& data,
                                      const nlohmann::ordered_json& keySet);

    // The same with "response_jwk" (this device's public response key) added to a copy of the
    // request; the private key comes back for decrypting the answer.
    static EncryptedRequest encryptRequestDataWithResponseKey(const nlohmann::ordered_json& data,
                                                              const nlohmann::ordered_json& keySet);

    // The JSON object inside an encrypted answer. Throws AppException "Resposta criptografada
    // inválida." for an empty payload or content that is not a JSON object, and
    // ContaDigitalCryptoException when the token itself is corrupt, tampered with or made for
    // another key.
    static nlohmann::ordered_json decryptResponsePayload(const QString& payload,
                                                         const nlohmann::ordered_json& privateKey);

    // This device's response key pair: kept in memory for the process, else read from the key
    // file, else made (2048-bit RSA, exponent 65537) and stored. A key file that cannot be read
    // as a key is replaced silently. Concurrent first calls share one load. Throws
    // DeploymentSettingException when OSKEL_LOCAL_KEY_SECRET is missing.
    static ResponseKeyPair getOrCreateResponseKeyPair();

    // Where the key file lives (under WorkingFolder::path()).
    static QString keyFilePath();

    // A small secret sealed at rest the way the key file is, under a key derived for `purpose`
    // (so one secret's seal never opens another's). Throws DeploymentSettingException when
    // OSKEL_LOCAL_KEY_SECRET is missing.
    static QByteArray sealLocally(const QByteArray& plain, const char* purpose);
    // The secret, or none when the bytes were not sealed for this installation and purpose
    // (another device or secret, tampering) or are not sealed at all.
    static std::optional<QByteArray> unsealLocally(const QByteArray& sealed, const char* purpose);
    static bool isSealedLocally(const QByteArray& bytes);

    // A short text secret as a text column holds it: kSealedTextPrefix and the Base64 of its
    // seal for `purpose`; the empty text stays empty.
    inline static const QString kSealedTextPrefix = QStringLiteral("selado:");
    static QString sealTextLocally(const QString& plain, const char* purpose);
    // The secret a column's text stands for: a text without the prefix is one an older version
    // stored in clear, read as it is; none when the seal does not open here (a database brought
    // from another installation).
    static std::optional<QString> openTextLocally(const QString& stored, const char* purpose);
};

// A cryptographic step failed: a corrupt or tampered token, a wrong key, a library failure.
class ContaDigitalCryptoException : public AppException {
public:
    using AppException::AppException;
};
