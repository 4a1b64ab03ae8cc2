#pragma once

#include <QCoroTask>
#include <QObject>
#include <QString>

// What every summary card of the home screen shares: its figures' loading flag and the text of
// the last failure, the one way the home screen loads it, and the refresh a sale from the
// cloud asks for. Each card's controller reads its own figures in execute().
class DashboardCardItemController : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    bool loading() const { return loading_; }
    // Empty when the last load did not fail.
    const QString& error() const { return error_; }

    // Clears the error, reads the figures with the spinner on and keeps a failure's text for
    // the card. Never throws.
    QCoro::Task<> load();

    // Reads the figures again in place, without the spinner or the error. A burst of sales from
    // the cloud makes one read at a time and one more after it, however many came meanwhile; a
    // failure is logged and the figures stay as they were.
    void atualizar();
    // A refresh is running (tests).
    bool atualizando() const { return atualizando_; }

signals:
    void changed();

protected:
    virtual QCoro::Task<> execute() = 0;

private:
    QCoro::Task<> atualizarEnquantoPedido();

    bool loading_ = false;
    QString error_;
    bool atualizando_ = false;
    bool outraPedida_ = false;
};
