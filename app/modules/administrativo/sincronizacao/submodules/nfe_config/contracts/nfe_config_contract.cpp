/*
 * Converts the company-wide part of the NF-e settings to and from JSON. Writing encrypts the
 * certificate password and encodes its file as Base64, and reading undoes both. Device-only fields
 * are never written; reading gives them starting values, which the synchronisation service later
 * replaces with the device's own. A key added on one side needs its counterpart on the other.
 */
#include "app/modules/administrativo/sincronizacao/submodules/nfe_config/contracts/nfe_config_contract.h"

#include "app/modules/administrativo/sincronizacao/contracts/contract_json.h"
#include "app/shared/utils/encrypt.h"

nlohmann::ordered_json NfeConfigContract::toJson() const {
    using namespace ContractJson;
    // Needs a record: a default-constructed contract must go through fromJson before it can be
    // written.
    const NfeConfigDto& r = *record_;
    // Null when there is no certificate, so that each certificate key below is still written, as
    // null.
    const CertificadoDigitalDto* c = r.certificadoDigital ? &*r.certificadoDigital : nullptr;
    Json json = objeto(18);
    escreverBase(json, r.base, false);
    escreverIdDispositivo(json, idDispositivo_);
    // The JSON object keeps insertion order, so the order of these calls is the key order other
    // code compares against.
    anexar(json, "versaoQrCode", r.versaoQrCode ? texto(EnumVersaoQrCodeHelper::value(*r.versaoQrCode)) : Json());
    anexar(json, "idCsc", inteiro(r.idCsc));
    anexar(json, "csc", texto(r.csc));
    // An empty password is written as null and not as an encrypted empty text.
    anexar(json, "senha", c && !c->senha.isEmpty() ? texto(Encrypt::encrypt(c->senha)) : Json());
    anexar(json, "sujeito", c ? texto(c->sujeito) : Json());
    anexar(json, "vencimento", c ? dataHora(c->vencimento) : Json());
    // Only a null array becomes null; an empty but non-null one is written as empty text.
    anexar(json, "certificadoDigitalArquivo",
           c && !c->certificadoDigitalArquivo.isNull() ? Json(c->certificadoDigitalArquivo.toBase64().toStdString()) : Json());
    anexar(json, "uuidCertificadoDigital", texto(r.uuidCertificadoDigital));
    // An unset flag is written as false, so the receiver cannot tell the two apart.
    anexar(json, "imprimirComprovanteNaoFiscal", r.imprimirComprovanteNaoFiscal.value_or(false));
    anexar(json, "motivoCancelamentoNfce",
           texto(r.motivoCancelamentoNfce.isNull() ? kMotivoCancelamentoPadrao : r.motivoCancelamentoNfce));
    anexar(json, "informacoesAdicionais", texto(r.informacoesAdicionais));
    anexar(json, "codigoRegimeTributario", static_cast<int>(r.codigoRegimeTributario));
    anexar(json, "emitirNFeAutomaticamenteParaPessoaJuridica", r.emitirNFeAutomaticamenteParaPessoaJuridica.value_or(false));
    return json;
}

NfeConfigContract& NfeConfigContract::fromJson(const nlohmann::ordered_json& json) {
    using namespace ContractJson;
    const Leitor l(json, "NfeConfigContract");
    NfeConfigDto r;
    r.base = l.base();
    const QString versao = l.texto("versaoQrCode");
    // Left unset when the key is null; NfeConfigSincService fills it before storing.
    if (!versao.isNull()) r.versaoQrCode = EnumVersaoQrCodeHelper::getByValue(versao);
    r.idCsc = l.inteiro("idCsc");
    r.csc = l.texto("csc");
    // The record gets a certificate object even when all its keys are null, so its presence after
    // a read does not prove that one was sent.
    CertificadoDigitalDto certificado;
    const QString senha = l.texto("senha");
    if (!senha.isNull()) certificado.senha = Encrypt::decrypt(senha);
    certificado.sujeito = l.texto("sujeito");
    certificado.vencimento = l.dataHora("vencimento");
    const QString arquivo = l.texto("certificadoDigitalArquivo");
    if (!arquivo.isNull()) certificado.certificadoDigitalArquivo = QByteArray::fromBase64(arquivo.toLatin1());
    r.certificadoDigital = std::move(certificado);
    r.uuidCertificadoDigital = l.texto("uuidCertificadoDigital");
    r.imprimirComprovanteNaoFiscal = l.flag("imprimirComprovanteNaoFiscal").value_or(false);
    // No default here, unlike toJson: a null reason lets the service keep the device's own text.
    r.motivoCancelamentoNfce = l.texto("motivoCancelamentoNfce");
    r.informacoesAdicionais = l.texto("informacoesAdicionais");
    r.codigoRegimeTributario = EnumTipoCrtNotaFiscalHelper::getByValue(l.inteiroObrigatorio("codigoRegimeTributario"));
    r.emitirNFeAutomaticamenteParaPessoaJuridica = l.flag("emitirNFeAutomaticamenteParaPessoaJuridica").value_or(false);
    // The device's own fields, as a new installation starts.
    r.tipoEmissaoNfce = EnumTipoEmissaoNfce::normal;
    r.justificativaContingenciaNfce = QStringLiteral("Problemas técnicos ao transmitir NFC-e");
    r.ambiente = EnumAmbiente::producao;
    r.nfcHabilitada = true;
    r.informacoesPosHabilitado = false;
    r.enviarCamposReformaTributaria = false;
    // The members are assigned only after the reads that can throw, so a refused JSON leaves the
    // contract's earlier record in place.
    idDispositivo_ = l.texto("idDispositivo");
    record_ = std::move(r);
    return *this;
}
