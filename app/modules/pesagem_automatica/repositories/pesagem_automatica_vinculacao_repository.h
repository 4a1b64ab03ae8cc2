/*
 * Adapts the shared link repository to one companion app by giving it the record type, the member
 * that holds the link id, and the table and column names.
 */
#pragma once

#include "app/modules/aplicativo_vinculado/repositories/vinculacao_aplicativo_repository.h"
#include "app/modules/pesagem_automatica/dtos/pesagem_automatica_vinculacao_dto.h"

// The devices linked to the automatic-weighing companion app.
class PesagemAutomaticaVinculacaoRepository
    : public VinculacaoAplicativoRepository<PesagemAutomaticaVinculacaoDto,
                                            &PesagemAutomaticaVinculacaoDto::pesagemAutomaticaIdVinculacao> {
public:
    // Both names have to match the table that create builds.
    PesagemAutomaticaVinculacaoRepository()
        : VinculacaoAplicativoRepository(QStringLiteral("pesagem_automatica_vinculacao"),
                                         QStringLiteral("pesagem_automatica_id_vinculacao")) {}
};
