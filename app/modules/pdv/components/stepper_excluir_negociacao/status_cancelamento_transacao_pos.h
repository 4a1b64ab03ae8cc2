#pragma once

#include <QMutex>
#include <QObject>
#include <QString>

// The transaction the POS step is cancelling, as its text: written by the step's work on a
// worker, shown by the dialog, which hears of it through `changed` on its own thread.
class StatusCancelamentoTransacaoPos : public QObject {
    Q_OBJECT
public:
    QString statusText() const {
        QMutexLocker lock(&mutex_);
        return statusText_;
    }
    void setStatusText(const QString& text) {
        {
            QMutexLocker lock(&mutex_);
            statusText_ = text;
        }
        emit changed();
    }

signals:
    void changed();

private:
    mutable QMutex mutex_;
    QString statusText_;
};
