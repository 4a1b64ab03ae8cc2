#pragma once

#include <QList>

#include "app/modules/pdv/submodules/venda/submodules/atendimento/dtos/venda_atendimento_dto.h"
#include "app/modules/administrativo/sincronizacao/services/i_record_sinc_service.h"
#include "app/shared/classes/json_patch_document.h"
#include "app/shared/services/saved_record_stream.h"

// The table/tab sessions' exchange with the centralised base: the checks that must hold across
// every device of the company, and the writes and partial updates of a session. The queries
// pass every failure of the call on, and an answer without its boolean fails them.
class IVendaAtendimentoSincService : public IRecordSincService<VendaAtendimentoDto> {
public:
    virtual bool existsAtendimentoAberto() = 0;
    virtual bool existsAtendimentoAbertoEmMesaOuComanda() = 0;
    virtual bool verificaIdentificadorDisponivel(const QString& identificador) = 0;
    // The sessions the partial update changed.
    virtual QList<VendaAtendimentoDto> updatePatch(const JsonPatchDocument& documento) = 0;

    // The sessions the sync has just stored on this device.
    SavedRecordStream<VendaAtendimentoDto>& salvos() { return salvos_; }

private:
    SavedRecordStream<VendaAtendimentoDto> salvos_;
};
