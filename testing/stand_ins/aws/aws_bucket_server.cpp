/*
 * Imitates Cognito's credential calls and an S3 bucket in memory. The Cognito route issues
 * temporary keys, a PUT must be signed with one of them to be stored, and a GET reads the object
 * back without any signature. Route handlers and test-side methods share one State and lock its
 * mutex for their whole run. The test-side setters change how later requests are answered, and the
 * refusal list tells which check a PUT failed.
 */
#include "testing/stand_ins/aws/aws_bucket_server.h"

#include <QDateTime>
#include <QMap>
#include <QMutex>
#include <QRegularExpression>
#include <QUrl>
#include <QUuid>
#include <nlohmann/json.hpp>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/sha.h>

namespace aws_bucket_server {
namespace {

using Json = nlohmann::ordered_json;

// The signature is recomputed here from what arrived, apart from the client's code, so that a
// fault in the client's canonical request cannot hide behind the same fault in the check.
QByteArray hmac(const QByteArray& key, const QByteArray& data) {
    // Sized for the largest digest OpenSSL can produce; length then gives the bytes really
    // written, 32 for SHA-256.
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    HMAC(EVP_sha256(), key.constData(), int(key.size()), reinterpret_cast<const unsigned char*>(data.constData()),
         size_t(data.size()), digest, &length);
    return QByteArray(reinterpret_cast<const char*>(digest), int(length));
}

// The hex is lowercase, as the comparison with the client's payload hash and the canonical request
// need it.
QByteArray sha256Hex(const QByteArray& data) {
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(data.constData()), size_t(data.size()), digest);
    return QByteArray(reinterpret_cast<const char*>(digest), SHA256_DIGEST_LENGTH).toHex();
}

LoopbackResponse error(int status, const QByteArray& code) {
    LoopbackResponse response;
    response.status = status;
    response.contentType = "application/xml";
    response.body = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Error><Code>" + code + "</Code></Error>";
    return response;
}

}  // namespace
}  // namespace aws_bucket_server

struct AwsBucketServer::State {
    // Not recursive: a method that already holds it must not call another that locks it.
    mutable QMutex mutex;
    // Issued access key id → secret and session token.
    QMap<QString, QPair<QByteArray, QByteArray>> credentials;
    // Bodies by percent-decoded key; a second PUT to a key replaces the first.
    QMap<QString, QByteArray> objects;
    // Codes of refused PUTs, in order. Cognito errors and a GET's 404 are not added.
    QStringList refusals;
    int putStatus = 200;
    int putDelayMs = 0;
    bool dropPutAnswers = false;
    // 0 means Cognito answers normally; any other value is sent as the status of every Cognito
    // call.
    int cognitoStatus = 0;

    // Called with the mutex already held by put, so it must not lock.
    LoopbackResponse refuse(const QByteArray& code, int status = 403) {
        refusals.append(QString::fromLatin1(code));
        return aws_bucket_server::error(status, code);
    }

    LoopbackResponse cognito(const LoopbackRequest& request) {
        using aws_bucket_server::Json;
        QMutexLocker lock(&mutex);
        LoopbackResponse response;
        response.contentType = "application/x-amz-json-1.1";
        // Comes before the body is looked at, so even a malformed request gets the forced status.
        if (cognitoStatus != 0) {
            response.status = cognitoStatus;
            response.body = R"({"__type":"NotAuthorizedException","message":"refused"})";
            return response;
        }
        const Json body = Json::parse(request.body.toStdString(), nullptr, false);
        const QByteArray target = request.header("X-Amz-Target");
        if (request.header("Content-Type") != "application/x-amz-json-1.1" || !body.is_object()) {
            response.status = 400;
            response.body = R"({"__type":"SerializationException"})";
        } else if (target == "AWSCognitoIdentityService.GetId" &&
                   body.value("IdentityPoolId", "") == AwsBucketServer::kIdentityPoolId) {
            // A fresh identity for each call, and it is not remembered: the credentials call below
            // accepts any IdentityId and echoes it.
            response.body = QByteArray::fromStdString(
                Json{{"IdentityId", "sa-east-1:" + QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString()}}.dump());
        } else if (target == "AWSCognitoIdentityService.GetCredentialsForIdentity" && body.contains("IdentityId")) {
            // Numbered from the count of keys issued and padded to 16 digits, so the first is
            // ASIA0000000000000001. Ids stay unique because credentials are never removed.
            const QString id = QStringLiteral("ASIA%1").arg(credentials.size() + 1, 16, 10, QLatin1Char('0'));
            const QByteArray secret = QUuid::createUuid().toByteArray(QUuid::Id128) + "/sk";
            const QByteArray token = "IQoJb3JpZ2luX2VjE" + QUuid::createUuid().toByteArray(QUuid::Id128);
            credentials.insert(id, {secret, token});
            // Expiration is a constant that put does not consult; issued keys stay usable for as
            // long as the state lives.
            response.body = QByteArray::fromStdString(
                Json{{"IdentityId", body["IdentityId"]},
                     {"Credentials",
                      {{"AccessKeyId", id.toStdString()}, {"SecretKey", secret.toStdString()},
                       {"SessionToken", token.toStdString()}, {"Expiration", 1.8e9}}}}
                    .dump());
        } else {
            response.status = 400;
            response.body = R"({"__type":"ResourceNotFoundException"})";
        }
        return response;
    }

