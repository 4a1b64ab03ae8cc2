#pragma once

#include <QByteArray>
#include <QString>

// AWS Signature Version 4: the digests and the signing-key derivation the S3 requests are
// signed with.
namespace AwsSigV4 {

// Lower-case hex SHA-256 of the text's UTF-8 bytes, of the bytes.
QString hashString(const QString& text);
QString hashBytes(const QByteArray& bytes);

QByteArray hmac(const QByteArray& key, const QString& text);
QString hmacHex(const QByteArray& key, const QString& text);

// The signing key for a day, region and service.
QByteArray signingKey(const QString& dateStamp, const QString& secretKey, const QString& region,
                      const QString& service);

// The lower-case hex signature of `stringToSign`, with the key of the system's region and S3.
QString sign(const QString& dateStamp, const QString& secretKey, const QString& stringToSign);

}  // namespace AwsSigV4
