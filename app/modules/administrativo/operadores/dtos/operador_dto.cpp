#include "app/modules/administrativo/operadores/dtos/operador_dto.h"

#include "app/shared/dtos/uuid.h"

OperadorDto OperadorDto::novo() {
    OperadorDto operador;
    operador.base = BaseDtoFields{Uuid::v1(), {}, {}, {}};
    return operador;
}
