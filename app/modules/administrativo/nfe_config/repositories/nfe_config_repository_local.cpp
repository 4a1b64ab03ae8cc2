#include "app/modules/administrativo/nfe_config/repositories/nfe_config_repository_local.h"

#include "app/shared/sqflite/batch.h"
#include "app/shared/repositories/column_values.h"
#include "app/shared/utils/conta_digital_crypto_utils.h"
#include "app/shared/utils/encrypt.h"
#include "app/shared/utils/logger.h"

namespace nfe_config_repository_local {

// The CSC signs every NFC-e's QR code: at rest it is sealed with this installation's own key,
// so a copy of the database is worth nothing without the installation.
const char kPropositoCsc[] = "config_nfe_csc";

QString cscParaGravar(const QString& csc) {
    if (csc.isEmpty()) return QStringLiteral("");
    return ContaDigitalCryptoUtils::sealTextLocally(csc, kPropositoCsc);
}

// A CSC stored in clear by an older version is read as it is and sealed at the next save.
QString cscLido(const QString& armazenado) {
    if (const std::optional<QString> aberto = ContaDigitalCryptoUtils::openTextLocally(armazenado, kPropositoCsc))
        return *aberto;
    // Sealed by another installation (a database brought from elsewhere): the shop types it again.
    Logger::saveLogFile(QStringLiteral("O CSC armazenado não pôde ser aberto nesta instalação."), QString(), true);
    return QStringLiteral("");
}

}  // namespace nfe_config_repository_local

void NfeConfigRepositoryLocal::create(Batch& batch) const {
    batch.execute(QStringLiteral(
        "CREATE TABLE config_nfe (\n"
        "  id_config_nfe TEXT PRIMARY KEY NOT NULL,\n"
        "  data_hora_criado TEXT,\n"
        "  data_hora_deletado TEXT,\n"
        "  data_hora_ultima_alteracao TEXT,\n"
        "  senha TEXT NOT NULL,\n"
        "  vencimento TEXT,\n"
        "  sujeito TEXT,\n"
        "  certificado_digital_arquivo BLOB NOT NULL,\n"
        "  id_csc INTEGER NOT NULL,\n"
        "  csc TEXT NOT NULL,\n"
        "  motivo_cancelamento_nfce TEXT NOT NULL,\n"
        "  tipo_emissao_nfce INTEGER NOT NULL,\n"
        "  justificativa_contingencia_nfce TEXT NOT NULL,\n"
        "  serie_nfce INTEGER NOT NULL,\n"
        "  ultimo_numero_nfce INTEGER NOT NULL,\n"
        "  data_hora_entrada_em_contingencia TEXT,\n"
        "  ambiente INTEGER NOT NULL DEFAULT 1,\n"
        "  nfc_habilitada INTEGER NOT NULL DEFAULT 1,\n"
        "  informacoes_pos_habilitado INTEGER NOT NULL DEFAULT 0,\n"
        "  obrigatorio_informar_instituicao_financeira INTEGER NOT NULL DEFAULT 0,\n"
        "  obrigatorio_informar_bandeira_cartao INTEGER NOT NULL DEFAULT 0,\n"
        "  obrigatorio_informar_numero_autorizacao INTEGER NOT NULL DEFAULT 0,\n"
        "  uuid_certificado_digital TEXT,\n"
        "  imprimir_comprovante_nao_fiscal INTEGER NOT NULL DEFAULT 0,\n"
        "  serie_nfe INTEGER NOT NULL,\n"
        "  ultimo_numero_nfe INTEGER NOT NULL,\n"
        "  informacoes_adicionais TEXT,\n"
        "  codigo_regime_tributario INTEGER NOT NULL DEFAULT 1,\n"
        "  versao_qrcode TEXT NOT NULL DEFAULT '3',\n"
        "  emitir_nfe_automaticamente_para_pessoa_juridica INTEGER NOT NULL DEFAULT 1,\n"
        "  enviar_campos_reforma_tributaria INTEGER NOT NULL DEFAULT 0\n"
        ");"));
}

