#pragma once

#include <QDateTime>
#include <QString>
#include <functional>

#include "pkg_aws/aws_credentials.h"
#include "pkg_utils/http/http_client.h"

// What an upload put: its key and when the link stops being offered.
struct AwsS3Object {
    QString key;
    QDateTime expiresAt;
};

// Uploads to one S3 bucket with requests signed by AWS Signature Version 4: from memory with
// the payload's hash signed, or streamed from disk with an unsigned payload. Blocking: run it
// off the user-interface thread.
class AwsS3 {
public:
    // `endpoint` empty: the bucket's virtual-hosted address for the region. Otherwise the
    // address the objects live under (a path of its own allowed), signed over the host and path
    // used.
    AwsS3(QString bucket, QString region, int expiresInSeconds, QString endpoint = {});

    // The whole file in memory, its hash signed. AwsS3Exception "S3 PutObject falhou" for any
    // status but 200; network failures pass unchanged.
    AwsS3Object putObject(const AwsCredentials& credentials, const QString& filePath, const QString& key) const;
    // The file sent while it is read. 200 and 204 succeed; AwsS3Exception "S3 PutObject via
    // Stream falhou" otherwise.
    AwsS3Object putObjectStream(const AwsCredentials& credentials, const QString& filePath, const QString& key) const;

    // The object's public address, the key encoded as it was uploaded.
    QString objectUrl(const QString& key) const;
    QString host() const;

    // The request a PUT of `key` sends, signed at `now` (UTC).
    struct SignedRequest {
        QString url;
        HttpHeaders headers;
        QString canonicalRequest;
    };
    SignedRequest signedPut(const AwsCredentials& credentials, const QString& key, const QString& contentType,
                            const QString& payloadHash, const QDateTime& now) const;

    // Each "/"-separated segment percent-encoded (UTF-8, all but the unreserved characters).
    static QString encodePath(const QString& key);
    static QString dateStamp(const QDateTime& time);
    static QString amzDate(const QDateTime& time);
    static QString detectContentType(const QString& key);

    // An upload whose answer has not come by then fails with the network's time-out, so a
    // stalled bucket never holds the operator's export for ever. Generous: a backup of a few
    // hundred megabytes takes minutes on a shop's line.
    static constexpr int kTimeoutMs = 30 * 60 * 1000;
    int timeoutMs = kTimeoutMs;

    // The clock the signatures are dated by (UTC); the system's unless a test sets another.
    std::function<QDateTime()> now = [] { return QDateTime::currentDateTimeUtc(); };

private:
    AwsS3Object buildObject(const QString& key) const;

    QString bucket_;
    QString region_;
    int expiresInSeconds_;
    QString endpoint_;
};
