#pragma once

#include "app/modules/administrativo/dados_empresa/dtos/dados_empresa_dto.h"

// The company data's exchange with the centralised base. Each call answers the record as the
// central server stored it, its city carrying only the id; failures reach the caller as the
// client's exceptions.
class IDadosEmpresaSincService {
public:
    virtual ~IDadosEmpresaSincService() = default;

    virtual DadosEmpresaDto post(const DadosEmpresaDto& dadosEmpresa) = 0;
    virtual DadosEmpresaDto put(const DadosEmpresaDto& dadosEmpresa) = 0;
};
