#pragma once

#include "app/shared/dtos/i_base_dto.h"
#include "app/shared/dtos/uuid.h"

// A device linked to the price checker.
class BuscaPrecoVinculacaoDto : public IBaseDto {
public:
    // The link id the app-linking service answered.
    QString buscaPrecoIdVinculacao;
    QString nomeDispositivo;

    // Unsaved: a new id, no times, both texts empty.
    static BuscaPrecoVinculacaoDto novo() {
        BuscaPrecoVinculacaoDto record;
        record.base = BaseDtoFields{Uuid::v1(), {}, {}, {}};
        record.buscaPrecoIdVinculacao = QStringLiteral("");
        record.nomeDispositivo = QStringLiteral("");
        return record;
    }
};
