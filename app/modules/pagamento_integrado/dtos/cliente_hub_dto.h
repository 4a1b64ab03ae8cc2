#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

#include "app/modules/pagamento_integrado/dtos/pdv_hub_dto.h"

// This counter device as a client of the payment hub.
struct ClienteHubDto {
    // The company's customer number at the maker's service; none while its account is unknown.
    std::optional<qint64> idCliente;
    // The user id of the connection open now; empty when none is.
    QString conexaoId;
    QString nome;
    QString cpfCnpj;
    QString empresa;
    QString serial;
    PDVHubDto pdv;
};
