#pragma once

#include <QMutex>
#include <QObject>
#include <QString>
#include <atomic>
#include <exception>
#include <functional>

// What an operation under the loading dialog uses to talk to it. The operation runs on a
// worker thread, so every member may be called from any thread; the dialog hears of changes
// through `messageChanged`, delivered on its own thread.
class LoadingDialogController : public QObject {
    Q_OBJECT
public:
    using MessageListener = std::function<void(const QString&)>;
    using ErrorReporter = std::function<void(std::exception_ptr, const QString& stackTrace)>;

    explicit LoadingDialogController(QString message, std::function<void()> cancel = {},
                                     MessageListener onMessageChanged = {});

    QString message() const;
    // Shows a new message; fails with LoadingDialogCancelException once cancelled, leaving
    // the message as it was. The listener gets every message that was set, in order.
    void setMessage(const QString& message);

    // Marks or clears the cancellation; marking it starts the cancel function, if any, without
    // waiting for it (its failure is only logged).
    void setCancel(bool cancelado);
    bool cancelado() const { return cancelado_; }

    // The operation may swap its cancel function or listener at any time.
    void setCancelFunction(std::function<void()> cancel);
    void setOnMessageChanged(MessageListener listener);

    // Reports an error without ending the operation (the dialog shows it).
    void reportError(std::exception_ptr error, const QString& stackTrace = QString());
    void setErrorReporter(ErrorReporter reporter);
    // Whether a failure handed to reportError reaches anyone.
    bool hasErrorReporter() const;

signals:
    void messageChanged(const QString& message);

private:
    mutable QMutex mutex_;
    QString message_;
    std::function<void()> cancel_;
    MessageListener onMessageChanged_;
    ErrorReporter errorReporter_;
    std::atomic<bool> cancelado_{false};
};
