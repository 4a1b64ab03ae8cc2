#include "pkg_aws/aws_s3.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTimeZone>
#include <nlohmann/json.hpp>

#include "pkg_aws/aws_cognito_identity.h"
#include "pkg_aws/aws_exception.h"
#include "pkg_aws/aws_sig_v4.h"
#include "testing/loopback_http_server.h"
#include "testing/stand_ins/aws/aws_bucket_server.h"
#include "testing/stand_ins/oskel_api/oskel_api_server.h"
#include "testing/temp_folder.h"
#include "testing/test_deployment_settings.h"

namespace {

TEST(AwsSigV4, DerivesThePublishedExampleSigningKey) {
    // The derivation example AWS publishes for Signature Version 4.
    EXPECT_EQ(AwsSigV4::signingKey(QStringLiteral("20120215"), QStringLiteral("wJalrXUtnFEMI/K7MDENG+bPxRfiCYEXAMPLEKEY"),
                                   QStringLiteral("us-east-1"), QStringLiteral("iam"))
                  .toHex(),
              "f4780e2d9f65fa895f9c67b32ce1baf0b0d8a43505a000a1a9e090d414db404d");
    EXPECT_EQ(AwsSigV4::hashString(QString()), QStringLiteral("e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"));
}

TEST(AwsS3, NamesDatesAndContentTypes) {
    // The slash stays a separator while "ó" becomes its two UTF-8 bytes, %C3%B3. A "#" left as it
    // is would begin a URL fragment and cut the key short.
    EXPECT_EQ(AwsS3::encodePath(QStringLiteral("123/Relatório de vendas #1.pdf")),
              QStringLiteral("123/Relat%C3%B3rio%20de%20vendas%20%231.pdf"));
    // A UTC time: shortly before midnight in São Paulo is already the next day.
    const QDateTime lateEvening(QDate(2026, 3, 9), QTime(23, 30, 5), QTimeZone("America/Sao_Paulo"));
    // 23:30:05 on 9 March at UTC-3 is 02:30:05 on 10 March in UTC. Both stamps must roll over
    // together, because the day is also part of the signing key.
    EXPECT_EQ(AwsS3::dateStamp(lateEvening), QStringLiteral("20260310"));
    EXPECT_EQ(AwsS3::amzDate(lateEvening), QStringLiteral("20260310T023005Z"));
    // Covers upper-case extensions, a key without a dot and an extension with no type of its own
    // (zip); the last two fall back to application/octet-stream.
    const QList<QPair<QString, QString>> types{
        {"a/b.PDF", "application/pdf"},  {"x.jpeg", "image/jpeg"}, {"x.JPG", "image/jpeg"},
        {"x.png", "image/png"},          {"x.zip", "application/octet-stream"},
        {"sem_ponto", "application/octet-stream"},
        {"x.xlsx", "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet"}, {"x.mp3", "audio/mpeg"},
    };
    for (const auto& [key, type] : types) EXPECT_EQ(AwsS3::detectContentType(key), type) << key.toStdString();

    const AwsS3 s3(QStringLiteral("balde"), QStringLiteral("sa-east-1"), 86400);
    EXPECT_EQ(s3.host(), QStringLiteral("balde.s3.sa-east-1.amazonaws.com"));
    // A fixed time makes the whole canonical request predictable. The header names are in lower
    // case and sorted, and the same list is repeated as the signed headers; the payload marker
    // appears both as a header's value and as the last line.
    const AwsS3::SignedRequest request =
        s3.signedPut({"AKID", "segredo", "sessao"}, QStringLiteral("1/a b.pdf"), QStringLiteral("application/pdf"),
                     QStringLiteral("UNSIGNED-PAYLOAD"), QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5), Qt::UTC));
    EXPECT_EQ(request.url, QStringLiteral("https://balde.s3.sa-east-1.amazonaws.com/1/a%20b.pdf"));
    // The canonical headers end in a line break, so an empty line comes before the signed ones.
    EXPECT_EQ(request.canonicalRequest,
              QStringLiteral("PUT\n/1/a%20b.pdf\n\ncontent-type:application/pdf\nhost:balde.s3.sa-east-1.amazonaws.com\n"
                             "x-amz-content-sha256:UNSIGNED-PAYLOAD\nx-amz-date:20260102T030405Z\n"
                             "x-amz-security-token:sessao\n\n"
                             "content-type;host;x-amz-content-sha256;x-amz-date;x-amz-security-token\nUNSIGNED-PAYLOAD"));
}

