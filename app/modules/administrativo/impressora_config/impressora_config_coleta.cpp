/*
 * Builds two JSON groups from the printer settings and sends them to the usage service in one
 * call. Enum values go out as their display texts, so rewording a description also changes what is
 * reported. Nearly every unset value becomes JSON null instead of a missing key, which keeps the
 * shape of both groups constant.
 */
#include "app/modules/administrativo/impressora_config/impressora_config_coleta.h"

#include "app/modules/configuracoes/submodules/ponto_impressao_config/enums/enum_tamanho_bobina_impressora.h"
#include "app/shared/utils/coleta_dados_util.h"

namespace impressora_config_coleta {

namespace {

// Tests isNull, not isEmpty: a null string becomes JSON null, while an empty one that is not null
// is sent as "".
nlohmann::ordered_json opcional(const QString& texto) {
    return texto.isNull() ? nlohmann::ordered_json() : nlohmann::ordered_json(texto.toStdString());
}

QString tipo(std::optional<EnumPrinterType> t) {
    // The null string returned here becomes JSON null through opcional.
    if (!t) return {};
    switch (*t) {
        case EnumPrinterType::bluetooth: return QStringLiteral("Impressão via bluetooth");
        case EnumPrinterType::usbSerial: return QStringLiteral("Impressão via USB");
        case EnumPrinterType::network: return QStringLiteral("Impressão via rede");
        case EnumPrinterType::sdk: return QStringLiteral("Impressão via SDK");
    }
    return {};
}

}  // namespace

nlohmann::ordered_json impressora(const ImpressoraConfigDto& config) {
    nlohmann::ordered_json grupo = nlohmann::ordered_json::object();
    // The condition tests whether the flag is set, not its value, so a stored false is sent as
    // false.
    grupo["habilitada"] = config.impressoraHabilitada ? nlohmann::ordered_json(*config.impressoraHabilitada) : nullptr;
    grupo["nome"] = opcional(config.nomeImpressora);
    grupo["fonteAumentada"] = config.aumentarFonteImpressao ? nlohmann::ordered_json(*config.aumentarFonteImpressao) : nullptr;
    grupo["tipoComunicacao"] = opcional(tipo(config.tipoComunicacaoImpressora));
    // A width that matches no roll is sent as null, although the record holds a number.
    const auto bobina = EnumTamanhoBobinaImpressoraHelper::getByValue(config.tamanhoBobinaImpressora);
    grupo["bobina"] = bobina ? nlohmann::ordered_json(EnumTamanhoBobinaImpressoraHelper::description(*bobina).toStdString()) : nullptr;
    grupo["numeroColunas"] = config.numeroColunas ? nlohmann::ordered_json(*config.numeroColunas) : nullptr;
    grupo["modoCompatibilidade"] =
        config.configuracao ? nlohmann::ordered_json(EnumPrinterModeHelper::description(*config.configuracao).toStdString()) : nullptr;
    return grupo;
}

nlohmann::ordered_json gaveta(const ImpressoraConfigDto& config) {
    nlohmann::ordered_json grupo = nlohmann::ordered_json::object();
    // The one value with a default: an unset flag is reported as false, not null.
    grupo["gavetaDinheiroHabilitada"] = config.gavetaDinheiroHabilitado.value_or(false);
    grupo["gavetaComandoAbertura"] = opcional(config.gavetaComandoAbertura);
    grupo["gavetaModelo"] = config.gavetaModeloImpressora
                                ? nlohmann::ordered_json(
                                      EnumGavetaDinheiroImpressoraHelper::description(*config.gavetaModeloImpressora).toStdString())
                                : nullptr;
    return grupo;
}

void enviar(const ImpressoraConfigDto& config) { ColetaDadosUtil::impressoraConfig(impressora(config), gaveta(config)); }

}  // namespace impressora_config_coleta
