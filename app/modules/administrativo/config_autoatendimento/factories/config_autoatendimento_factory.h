#pragma once

#include <memory>
#include <optional>

#include "app/modules/administrativo/config_autoatendimento/stores/config_autoatendimento_store.h"

// The kiosk settings' records and stores.
namespace ConfigAutoatendimentoFactory {
// A fresh id, no dates, every flag off, no POS.
ConfigAutoatendimentoDto newDto();
// Without a record, the settings of a device that never stored any.
std::shared_ptr<ConfigAutoatendimentoStore> fromDto(const std::optional<ConfigAutoatendimentoDto>& dto);
std::shared_ptr<ConfigAutoatendimentoStore> newStore();
}  // namespace ConfigAutoatendimentoFactory
