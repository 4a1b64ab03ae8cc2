#pragma once

#include <memory>

#include "app/modules/administrativo/catalogo_online/stores/configuracao_catalogo_store.h"

// Builds the settings store: new, for a configuration never saved, or from a saved record.
namespace ConfiguracaoCatalogoFactory {

// Both channels and every switch off, the default colour (opaque red 255, green 82, blue 82),
// the three delivery options, cash and card, polled by this device (its id in the centralised
// base, read now; all zeros while none was ever set up).
std::shared_ptr<ConfiguracaoCatalogoStore> newStore();

// The store of a record: its colours read as ARGB hexadecimal digits (six or fewer give a
// transparent colour), its periods sorted into their weekdays (deleted ones kept, those without
// a weekday dropped). A colour that is absent, empty or not hexadecimal fails with
// FormatException and no store is built.
std::shared_ptr<ConfiguracaoCatalogoStore> fromDto(const ConfiguracaoCatalogoDto& dto);

}  // namespace ConfiguracaoCatalogoFactory
