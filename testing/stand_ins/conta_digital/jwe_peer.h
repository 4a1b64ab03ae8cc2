#pragma once

#include <QByteArray>
#include <memory>
#include <nlohmann/json.hpp>

// The digital account's side of its encrypted messages, written apart from the application's
// own code from the JWE and JWA standards (RFC 7516, RFC 7518): an RSA key pair whose public
// half it publishes as a JWK, compact JWE with RSA-OAEP (or RSA-OAEP-256) key wrapping and
// A128CBC-HS256 content, both ways.
class JwePeer {
public:
    // A fresh 2048-bit key pair named `kid`.
    explicit JwePeer(const QString& kid);
    ~JwePeer();
    JwePeer(const JwePeer&) = delete;
    JwePeer& operator=(const JwePeer&) = delete;

    // {"kty":"RSA","kid","use":"enc","alg":"RSA-OAEP","n","e"}.
    nlohmann::ordered_json publicJwk() const;
    // The private key as PKCS#8 PEM, for an outside tool.
    QByteArray privateKeyPem() const;

    // The JSON inside a compact JWE made for this key; throws std::runtime_error naming what
    // failed (a tampered tag, another key, a malformed token).
    nlohmann::ordered_json decrypt(const QByteArray& compact) const;

    // A compact JWE of `content` for the RSA public key `jwk` (RSA-OAEP, A128CBC-HS256).
    static QByteArray encryptFor(const nlohmann::ordered_json& content, const nlohmann::ordered_json& jwk);

private:
    struct Key;
    std::unique_ptr<Key> key_;
    QString kid_;
};
