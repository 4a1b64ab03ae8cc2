#pragma once

#include <QString>
#include <optional>

#include "app/modules/administrativo/operadores/dtos/operador_dto.h"
#include "app/modules/administrativo/operadores/submodules/log_autenticacao/enums/enum_tipo_autenticacao.h"
#include "app/shared/dtos/i_base_dto.h"

// One listed authorisation request with its operators and device joined (read only).
class RegistroAutenticacaoDto : public IBaseDto {
public:
    OperadorDto operadorLogado;
    std::optional<OperadorDto> operadorAutorizador;
    // Empty when the device is not registered.
    QString nomeDispositivo;
    bool autorizada = false;
    QString detalhes;
    EnumTipoAutenticacao tipoAutenticacao = EnumTipoAutenticacao::descontoItem;
};
