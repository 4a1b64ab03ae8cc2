#pragma once

#include <nlohmann/json.hpp>

#include "app/modules/administrativo/catalogo_online/dtos/catalogo_horario_atendimento_dto.h"

// One opening period, as it travels inside the catalogue settings' "horarios": each carries
// the enclosing settings' device id, which reading requires. A weekday the enumeration lacks
// reads as none; a missing or null opening or closing time as no time (what this writer
// writes for one), while a time that is there must be a valid time of day.
namespace HorarioAtendimentoContract {

nlohmann::ordered_json toJson(const CatalogoHorarioAtendimentoDto& horario, const QString& idDispositivo);
CatalogoHorarioAtendimentoDto fromJson(const nlohmann::ordered_json& json);

}  // namespace HorarioAtendimentoContract
