#pragma once

#include <QObject>
#include <QString>
#include <functional>

// A busy flag with a message, for screens that run long operations.
class LoadingStore : public QObject {
    Q_OBJECT

public:
    inline static const QString kMensagemPadrao = QStringLiteral("Aguarde...");

    explicit LoadingStore(QObject* parent = nullptr) : QObject(parent) {}

    bool isLoading() const { return isLoading_; }
    const QString& message() const { return message_; }

    void setIsLoading(bool value);
    QString setMessage(const QString& message);
    void resetMessage() { setMessage(kMensagemPadrao); }

    // Busy while the task runs (the task may change the message); afterwards idle with
    // the default message, also when the task fails, whose failure passes on unchanged.
    void run(const std::function<void(LoadingStore&)>& task);

    QString toString() const;

signals:
    void isLoadingChanged(bool isLoading);
    void messageChanged(const QString& message);

private:
    bool isLoading_ = false;
    QString message_ = kMensagemPadrao;
};
