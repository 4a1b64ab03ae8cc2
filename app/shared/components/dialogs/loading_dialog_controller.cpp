#include "app/shared/components/dialogs/loading_dialog_controller.h"

#include <QMutexLocker>
#include <QThreadPool>

#include "app/shared/components/dialogs/loading_dialog_cancel_exception.h"
#include "app/shared/utils/logger.h"
#include "pkg_utils/utils/worker_pool.h"

LoadingDialogController::LoadingDialogController(QString message, std::function<void()> cancel,
                                                 MessageListener onMessageChanged)
    : message_(std::move(message)),
      cancel_(std::move(cancel)),
      onMessageChanged_(std::move(onMessageChanged)) {}

QString LoadingDialogController::message() const {
    QMutexLocker lock(&mutex_);
    return message_;
}

void LoadingDialogController::setMessage(const QString& message) {
    MessageListener listener;
    {
        QMutexLocker lock(&mutex_);
        if (cancelado_) throw LoadingDialogCancelException();
        message_ = message;
        listener = onMessageChanged_;
    }
    emit messageChanged(message);
    if (listener) listener(message);
}

void LoadingDialogController::setCancel(bool cancelado) {
    std::function<void()> cancel;
    {
        QMutexLocker lock(&mutex_);
        cancelado_ = cancelado;
        if (cancelado) cancel = cancel_;
    }
    if (!cancel) return;
    workerPool()->start([cancel] {
        try {
            cancel();
        } catch (const std::exception& error) {
            Logger::saveLogFile(error, QString(), true);
        } catch (...) {
            Logger::saveLogFile(QStringLiteral("Falha ao cancelar a operação."), QString(), true);
        }
    });
}

void LoadingDialogController::setCancelFunction(std::function<void()> cancel) {
    QMutexLocker lock(&mutex_);
    cancel_ = std::move(cancel);
}

void LoadingDialogController::setOnMessageChanged(MessageListener listener) {
    QMutexLocker lock(&mutex_);
    onMessageChanged_ = std::move(listener);
}

bool LoadingDialogController::hasErrorReporter() const {
    QMutexLocker lock(&mutex_);
    return static_cast<bool>(errorReporter_);
}

void LoadingDialogController::reportError(std::exception_ptr error, const QString& stackTrace) {
    ErrorReporter reporter;
    {
        QMutexLocker lock(&mutex_);
        reporter = errorReporter_;
    }
    if (reporter) reporter(error, stackTrace);
}

void LoadingDialogController::setErrorReporter(ErrorReporter reporter) {
    QMutexLocker lock(&mutex_);
    errorReporter_ = std::move(reporter);
}
