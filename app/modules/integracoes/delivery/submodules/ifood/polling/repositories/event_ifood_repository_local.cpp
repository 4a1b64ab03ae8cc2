#include "app/modules/integracoes/delivery/submodules/ifood/polling/repositories/event_ifood_repository_local.h"

#include "app/shared/sqflite/batch.h"

void EventIFoodRepositoryLocal::create(Batch& batch) {
    batch.execute(QStringLiteral(R"sql(CREATE TABLE event_ifood (
        id_event_ifood TEXT PRIMARY KEY NOT NULL,
        data_hora_criado TEXT,
        data_hora_deletado TEXT,
        data_hora_ultima_alteracao TEXT,
        id_poll TEXT,
        id_order TEXT,
        polling_event_type TEXT,
        id_dispute TEXT,
        metadata TEXT
    );)sql"));
}
