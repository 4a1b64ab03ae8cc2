#pragma once

#include "app/modules/aplicativo_vinculado/repositories/vinculacao_aplicativo_repository.h"
#include "app/modules/busca_preco/dtos/busca_preco_vinculacao_dto.h"

// The devices linked to the price-check companion app.
class BuscaPrecoVinculacaoRepository
    : public VinculacaoAplicativoRepository<BuscaPrecoVinculacaoDto, &BuscaPrecoVinculacaoDto::buscaPrecoIdVinculacao> {
public:
    BuscaPrecoVinculacaoRepository()
        : VinculacaoAplicativoRepository(QStringLiteral("busca_preco_vinculacao"), QStringLiteral("busca_preco_id_vinculacao")) {}
};
