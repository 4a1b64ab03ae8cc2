#include "app/modules/administrativo/config_conta_digital/services/conta_digital_config_service.h"

#include "app/modules/administrativo/config_conta_digital/repositories/conta_digital_config_repository_local.h"
#include "app/shared/sqflite/sqflite_helper.h"

std::optional<ContaDigitalConfigDto> ContaDigitalConfigService::get() const {
    return ContaDigitalConfigRepositoryLocal::get(*SQFLiteHelper().getDb());
}
