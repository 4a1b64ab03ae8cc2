#include "app/modules/integracoes/delivery/submodules/ifood/polling/repositories/event_ifood_repository_local.h"

#include "app/shared/dtos/base_dto_fields.h"
#include "app/shared/sqflite/batch.h"
#include "app/shared/sqflite/database_executor.h"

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

void EventIFoodRepositoryLocal::deleteOldestsEventsIFood(DatabaseExecutor& db, const QDateTime& agora) {
    // Creation times are stored as ISO-8601 local texts, which sort as the times they hold.
    constexpr qint64 kTrintaDiasEmSegundos = 2592000;
    db.execute(QStringLiteral("DELETE FROM event_ifood WHERE data_hora_criado < ?"),
               {BaseDtoTime::toIso(agora.addSecs(-kTrintaDiasEmSegundos))});
}
