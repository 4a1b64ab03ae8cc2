#pragma once

#include "app/modules/integracoes/conta_digital/services/i_conta_digital_service.h"

// The digital account's charges through its API; holds no state.
class ContaDigitalService : public IContaDigitalService {
public:
    void cancelarCobrancas(const QList<qint64>& numeros, const QString& token) const override;
};
