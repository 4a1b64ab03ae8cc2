#pragma once

#include <QString>

#include "app/modules/administrativo/operadores/submodules/log_autenticacao/enums/enum_tipo_autenticacao.h"
#include "app/shared/dtos/i_base_dto.h"

// One authorisation request of table `log_autenticacao`, stamped with the device that made it.
class LogAutenticacaoDto : public IBaseDto, public ISincTriggerDto {
public:
    // A new request: a version-1 UUID id and, unless given, this device's id.
    LogAutenticacaoDto(QString detalhes, QString idOperadorLogado, EnumTipoAutenticacao tipoAutenticacao,
                       std::optional<QString> idDispositivo = std::nullopt);
    // A row as read; the fields are filled by the repository.
    LogAutenticacaoDto() = default;

    QString idOperadorLogado;
    QString idOperadorAutorizador;
    QString detalhes;
    EnumTipoAutenticacao tipoAutenticacao = EnumTipoAutenticacao::descontoItem;
    bool autorizada = false;
};
