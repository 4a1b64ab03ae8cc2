#pragma once

#include <QObject>
#include <QString>
#include <memory>

class VendaStore;

// A sale's fingerprint (VendaStore::generateHash) kept until the sale signals a change, so
// asking it again costs nothing while nothing was touched.
class ImpressaoDigitalVenda : public QObject {
    Q_OBJECT
public:
    explicit ImpressaoDigitalVenda(std::shared_ptr<VendaStore> venda, QObject* parent = nullptr);

    const QString& atual();
    // How many times the fingerprint was computed.
    int calculos() const { return calculos_; }

private:
    std::shared_ptr<VendaStore> venda_;
    QString hash_;
    bool valido_ = false;
    int calculos_ = 0;
};
