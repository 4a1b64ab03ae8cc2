#pragma once

#include "app/modules/administrativo/balanca_etiquetadora_config/dtos/config_balanca_etiquetadora_dto.h"

// The exchange of the label-scale settings with the centralised base (endpoint
// "configBalancaEtiquetadora"). Each call answers the record as the central server stored it;
// failures reach the caller as the client's exceptions.
class IConfigBalancaEtiquetadoraSincService {
public:
    virtual ~IConfigBalancaEtiquetadoraSincService() = default;

    virtual ConfigBalancaEtiquetadoraDto post(const ConfigBalancaEtiquetadoraDto& record) = 0;
    virtual ConfigBalancaEtiquetadoraDto put(const ConfigBalancaEtiquetadoraDto& record) = 0;
};
