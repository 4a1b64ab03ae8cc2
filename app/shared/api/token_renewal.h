#pragma once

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

}  // namespace TokenRenewal
