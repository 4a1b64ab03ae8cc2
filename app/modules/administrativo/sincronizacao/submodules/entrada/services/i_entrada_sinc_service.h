#pragma once

#include "app/modules/administrativo/sincronizacao/services/i_record_sinc_service.h"
#include "app/modules/estoque/submodules/entrada/dtos/entrada_dto.h"
#include "app/modules/produto/submodules/prod_ajuste_estoque/dtos/prod_ajuste_estoque_dto.h"

// The stock entries' exchange with the centralised base (end point "entrada").
class IEntradaSincService : public IRecordSincService<EntradaDto> {
public:
    // What the base answers for an entry it deleted: the entry as it stored it and the
    // adjustments that take its stock back, which it made itself.
    struct EntradaExcluida {
        EntradaDto entrada;
        QList<ProdAjusteEstoqueDto> ajustesEstoque;
    };
    // Sends the entry, carrying its deletion time, for the base to delete. An answer without
    // this entry (none, or another id) fails with "Não foi possível obter o retorno da nuvem.";
    // one without adjustments reverses nothing.
    virtual EntradaExcluida excluir(const EntradaDto& entrada) = 0;
};
