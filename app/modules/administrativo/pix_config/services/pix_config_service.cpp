#include "app/modules/administrativo/pix_config/services/pix_config_service.h"

#include "app/modules/administrativo/pix_config/repositories/pix_config_repository_local.h"
#include "app/shared/sqflite/sqflite_helper.h"

std::optional<PixConfigDto> PixConfigService::get() const { return PixConfigRepositoryLocal::get(*SQFLiteHelper().getDb()); }
