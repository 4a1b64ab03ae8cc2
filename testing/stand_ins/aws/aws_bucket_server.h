#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>

#include "testing/loopback_http_server.h"

// Amazon Cognito Identity and one public S3 bucket, played by routes of a loopback HTTPS
// stand-in below roots of their own ("/cognito/", "/s3/<bucket>/"). Cognito hands every new
// guest identity fresh credentials; a PUT is accepted only when its Signature Version 4
// signature, recomputed here with the secret handed out, matches, its payload hash is right (or
// "UNSIGNED-PAYLOAD"), its session token was issued and its date is at most 15 minutes off
// (each refusal a 403 naming its reason); a GET answers the stored object, as the bucket's
// public links do.
class AwsBucketServer {
public:
    static constexpr const char* kIdentityPoolId = "sa-east-1:3f6c2a9e-8d41-4b7a-a0c5-1e9d7b2f4c68";
    static constexpr const char* kBucket = "oskel-compartilhados-teste";

    // Installs the routes on `server`, whose address is `baseUrl` ("https://127.0.0.1:<port>").
    AwsBucketServer(LoopbackHttpServer& server, QString baseUrl);

    // "<base>/cognito/" and "<base>/s3/<bucket>", the addresses the client is pointed at.
    QString cognitoUrl() const;
    QString s3Url() const;

    // The bytes stored under `key` (as the client named it, not encoded); null when none.
    QByteArray object(const QString& key) const;
    QStringList keys() const;
    // Why each refused PUT was refused ("SignatureDoesNotMatch", "InvalidToken" ...), in order.
    QStringList refusals() const;

    // Accepted PUTs answer `status` (200; 204 as some gateways do).
    void answerPutsWith(int status);
    // Accepted PUTs are answered after `delayMs`; or, while dropped, the connection closes
    // before the answer's body (a lost answer to an upload that was stored).
    void answerPutsAfter(int delayMs);
    void dropPutAnswers(bool drop);
    // Cognito's next calls answer `status` with an error document (0: served again).
    void refuseCognito(int status);

private:
    struct State;
    std::shared_ptr<State> state_;
    QString baseUrl_;
};
