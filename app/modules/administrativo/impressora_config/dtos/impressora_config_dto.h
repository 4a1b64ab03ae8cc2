#pragma once

#include <QString>
#include <optional>

#include "app/modules/administrativo/impressora_config/enums/enum_printer_mode.h"
#include "app/shared/dtos/i_base_dto.h"
#include "pkg_printer_plugin/enums/enum_printer_type.h"

// The device's main receipt printer settings. Only the fields written so far; the printer
// settings feature completes the record.
class ImpressoraConfigDto : public IBaseDto {
public:
    std::optional<EnumPrinterType> tipoComunicacaoImpressora;
    QString nomeImpressora;
    QString serialImpressora;  // Bluetooth address
    QString portaComunicacao;  // serial or USB port
    QString ipComunicacao;     // "host:port"
    std::optional<int> numeroColunas;
    std::optional<int> tamanhoBobinaImpressora;  // millimetres
    std::optional<bool> impressoraHabilitada;
    std::optional<EnumPrinterMode> configuracao;
    bool isElginMiniPdv = false;
};
