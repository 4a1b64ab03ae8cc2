#pragma once

#include "app/modules/administrativo/impressora_config/dtos/impressora_config_dto.h"
#include "pkg_printer_plugin/i_printer_plugin.h"

namespace ImpressoraConfigDtoFactory {

// A first settings record for a detected printer: its address lands in the field of its
// connection type only, on a 32-column, 58 mm roll, with no compatibility mode.
ImpressoraConfigDto parseFromPrinterDevice(const PrinterDevice& device);

}  // namespace ImpressoraConfigDtoFactory
