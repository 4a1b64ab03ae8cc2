#pragma once

#include <QDateTime>
#include <optional>

#include "app/modules/pdv/submodules/fechamento_caixa/dtos/fechamento_caixa_dto.h"

// The cash-register session of a device, as the counter, the payment page and the cash
// screens ask for it.
class IFechamentoCaixaService {
public:
    virtual ~IFechamentoCaixaService() = default;

    // The device's latest session with its movement lines and, while it is open, one live total
    // per payment method proper (in declaration order); none without a session.
    virtual std::optional<FechamentoCaixaDto> getCurrent(const QString& idDispositivo) = 0;
    // Opens a session at `dataAbertura`; an amount above 0 becomes its opening deposit in the
    // same transaction. Refuses while the latest session is open or dated after `dataAbertura`.
    virtual FechamentoCaixaDto abrirCaixa(const QString& idDispositivo, const QDateTime& dataAbertura, double valor) = 0;
    // Closes the device's open latest session now, storing its live totals.
    virtual FechamentoCaixaDto fecharCaixa(const QString& idDispositivo) = 0;
    // Some movement line of the device is dated after now.
    virtual bool getPostDated(const QString& idDispositivo) = 0;
    virtual std::optional<FechamentoCaixaDto> getPrevious(const QString& id, const QString& idDispositivo) = 0;
    virtual std::optional<FechamentoCaixaDto> getNext(const QString& id, const QString& idDispositivo) = 0;
    // Fails unless this device has an open session not opened in the future.
    virtual void validarCaixaAberto() = 0;
    virtual bool temCaixaAberto(const QString& idDispositivo) = 0;
};
