/*
 * Declares the implementation of `IContaDigitalService` over the account's HTTP API, with the
 * group size and refusal text its tests rely on.
 */
#pragma once

#include "app/modules/integracoes/conta_digital/services/i_conta_digital_service.h"

// The digital account's charges through its API; holds no state.
class ContaDigitalService : public IContaDigitalService {
public:
    // Size of a group: seven requests go out as 3, 3 and 1.
    static constexpr int kCobrancasPorVez = 3;
    static inline const QString kCobrancaDivergente = QStringLiteral(
        "A Conta Digital criou a cobrança diferente da solicitada (valor, pagamento ou situação). Nenhum pagamento foi "
        "registrado; gere o QR Code novamente.");

    QList<ContaDigitalCobrancaDto> criarCobrancas(const QList<ContaDigitalCriarCobrancaDto>& cobrancas,
                                                  const QString& token) const override;
    ContaDigitalCobrancaStatusDto consultarCobranca(qint64 numero, const QString& token) const override;
    // The default for `cancelada` is taken from the static type of the caller's object, so it has
    // to match the interface's.
    void cancelarCobrancas(const QList<qint64>& numeros, const QString& token,
                           const Cancelada& cancelada = {}) const override;
};