NfeConfigDto NfeConfigRepositoryLocal::fromMap(const SqlRow& row) const {
    using namespace ColumnValues;
    NfeConfigDto dto;
    dto.base = baseFromMap(row);
    const QByteArray arquivo = bytes(row, QStringLiteral("certificado_digital_arquivo"));
    if (!arquivo.isEmpty()) {
        CertificadoDigitalDto certificado;
        certificado.senha = Encrypt::decrypt(text(row, QStringLiteral("senha")));
        certificado.vencimento = dateTime(row, QStringLiteral("vencimento"));
        certificado.sujeito = text(row, QStringLiteral("sujeito"));
        certificado.certificadoDigitalArquivo = arquivo;
        dto.certificadoDigital = certificado;
    }
    dto.versaoQrCode = EnumVersaoQrCodeHelper::getByValue(text(row, QStringLiteral("versao_qrcode")));
    if (const auto tipo = integer(row, QStringLiteral("tipo_emissao_nfce")))
        dto.tipoEmissaoNfce = EnumTipoEmissaoNfceHelper::getByValue(int(*tipo));
    dto.codigoRegimeTributario =
        EnumTipoCrtNotaFiscalHelper::getByValue(int(integer(row, QStringLiteral("codigo_regime_tributario")).value_or(1)));
    dto.ambiente = EnumAmbienteHelper::getByValue(int(integer(row, QStringLiteral("ambiente")).value_or(1)))
                       .value_or(EnumAmbiente::producao);
    if (const auto id = integer(row, QStringLiteral("id_csc"))) dto.idCsc = int(*id);
    dto.csc = nfe_config_repository_local::cscLido(text(row, QStringLiteral("csc")));
    dto.motivoCancelamentoNfce = text(row, QStringLiteral("motivo_cancelamento_nfce"));
    dto.justificativaContingenciaNfce = text(row, QStringLiteral("justificativa_contingencia_nfce"));
    dto.informacoesAdicionais = text(row, QStringLiteral("informacoes_adicionais"));
    dto.uuidCertificadoDigital = text(row, QStringLiteral("uuid_certificado_digital"));
    dto.serieNfce = integer(row, QStringLiteral("serie_nfce")).value_or(0);
    dto.serieNfe = integer(row, QStringLiteral("serie_nfe")).value_or(0);
    dto.ultimoNumeroNfce = integer(row, QStringLiteral("ultimo_numero_nfce")).value_or(0);
    dto.ultimoNumeroNfe = integer(row, QStringLiteral("ultimo_numero_nfe")).value_or(0);
    dto.dataHoraEntradaEmContingencia = dateTime(row, QStringLiteral("data_hora_entrada_em_contingencia"));
    dto.nfcHabilitada = flag(row, QStringLiteral("nfc_habilitada"));
    dto.informacoesPosHabilitado = flag(row, QStringLiteral("informacoes_pos_habilitado"));
    dto.obrigatorioInformarInstituicaoFinanceira = flag(row, QStringLiteral("obrigatorio_informar_instituicao_financeira"));
    dto.obrigatorioInformarBandeiraCartao = flag(row, QStringLiteral("obrigatorio_informar_bandeira_cartao"));
    dto.obrigatorioInformarNumeroAutorizacao = flag(row, QStringLiteral("obrigatorio_informar_numero_autorizacao"));
    dto.imprimirComprovanteNaoFiscal = flag(row, QStringLiteral("imprimir_comprovante_nao_fiscal"));
    dto.emitirNFeAutomaticamenteParaPessoaJuridica =
        flag(row, QStringLiteral("emitir_nfe_automaticamente_para_pessoa_juridica"));
    dto.enviarCamposReformaTributaria = flag(row, QStringLiteral("enviar_campos_reforma_tributaria"));
    return dto;
}

ColumnMap NfeConfigRepositoryLocal::toMapOnlyHabilitada() const {
    return {{QStringLiteral("nfc_habilitada"), 0}};
}