// Cognito and the bucket on the loopback HTTPS stand-in.
class AwsStandInTest : public ::testing::Test {
protected:
    AwsStandInTest() {
        TestDeploymentSettings::install();
        HttpClient::trustCertificateAuthorities(server.certificateAuthorityPem());
    }

    QString file(const QString& name, const QByteArray& bytes) const { return folder.write(name, bytes); }

    AwsCredentials credentials() const {
        return AwsCognitoIdentity(QString::fromLatin1(AwsBucketServer::kIdentityPoolId), QStringLiteral("sa-east-1"),
                                  bucket.cognitoUrl())
            .getCredentials();
    }

    // The declaration order matters: bucket is built on server, and s3 takes its address from
    // bucket. Destruction runs the other way round, so the server outlives the bucket that refers
    // to it.
    OskelApiServer server;
    AwsBucketServer bucket{server, server.baseUrl()};
    AwsS3 s3{QString::fromLatin1(AwsBucketServer::kBucket), QStringLiteral("sa-east-1"), 86400, bucket.s3Url()};
    TempFolder folder;
};

TEST_F(AwsStandInTest, UploadsFromMemoryAndStreamedUnderAnEncodedKey) {
    const QString key = QStringLiteral("987/Relatório de vendas #1.9f1c.pdf");
    const AwsS3Object object = s3.putObject(credentials(), file("a.pdf", "%PDF-1.4 um"), key);
    EXPECT_EQ(object.key, key);
    // The five seconds absorb the time that passes between the upload and this check.
    EXPECT_NEAR(QDateTime::currentDateTimeUtc().secsTo(object.expiresAt), 86400, 5);
    EXPECT_EQ(bucket.object(key), "%PDF-1.4 um");

    // 3 * 1024 * 1024 + 7 = 3145735 bytes, an odd number, so reading the file in blocks of any
    // even size ends with a short block that must be sent too.
    const QByteArray big(3 * 1024 * 1024 + 7, 'z');
    s3.putObjectStream(credentials(), file("b.db", big), QStringLiteral("987/cópia.db"));
    EXPECT_EQ(bucket.object(QStringLiteral("987/cópia.db")), big);
    EXPECT_TRUE(bucket.refusals().isEmpty()) << bucket.refusals().join(u',').toStdString();

    // The public link opens the object uploaded.
    HttpRequest get;
    // The GET carries no signature or token, so the link has to work by its address alone, with
    // the key encoded exactly as the PUT encoded it.
    get.url = s3.objectUrl(key);
    const HttpResponse link = HttpClient::send(get);
    EXPECT_EQ(link.status, 200);
    EXPECT_EQ(link.body, "%PDF-1.4 um");
}

TEST_F(AwsStandInTest, ARefusedPutFailsWithItsMessageAndStatus) {
    const QString path = file("a.pdf", "conteudo");
    // Only the secret is altered; the session token remains the one Cognito issued, so the refusal
    // comes from the signature.
    AwsCredentials forged = credentials();
    forged.secretKey += QLatin1Char('x');
    // A copy, so that the fixture's own client keeps the real clock. Signatures dated an hour back
    // fall outside the fifteen minutes S3 tolerates.
    AwsS3 stale = s3;
    stale.now = [] { return QDateTime::currentDateTimeUtc().addSecs(-3600); };
    // The client is held by reference, so s3 and stale must outlive the list; both do.
    struct Case {
        const AwsS3& client;
        AwsCredentials credentials;
        const char* refusal;
    };
    AwsCredentials unknownToken = credentials();
    unknownToken.sessionToken += QLatin1Char('x');
    const QList<Case> cases{{s3, forged, "SignatureDoesNotMatch"},
                            {stale, credentials(), "RequestTimeTooSkewed"},
                            {s3, unknownToken, "InvalidToken"}};
    for (const Case& c : cases) {
        try {
            c.client.putObject(c.credentials, path, QStringLiteral("k.pdf"));
            // Reached only when the upload did not throw. ADD_FAILURE records the failure and lets
            // the loop go on, so the remaining cases still run.
            ADD_FAILURE() << c.refusal;
        } catch (const AwsS3Exception& e) {
            EXPECT_EQ(e.message(), QStringLiteral("S3 PutObject falhou"));
            EXPECT_EQ(e.statusCode(), 403);
            // The message and the status are the same in the three cases; only the code in the
            // answer's body tells which check refused the request.
            EXPECT_TRUE(e.body().contains(QLatin1String(c.refusal))) << e.body().toStdString();
            EXPECT_TRUE(e.logText().startsWith(QStringLiteral("AwsS3Exception: S3 PutObject falhou (HTTP 403)")));
        }
    }
    // A body that is not the one its hash was signed for.
    const AwsS3::SignedRequest signedPut = s3.signedPut(credentials(), QStringLiteral("k.pdf"), QStringLiteral("application/pdf"),
                                                        AwsSigV4::hashBytes("outro"), QDateTime::currentDateTimeUtc());
    // Sent through HttpClient directly, because putObject hashes the file it sends and could not
    // produce this mismatch. The signature itself is valid for the hash of "outro", so only the
    // comparison with the body "conteudo" can refuse it.
    HttpRequest wrongHash;
    wrongHash.method = "PUT";
    wrongHash.url = signedPut.url;
    wrongHash.headers = signedPut.headers;
    wrongHash.body = "conteudo";
    const HttpResponse refused = HttpClient::send(wrongHash);
    EXPECT_EQ(refused.status, 403);
    EXPECT_TRUE(refused.body.contains("XAmzContentSHA256Mismatch"));
    // None of the four refused PUTs may have stored anything. This has to be checked before the
    // streamed PUT below, which succeeds.
    EXPECT_TRUE(bucket.keys().isEmpty());

    // 204 is no success for a PUT from memory; a streamed one takes it.
    bucket.answerPutsWith(204);
    EXPECT_THROW(s3.putObject(credentials(), path, QStringLiteral("k.pdf")), AwsS3Exception);
    EXPECT_NO_THROW(s3.putObjectStream(credentials(), path, QStringLiteral("k.pdf")));
}

