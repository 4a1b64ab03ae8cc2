#pragma once

#include <QString>
#include <optional>

#include "app/modules/administrativo/impressora_config/enums/enum_gaveta_dinheiro_impressora.h"
#include "app/modules/administrativo/impressora_config/enums/enum_printer_mode.h"
#include "app/shared/dtos/i_base_dto.h"
#include "pkg_printer_plugin/enums/enum_printer_type.h"

// The device's main receipt printer settings (the one live row of impressora_config, never
// sent to the cloud); print points make one on the fly for their network printers.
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
    std::optional<bool> aumentarFonteImpressao;
    bool isElginMiniPdv = false;
    std::optional<bool> gavetaDinheiroHabilitado;
    std::optional<EnumGavetaDinheiroImpressora> gavetaModeloImpressora;
    QString gavetaComandoAbertura;
};
