#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <memory>
#include <optional>

#include "testing/loopback_http_server.h"

// What a scripted service answers: per method and path (below its root, decoded), a list of
// answers given in turn, the last one again after that; and every request it saw. Thread-safe.
class ScriptedAnswers {
public:
    ScriptedAnswers();

    void script(const QString& method, const QString& path, const QList<LoopbackResponse>& responses);
    // As script, but each of `responses` is answered once, and then whatever would have been
    // answered without it.
    void scriptOnce(const QString& method, const QString& path, const QList<LoopbackResponse>& responses);
    // The next answer scripted for the request; none when nothing was scripted for it.
    std::optional<LoopbackResponse> next(const QString& method, const QString& path);

    // Keeps the request, with `path` as its only capture, unless told not to keep any (as
    // LoopbackHttpServer::setRecordRequests: requestsTo then throws std::logic_error).
    void record(const LoopbackRequest& request, const QString& path);
    void setRecordRequests(bool record);
    // What reached `path` (every request when empty), in order.
    QList<LoopbackRequest> requestsTo(const QString& path = {}) const;

private:
    struct State;
    std::shared_ptr<State> state_;
};

// A service with canned answers below a root of its own on a loopback stand-in (the online
// catalogue, the driver app, the WhatsApp gateway, the product lookup, geocoding): it keeps
// every request, refuses with 401 one that lacks a header it requires, and answers what the
// test scripted, else 404.
class RecordingDouble {
public:
    // The server may start after this is made (a stand-in holding it as a member): its address
    // is asked when url() is.
    RecordingDouble(LoopbackHttpServer& server, QString root);

    // "<the server's address><root>", the client's configured address.
    QString url() const { return server_.baseUrl() + root_; }

    // Every request must carry header `name` = `value`, else it is refused with 401.
    void requireHeader(const QByteArray& name, const QByteArray& value);
    void script(const QString& method, const QString& path, const QList<LoopbackResponse>& responses) {
        answers_.script(method, path, responses);
    }
    QList<LoopbackRequest> requestsTo(const QString& path = {}) const { return answers_.requestsTo(path); }

private:
    struct Required;
    std::shared_ptr<Required> required_;
    ScriptedAnswers answers_;
    const LoopbackHttpServer& server_;
    QString root_;
};
