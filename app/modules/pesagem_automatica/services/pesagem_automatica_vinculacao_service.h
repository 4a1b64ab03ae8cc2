#pragma once

#include "app/modules/administrativo/sincronizacao/submodules/pesagem_automatica/services/i_pesagem_automatica_sinc_services.h"
#include "app/modules/aplicativo_vinculado/services/vinculacao_aplicativo_service.h"
#include "app/modules/pesagem_automatica/repositories/pesagem_automatica_vinculacao_repository.h"

// The devices linked to the automatic-weighing app.
class PesagemAutomaticaVinculacaoService
    : public VinculacaoAplicativoService<PesagemAutomaticaVinculacaoDto, PesagemAutomaticaVinculacaoRepository,
                                         &PesagemAutomaticaVinculacaoDto::pesagemAutomaticaIdVinculacao> {
public:
    using VinculacaoAplicativoService::VinculacaoAplicativoService;

    // Asks the app-linking service for the link of the device showing `codigo`; answers an
    // unsaved link holding its id.
    PesagemAutomaticaVinculacaoDto vincularPesagemAutomatica(const QString& codigo) { return vincular(codigo); }

protected:
    nlohmann::ordered_json corpo(const QString& codigo, const ContextoVinculacaoAplicativo& contexto) const override;
};
