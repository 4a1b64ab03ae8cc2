#pragma once

#include "pkg_utils/exceptions/app_exception.h"

// JSON from the cloud that a contract cannot read: a key of another type than the contract
// expects, or a required key missing or null. The download of that change fails as a whole.
class ContractTypeException : public AppException {
public:
    ContractTypeException(const QString& contrato, const QString& chave)
        : AppException(QStringLiteral("Houve um erro ao ler os dados recebidos da nuvem.")),
          detalhe_(contrato + QStringLiteral(": chave \"") + chave + QStringLiteral("\" ausente ou de tipo inesperado")) {}

    QString logText() const override { return text() + QStringLiteral(" ") + detalhe_; }

private:
    QString detalhe_;
};
