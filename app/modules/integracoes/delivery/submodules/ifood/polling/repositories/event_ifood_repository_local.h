#pragma once

#include <QDateTime>
#include <nlohmann/json.hpp>
#include <optional>

#include "app/modules/integracoes/delivery/submodules/ifood/polling/dtos/event_ifood_dto.h"
#include "app/shared/repositories/single_table_repository_local.h"

class DatabaseExecutor;

// Marketplace order events and order snapshots kept on the polling device. Rows are only
// inserted and read; the start-up drops the ones older than 30 days.
class EventIFoodRepositoryLocal : public SingleTableRepositoryLocal<EventIFoodDto> {
public:
    inline static const QString kHandshakeDispute = QStringLiteral("HANDSHAKE_DISPUTE");

    QString getTableName() const override { return QStringLiteral("event_ifood"); }
    void create(Batch& batch) const override;
    EventIFoodDto fromMap(const SqlRow& row) const override;
    ColumnMap toMap(const EventIFoodDto& record) const override;

    // Stores each event of one polling answer, in order, one transaction each. An element that
    // is not an event (an object whose "id", "orderId" and "fullCode" are texts and whose
    // "metadata", when present, is an object) stops there with FormatException; the ones
    // before it are stored.
    void createEvents(const nlohmann::ordered_json& events) const;
    // Stores a fetched order as a snapshot row.
    void createPlaced(const nlohmann::ordered_json& order) const;
    // The newest stored dispute event of the order, whatever kind is asked: every caller wants
    // the customer's cancellation dispute.
    std::optional<EventIFoodDto> getByOrderIdAndPollingEventType(const QString& orderId) const;

    // Deletes the events created more than 30 days before `agora`.
    static void deleteOldestsEventsIFood(DatabaseExecutor& db, const QDateTime& agora);

private:
    void inserir(EventIFoodDto record) const;
};
