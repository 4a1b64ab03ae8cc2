/*
 * Ties the service fee's record, contract, local repository and interface to the shared
 * RecordSincService, which brings the exchange itself; the class adds just two names.
 */
#pragma once

#include "app/modules/administrativo/config_taxa_servico/repositories/taxa_servico_repository_local.h"
#include "app/modules/administrativo/sincronizacao/services/record_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/taxa_servico/contracts/taxa_servico_contract.h"
#include "app/modules/administrativo/sincronizacao/submodules/taxa_servico/services/i_taxa_servico_sinc_service.h"

class TaxaServicoSincService
    : public RecordSincService<TaxaServicoDto, TaxaServicoContract, TaxaServicoRepositoryLocal, ITaxaServicoSincService> {
public:
    using RecordSincService::RecordSincService;

    /* Singular and in mixed case, unlike the plural description, so neither can be derived from
       the other. */
    QString endPoint() const override { return QStringLiteral("taxaServico"); }
    QString getDescricaoEntidade() const override { return QStringLiteral("taxas de serviço"); }
};
