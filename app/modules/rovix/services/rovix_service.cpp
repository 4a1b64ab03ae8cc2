#include "app/modules/rovix/services/rovix_service.h"

#include "app/modules/rovix/repositories/rovix_repository_local.h"
#include "app/shared/sqflite/sqflite_helper.h"

std::optional<RovixDto> RovixService::get() const { return RovixRepositoryLocal::get(*SQFLiteHelper().getDb()); }
