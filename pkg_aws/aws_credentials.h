#pragma once

#include <QString>
#include <nlohmann/json.hpp>

// Temporary credentials of a guest identity, used for one upload.
struct AwsCredentials {
    QString accessKeyId;
    QString secretKey;
    QString sessionToken;

    // From the "Credentials" object of a Cognito answer; each member must be a text, else
    // AwsCognitoException.
    static AwsCredentials fromJson(const nlohmann::ordered_json& credentials);
};
