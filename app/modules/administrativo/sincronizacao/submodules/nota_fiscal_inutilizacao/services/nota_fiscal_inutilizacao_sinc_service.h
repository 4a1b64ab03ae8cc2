/*
 * Binds the voided ranges' DTO, contract and local repository to the base engine, adding nothing
 * but the end point and the label for the entity. The inherited constructors take whatever the
 * engine needs, and no step of the sync is overridden.
 */
#pragma once

#include "app/modules/administrativo/sincronizacao/services/base_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/nota_fiscal_inutilizacao/contracts/nota_fiscal_inutilizacao_contract.h"
#include "app/modules/nota_fiscal_inutilizacao/repositories/nota_fiscal_inutilizacao_repository_local.h"

// The voided fiscal number ranges' sync: the engine's own upload, download and initial loads.
class NotaFiscalInutilizacaoSincService
    : public BaseSincService<NotaFiscalInutilizacaoDto, NotaFiscalInutilizacaoContract, NotaFiscalInutilizacaoRepositoryLocal> {
public:
    using BaseSincService::BaseSincService;

    QString endPoint() const override { return QStringLiteral("NotasFiscaisInutilizacoes"); }
    QString getDescricaoEntidade() const override { return QStringLiteral("notas inutilizadas"); }
};