ColumnMap NfeConfigRepositoryLocal::toMap(const NfeConfigDto& record) const {
    using namespace ColumnValues;
    if (!record.nfcHabilitada.value_or(false)) return toMapOnlyHabilitada();
    const auto on = [](const std::optional<bool>& value) { return fromFlag(value.value_or(false)); };
    ColumnMap map = baseToMap(record.base);
    const std::optional<CertificadoDigitalDto>& certificado = record.certificadoDigital;
    // The column is NOT NULL: no certificate, or an empty password, is the empty text.
    const QString senha = certificado ? Encrypt::encrypt(certificado->senha) : QString();
    map.insert(QStringLiteral("senha"), senha.isNull() ? QStringLiteral("") : senha);
    map.insert(QStringLiteral("vencimento"), fromDateTime(certificado ? certificado->vencimento : QDateTime()));
    map.insert(QStringLiteral("sujeito"), fromText(certificado ? certificado->sujeito : QString()));
    map.insert(QStringLiteral("certificado_digital_arquivo"),
               fromBytes(certificado ? certificado->certificadoDigitalArquivo : QByteArray()));
    map.insert(QStringLiteral("versao_qrcode"),
               record.versaoQrCode ? QVariant(EnumVersaoQrCodeHelper::value(*record.versaoQrCode)) : QVariant());
    map.insert(QStringLiteral("id_csc"), record.idCsc.value_or(0));
    map.insert(QStringLiteral("csc"), nfe_config_repository_local::cscParaGravar(record.csc));
    map.insert(QStringLiteral("motivo_cancelamento_nfce"),
               record.motivoCancelamentoNfce.isNull() ? QStringLiteral("Operação cancelada pelo cliente")
                                                      : record.motivoCancelamentoNfce);
    map.insert(QStringLiteral("tipo_emissao_nfce"),
               record.tipoEmissaoNfce ? QVariant(static_cast<int>(*record.tipoEmissaoNfce)) : QVariant());
    map.insert(QStringLiteral("justificativa_contingencia_nfce"), fromText(record.justificativaContingenciaNfce));
    map.insert(QStringLiteral("serie_nfce"), record.serieNfce);
    map.insert(QStringLiteral("ultimo_numero_nfce"), record.ultimoNumeroNfce);
    map.insert(QStringLiteral("data_hora_entrada_em_contingencia"), fromDateTime(record.dataHoraEntradaEmContingencia));
    map.insert(QStringLiteral("ambiente"), EnumAmbienteHelper::value(record.ambiente));
    map.insert(QStringLiteral("nfc_habilitada"), 1);
    map.insert(QStringLiteral("informacoes_pos_habilitado"), on(record.informacoesPosHabilitado));
    map.insert(QStringLiteral("obrigatorio_informar_instituicao_financeira"),
               on(record.obrigatorioInformarInstituicaoFinanceira));
    map.insert(QStringLiteral("obrigatorio_informar_bandeira_cartao"), on(record.obrigatorioInformarBandeiraCartao));
    map.insert(QStringLiteral("obrigatorio_informar_numero_autorizacao"),
               on(record.obrigatorioInformarNumeroAutorizacao));
    map.insert(QStringLiteral("uuid_certificado_digital"), fromText(record.uuidCertificadoDigital));
    map.insert(QStringLiteral("imprimir_comprovante_nao_fiscal"), on(record.imprimirComprovanteNaoFiscal));
    map.insert(QStringLiteral("serie_nfe"), record.serieNfe);
    map.insert(QStringLiteral("ultimo_numero_nfe"), record.ultimoNumeroNfe);
    map.insert(QStringLiteral("informacoes_adicionais"), fromText(record.informacoesAdicionais));
    map.insert(QStringLiteral("codigo_regime_tributario"), static_cast<int>(record.codigoRegimeTributario));
    map.insert(QStringLiteral("emitir_nfe_automaticamente_para_pessoa_juridica"),
               on(record.emitirNFeAutomaticamenteParaPessoaJuridica));
    map.insert(QStringLiteral("enviar_campos_reforma_tributaria"), on(record.enviarCamposReformaTributaria));
    return map;
}

void NfeConfigRepositoryLocal::validate(const NfeConfigDto& record, bool) const {
    if (record.nfcHabilitada.has_value() && !*record.nfcHabilitada) return;
    const std::optional<CertificadoDigitalDto>& certificado = record.certificadoDigital;
    if (!certificado || certificado->certificadoDigitalArquivo.isEmpty())
        throw AppException(QStringLiteral("Certificado Digital não encontrado"));
    if (certificado->senha.isNull()) throw AppException(QStringLiteral("Senha do certificado não encontrada"));
    if (!record.versaoQrCode) throw AppException(QStringLiteral("Versão do QR Code não configurada"));
    if (*record.versaoQrCode == EnumVersaoQrCode::versao2) {
        if (!record.idCsc || *record.idCsc < 1) throw AppException(QStringLiteral("Id CSC não configurado"));
        if (record.csc.isNull()) throw AppException(QStringLiteral("CSC não configurado"));
    }
    if (!record.tipoEmissaoNfce) throw AppException(QStringLiteral("Tipo emissão não configurado"));
}

