#pragma once

#include "app/modules/administrativo/sincronizacao/submodules/busca_preco/services/i_busca_preco_sinc_services.h"
#include "app/modules/aplicativo_vinculado/services/vinculacao_aplicativo_service.h"
#include "app/modules/busca_preco/repositories/busca_preco_vinculacao_repository.h"

// The devices linked to the price checker.
class BuscaPrecoVinculacaoService
    : public VinculacaoAplicativoService<BuscaPrecoVinculacaoDto, BuscaPrecoVinculacaoRepository,
                                         &BuscaPrecoVinculacaoDto::buscaPrecoIdVinculacao> {
public:
    using VinculacaoAplicativoService::VinculacaoAplicativoService;

    // Asks the app-linking service for the link of the device showing `codigo`; answers an
    // unsaved link holding its id.
    BuscaPrecoVinculacaoDto vincularBuscaPreco(const QString& codigo) { return vincular(codigo); }

protected:
    nlohmann::ordered_json corpo(const QString& codigo, const ContextoVinculacaoAplicativo& contexto) const override;
};
