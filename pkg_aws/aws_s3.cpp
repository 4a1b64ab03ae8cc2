#include "pkg_aws/aws_s3.h"

#include <QFile>
#include <QUrl>

#include "pkg_aws/aws_exception.h"
#include "pkg_aws/aws_sig_v4.h"

namespace aws_s3 {
namespace {

constexpr const char* kSignedHeaders = "content-type;host;x-amz-content-sha256;x-amz-date;x-amz-security-token";

}  // namespace
}  // namespace aws_s3

AwsS3::AwsS3(QString bucket, QString region, int expiresInSeconds, QString endpoint)
    : bucket_(std::move(bucket)), region_(std::move(region)), expiresInSeconds_(expiresInSeconds),
      endpoint_(endpoint.isEmpty() ? QStringLiteral("https://%1.s3.%2.amazonaws.com").arg(bucket_, region_)
                                   : std::move(endpoint)) {
    while (endpoint_.endsWith(QLatin1Char('/'))) endpoint_.chop(1);
}

QString AwsS3::host() const {
    const QUrl url(endpoint_);
    return url.port() > 0 ? QStringLiteral("%1:%2").arg(url.host()).arg(url.port()) : url.host();
}

QString AwsS3::encodePath(const QString& key) {
    QStringList segments = key.split(QLatin1Char('/'));
    for (QString& segment : segments) segment = QString::fromLatin1(QUrl::toPercentEncoding(segment));
    return segments.join(QLatin1Char('/'));
}

QString AwsS3::dateStamp(const QDateTime& time) { return time.toUTC().toString(QStringLiteral("yyyyMMdd")); }

QString AwsS3::amzDate(const QDateTime& time) {
    return time.toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
}

QString AwsS3::detectContentType(const QString& key) {
    const QString extension = key.mid(key.lastIndexOf(QLatin1Char('.')) + 1).toLower();
    static const QList<QPair<QStringList, QString>> types{
        {{"pdf"}, "application/pdf"},
        {{"jpg", "jpeg"}, "image/jpeg"},
        {{"png"}, "image/png"},
        {{"webp"}, "image/webp"},
        {{"xlsx"}, "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet"},
        {{"xls"}, "application/vnd.ms-excel"},
        {{"docx"}, "application/vnd.openxmlformats-officedocument.wordprocessingml.document"},
        {{"doc"}, "application/msword"},
        {{"mp4"}, "video/mp4"},
        {{"mp3"}, "audio/mpeg"},
    };
    for (const auto& [extensions, type] : types)
        if (extensions.contains(extension)) return type;
    return QStringLiteral("application/octet-stream");
}

QString AwsS3::objectUrl(const QString& key) const { return endpoint_ + QLatin1Char('/') + encodePath(key); }

AwsS3::SignedRequest AwsS3::signedPut(const AwsCredentials& credentials, const QString& key, const QString& contentType,
                                      const QString& payloadHash, const QDateTime& now) const {
    const QString date = dateStamp(now);
    const QString stamp = amzDate(now);
    const QString canonicalHeaders = QStringLiteral("content-type:%1\nhost:%2\nx-amz-content-sha256:%3\nx-amz-date:%4\n"
                                                    "x-amz-security-token:%5\n")
                                         .arg(contentType, host(), payloadHash, stamp, credentials.sessionToken);
    const QString scope = date + QLatin1Char('/') + region_ + QStringLiteral("/s3/aws4_request");
    const QString path = QUrl(endpoint_).path(QUrl::FullyEncoded) + QLatin1Char('/') + encodePath(key);
    SignedRequest request;
    request.canonicalRequest = QStringList{QStringLiteral("PUT"), path, QString(), canonicalHeaders,
                                           QString::fromLatin1(aws_s3::kSignedHeaders), payloadHash}
                                   .join(QLatin1Char('\n'));
    const QString stringToSign = QStringList{QStringLiteral("AWS4-HMAC-SHA256"), stamp, scope,
                                             AwsSigV4::hashString(request.canonicalRequest)}
                                     .join(QLatin1Char('\n'));
    const QString signature = AwsSigV4::sign(date, credentials.secretKey, stringToSign);
    request.url = objectUrl(key);
    request.headers = {
        {"Authorization", QStringLiteral("AWS4-HMAC-SHA256 Credential=%1/%2, SignedHeaders=%3, Signature=%4")
                              .arg(credentials.accessKeyId, scope, QString::fromLatin1(aws_s3::kSignedHeaders), signature)
                              .toUtf8()},
        {"Content-Type", contentType.toUtf8()},
        {"x-amz-content-sha256", payloadHash.toUtf8()},
        {"x-amz-date", stamp.toUtf8()},
        {"x-amz-security-token", credentials.sessionToken.toUtf8()},
    };
    return request;
}

AwsS3Object AwsS3::buildObject(const QString& key) const { return {key, now().addSecs(expiresInSeconds_)}; }

AwsS3Object AwsS3::putObject(const AwsCredentials& credentials, const QString& filePath, const QString& key) const {
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly)) throw AppException(QStringLiteral("Não foi possível ler o arquivo ") + filePath);
    HttpRequest request;
    request.method = "PUT";
    request.body = file.readAll();
    const SignedRequest signedRequest =
        signedPut(credentials, key, detectContentType(key), AwsSigV4::hashBytes(request.body), now());
    request.url = signedRequest.url;
    request.headers = signedRequest.headers;
    // The session token travels in a header of its own, which a redirect would carry to
    // another host: a PUT goes to the address it was signed for or fails.
    request.followRedirects = false;
    request.timeoutMs = timeoutMs;
    const HttpResponse response = HttpClient::send(request);
    if (response.status != 200)
        throw AwsS3Exception(QStringLiteral("S3 PutObject falhou"), response.status, QString::fromUtf8(response.body));
    return buildObject(key);
}

AwsS3Object AwsS3::putObjectStream(const AwsCredentials& credentials, const QString& filePath,
                                   const QString& key) const {
    const SignedRequest signedRequest =
        signedPut(credentials, key, detectContentType(key), QStringLiteral("UNSIGNED-PAYLOAD"), now());
    HttpRequest request;
    request.method = "PUT";
    request.bodyFile = filePath;
    request.url = signedRequest.url;
    request.headers = signedRequest.headers;
    request.followRedirects = false;
    request.timeoutMs = timeoutMs;
    const HttpResponse response = HttpClient::send(request);
    if (response.status != 200 && response.status != 204)
        throw AwsS3Exception(QStringLiteral("S3 PutObject via Stream falhou"), response.status,
                             QString::fromUtf8(response.body));
    return buildObject(key);
}
