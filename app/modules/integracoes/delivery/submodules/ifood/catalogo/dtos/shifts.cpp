#include "app/modules/integracoes/delivery/submodules/ifood/catalogo/dtos/shifts.h"

nlohmann::ordered_json Shifts::toJson() const {
    return nlohmann::ordered_json{{"startTime", {0, 0, 0}}, {"endTime", {23, 59, 59}}, {"monday", monday},
                                  {"tuesday", tuesday},     {"wednesday", wednesday}, {"thursday", thursday},
                                  {"friday", friday},       {"saturday", saturday},   {"sunday", sunday}};
}

nlohmann::ordered_json Shifts::todosOsDias() { return nlohmann::ordered_json::array({Shifts().toJson()}); }
