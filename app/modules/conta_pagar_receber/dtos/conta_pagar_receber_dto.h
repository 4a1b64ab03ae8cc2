#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

#include "app/modules/conta_pagar_receber/enums/enum_tipo_conta.h"
#include "app/shared/dtos/i_base_dto.h"

// A receivable (or payable) of the customer's account: one per instalment of a sale on credit.
class ContaPagarReceberDto : public IBaseDto {
public:
    std::optional<EnumTipoConta> tipoConta;
    QString idCliente;
    QString idVenda;
    QString idVendaFormaPagamento;
    // A receivable (true) or a payable.
    bool positivaNegativa = true;
    double valor = 0;
    // Absent when the account has no due date.
    QDateTime vencimento;
    QString documento;
};
