#include "app/modules/administrativo/config_autoatendimento/services/config_autoatendimento_service.h"

#include "app/modules/administrativo/config_autoatendimento/repositories/config_autoatendimento_repository_local.h"
#include "app/shared/sqflite/sqflite_helper.h"

std::optional<ConfigAutoatendimentoDto> ConfigAutoatendimentoService::get() const {
    return ConfigAutoatendimentoRepositoryLocal::get(*SQFLiteHelper().getDb());
}
