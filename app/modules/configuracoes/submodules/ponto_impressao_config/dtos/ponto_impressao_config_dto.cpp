#include "app/modules/configuracoes/submodules/ponto_impressao_config/dtos/ponto_impressao_config_dto.h"

#include "app/modules/administrativo/impressora_config/dtos/impressora_config_dto.h"

ImpressoraConfigDto PontoImpressaoConfigDto::toImpressoraConfig() const {
    ImpressoraConfigDto config;
    BaseDtoFields fields;
    fields.generateInitialFields();
    config.base = fields;
    config.impressoraHabilitada = true;
    config.gavetaDinheiroHabilitado = false;
    config.tipoComunicacaoImpressora = EnumPrinterType::network;
    config.nomeImpressora = QStringLiteral("Ponto Impressão");
    config.ipComunicacao = servidor + u':' + porta;
    config.numeroColunas = numeroColunas;
    config.tamanhoBobinaImpressora = EnumTamanhoBobinaImpressoraHelper::value(tamanhoBobinaImpressora);
    config.configuracao = EnumPrinterMode::desabilitado;
    config.aumentarFonteImpressao = aumentarFonteImpressao;
    return config;
}
