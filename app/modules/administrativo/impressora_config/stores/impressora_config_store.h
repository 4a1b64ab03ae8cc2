#pragma once

#include <QString>
#include <optional>

#include "app/modules/administrativo/impressora_config/dtos/impressora_config_dto.h"
#include "app/modules/configuracoes/submodules/ponto_impressao_config/enums/enum_tamanho_bobina_impressora.h"
#include "app/shared/stores/base_store_fields.h"
#include "app/shared/stores/observable_store.h"

// The main printer's settings as the printer screen edits them. The store keeps no rule
// between its fields: what changes together (printing off turns the drawer off, a new paper
// width resets the columns) is the screen's doing.
class ImpressoraConfigStore : public ObservableStore {
    Q_OBJECT

public:
    // A new printer: 58 mm paper with its 32 columns, normal font, the drawer command typed by
    // the operator, no compatibility mode, printing and drawer unset.
    explicit ImpressoraConfigStore(QObject* parent = nullptr);

    BaseStoreFields base;
    std::optional<EnumPrinterType> tipoComunicacaoImpressora;
    QString nomeImpressora;
    QString serialImpressora;
    QString portaComunicacao;
    QString ipComunicacao;
    std::optional<EnumTamanhoBobinaImpressora> tamanhoBobinaImpressora;
    std::optional<int> numeroColunas;
    std::optional<EnumPrinterMode> configuracao;
    std::optional<bool> aumentarFonteImpressao;
    bool isElginMiniPdv = false;
    QString gavetaComandoAbertura;
    std::optional<EnumGavetaDinheiroImpressora> gavetaModeloImpressora;
    std::optional<bool> impressoraHabilitada;
    bool gavetaDinheiroHabilitado = false;

    bool isBluetooth() const { return tipoComunicacaoImpressora == EnumPrinterType::bluetooth; }
    bool isUSB() const { return tipoComunicacaoImpressora == EnumPrinterType::usbSerial; }
    bool isRede() const { return tipoComunicacaoImpressora == EnumPrinterType::network; }
    bool isSDK() const { return tipoComunicacaoImpressora == EnumPrinterType::sdk; }
    bool isGavetaModeloImpressoraPersonalizado() const {
        return gavetaModeloImpressora == EnumGavetaDinheiroImpressora::personalizado;
    }
    // Printing is on and the chosen connection has the address it needs.
    bool impressoraProntaParaImprimir() const;

    void setTipoComunicacaoImpressora(std::optional<EnumPrinterType> v) { set(tipoComunicacaoImpressora, v); }
    void setImpressoraHabilitada(std::optional<bool> v) { set(impressoraHabilitada, v); }
    void setTamanhoBobinaImpressora(std::optional<EnumTamanhoBobinaImpressora> v) { set(tamanhoBobinaImpressora, v); }
    void setQtdNumeroColunas(int v) { set(numeroColunas, std::optional<int>(v)); }
    void setAumentarFonteImpressao(std::optional<bool> v) { set(aumentarFonteImpressao, v); }
    void setConfiguracao(std::optional<EnumPrinterMode> v) { set(configuracao, v); }
    void setIpComunicacao(const QString& v) { set(ipComunicacao, v); }
    void setPortaComunicacao(const QString& v) { set(portaComunicacao, v); }
    void setGavetaDinheiroHabilitado(bool v) { set(gavetaDinheiroHabilitado, v); }
    void setGavetaModeloImpressora(std::optional<EnumGavetaDinheiroImpressora> v) { set(gavetaModeloImpressora, v); }
    void setGavetaComandoAbertura(const QString& v) { set(gavetaComandoAbertura, v); }
    void setNomeImpressora(const QString& v) { set(nomeImpressora, v); }
    void setSerialImpressora(const QString& v) { set(serialImpressora, v); }
    void setIsElginMiniPdv(bool v) { set(isElginMiniPdv, v); }

    // Nothing given changes nothing; a stored width that is neither 58 nor 80 reads as none.
    void fromDto(const std::optional<ImpressoraConfigDto>& record);
    ImpressoraConfigDto toDto() const;
    // Every field and computed value, one "name: value" a line, for the log.
    QString toString() const;
};
