#pragma once

#include <QString>
#include <nlohmann/json.hpp>

// The claims of a JSON Web Token, read WITHOUT checking its signature, expiry or issuer.
// Whoever sent the token could have written anything in it: use what it reads as data only
// (which company and user a sign-in answer names), never to decide whether access is given.
class JwtUtils {
public:
    // Decodes the claims of the token's second part; throws FormatException when the token
    // has no such part or the part is not Base64url-encoded JSON object text.
    explicit JwtUtils(QString token);

    const QString& token() const { return token_; }
    const nlohmann::ordered_json& payload() const { return payload_; }

    // The claims of one Base64url-encoded token part.
    static nlohmann::ordered_json getPayload(const QString& part);

private:
    QString token_;
    nlohmann::ordered_json payload_;
};
