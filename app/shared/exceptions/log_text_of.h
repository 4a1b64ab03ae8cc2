#pragma once

#include <QString>
#include <exception>

#include "pkg_utils/exceptions/app_exception.h"

// What the log keeps of a caught failure held as a pointer: its logText() (SQLite's own words,
// a setting's name), what() of any other std::exception.
inline QString logTextOf(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        return AppException::logTextOf(e);
    } catch (...) {
        return QStringLiteral("Erro desconhecido.");
    }
}
