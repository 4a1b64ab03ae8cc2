#pragma once

#include <QDateTime>
#include <QString>

#include "app/shared/dtos/i_base_dto.h"

// A receivable (or payable) of the customer's account: one per instalment of a sale on credit.
class ContaPagarReceberDto : public IBaseDto {
public:
    QString idCliente;
    QString idVenda;
    QString idVendaFormaPagamento;
    double valor = 0;
    // Absent when the account has no due date.
    QDateTime vencimento;
    QString documento;
};
