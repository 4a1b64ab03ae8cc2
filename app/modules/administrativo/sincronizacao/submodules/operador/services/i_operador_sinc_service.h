#pragma once

#include "app/modules/administrativo/operadores/dtos/operador_dto.h"
#include "app/modules/administrativo/sincronizacao/services/i_record_sinc_service.h"

// The operators' exchange with the centralised base; a deletion travels as a put carrying its
// deletion time.
class IOperadorSincService : public IRecordSincService<OperadorDto> {
public:
    // Makes sure the operator of that id (none: nothing to do) is on this device, a deleted
    // row included, fetching it from the centralised base when it is not. Failures reach the
    // caller, whose record then waits for a later cycle.
    virtual void sincFromCloudCasoNaoExistirLocalmente(const QString& idOperador) = 0;
};
