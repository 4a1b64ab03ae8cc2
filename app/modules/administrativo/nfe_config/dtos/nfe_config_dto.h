/*
 * Holds the company's NF-e and NFC-e settings as plain values, with the A1 certificate nested as
 * an optional part. The optionals keep "not set" apart from a stored value, while series, last
 * numbers, environment and tax regime start from a fixed default.
 */
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>

#include "app/modules/administrativo/nfe_config/enums/enum_nfe_config.h"
#include "app/modules/nota_fiscal/enums/enum_ambiente.h"
#include "app/shared/dtos/i_base_dto.h"

// The A1 certificate of the company. The password is clear text in memory only.
struct CertificadoDigitalDto {
    QString senha;
    QDateTime vencimento;
    QString sujeito;
    QByteArray certificadoDigitalArquivo;
};

// The NF-e and NFC-e settings (the single live row of config_nfe). Absent flags count as false.
class NfeConfigDto : public IBaseDto {
public:
    std::optional<CertificadoDigitalDto> certificadoDigital;
    std::optional<EnumVersaoQrCode> versaoQrCode;
    std::optional<int> idCsc;
    QString csc;
    QString motivoCancelamentoNfce;
    QString justificativaContingenciaNfce;
    QString informacoesAdicionais;
    QString uuidCertificadoDigital;
    std::optional<EnumTipoEmissaoNfce> tipoEmissaoNfce;
    // Series and last number run separately for the two document kinds, so NFC-e may stand at 120
    // while NF-e stands at 5; zero is the starting value.
    qint64 serieNfce = 0;
    qint64 serieNfe = 0;
    qint64 ultimoNumeroNfce = 0;
    qint64 ultimoNumeroNfe = 0;
    QDateTime dataHoraEntradaEmContingencia;
    // Without an explicit choice the settings point at production, not at homologation.
    EnumAmbiente ambiente = EnumAmbiente::producao;
    std::optional<bool> nfcHabilitada;
    std::optional<bool> informacoesPosHabilitado;
    std::optional<bool> obrigatorioInformarInstituicaoFinanceira;
    std::optional<bool> obrigatorioInformarBandeiraCartao;
    std::optional<bool> obrigatorioInformarNumeroAutorizacao;
    std::optional<bool> imprimirComprovanteNaoFiscal;
    std::optional<bool> emitirNFeAutomaticamenteParaPessoaJuridica;
    std::optional<bool> enviarCamposReformaTributaria;
    EnumTipoCrtNotaFiscal codigoRegimeTributario = EnumTipoCrtNotaFiscal::simplesNacional;
};