NfeConfigDto NfeConfigRepositoryLocal::adicionarCertificado(NfeConfigDto record) const {
    using namespace ColumnValues;
    auto db = database();
    if (const std::optional<NfeConfigDto> stored = get()) {
        // A plain insert of the stored row's id would be refused by its key, and the row's
        // switch and numbers are the operator's.
        const std::optional<CertificadoDigitalDto>& certificado = record.certificadoDigital;
        ColumnMap values{
            {QStringLiteral("senha"), certificado ? Encrypt::encrypt(certificado->senha) : QStringLiteral("")},
            {QStringLiteral("vencimento"), fromDateTime(certificado ? certificado->vencimento : QDateTime())},
            {QStringLiteral("sujeito"), fromText(certificado ? certificado->sujeito : QString())},
            {QStringLiteral("certificado_digital_arquivo"),
             fromBytes(certificado ? certificado->certificadoDigitalArquivo : QByteArray())},
            {QStringLiteral("uuid_certificado_digital"), fromText(record.uuidCertificadoDigital)},
            {QStringLiteral("data_hora_ultima_alteracao"), fromDateTime(QDateTime::currentDateTime())},
        };
        if (record.idCsc) values.insert(QStringLiteral("id_csc"), *record.idCsc);
        if (!record.csc.trimmed().isEmpty())
            values.insert(QStringLiteral("csc"), nfe_config_repository_local::cscParaGravar(record.csc));
        db->update(getTableName(), values, QStringLiteral("id_config_nfe = ?"), {stored->base->id});
        return record;
    }
    if (!record.base) record.base = BaseDtoFields();
    if (record.base->dataHoraCriado.isNull()) record.base->dataHoraCriado = QDateTime::currentDateTime();
    record.nfcHabilitada = true;
    // A new company's defaults leave the QR code's version open, and its column takes no NULL:
    // the first row takes the column's own default.
    if (!record.versaoQrCode) record.versaoQrCode = EnumVersaoQrCode::versao3;
    ColumnMap values = toMap(record);
    values.insert(QStringLiteral("nfc_habilitada"), 0);
    db->insert(getTableName(), values);
    return record;
}

void NfeConfigRepositoryLocal::updateNfcContingenciaOffline(const NfeConfigDto& record) const {
    using namespace ColumnValues;
    database()->update(
        getTableName(),
        {{QStringLiteral("data_hora_entrada_em_contingencia"), fromDateTime(record.dataHoraEntradaEmContingencia)},
         {QStringLiteral("justificativa_contingencia_nfce"), fromText(record.justificativaContingenciaNfce)},
         {QStringLiteral("tipo_emissao_nfce"),
          record.tipoEmissaoNfce ? QVariant(static_cast<int>(*record.tipoEmissaoNfce)) : QVariant()}},
        QStringLiteral("id_config_nfe = ?"), {record.base ? record.base->id : QString()});
}

// A last number below what was already issued in the series would make the next document
// repeat a number. Each model is checked against its own series.
void NfeConfigRepositoryLocal::createTrigger(Batch& batch) const {
    struct Modelo {
        const char* sufixo;  // of the number and series columns and the trigger names
        int modelo;
        const char* documento;
    };
    for (const Modelo& m : {Modelo{"nfce", 65, "NFC-e"}, Modelo{"nfe", 55, "NF-e"}}) {
        const QString sufixo = QString::fromLatin1(m.sufixo);
        const QString ultimoEmitido = QStringLiteral(
            "NEW.ultimo_numero_%1 < COALESCE((SELECT MAX(numero) FROM nota_fiscal WHERE serie = NEW.serie_%1 "
            "AND modelo = %2), 0)").arg(sufixo).arg(m.modelo);
        const QString recusa = QStringLiteral(
            "SELECT RAISE(ABORT, 'O número informado deve ser maior ou igual que o último número de %1 já emitido "
            "pelo sistema.');").arg(QString::fromLatin1(m.documento));
        batch.execute(QStringLiteral("CREATE TRIGGER IF NOT EXISTS config_%1_insert_validate BEFORE INSERT ON config_nfe\n"
                                     "    WHEN NEW.ultimo_numero_%1 <> 0 AND %2\n"
                                     "    BEGIN\n        %3\n    END;")
                          .arg(sufixo, ultimoEmitido, recusa));
        batch.execute(QStringLiteral("CREATE TRIGGER IF NOT EXISTS config_%1_update_validate BEFORE UPDATE ON config_nfe\n"
                                     "    WHEN (OLD.ultimo_numero_%1 IS NULL OR NEW.ultimo_numero_%1 <> OLD.ultimo_numero_%1)\n"
                                     "        AND %2\n"
                                     "    BEGIN\n        %3\n    END;")
                          .arg(sufixo, ultimoEmitido, recusa));
    }
}
