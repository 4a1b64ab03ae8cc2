#pragma once

#include <QString>
#include <memory>

#include "testing/loopback_http_server.h"
#include "testing/stand_ins/recording_double.h"

// The tax-data service, played by routes below "/dorvak/" of a loopback stand-in. Every
// request must carry "sso" (Base64 of a JSON object with "timestamp"), "sig" (the lower-case
// hexadecimal HMAC-SHA-256 of that text under kSecret) and "nomeDispositivoPdv", else 400;
// one whose sso names a token other than the accepted one (or none) is refused with 401.
// GET "Sincronizacoes/Polling" answers the waiting count; other routes, what the test scripted.
class DorvakServer {
public:
    static constexpr const char* kSecret = "segredo-de-assinatura-do-servico-fiscal-teste-0001";

    DorvakServer(LoopbackHttpServer& server, QString baseUrl);

    // "<baseUrl>/dorvak", the client's configured address.
    QString url() const { return baseUrl_ + QStringLiteral("/dorvak"); }

    void acceptToken(const QString& token);
    void setWaiting(int count);
    void script(const QString& method, const QString& path, const QList<LoopbackResponse>& responses);
    QList<LoopbackRequest> requestsTo(const QString& path = {}) const;

private:
    struct State;
    std::shared_ptr<State> state_;
    QString baseUrl_;
};
