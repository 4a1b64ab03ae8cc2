#pragma once

#include <memory>
#include <optional>

#include "app/modules/administrativo/nfe_config/stores/certificado_digital_store.h"
#include "app/shared/stores/base_store_fields.h"

// The NF-e and NFC-e settings being edited: the screens bind their fields to it, and the
// controller turns it into the record it saves (toDto) and back (fromDto). The emission type
// only leaves contingency here; entering it is the counter's, on the stored row.
class NfeConfigStore : public ObservableStore {
    Q_OBJECT
public:
    struct Valores {
        EnumAmbiente ambiente = EnumAmbiente::producao;
        QString csc{};
        std::optional<bool> emitirNFeAutomaticamenteParaPessoaJuridica{};
        std::optional<int> idCsc{};
        std::optional<qint64> serieNfce{};
        std::optional<qint64> serieNfe{};
        std::optional<qint64> ultimoNumeroNfce{};
        std::optional<qint64> ultimoNumeroNfe{};
    };
    explicit NfeConfigStore(QObject* parent = nullptr);
    explicit NfeConfigStore(Valores valores, QObject* parent = nullptr);

    BaseStoreFields base;
    QString uuidCertificadoDigital;
    QString informacoesAdicionais;

    CertificadoDigitalStore* certificadoDigital() const { return certificadoDigital_.get(); }
    std::optional<EnumVersaoQrCode> versaoQrCode() const { return versaoQrCode_; }
    std::optional<int> idCsc() const { return idCsc_; }
    const QString& csc() const { return csc_; }
    const QString& motivoCancelamentoNfce() const { return motivoCancelamentoNfce_; }
    std::optional<EnumTipoEmissaoNfce> tipoEmissaoNfce() const { return tipoEmissaoNfce_; }
    const QString& justificativaContingenciaNfce() const { return justificativaContingenciaNfce_; }
    std::optional<qint64> serieNfce() const { return serieNfce_; }
    std::optional<qint64> serieNfe() const { return serieNfe_; }
    std::optional<qint64> ultimoNumeroNfce() const { return ultimoNumeroNfce_; }
    std::optional<qint64> ultimoNumeroNfe() const { return ultimoNumeroNfe_; }
    const QDateTime& dataHoraEntradaEmContingencia() const { return dataHoraEntradaEmContingencia_; }
    EnumAmbiente ambiente() const { return ambiente_; }
    std::optional<bool> isNfcHabilitada() const { return isNfcHabilitada_; }
    bool informacoesPosHabilitado() const { return informacoesPosHabilitado_; }
    std::optional<bool> obrigatorioInformarInstituicaoFinanceira() const { return obrigatorioInformarInstituicaoFinanceira_; }
    std::optional<bool> obrigatorioInformarBandeiraCartao() const { return obrigatorioInformarBandeiraCartao_; }
    std::optional<bool> obrigatorioInformarNumeroAutorizacao() const { return obrigatorioInformarNumeroAutorizacao_; }
    std::optional<bool> imprimirComprovanteNaoFiscal() const { return imprimirComprovanteNaoFiscal_; }
    std::optional<bool> emitirNFeAutomaticamenteParaPessoaJuridica() const {
        return emitirNFeAutomaticamenteParaPessoaJuridica_;
    }
    bool enviarCamposReformaTributaria() const { return enviarCamposReformaTributaria_; }
    EnumTipoCrtNotaFiscal codigoRegimeTributario() const { return codigoRegimeTributario_; }
    bool isAmbienteHomologacao() const { return ambiente_ == EnumAmbiente::homologacao; }

