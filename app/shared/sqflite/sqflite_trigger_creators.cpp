#include "app/shared/sqflite/sqflite_trigger_creators.h"

#include "app/modules/auditoria/repositories/auditoria_repository_local.h"

// The whole trigger set of the schema, owner by owner. A trigger may rely on one created
// before it, so the order is fixed; each feature's repository adds its entry at its place
// when its tables join the schema. The audit cap comes last.
std::vector<TriggerCreator> SqfliteTriggerCreators::all() {
    return {
        [](Batch& batch) { AuditoriaRepositoryLocal::createTrigger(batch); },
    };
}