// An answer that never comes, or is lost after the bucket stored the object, fails the upload
// with the network's failure instead of holding it.
TEST_F(AwsStandInTest, ASlowOrLostAnswerFailsTheUploadWithTheNetworkFailure) {
    EXPECT_EQ(AwsS3(QString(), QString(), 0, QString()).timeoutMs, AwsS3::kTimeoutMs);
    const QString path = file("a.pdf", "conteudo");
    AwsS3 impatient = s3;
    // The client gives up after 300 ms while the bucket waits 3000 ms, a margin wide enough that a
    // slow machine does not turn the time-out into an answer.
    impatient.timeoutMs = 300;
    bucket.answerPutsAfter(3000);
    for (const bool streamed : {false, true}) {
        try {
            streamed ? impatient.putObjectStream(credentials(), path, QStringLiteral("lento.pdf"))
                     : impatient.putObject(credentials(), path, QStringLiteral("lento.pdf"));
            ADD_FAILURE() << "a slow answer";
        } catch (const HttpNetworkException& e) {
            EXPECT_EQ(e.failure(), HttpNetworkFailure::TimedOut) << streamed;
        }
    }
    // The delay is taken off first, so that the next failure can only come from the dropped
    // connection and is not mistaken for a time-out.
    bucket.answerPutsAfter(0);
    bucket.dropPutAnswers(true);
    try {
        s3.putObject(credentials(), path, QStringLiteral("perdido.pdf"));
        ADD_FAILURE() << "a lost answer";
    } catch (const HttpNetworkException& e) {
        EXPECT_EQ(e.failure(), HttpNetworkFailure::ConnectionLost);
    }
}

TEST_F(AwsStandInTest, CognitoRefusalsNameTheirStep) {
    bucket.refuseCognito(400);
    try {
        credentials();
        ADD_FAILURE();
    } catch (const AwsCognitoException& e) {
        // The message belongs to the first of the exchange's steps, the one asking for the
        // identity, so the exchange stopped there.
        EXPECT_EQ(e.message(), QStringLiteral("Falha ao obter IdentityId"));
        EXPECT_EQ(e.statusCode(), 400);
    }
    AwsCognitoIdentity wrongPool(QStringLiteral("sa-east-1:00000000-0000-0000-0000-000000000000"),
                                 QStringLiteral("sa-east-1"), bucket.cognitoUrl());
    // Zero lifts the forced refusal. It has to come before the call, so that the failure is caused
    // by the unknown pool; the last check shows that the right pool is served again.
    bucket.refuseCognito(0);
    EXPECT_THROW(wrongPool.getCredentials(), AwsCognitoException);
    EXPECT_FALSE(credentials().sessionToken.isEmpty());
}