    void setAmbiente(EnumAmbiente value) { set(ambiente_, value); }
    void setCodigoRegimeTributario(EnumTipoCrtNotaFiscal value) { set(codigoRegimeTributario_, value); }
    void setUltimoNumeroNfe(std::optional<qint64> value) { set(ultimoNumeroNfe_, value); }
    void setSerieNfe(std::optional<qint64> value) { set(serieNfe_, value); }
    void setUltimoNumeroNfce(std::optional<qint64> value) { set(ultimoNumeroNfce_, value); }
    void setSerieNfce(std::optional<qint64> value) { set(serieNfce_, value); }
    void setCsc(const QString& value) { set(csc_, value); }
    void setIdCsc(std::optional<int> value) { set(idCsc_, value); }
    void setVersaoQrCode(std::optional<EnumVersaoQrCode> value) { set(versaoQrCode_, value); }
    void setMotivoCancelamentoNfce(const QString& value) { set(motivoCancelamentoNfce_, value); }
    void setObrigatorioInformarNumeroAutorizacao(std::optional<bool> value) { set(obrigatorioInformarNumeroAutorizacao_, value); }
    void setObrigatorioInformarBandeiraCartao(std::optional<bool> value) { set(obrigatorioInformarBandeiraCartao_, value); }
    void setObrigatorioInformarInstituicaoFinanceira(std::optional<bool> value) {
        set(obrigatorioInformarInstituicaoFinanceira_, value);
    }
    void setInformacoesPosHabilitado(bool value) { set(informacoesPosHabilitado_, value); }
    void setEnviarCamposReformaTributaria(std::optional<bool> value) { set(enviarCamposReformaTributaria_, value.value_or(false)); }
    void setEmitirNFeAutomaticamenteParaPessoaJuridica(std::optional<bool> value) {
        set(emitirNFeAutomaticamenteParaPessoaJuridica_, std::optional<bool>(value.value_or(false)));
    }
    void setImprimirComprovanteNaoFiscal(std::optional<bool> value) {
        set(imprimirComprovanteNaoFiscal_, std::optional<bool>(value.value_or(false)));
    }
    void setIsNfcHabilitada(std::optional<bool> value) { set(isNfcHabilitada_, value); }
    // Back to normal emission: out of contingency, without its start time.
    void setTipoEmissaoNfce();
    void setInformacoesAdicionais(const QString& text) { informacoesAdicionais = text; }

    void fromDto(const std::optional<NfeConfigDto>& record);
    NfeConfigDto toDto() const;
    QString toString() const;

private:
    std::unique_ptr<CertificadoDigitalStore> certificadoDigital_ = std::make_unique<CertificadoDigitalStore>();
    std::optional<EnumVersaoQrCode> versaoQrCode_;
    std::optional<int> idCsc_;
    QString csc_;
    QString motivoCancelamentoNfce_;
    std::optional<EnumTipoEmissaoNfce> tipoEmissaoNfce_;
    QString justificativaContingenciaNfce_;
    std::optional<qint64> serieNfce_;
    std::optional<qint64> serieNfe_;
    std::optional<qint64> ultimoNumeroNfce_;
    std::optional<qint64> ultimoNumeroNfe_;
    QDateTime dataHoraEntradaEmContingencia_;
    EnumAmbiente ambiente_ = EnumAmbiente::producao;
    std::optional<bool> isNfcHabilitada_;
    bool informacoesPosHabilitado_ = false;
    std::optional<bool> obrigatorioInformarInstituicaoFinanceira_;
    std::optional<bool> obrigatorioInformarBandeiraCartao_;
    std::optional<bool> obrigatorioInformarNumeroAutorizacao_;
    std::optional<bool> imprimirComprovanteNaoFiscal_;
    std::optional<bool> emitirNFeAutomaticamenteParaPessoaJuridica_;
    bool enviarCamposReformaTributaria_ = false;
    EnumTipoCrtNotaFiscal codigoRegimeTributario_ = EnumTipoCrtNotaFiscal::simplesNacional;
};

namespace NfeConfigStoreFactory {
// The settings of a company that never stored any: production, CSC id 1, series and numbers
// 0, NF-e issued automatically to legal entities.
std::shared_ptr<NfeConfigStore> novo();
}  // namespace NfeConfigStoreFactory
