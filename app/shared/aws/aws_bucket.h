#pragma once

#include <QString>
#include <optional>

#include "app/shared/enums/enum_sharing_mode.h"

// The maker's publicly readable bucket that shared documents go to: each upload gets a new
// guest identity's credentials from Cognito and puts the file under the company's folder.
// Blocking: run it off the user-interface thread.
namespace AwsBucket {

// Environment settings: the Cognito identity pool ("sa-east-1:<uuid>") and the bucket's name;
// for testing only, the addresses of a stand-in Cognito and bucket.
inline constexpr const char* kIdentityPoolSetting = "OSKEL_AWS_IDENTITY_POOL_ID";
inline constexpr const char* kBucketSetting = "OSKEL_AWS_BUCKET";
inline constexpr const char* kCognitoUrlSetting = "OSKEL_AWS_COGNITO_URL";
inline constexpr const char* kS3UrlSetting = "OSKEL_AWS_S3_URL";

inline constexpr const char* kRegion = "sa-east-1";
inline constexpr int kExpiresInSeconds = 86400;

// "<folder>/<name>", or the name alone without a folder.
QString key(const std::optional<QString>& companyFolder, const QString& objectName);

// Uploads the file (streamed for AWS_SEM_COMPACTAR, from memory otherwise) under `key` and
// answers its public address, the key encoded segment by segment as it was uploaded.
QString upload(const QString& filePath, const QString& key, EnumSharingMode mode);

}  // namespace AwsBucket