    // The checks run in a fixed order and the first to fail decides the code, so a request with
    // several faults reports just one. Nothing is stored until all have passed.
    LoopbackResponse put(const LoopbackRequest& request) {
        QMutexLocker lock(&mutex);
        // Captures the key id, date, region, signed header names and signature. The pattern is
        // strict about spacing and lowercase. The region is not compared with a fixed one; it only
        // has to be the one the client signed with.
        static const QRegularExpression authorization(QStringLiteral(
            R"(^AWS4-HMAC-SHA256 Credential=([^/]+)/(\d{8})/([^/]+)/s3/aws4_request, SignedHeaders=([a-z0-9;-]+), Signature=([0-9a-f]{64})$)"));
        const QRegularExpressionMatch match = authorization.match(QString::fromLatin1(request.header("Authorization")));
        if (!match.hasMatch()) return refuse("AuthorizationHeaderMalformed", 400);
        const auto issued = credentials.constFind(match.captured(1));
        if (issued == credentials.cend()) return refuse("InvalidAccessKeyId");
        // The session token must be the one issued together with this key id, not merely any
        // issued token.
        if (request.header("x-amz-security-token") != issued->second) return refuse("InvalidToken");
        const QByteArray stamp = request.header("x-amz-date");
        // The quoted T and Z are plain literals, so the result carries no UTC mark; the check
        // below rebuilds the same date and time as UTC before comparing.
        const QDateTime dated = QDateTime::fromString(QString::fromLatin1(stamp), QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
        // The stamp must begin with the credential's date: 20240131T120000Z goes with 20240131. A
        // difference of up to 900 seconds either way is accepted.
        if (!dated.isValid() || !stamp.startsWith(match.captured(2).toLatin1()) ||
            qAbs(QDateTime(dated.date(), dated.time(), Qt::UTC).secsTo(QDateTime::currentDateTimeUtc())) > 15 * 60)
            return refuse("RequestTimeTooSkewed");
        // UNSIGNED-PAYLOAD skips the comparison with the body, but the header's value still enters
        // the canonical request and so is covered by the signature.
        const QByteArray payloadHash = request.header("x-amz-content-sha256");
        if (payloadHash != "UNSIGNED-PAYLOAD" && payloadHash != aws_bucket_server::sha256Hex(request.body))
            return refuse("XAmzContentSHA256Mismatch");

        QByteArray canonicalHeaders;
        const QStringList signedHeaders = match.captured(4).split(u';');
        // Uses the client's own order of names, since the signature was computed over that order.
        for (const QString& name : signedHeaders)
            canonicalHeaders += name.toLatin1() + ':' + request.header(name.toLatin1()).trimmed() + '\n';
        // Takes the path still percent-encoded, because decoding it would change the signed bytes.
        // The empty line after it is the query string, always taken as empty, and the extra
        // newline after the headers closes their block.
        const QByteArray canonical = "PUT\n" + request.rawPath.toLatin1() + "\n\n" + canonicalHeaders + '\n' +
                                     match.captured(4).toLatin1() + '\n' + payloadHash;
        const QByteArray scope = match.captured(2).toLatin1() + '/' + match.captured(3).toLatin1() + "/s3/aws4_request";
        const QByteArray stringToSign = "AWS4-HMAC-SHA256\n" + stamp + '\n' + scope + '\n' +
                                        aws_bucket_server::sha256Hex(canonical);
        using aws_bucket_server::hmac;
        // Each digest, as raw bytes, is the key of the next step: the secret signs the date, that
        // result the region, then the service and the closing word. A different date or region
        // thus gives a different key.
        const QByteArray key = hmac(hmac(hmac(hmac("AWS4" + issued->first, match.captured(2).toLatin1()),
                                              match.captured(3).toLatin1()), "s3"), "aws4_request");
        if (hmac(key, stringToSign).toHex() != match.captured(5).toLatin1()) return refuse("SignatureDoesNotMatch");
        // A matching signature proves only the headers it lists. This refuses a request that left
        // one of these four out of the list.
        for (const char* required : {"host", "x-amz-content-sha256", "x-amz-date", "x-amz-security-token"})
            if (!signedHeaders.contains(QLatin1String(required))) return refuse("AccessDenied");

        // Stored before the answer is shaped, so a PUT answered with a forced error status or a
        // dropped connection has still saved its object.
        objects.insert(keyOf(request), request.body);
        LoopbackResponse response;
        response.status = putStatus;
        response.delayMs = putDelayMs;
        if (dropPutAnswers) {
            // The answer's length is declared, then the connection closes before its body.
            response.body = "<PutObjectResult/>";
            response.dropAfterBytes = 0;
        }
        // The first 32 hex digits of the body's SHA-256, in quotes. It changes with the content
        // but is not an MD5.
        response.headers = {{"ETag", '"' + aws_bucket_server::sha256Hex(request.body).left(32) + '"'}};
        return response;
    }

    LoopbackResponse get(const LoopbackRequest& request) {
        QMutexLocker lock(&mutex);
        const auto object = objects.constFind(keyOf(request));
        if (object == objects.cend()) return aws_bucket_server::error(404, "NoSuchKey");
        LoopbackResponse response;
        response.contentType = "application/octet-stream";
        response.body = *object;
        return response;
    }

    // Both put and get go through this, so "a%20b.pdf" in the URL is kept as "a b.pdf", the form
    // that object() and keys() use.
    static QString keyOf(const LoopbackRequest& request) {
        return QUrl::fromPercentEncoding(request.captures.value(0).toLatin1());
    }
};

AwsBucketServer::AwsBucketServer(LoopbackHttpServer& server, QString baseUrl)
    : state_(std::make_shared<State>()), baseUrl_(std::move(baseUrl)) {
    // The handlers each copy this pointer, which keeps the state alive for as long as the routes
    // exist.
    const auto state = state_;
    server.route(QStringLiteral("POST"), QStringLiteral("/cognito/"),
                 [state](const LoopbackRequest& request) { return state->cognito(request); });
    // The key needs at least one character, so the bucket's bare address matches neither route.
    const QString objectPath = QStringLiteral("/s3/%1/(.+)").arg(QLatin1String(kBucket));
    server.routePattern(QStringLiteral("PUT"), objectPath, [state](const LoopbackRequest& r) { return state->put(r); });
    server.routePattern(QStringLiteral("GET"), objectPath, [state](const LoopbackRequest& r) { return state->get(r); });
}

// The path is appended directly, so the base URL must not end in a slash.
QString AwsBucketServer::cognitoUrl() const { return baseUrl_ + QStringLiteral("/cognito/"); }

QString AwsBucketServer::s3Url() const { return baseUrl_ + QStringLiteral("/s3/") + QLatin1String(kBucket); }

// An unknown key gives an empty array, as does an object stored with an empty body; keys() tells
// them apart.
QByteArray AwsBucketServer::object(const QString& key) const {
    QMutexLocker lock(&state_->mutex);
    return state_->objects.value(key);
}

// Sorted by key, not by time of upload.
QStringList AwsBucketServer::keys() const {
    QMutexLocker lock(&state_->mutex);
    return state_->objects.keys();
}

QStringList AwsBucketServer::refusals() const {
    QMutexLocker lock(&state_->mutex);
    return state_->refusals;
}

// Applies to every accepted PUT until changed; refused ones keep their own status.
void AwsBucketServer::answerPutsWith(int status) {
    QMutexLocker lock(&state_->mutex);
    state_->putStatus = status;
}

// Delays only PUTs that passed the checks; refusals are answered without it.
void AwsBucketServer::answerPutsAfter(int delayMs) {
    QMutexLocker lock(&state_->mutex);
    state_->putDelayMs = delayMs;
}

void AwsBucketServer::dropPutAnswers(bool drop) {
    QMutexLocker lock(&state_->mutex);
    state_->dropPutAnswers = drop;
}

// Credentials issued earlier still work for PUTs while this is on; 0 turns it off.
void AwsBucketServer::refuseCognito(int status) {
    QMutexLocker lock(&state_->mutex);
    state_->cognitoStatus = status;
}
