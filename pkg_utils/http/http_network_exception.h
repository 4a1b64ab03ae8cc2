#pragma once

#include "pkg_utils/exceptions/app_exception.h"

// What went wrong when a request got no HTTP answer at all. The codes are the operating
// system codes the callers test for (they were Windows socket codes where the application
// came from, so those are kept on every platform).
enum class HttpNetworkFailure {
    HostNotFound,        // 11001
    NetworkUnreachable,  // 10051
    ServerUnreachable,   // 7: refused, or no route to the server
    TimedOut,            // 10060
    ConnectionLost,      // 10054: reset, closed early, or the answer arrived cut short
    InsecureConnection,  // TLS handshake or server certificate refused; no code
    Cancelled,           // the caller stopped waiting (HttpClient::CancellationScope); no code
    TooLarge,            // the answer's body was longer than the request reads; no code
    Other,               // anything else libcurl reports; no code
};

class HttpNetworkException : public AppException {
public:
    static constexpr int kHostNotFound = 11001;
    static constexpr int kNetworkUnreachable = 10051;
    static constexpr int kNetworkUnreachableUnix = 101;
    static constexpr int kServerUnreachable = 7;
    static constexpr int kTimedOut = 10060;
    static constexpr int kConnectionLost = 10054;

    // The operator's message follows from the failure; detail is libcurl's own words, for the
    // daily log.
    HttpNetworkException(HttpNetworkFailure failure, QString detail);

    HttpNetworkFailure failure() const { return failure_; }
    const QString& detail() const { return detail_; }

    // Whether a code means the machine itself has no network (as opposed to a server failing).
    static bool isNetworkUnreachableCode(int code);

    static std::optional<int> codeOf(HttpNetworkFailure failure);
    static QString messageOf(HttpNetworkFailure failure);

private:
    HttpNetworkFailure failure_;
    QString detail_;
};
