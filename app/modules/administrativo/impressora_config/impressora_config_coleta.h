#pragma once

#include <nlohmann/json.hpp>

#include "app/modules/administrativo/impressora_config/dtos/impressora_config_dto.h"

// The main printer as the maker's usage service counts it.
namespace impressora_config_coleta {

// "impressora": enabled, name, enlarged font, the connection's, paper's and mode's texts, columns.
nlohmann::ordered_json impressora(const ImpressoraConfigDto& config);
// "gaveta": enabled, opening command, the model's text.
nlohmann::ordered_json gaveta(const ImpressoraConfigDto& config);
// Sends "Impressora" without waiting; a failure is only logged.
void enviar(const ImpressoraConfigDto& config);

}  // namespace impressora_config_coleta
