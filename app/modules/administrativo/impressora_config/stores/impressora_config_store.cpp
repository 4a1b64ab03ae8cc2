#include "app/modules/administrativo/impressora_config/stores/impressora_config_store.h"

#include <QStringList>

ImpressoraConfigStore::ImpressoraConfigStore(QObject* parent) : ObservableStore(parent) {
    base.fromBaseDtoFields(std::nullopt);
    if (!tamanhoBobinaImpressora) tamanhoBobinaImpressora = EnumTamanhoBobinaImpressora::bobina58MM;
    if (!numeroColunas) numeroColunas = tamanhoBobinaImpressora == EnumTamanhoBobinaImpressora::bobina58MM ? 32 : 48;
    if (!aumentarFonteImpressao) aumentarFonteImpressao = false;
    if (!gavetaModeloImpressora) gavetaModeloImpressora = EnumGavetaDinheiroImpressora::personalizado;
    if (!configuracao) configuracao = EnumPrinterMode::desabilitado;
}

bool ImpressoraConfigStore::impressoraProntaParaImprimir() const {
    if (impressoraHabilitada != true || !tipoComunicacaoImpressora) return false;
    switch (*tipoComunicacaoImpressora) {
        case EnumPrinterType::bluetooth: return !nomeImpressora.trimmed().isEmpty();
        case EnumPrinterType::usbSerial: return !portaComunicacao.trimmed().isEmpty();
        case EnumPrinterType::network: return !ipComunicacao.trimmed().isEmpty();
        case EnumPrinterType::sdk: return true;
    }
    return false;
}

void ImpressoraConfigStore::fromDto(const std::optional<ImpressoraConfigDto>& record) {
    if (!record) return;
    action([&] {
        base.fromBaseDtoFields(record->base);
        set(tipoComunicacaoImpressora, record->tipoComunicacaoImpressora);
        set(nomeImpressora, record->nomeImpressora);
        set(serialImpressora, record->serialImpressora);
        set(portaComunicacao, record->portaComunicacao);
        set(ipComunicacao, record->ipComunicacao);
        set(tamanhoBobinaImpressora, EnumTamanhoBobinaImpressoraHelper::getByValue(record->tamanhoBobinaImpressora.value_or(0)));
        set(numeroColunas, record->numeroColunas);
        set(configuracao, record->configuracao);
        set(aumentarFonteImpressao, record->aumentarFonteImpressao);
        set(isElginMiniPdv, record->isElginMiniPdv);
        set(gavetaComandoAbertura, record->gavetaComandoAbertura);
        set(gavetaModeloImpressora, record->gavetaModeloImpressora);
        set(impressoraHabilitada, record->impressoraHabilitada);
        set(gavetaDinheiroHabilitado, record->gavetaDinheiroHabilitado.value_or(false));
    });
}

ImpressoraConfigDto ImpressoraConfigStore::toDto() const {
    ImpressoraConfigDto record;
    record.base = base.toBaseDtoFields();
    record.tipoComunicacaoImpressora = tipoComunicacaoImpressora;
    record.nomeImpressora = nomeImpressora;
    record.serialImpressora = serialImpressora;
    record.portaComunicacao = portaComunicacao;
    record.ipComunicacao = ipComunicacao;
    if (tamanhoBobinaImpressora) record.tamanhoBobinaImpressora = EnumTamanhoBobinaImpressoraHelper::value(*tamanhoBobinaImpressora);
    record.numeroColunas = numeroColunas;
    record.configuracao = configuracao;
    record.aumentarFonteImpressao = aumentarFonteImpressao;
    record.isElginMiniPdv = isElginMiniPdv;
    record.gavetaComandoAbertura = gavetaComandoAbertura;
    record.gavetaModeloImpressora = gavetaModeloImpressora;
    record.impressoraHabilitada = impressoraHabilitada;
    record.gavetaDinheiroHabilitado = gavetaDinheiroHabilitado;
    return record;
}

namespace impressora_config_store {

template <typename T>
QString texto(const std::optional<T>& v) {
    if (!v) return QStringLiteral("null");
    if constexpr (std::is_same_v<T, bool>) return *v ? QStringLiteral("true") : QStringLiteral("false");
    else return QString::number(static_cast<int>(*v));
}
QString texto(bool v) { return v ? QStringLiteral("true") : QStringLiteral("false"); }

}  // namespace impressora_config_store

QString ImpressoraConfigStore::toString() const {
    using impressora_config_store::texto;
    const QStringList linhas{
        QStringLiteral("tipoComunicacaoImpressora: ") + texto(tipoComunicacaoImpressora),
        QStringLiteral("nomeImpressora: ") + nomeImpressora,
        QStringLiteral("serialImpressora: ") + serialImpressora,
        QStringLiteral("portaComunicacao: ") + portaComunicacao,
        QStringLiteral("ipComunicacao: ") + ipComunicacao,
        QStringLiteral("tamanhoBobinaImpressora: ") + texto(tamanhoBobinaImpressora),
        QStringLiteral("numeroColunas: ") + texto(numeroColunas),
        QStringLiteral("configuracao: ") + texto(configuracao),
        QStringLiteral("aumentarFonteImpressao: ") + texto(aumentarFonteImpressao),
        QStringLiteral("isElginMiniPdv: ") + texto(isElginMiniPdv),
        QStringLiteral("gavetaComandoAbertura: ") + gavetaComandoAbertura,
        QStringLiteral("gavetaModeloImpressora: ") + texto(gavetaModeloImpressora),
        QStringLiteral("impressoraHabilitada: ") + texto(impressoraHabilitada),
        QStringLiteral("gavetaDinheiroHabilitado: ") + texto(gavetaDinheiroHabilitado),
        QStringLiteral("isBluetooth: ") + texto(isBluetooth()),
        QStringLiteral("isUSB: ") + texto(isUSB()),
        QStringLiteral("isRede: ") + texto(isRede()),
        QStringLiteral("isSDK: ") + texto(isSDK()),
        QStringLiteral("isGavetaModeloImpressoraPersonalizado: ") + texto(isGavetaModeloImpressoraPersonalizado()),
        QStringLiteral("impressoraProntaParaImprimir: ") + texto(impressoraProntaParaImprimir()),
    };
    return linhas.join(QStringLiteral(",\n"));
}
