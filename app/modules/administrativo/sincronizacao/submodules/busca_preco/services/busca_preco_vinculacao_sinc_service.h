/*
 * Ties the generic record sync to the price checker's device links. The constructors and the
 * exchange itself come from RecordSincService, set up with the links' own contract and repository,
 * so what is left here is the end point and the description.
 */
#pragma once

#include "app/modules/administrativo/sincronizacao/services/record_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/busca_preco/contracts/busca_preco_contracts.h"
#include "app/modules/administrativo/sincronizacao/submodules/busca_preco/services/i_busca_preco_sinc_services.h"
#include "app/modules/busca_preco/repositories/busca_preco_vinculacao_repository.h"

class BuscaPrecoVinculacaoSincService
    : public RecordSincService<BuscaPrecoVinculacaoDto, BuscaPrecoVinculacaoContract, BuscaPrecoVinculacaoRepository> {
public:
    using RecordSincService::RecordSincService;

    QString endPoint() const override { return QStringLiteral("BuscaPrecoVinculacao"); }
    QString getDescricaoEntidade() const override { return QStringLiteral("vinculação do Varozove Rodez"); }
};
