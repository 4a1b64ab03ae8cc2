#pragma once

#include "app/shared/dtos/i_base_dto.h"
#include "app/shared/dtos/uuid.h"

// A device linked to the automatic-weighing app.
class PesagemAutomaticaVinculacaoDto : public IBaseDto {
public:
    // The link id the app-linking service answered.
    QString pesagemAutomaticaIdVinculacao;
    QString nomeDispositivo;

    // Unsaved: a new id, no times, both texts empty.
    static PesagemAutomaticaVinculacaoDto novo() {
        PesagemAutomaticaVinculacaoDto record;
        record.base = BaseDtoFields{Uuid::v1(), {}, {}, {}};
        record.pesagemAutomaticaIdVinculacao = QStringLiteral("");
        record.nomeDispositivo = QStringLiteral("");
        return record;
    }
};
