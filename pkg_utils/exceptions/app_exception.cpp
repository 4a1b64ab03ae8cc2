#include "pkg_utils/exceptions/app_exception.h"

AppException::AppException(QString message, std::optional<int> code)
    : message_(std::move(message)), code_(code) {}

QString AppException::text() const { return message_; }

QString AppException::logText() const { return text(); }

QString AppException::logTextOf(const std::exception& error) {
    if (const auto* app = dynamic_cast<const AppException*>(&error)) return app->logText();
    return QString::fromUtf8(error.what());
}

const char* AppException::what() const noexcept {
    try {
        what_ = text().toUtf8();
    } catch (...) {
        return "AppException";
    }
    return what_.constData();
}
