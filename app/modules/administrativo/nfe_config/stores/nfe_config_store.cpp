#include "app/modules/administrativo/nfe_config/stores/nfe_config_store.h"

NfeConfigStore::NfeConfigStore(QObject* parent) : NfeConfigStore(Valores{}, parent) {}

NfeConfigStore::NfeConfigStore(Valores valores, QObject* parent)
    : ObservableStore(parent),
      idCsc_(valores.idCsc),
      csc_(std::move(valores.csc)),
      motivoCancelamentoNfce_(QStringLiteral("Operação cancelada pelo cliente")),
      tipoEmissaoNfce_(EnumTipoEmissaoNfce::normal),
      justificativaContingenciaNfce_(QStringLiteral("Problemas técnicos ao transmitir NFC-e")),
      serieNfce_(valores.serieNfce),
      serieNfe_(valores.serieNfe),
      ultimoNumeroNfce_(valores.ultimoNumeroNfce),
      ultimoNumeroNfe_(valores.ultimoNumeroNfe),
      ambiente_(valores.ambiente),
      emitirNFeAutomaticamenteParaPessoaJuridica_(valores.emitirNFeAutomaticamenteParaPessoaJuridica) {}

void NfeConfigStore::setTipoEmissaoNfce() {
    if (tipoEmissaoNfce_ == EnumTipoEmissaoNfce::normal) return;
    action([&] {
        set(tipoEmissaoNfce_, std::optional<EnumTipoEmissaoNfce>(EnumTipoEmissaoNfce::normal));
        set(dataHoraEntradaEmContingencia_, QDateTime());
    });
}

void NfeConfigStore::fromDto(const std::optional<NfeConfigDto>& record) {
    if (!record) return;
    action([&] {
        base.fromBaseDtoFields(record->base);
        certificadoDigital_->fromDto(record->certificadoDigital);
        set(versaoQrCode_, record->versaoQrCode);
        set(idCsc_, record->idCsc);
        set(csc_, record->csc);
        set(motivoCancelamentoNfce_, record->motivoCancelamentoNfce);
        set(tipoEmissaoNfce_, record->tipoEmissaoNfce);
        set(justificativaContingenciaNfce_, record->justificativaContingenciaNfce);
        set(serieNfce_, std::optional<qint64>(record->serieNfce));
        set(serieNfe_, std::optional<qint64>(record->serieNfe));
        set(ultimoNumeroNfce_, std::optional<qint64>(record->ultimoNumeroNfce));
        set(ultimoNumeroNfe_, std::optional<qint64>(record->ultimoNumeroNfe));
        set(dataHoraEntradaEmContingencia_, record->dataHoraEntradaEmContingencia);
        set(ambiente_, record->ambiente);
        set(isNfcHabilitada_, record->nfcHabilitada);
        set(informacoesPosHabilitado_, record->informacoesPosHabilitado.value_or(false));
        set(obrigatorioInformarInstituicaoFinanceira_, record->obrigatorioInformarInstituicaoFinanceira);
        set(obrigatorioInformarBandeiraCartao_, record->obrigatorioInformarBandeiraCartao);
        set(obrigatorioInformarNumeroAutorizacao_, record->obrigatorioInformarNumeroAutorizacao);
        set(imprimirComprovanteNaoFiscal_, record->imprimirComprovanteNaoFiscal);
        set(emitirNFeAutomaticamenteParaPessoaJuridica_, record->emitirNFeAutomaticamenteParaPessoaJuridica);
        set(enviarCamposReformaTributaria_, record->enviarCamposReformaTributaria.value_or(false));
        set(codigoRegimeTributario_, record->codigoRegimeTributario);
        uuidCertificadoDigital = record->uuidCertificadoDigital;
        informacoesAdicionais = record->informacoesAdicionais;
    });
}

NfeConfigDto NfeConfigStore::toDto() const {
    NfeConfigDto record;
    record.base = base.toBaseDtoFields();
    // A certificate store without a file still gives a certificate, which validation refuses.
    record.certificadoDigital = certificadoDigital_->toDto();
    record.versaoQrCode = versaoQrCode_;
    record.idCsc = idCsc_;
    record.csc = csc_;
    record.motivoCancelamentoNfce = motivoCancelamentoNfce_;
    record.tipoEmissaoNfce = tipoEmissaoNfce_;
    record.justificativaContingenciaNfce = justificativaContingenciaNfce_;
    record.serieNfce = serieNfce_.value_or(0);
    record.serieNfe = serieNfe_.value_or(0);
    record.ultimoNumeroNfce = ultimoNumeroNfce_.value_or(0);
    record.ultimoNumeroNfe = ultimoNumeroNfe_.value_or(0);
    record.dataHoraEntradaEmContingencia = dataHoraEntradaEmContingencia_;
    record.ambiente = ambiente_;
    record.nfcHabilitada = isNfcHabilitada_;
    record.informacoesPosHabilitado = informacoesPosHabilitado_;
    record.obrigatorioInformarInstituicaoFinanceira = obrigatorioInformarInstituicaoFinanceira_;
    record.obrigatorioInformarBandeiraCartao = obrigatorioInformarBandeiraCartao_;
    record.obrigatorioInformarNumeroAutorizacao = obrigatorioInformarNumeroAutorizacao_;
    record.imprimirComprovanteNaoFiscal = imprimirComprovanteNaoFiscal_;
    record.emitirNFeAutomaticamenteParaPessoaJuridica = emitirNFeAutomaticamenteParaPessoaJuridica_;
    record.enviarCamposReformaTributaria = enviarCamposReformaTributaria_;
    record.codigoRegimeTributario = codigoRegimeTributario_;
    record.uuidCertificadoDigital = uuidCertificadoDigital;
    record.informacoesAdicionais = informacoesAdicionais;
    return record;
}

QString NfeConfigStore::toString() const {
    const auto numero = [](const std::optional<qint64>& v) { return v ? QString::number(*v) : QStringLiteral("null"); };
    const auto flag = [](const std::optional<bool>& v) {
        return v ? (*v ? QStringLiteral("true") : QStringLiteral("false")) : QStringLiteral("null");
    };
    return QStringLiteral("NfeConfigStore{certificadoDigital: %1, versaoQrCode: %2, idCsc: %3, serieNfce: %4, "
                          "ultimoNumeroNfce: %5, serieNfe: %6, ultimoNumeroNfe: %7, ambiente: %8, isNfcHabilitada: %9}")
        .arg(certificadoDigital_->toString(),
             versaoQrCode_ ? EnumVersaoQrCodeHelper::value(*versaoQrCode_) : QStringLiteral("null"),
             idCsc_ ? QString::number(*idCsc_) : QStringLiteral("null"), numero(serieNfce_), numero(ultimoNumeroNfce_),
             numero(serieNfe_), numero(ultimoNumeroNfe_), QString::number(EnumAmbienteHelper::value(ambiente_)),
             flag(isNfcHabilitada_));
}

std::shared_ptr<NfeConfigStore> NfeConfigStoreFactory::novo() {
    NfeConfigStore::Valores valores;
    valores.ambiente = EnumAmbiente::producao;
    valores.csc = QStringLiteral("");
    valores.emitirNFeAutomaticamenteParaPessoaJuridica = true;
    valores.idCsc = 1;
    valores.serieNfce = 0;
    valores.serieNfe = 0;
    valores.ultimoNumeroNfce = 0;
    valores.ultimoNumeroNfe = 0;
    return std::make_shared<NfeConfigStore>(valores);
}
