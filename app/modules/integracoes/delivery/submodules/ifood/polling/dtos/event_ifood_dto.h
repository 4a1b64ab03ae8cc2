#pragma once

#include <QString>
#include <nlohmann/json.hpp>

#include "app/shared/dtos/i_base_dto.h"

// A marketplace order event, or a snapshot of an order, kept for what later steps look back at
// (a customer's cancellation dispute above all). Every record made from marketplace data is new.
class EventIFoodDto : public IBaseDto {
public:
    QString idPoll;
    QString idOrder;
    // The event's full code ("HANDSHAKE_DISPUTE"), or an order snapshot's "orderType".
    QString pollingEventType;
    QString idDispute;
    // The event's metadata, or a snapshot's whole order; null when absent.
    nlohmann::ordered_json metadata;
};
