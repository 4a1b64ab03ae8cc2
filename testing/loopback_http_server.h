#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

// A real HTTP or HTTPS server on 127.0.0.1 and an ephemeral port, standing in for the outside
// services (update service, SEFAZ, the cloud) in tests. A test declares its routes, runs the
// client under test against baseUrl(), then reads back what the server received.

// What the server answers on a route.
struct LoopbackResponse {
    int status = 200;
    QByteArray body;
    QByteArray contentType = "application/json";
    QList<QPair<QByteArray, QByteArray>> headers;
    // Waits this long before answering (time-out tests).
    int delayMs = 0;
    // Waits until the test lets it go (releaseHeldAnswers) or the server stops: an answer that
    // never comes while the client waits, or one the test sends when it has seen what it needs,
    // whatever the machine's speed. Over HTTPS, one whose client hangs up first ends there,
    // unanswered, and counts in heldAnswersAbandoned().
    bool held = false;
    // Sends the body without Content-Length, in chunks.
    bool chunked = false;
    // Declares the whole body's length but closes the connection after this many bytes of it
    // (a connection lost during a download). Negative: send everything.
    int dropAfterBytes = -1;
    // Closes the connection before the status line, as a server that dies on the request
    // (HTTPS only: the TLS session is ended cleanly, so the client reads an empty answer).
    bool closeWithoutAnswer = false;
    // Sends the body one byte at a time, this long apart, under its declared length: a server
    // that trickles its answer. It stops when the client hangs up.
    int trickleMs = 0;
    // Sends a body of this many bytes (JSON text: a string of "x" in an object) made as it is
    // written, instead of `body`, under its declared length, or in chunks when `chunked`: an
    // answer too large to hold. It stops when the client hangs up.
    qint64 generatedBodyBytes = 0;

    // A JSON answer with this status and body.
    static LoopbackResponse of(int status, QByteArray body = {}) {
        LoopbackResponse response;
        response.status = status;
        response.body = std::move(body);
        return response;
    }
};

struct LoopbackRequest {
    QString method;
    QString path;               // without the query
    QString query;              // raw text after "?", empty when none
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;  // empty for a multipart form, whose parts are below
    struct FormPart {
        QString name;
        QString fileName;
        QByteArray content;
    };
    QList<FormPart> formParts;
    QString clientCertificateSubject;  // one-line subject; empty when the client sent none
    // The path as sent, still percent-encoded, and the captures of the pattern route it met.
    QString rawPath;
    QStringList captures;
    // The client's port: the requests of one connection share it.
    int clientPort = -1;

    // First value of a header, matched without regard to case; null when absent.
    QByteArray header(const QByteArray& name) const;
};

struct LoopbackTlsOptions {
    QString certificatePemPath;
    QString privateKeyPemPath;
    // When set, a client must present a certificate signed by this authority.
    QString requiredClientCaPemPath;
};

// Answers a request on a route from what it carries. Handlers run on the server's threads but
// one at a time, so a stateful stand-in keeps its state without locks of its own.
using LoopbackHandler = std::function<LoopbackResponse(const LoopbackRequest&)>;

class LoopbackHttpServer {
public:
    LoopbackHttpServer();                                   // plain HTTP
    explicit LoopbackHttpServer(const LoopbackTlsOptions& tls);  // HTTPS
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    // Declares (or replaces) the answer of method + path. Unknown routes answer 404.
    void route(const QString& method, const QString& path, const LoopbackResponse& response);
    // Declares (or replaces) a route whose answer depends on the request (a stateful service).
    void route(const QString& method, const QString& path, LoopbackHandler handler);

    // Declares a route for every path that `pattern` (a regular expression) matches whole,
    // still percent-encoded; its captures reach the handler. Tried after the exact routes, in
    // the order declared.
    void routePattern(const QString& method, const QString& pattern, LoopbackHandler handler);

    // How long a connection kept between requests is waited on before the server closes it
    // (5 s unless set); before start().
    void setKeepAliveSeconds(int seconds);

    // Binds an ephemeral port and serves on a thread of its own; throws when it cannot.
    void start();
    // Lets held answers go and waits for the answers being written; a connection still sending
    // a request, or waiting for its next one, is closed at once.
    void stop();

    int port() const;
    // "http://127.0.0.1:<port>" or "https://127.0.0.1:<port>"; add the path.
    QString baseUrl() const;
    // Same, with the host name "localhost".
    QString baseUrlByName() const;

    QList<LoopbackRequest> requests() const;
    void clearRequests();
    // Whether requests are kept for requests() (they are unless told): a benchmark that
    // measures the memory of many requests in the same process turns the log off, which
    // otherwise grows with every request. While it is off, requests() and connectionCount()
    // throw std::logic_error, so no check can pass on a log that was never kept.
    void setRecordRequests(bool record);
    // How many connections the recorded requests came on.
    int connectionCount() const;

    // Closes every open connection at once, without a word to the client, as a server or a
    // router that drops idle connections (HTTPS only).
    void dropConnections();

    // How many held answers wait now, and lets them go. Stopping the server lets every held
    // answer go, so its threads end.
    int heldAnswers() const;
    void releaseHeldAnswers();
    // How many held answers their clients stopped waiting for, hanging up before the answer was
    // let go (HTTPS only): a request the client cancelled, seen from the server.
    int heldAnswersAbandoned() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};
