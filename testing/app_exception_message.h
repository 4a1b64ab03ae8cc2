#pragma once

#include <QString>
#include <functional>

#include "pkg_utils/exceptions/app_exception.h"

// The message of the AppException an action is refused with; empty when the action passes.
// Any other exception goes on and fails the test.
inline QString appExceptionMessage(const std::function<void()>& action) {
    try {
        action();
    } catch (const AppException& e) {
        return e.message();
    }
    return {};
}
