#include "app/modules/administrativo/config_mesas_comandas/services/config_mesas_comandas_service.h"

#include "app/modules/administrativo/config_mesas_comandas/repositories/config_mesas_comandas_repository_local.h"
#include "app/shared/sqflite/sqflite_helper.h"

std::optional<ConfigMesasComandasDto> ConfigMesasComandasService::get() const {
    return ConfigMesasComandasRepositoryLocal::get(*SQFLiteHelper().getDb());
}
