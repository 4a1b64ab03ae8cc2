/*
 * Stores marketplace events and order snapshots as rows of one table, with their JSON kept as
 * text. Incoming JSON is checked field by field, copied into a record and passed to `inserir`,
 * which gives it a new identity and saves it. Reading goes the other way through `fromMap`, which
 * tolerates unreadable JSON where the writing side throws. The rows serve to find an order's
 * latest dispute, and old ones are removed by age.
 */
#include "app/modules/integracoes/delivery/submodules/ifood/polling/repositories/event_ifood_repository_local.h"

#include "app/shared/dtos/base_dto_fields.h"
#include "app/shared/repositories/column_values.h"
#include "app/shared/sqflite/batch.h"
#include "app/shared/sqflite/database_executor.h"

namespace event_ifood_repository_local {

using json = nlohmann::ordered_json;

// Reads an optional text field. A missing field or a JSON null gives a null QString, which callers
// test with `isNull`; a value of another type, such as a number, throws with the field's name.
QString texto(const json& object, const char* key) {
    const auto found = object.find(key);
    if (found == object.end() || found->is_null()) return QString();
    if (!found->is_string())
        throw FormatException(QStringLiteral("Evento do iFood com o campo \"%1\" inválido.").arg(QLatin1String(key)));
    return QString::fromStdString(found->get<std::string>());
}

}  // namespace event_ifood_repository_local

// The column names are repeated in `fromMap`, `toMap` and the queries below, so they have to
// change together. Only the key is required: a snapshot, for one, has no `id_poll`.
void EventIFoodRepositoryLocal::create(Batch& batch) const {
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

EventIFoodDto EventIFoodRepositoryLocal::fromMap(const SqlRow& row) const {
    using namespace ColumnValues;
    EventIFoodDto dto;
    dto.base = baseFromMap(row);
    dto.idPoll = text(row, QStringLiteral("id_poll"));
    dto.idOrder = text(row, QStringLiteral("id_order"));
    dto.pollingEventType = text(row, QStringLiteral("polling_event_type"));
    dto.idDispute = text(row, QStringLiteral("id_dispute"));
    // Kept in a local because the parser reads through raw pointers into these bytes.
    const QByteArray metadata = text(row, QStringLiteral("metadata")).toUtf8();
    // The last argument turns exceptions off: empty or broken text gives a discarded value,
    // replaced by null below, so one bad row doesn't make a whole read fail.
    dto.metadata = nlohmann::ordered_json::parse(metadata.constData(), metadata.constData() + metadata.size(), nullptr,
                                                 false);
    if (dto.metadata.is_discarded()) dto.metadata = nullptr;
    return dto;
}

ColumnMap EventIFoodRepositoryLocal::toMap(const EventIFoodDto& record) const {
    using namespace ColumnValues;
    ColumnMap map = baseToMap(record.base);
    map.insert(QStringLiteral("id_poll"), fromText(record.idPoll));
    map.insert(QStringLiteral("id_order"), fromText(record.idOrder));
    map.insert(QStringLiteral("polling_event_type"), fromText(record.pollingEventType));
    map.insert(QStringLiteral("id_dispute"), fromText(record.idDispute));
    // Absent metadata is written as the text "null", which `fromMap` parses back to a JSON null.
    // `dump` throws if a string isn't valid UTF-8.
    map.insert(QStringLiteral("metadata"), QString::fromStdString(record.metadata.dump()));
    return map;
}

// Takes a copy and replaces its `base`, so whatever identity the caller had set is dropped and a
// new row is meant each time.
void EventIFoodRepositoryLocal::inserir(EventIFoodDto record) const {
    record.base = BaseDtoFields();
    database()->transaction([&](Transaction& txn) { saveInTransaction(record, txn, false); });
}

// Events are checked and saved one at a time, each in its own transaction: if the third is
// invalid, the first two are already stored when the exception leaves. An empty list does nothing.
void EventIFoodRepositoryLocal::createEvents(const nlohmann::ordered_json& events) const {
    using event_ifood_repository_local::texto;
    if (!events.is_array()) throw FormatException(QStringLiteral("A lista de eventos do iFood é inválida."));
    for (const nlohmann::ordered_json& event : events) {
        if (!event.is_object()) throw FormatException(QStringLiteral("Evento do iFood inválido."));
        EventIFoodDto record;
        record.idPoll = texto(event, "id");
        record.idOrder = texto(event, "orderId");
        record.pollingEventType = texto(event, "fullCode");
        if (record.idPoll.isNull() || record.idOrder.isNull() || record.pollingEventType.isNull())
            throw FormatException(QStringLiteral("Evento do iFood sem \"id\", \"orderId\" ou \"fullCode\"."));
        // Metadata may be absent or null, which leaves the record's metadata and dispute id null.
        // If present, it must be an object, since `disputeId` is looked up inside it.
        const auto metadata = event.find("metadata");
        if (metadata != event.end() && !metadata->is_null()) {
            if (!metadata->is_object()) throw FormatException(QStringLiteral("Evento do iFood com o campo \"metadata\" inválido."));
            record.metadata = *metadata;
            record.idDispute = texto(*metadata, "disputeId");
        }
        inserir(std::move(record));
    }
}

// Saves the whole order as metadata, with its `orderType` in the column where events keep their
// full code. The poll and dispute ids stay null.
void EventIFoodRepositoryLocal::createPlaced(const nlohmann::ordered_json& order) const {
    using event_ifood_repository_local::texto;
    if (!order.is_object()) throw FormatException(QStringLiteral("Pedido do iFood inválido."));
    EventIFoodDto record;
    record.idOrder = texto(order, "id");
    record.pollingEventType = texto(order, "orderType");
    record.metadata = order;
    inserir(std::move(record));
}

// The event type is fixed to `kHandshakeDispute`, so snapshots of the same order are never
// returned. With several disputes the newest wins; with none the result is empty.
std::optional<EventIFoodDto> EventIFoodRepositoryLocal::getByOrderIdAndPollingEventType(const QString& orderId) const {
    ReadOptions<EventIFoodDto> options;
    options.where = QStringLiteral("event_ifood.id_order = ? AND event_ifood.polling_event_type = ?");
    options.whereArgs = {orderId, kHandshakeDispute};
    options.orderBy = QStringLiteral("data_hora_criado DESC");
    options.limit = 1;
    const QList<EventIFoodDto> found = getFull(options);
    if (found.isEmpty()) return std::nullopt;
    return found.first();
}

// Deletes the rows themselves instead of marking them. The limit is 30 × 86,400 = 2,592,000
// seconds before `agora`: at 10:00 on 31 January, rows from before 10:00 on 1 January go, and one
// from exactly that moment stays. A row without a creation time never matches the comparison and
// is kept.
void EventIFoodRepositoryLocal::deleteOldestsEventsIFood(DatabaseExecutor& db, const QDateTime& agora) {
    // Creation times are stored as ISO-8601 local texts, which sort as the times they hold.
    constexpr qint64 kTrintaDiasEmSegundos = 2592000;
    db.execute(QStringLiteral("DELETE FROM event_ifood WHERE data_hora_criado < ?"),
               {BaseDtoTime::toIso(agora.addSecs(-kTrintaDiasEmSegundos))});
}
