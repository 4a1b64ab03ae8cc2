/*
 * Implements a busy flag and message that signal only real changes, and a runner that restores
 * both after a task.
 */
#include "app/shared/stores/loading_store.h"

void LoadingStore::setIsLoading(bool value) {
    if (isLoading_ == value) return;
    isLoading_ = value;
    emit isLoadingChanged(isLoading_);
}

QString LoadingStore::setMessage(const QString& message) {
    if (message_ != message) {
        message_ = message;
        emit messageChanged(message_);
    }
    return message_;
}

void LoadingStore::run(const std::function<void(LoadingStore&)>& task) {
    setIsLoading(true);
    try {
        task(*this);
    } catch (...) {
        // The flag drops before the message resets, so a listener to isLoadingChanged still reads
        // the task's last message.
        setIsLoading(false);
        resetMessage();
        throw;
    }
    setIsLoading(false);
    resetMessage();
}

QString LoadingStore::toString() const {
    return QStringLiteral("isLoading: ") + (isLoading_ ? QStringLiteral("true") : QStringLiteral("false")) +
           QStringLiteral(",\nmessage: ") + message_;
}
