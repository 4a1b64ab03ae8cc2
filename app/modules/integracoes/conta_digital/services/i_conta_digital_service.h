#pragma once

#include <QList>
#include <QString>
#include <functional>

#include "app/modules/integracoes/conta_digital/dtos/conta_digital_cobranca_dto.h"
#include "app/modules/integracoes/conta_digital/dtos/conta_digital_criar_cobranca_dto.h"

// The PIX charges of the company's digital account. Blocking: called off the user-interface
// thread.
class IContaDigitalService {
public:
    // Told each charge number the account cancelled, as soon as its own DELETE succeeded.
    using Cancelada = std::function<void(qint64 numero)>;

    virtual ~IContaDigitalService() = default;
    // One charge per request, answered in the requests' order; sent three at a time. Each
    // answer is compared with its request: another amount, payment code or a status other than
    // pending fails that request (logged). When a request fails, every charge created so far (of
    // the earlier groups and of its own, an unlike one among them) is cancelled and the failure
    // raised; a failing clean-up raises its own failure instead.
    virtual QList<ContaDigitalCobrancaDto> criarCobrancas(const QList<ContaDigitalCriarCobrancaDto>& cobrancas,
                                                          const QString& token) const = 0;
    virtual ContaDigitalCobrancaStatusDto consultarCobranca(qint64 numero, const QString& token) const = 0;
    // Deletes the charges one after the other, in the order given (the account cancels an
    // unpaid charge and refunds a paid one); the first failure is raised and the charges after
    // it are not sent.
    virtual void cancelarCobrancas(const QList<qint64>& numeros, const QString& token,
                                   const Cancelada& cancelada = {}) const = 0;
};
