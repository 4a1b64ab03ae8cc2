#include "pkg_utils/exceptions/app_exception.h"

AppException::AppException(QString message, std::optional<int> code)
    : message_(std::move(message)), code_(code) {}

QString AppException::text() const { return message_; }

const char* AppException::what() const noexcept {
    try {
        what_ = text().toUtf8();
    } catch (...) {
        return "AppException";
    }
    return what_.constData();
}
