#pragma once

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <exception>
#include <memory>

class DorvakService;

// The quote dialog's state: prepares the front end's address carrying the company's portal
// customer id and its number of products. A failure to prepare it leaves the address empty;
// the dialog's button then tells the operator why.
class SolicitarOrcamentoDorvakController : public QObject {
    Q_OBJECT
public:
    explicit SolicitarOrcamentoDorvakController(std::shared_ptr<DorvakService> dorvak, QObject* parent = nullptr);

    QCoro::Task<> load();
    bool loading() const { return loading_; }
    QString externalUrl() const { return externalUrl_; }
    // Why the address could not be prepared; null when it was, or before `load` ended.
    std::exception_ptr falha() const { return falha_; }

signals:
    void changed();

private:
    std::shared_ptr<DorvakService> dorvak_;
    bool loading_ = true;
    QString externalUrl_;
    std::exception_ptr falha_;
};
