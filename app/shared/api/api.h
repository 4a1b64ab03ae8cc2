#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>

#include "app/shared/api/api_exception.h"
#include "pkg_utils/http/http_client.h"

// The JSON-over-HTTPS client of the maker's services. A service client fills one value per
// call (address, version, key header, bearer token); the call builds its request, reads the
// answer and turns every failure into one of the exceptions of api_exception.h, with the
// operator's Portuguese message. It neither retries nor logs (but a header value it refuses to
// send, requireSafeHeaderValue): renewing a refused token is the
// service client's business. Blocking: run it off the user-interface thread.
struct ApiOptions {
    // Replaces the device-information headers when given.
    std::optional<HttpHeaders> headers;
    QList<QPair<QString, QString>> queryParameters;
    std::optional<int> timeoutMs;
    bool withAuthentication = true;
    // The service refuses a repeat of this request and the caller takes the refusal as done, so
    // it may travel on a kept connection (HttpRequest::safeToRepeat).
    bool safeToRepeat = false;
};

class Api {
public:
    using QueryParameters = QList<QPair<QString, QString>>;

    static constexpr int kDefaultTimeoutMs = 180000;

    using Options = ApiOptions;

    QString baseAddress;
    // Above 0, "v<version>/" follows the base address.
    int version = 0;
    std::optional<QString> keyValue;
    std::optional<QString> keyHeaderName;
    std::optional<QString> bearerToken;
    // The time to connect, when shorter than the call's own time-out: a server on the shop's
    // network takes a connection at once or not at all.
    std::optional<int> connectTimeoutMs;
    // The time a call waits for its answer when its options give none.
    int timeoutMs = kDefaultTimeoutMs;

    // Answers the "data" member of the answer's object when it has one, else the whole object;
    // 204 raises NoContentException.
    nlohmann::ordered_json get(const QString& path, const Options& options = {}) const;
    // The answer's array; 204 raises NoContentException.
    nlohmann::ordered_json getAll(const QString& path, const QueryParameters& queryParameters = {},
                                  const Options& options = {}) const;
    // As get, 204 or an empty 200 an empty object. The query parameters never reach the address: with a body,
    // they travel in its member "queryParameters".
    nlohmann::ordered_json post(const QString& path, const std::optional<nlohmann::ordered_json>& body,
                                const Options& options = {}) const;
    // As post for a caller that reads nothing of the answer: 204, or 200 with an object as post
    // takes it, is done, and nothing of it is returned; an empty 200, which post takes as a
    // confirmed write, is no proof the body was stored here. No query parameters.
    void postWithoutAnswer(const QString& path, const nlohmann::ordered_json& body, const Options& options = {}) const;
    // The answer's array; 204 an empty array.
    nlohmann::ordered_json postAll(const QString& path, const nlohmann::ordered_json& list) const;
    // As get, an empty 200 an empty object.
    nlohmann::ordered_json put(const QString& path, const nlohmann::ordered_json& body,
                               const Options& options = {}) const;
    // The answer's array; 204 raises NoContentException.
    nlohmann::ordered_json patch(const QString& path, const nlohmann::ordered_json& body) const;
    // As get, 204 or an empty 200 an empty object.
    nlohmann::ordered_json del(const QString& path, const std::optional<nlohmann::ordered_json>& body = std::nullopt,
                               const Options& options = {}) const;
    // As del for a caller that reads nothing of the answer: 200 or 204 is done, whatever the
    // body holds.
    void delWithoutAnswer(const QString& path, const Options& options = {}) const;

    // The exception an error answer (a status outside 200 to 299) maps to.
    [[noreturn]] static void throwable(const HttpResponse& response);
    // The exception a request without an answer maps to.
    [[noreturn]] static void throwable(const HttpNetworkException& failure);
    static ApiException fromNetworkFailure(const HttpNetworkException& failure);

    // The message of a 400 answer, from its member "errors".
    static QString badRequestMessage(const HttpResponse& response);
    // The Portuguese text for a status whose answer says nothing of its own.
    static QString statusMessage(int status);

    // A value as one path segment: every character but the unreserved ones percent-encoded,
    // and a segment of dots too, so an "/", "?", "#" or ".." in it cannot change the path.
    static QString pathSegment(const QString& value);
    // Refuses, before anything is sent, a value taken from storage or settings that would end
    // its header line or start another (a line break or another control character): the log
    // names the header only, as the value may be a secret, and the operator reads that the
    // service `servico` cannot be reached as configured.
    static void requireSafeHeaderValue(const QString& servico, const char* header, const QString& value);

    // The headers sent when a call gives none of its own: the installation's device information.
    static void setDeviceInformation(std::function<HttpHeaders()> provider);
    static HttpHeaders deviceInformation();

    // The address a path resolves to (an absolute address is kept as it is), with the query.
    QString urlOf(const QString& path, const QueryParameters& queryParameters = {}) const;

private:
    // The header lines of a request: the device information or the call's own, the key and the
    // token when it authenticates, JSON accepted, and JSON declared on a body.
    HttpHeaders headerLines(const Options& options, bool withBody) const;
    // Without a body when `body` is null. The body is read where it is: a sync cycle's POSTs
    // would otherwise copy every record's tree once more only to write it.
    HttpResponse send(const QByteArray& method, const QString& path, const nlohmann::ordered_json* body,
                      const Options& options, const QueryParameters& query) const;
};
