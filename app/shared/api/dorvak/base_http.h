#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <nlohmann/json.hpp>
#include <QMap>
#include <optional>
#include <variant>

#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/http/http_client.h"

// A small HTTP base with two hooks: one completes every request before it is sent, one turns
// an error answer into an exception. The tax-data service's client is its implementation.
// Blocking: run it off the user-interface thread.

enum class HttpMethod { get, post, put, del };

// A failure the service reported, or one of the transport's: the message and a status.
class HttpException : public AppException {
public:
    HttpException(QString message, int statusCode) : AppException(std::move(message), statusCode) {}
    int statusCode() const { return code().value_or(0); }
};

// A multipart form: its text fields, and per form field the path of the file sent in it (the
// file's name is the part of the path after its last "/").
struct HttpFormData {
    QMap<QString, QString> fields;
    QMap<QString, QString> files;
};

// A request's body: none, JSON, or a multipart form.
using HttpBody = std::variant<std::monostate, nlohmann::ordered_json, HttpFormData>;

struct BaseHttpRequest {
    HttpMethod method = HttpMethod::get;
    QString baseAddress;
    QString path;
    HttpHeaders headers;
    HttpBody data;
};

struct BaseHttpResponse {
    // The answer's JSON, or its text when it is none; null for an empty body.
    nlohmann::ordered_json data;
    int statusCode = 0;
};

class BaseHttp {
public:
    static constexpr int kConnectTimeoutMs = 10000;
    static constexpr int kTimeoutMs = 30000;

    virtual ~BaseHttp() = default;

    // The answer, whatever its status; only a request without an answer fails (onError).
    virtual BaseHttpResponse request(const QString& path, HttpMethod method, const HttpHeaders& headers = {},
                                     const HttpBody& data = {});
    // The answer's body; a status outside 200 to 299 raises through onResponseError.
    nlohmann::ordered_json get(const QString& path);
    nlohmann::ordered_json post(const QString& path, const HttpBody& data, const HttpHeaders& headers = {});
    void del(const QString& path, const std::optional<nlohmann::ordered_json>& data = std::nullopt);

    // The exception a request without an answer stands for.
    static HttpException onError(const HttpNetworkException& failure);
    // The multipart body of `form` between parts marked by `boundary`; a file that cannot be
    // read fails with a message naming it.
    static QByteArray multipart(const HttpFormData& form, const QByteArray& boundary);

protected:
    // The service's base address (scheme and host).
    virtual QString baseAddress() const = 0;
    virtual BaseHttpRequest onBeforeRequest(BaseHttpRequest request) { return request; }
    [[noreturn]] virtual void onResponseError(const BaseHttpResponse& response) = 0;
};
