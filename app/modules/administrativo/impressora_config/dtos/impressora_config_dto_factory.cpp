/*
 * Turns a detected printer into a settings record: new base fields, one address field picked by
 * connection type, and fixed starting values for paper and mode.
 */
#include "app/modules/administrativo/impressora_config/dtos/impressora_config_dto_factory.h"

ImpressoraConfigDto ImpressoraConfigDtoFactory::parseFromPrinterDevice(const PrinterDevice& device) {
    ImpressoraConfigDto config;
    BaseDtoFields base;
    // Gives each record its own id and creation time, so the same device passed twice yields two
    // records.
    base.generateInitialFields();
    config.base = base;
    config.tipoComunicacaoImpressora = device.type;
    config.nomeImpressora = device.name;
    switch (device.type) {
        case EnumPrinterType::bluetooth:
            config.serialImpressora = device.address;
            break;
        case EnumPrinterType::usbSerial:
            config.portaComunicacao = device.address;
            break;
        case EnumPrinterType::network:
            config.ipComunicacao = device.address;
            break;
        // An SDK printer's address is dropped; no field holds it.
        case EnumPrinterType::sdk:
            break;
    }
    config.numeroColunas = 32;
    config.tamanhoBobinaImpressora = 58;
    config.configuracao = EnumPrinterMode::desabilitado;
    config.isElginMiniPdv = false;
    return config;
}