// A redirect would carry the session token's header to the address it names: the PUT fails
// with the redirect's status instead, from memory and streamed alike.
TEST(AwsS3, ARedirectedPutFailsWithoutFollowingIt) {
    LoopbackHttpServer server;
    server.start();
    // A 307 keeps the method and the body, so a client that followed it would repeat the PUT at
    // the new address. That address answers 200, which would make the upload look successful.
    LoopbackResponse moved = LoopbackResponse::of(307);
    moved.headers = {{"Location", (server.baseUrl() + QStringLiteral("/elsewhere/k.pdf")).toUtf8()}};
    server.route(QStringLiteral("PUT"), QStringLiteral("/balde/k.pdf"), moved);
    server.route(QStringLiteral("PUT"), QStringLiteral("/elsewhere/k.pdf"), LoopbackResponse::of(200));
    // The endpoint brings a path of its own, so the key "k.pdf" is sent to /balde/k.pdf.
    const AwsS3 s3(QStringLiteral("balde"), QStringLiteral("sa-east-1"), 86400, server.baseUrl() + QStringLiteral("/balde"));
    TempFolder folder;
    const QString path = folder.write(QStringLiteral("k.pdf"), "%PDF-1.4");
    const AwsCredentials credentials{"AKID", "segredo", "token-de-sessao"};
    // Both methods have the same signature, which lets one list of member pointers run the same
    // check on each.
    for (const auto& put : {&AwsS3::putObject, &AwsS3::putObjectStream}) {
        try {
            (s3.*put)(credentials, path, QStringLiteral("k.pdf"));
            ADD_FAILURE() << "a redirect is no success";
        } catch (const AwsS3Exception& e) {
            EXPECT_EQ(e.statusCode(), 307);
        }
    }
    // The server's record of requests proves that the token never reached /elsewhere, which the
    // status alone would not show.
    for (const LoopbackRequest& request : server.requests())
        EXPECT_EQ(request.path, QStringLiteral("/balde/k.pdf"));
}

// botocore, AWS's own signer, signs the request the client signs and must reach the same
// signature.
TEST(AwsS3, SignatureMatchesBotocore) {
    // Any result but 0 skips the test, whether python3 cannot be started or the import fails.
    if (QProcess::execute(QStringLiteral("python3"), {QStringLiteral("-c"), QStringLiteral("import botocore")}) != 0)
        GTEST_SKIP() << "python3-botocore is not installed";
    // The port and the path in the endpoint, and the accents and spaces in the key, put the
    // encoding and the host header to the test as well.
    const AwsS3 s3(QStringLiteral("balde"), QStringLiteral("sa-east-1"), 86400, QStringLiteral("https://127.0.0.1:8443/s3/balde"));
    const AwsCredentials credentials{"ASIAEXEMPLO", "segredo/Chave+1", "token-de-sessao"};
    const QDateTime at(QDate(2026, 5, 17), QTime(12, 0, 1), Qt::UTC);
    // Must be the hash of the same bytes the script passes as data, b'corpo'.
    const QString hash = AwsSigV4::hashBytes("corpo");
    const AwsS3::SignedRequest request =
        s3.signedPut(credentials, QStringLiteral("12/Relação de preços.pdf"), QStringLiteral("application/pdf"), hash, at);
    nlohmann::json input{{"url", request.url.toStdString()}, {"ak", "ASIAEXEMPLO"}, {"sk", "segredo/Chave+1"},
                         {"token", "token-de-sessao"}, {"amzDate", AwsS3::amzDate(at).toStdString()}};
    QByteArray authorization;
    for (const auto& [name, value] : request.headers) {
        // Authorization is the result being compared, so it is kept out of the headers botocore
        // signs.
        if (name == "Authorization") authorization = value;
        else input["headers"][name.toStdString()] = value.toStdString();
    }
    QProcess python;
    python.start(QStringLiteral("python3"), {QStringLiteral("-c"), QStringLiteral(R"(
import json, sys
from botocore.auth import S3SigV4Auth
from botocore.awsrequest import AWSRequest
from botocore.credentials import Credentials
d = json.load(sys.stdin)
req = AWSRequest(method='PUT', url=d['url'], data=b'corpo', headers=d['headers'])
auth = S3SigV4Auth(Credentials(d['ak'], d['sk'], d['token']), 's3', 'sa-east-1')
req.context['timestamp'] = d['amzDate']
print(auth.signature(auth.string_to_sign(req, auth.canonical_request(req)), req))
)")});
    python.write(QByteArray::fromStdString(input.dump()));
    // json.load reads up to the end of its input; without closing the channel the script would
    // wait and the 30 seconds below would run out.
    python.closeWriteChannel();
    ASSERT_TRUE(python.waitForFinished(30000));
    const QByteArray signature = python.readAllStandardOutput().trimmed();
    // A SHA-256 signature is 32 bytes, 64 hex digits. Any other length means the script failed,
    // and its error output is then shown.
    ASSERT_EQ(signature.size(), 64) << python.readAllStandardError().constData();
    EXPECT_TRUE(authorization.endsWith("Signature=" + signature)) << authorization.constData();
}

}  // namespace
