#pragma once

#include <QList>
#include <QString>

// The PIX charges of the company's digital account.
class IContaDigitalService {
public:
    virtual ~IContaDigitalService() = default;
    // Deletes the charges one after the other, in the order given (the account cancels an
    // unpaid charge and refunds a paid one); the first failure is raised and the charges after
    // it are not sent.
    virtual void cancelarCobrancas(const QList<qint64>& numeros, const QString& token) const = 0;
};
