#pragma once

#include <QList>
#include <QString>

#include "app/modules/pdv/submodules/venda/enums/enum_forma_pagamento.h"

#include "app/shared/dtos/i_base_dto.h"

// The digital-account settings (the single live row of config_conta_digital), as far as the
// counter reads them. The token authorises charges: it is kept in memory and never logged.
class ContaDigitalConfigDto : public IBaseDto {
public:
    bool habilitado = false;
    QString token;
    bool habilitadoPixPdv = false;
    // The methods the digital account takes at the counter; values no method has are dropped.
    QList<EnumFormaPagamento> caixaFormasPagamento;
    // The methods it takes at the self-service kiosk.
    QList<EnumFormaPagamento> autoatendimentoFormasPagamento;

    // The kiosk may take PIX through the digital account: its PIX is on and PIX is among the
    // kiosk's methods, as the kiosk settings judge it (else a kiosk saved with PIX as its only
    // way to pay would be refused at the dashboard).
    bool pixHabilitadoAutoatendimento() const {
        return habilitadoPixPdv && autoatendimentoFormasPagamento.contains(EnumFormaPagamento::pix);
    }
};
