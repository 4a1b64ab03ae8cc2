#include "app/shared/utils/perform_action.h"

#include <optional>

namespace perform_action {
namespace {
std::optional<std::chrono::steady_clock::time_point> lastStart;
constexpr std::chrono::milliseconds kQuietPeriod{400};
}  // namespace
}  // namespace perform_action

bool performActionAt(const std::function<void()>& action, std::chrono::steady_clock::time_point now) {
    using perform_action::lastStart;
    if (lastStart && now - *lastStart < perform_action::kQuietPeriod) return false;
    lastStart = now;
    if (action) action();
    return true;
}

bool performAction(const std::function<void()>& action) {
    return performActionAt(action, std::chrono::steady_clock::now());
}
