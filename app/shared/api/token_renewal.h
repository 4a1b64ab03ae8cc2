#pragma once

#include <QMutex>
#include <QString>
#include <nlohmann/json.hpp>
#include <optional>

#include "app/shared/api/api_exception.h"

// How the service clients that hold a token of their own (the centralised base, the payment
// orders, the driver app) answer a refusal: a new token, then the same call again, three new
// tokens at most for one call; the refusal after that reaches the caller.
namespace TokenRenewal {

inline constexpr int kMaxTentativas = 3;

// Runs `call` (which reads the token held when it starts); while it raises
// UnauthorizedException and fewer than kMaxTentativas new tokens were tried (counting the
// `tentativas` made before), `renew` takes a new one and `call` runs again. Every other
// failure, and a failure of `renew`, reaches the caller as it is.
template <typename Call, typename Renew>
auto renewing(int tentativas, Call&& call, Renew&& renew) -> decltype(call()) {
    for (;; ++tentativas) {
        try {
            return call();
        } catch (const UnauthorizedException&) {
            if (tentativas >= kMaxTentativas) throw;
            renew();
        }
    }
}

// A service's bearer token, held for the process; each call reads it as it starts.
class HeldToken {
public:
    std::optional<QString> get() const {
        QMutexLocker lock(&mutex_);
        return token_;
    }
    void set(std::optional<QString> token) {
        QMutexLocker lock(&mutex_);
        token_ = std::move(token);
    }

private:
    mutable QMutex mutex_;
    std::optional<QString> token_;
};

// The non-empty text under `key` of a token answer; ApiException "Token inválido" otherwise.
inline QString tokenOf(const nlohmann::ordered_json& answer, const char* key = "token") {
    const auto token = answer.is_object() ? answer.find(key) : answer.end();
    if (token == answer.end() || !token->is_string() || token->get<std::string>().empty())
        throw ApiException(QStringLiteral("Token inválido"));
    return QString::fromStdString(token->get<std::string>());
}

}  // namespace TokenRenewal
