/*
 * Computes the SHA-256 digests and HMACs with OpenSSL and chains them into a Signature Version 4
 * signature. Text enters as UTF-8. sign() derives the key with signingKey() and turns only the
 * last HMAC into hex.
 */
#include "pkg_aws/aws_sig_v4.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/sha.h>

QString AwsSigV4::hashBytes(const QByteArray& bytes) {
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(bytes.constData()), size_t(bytes.size()), digest);
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(digest), SHA256_DIGEST_LENGTH).toHex());
}

QString AwsSigV4::hashString(const QString& text) { return hashBytes(text.toUtf8()); }

QByteArray AwsSigV4::hmac(const QByteArray& key, const QString& text) {
    const QByteArray data = text.toUtf8();
    // The buffer fits OpenSSL's largest digest; length then cuts the result to the 32 bytes
    // SHA-256 fills.
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    HMAC(EVP_sha256(), key.constData(), int(key.size()), reinterpret_cast<const unsigned char*>(data.constData()),
         size_t(data.size()), digest, &length);
    return QByteArray(reinterpret_cast<const char*>(digest), int(length));
}

QString AwsSigV4::hmacHex(const QByteArray& key, const QString& text) {
    return QString::fromLatin1(hmac(key, text).toHex());
}

QByteArray AwsSigV4::signingKey(const QString& dateStamp, const QString& secretKey, const QString& region,
                                const QString& service) {
    // Each HMAC's raw bytes are the key of the next, in the order date, region, service,
    // terminator. Hex in between or another order would give a different key.
    const QByteArray date = hmac("AWS4" + secretKey.toUtf8(), dateStamp);
    return hmac(hmac(hmac(date, region), service), QStringLiteral("aws4_request"));
}

QString AwsSigV4::sign(const QString& dateStamp, const QString& secretKey, const QString& stringToSign) {
    return hmacHex(signingKey(dateStamp, secretKey, QStringLiteral("sa-east-1"), QStringLiteral("s3")), stringToSign);
}
