/*
 * Converts an issued fiscal document to the JSON object the centralised base exchanges, and back.
 * Writing starts from the held record, so the contract must have been given one or have read one
 * first. Reading fills a fresh DTO field by field and stores it at the end. The two directions
 * share nothing but the key names, so a key changed in one has to change in the other.
 */
#include "app/modules/administrativo/sincronizacao/submodules/nota_fiscal/contracts/nota_fiscal_contract.h"

#include "app/modules/administrativo/sincronizacao/submodules/nota_fiscal/contracts/dados_envio_json.h"

nlohmann::ordered_json NotaFiscalContract::toJson() const {
    using namespace ContractJson;
    using namespace DadosEnvioJson;
    const NotaFiscalDto& r = *record_;
    Json json = objeto(28);
    escreverBase(json, r.base, false);
    // The id written is the contract's own, not the record's idDispositivo; the two can differ
    // until fromJson sets both from the same key.
    escreverIdDispositivo(json, idDispositivo_);
    json["modelo"] = texto(EnumModeloHelper::modelo(r.modelo));
    json["ambienteProducao"] = r.ambienteProducao;
    json["chaveAcesso"] = texto(r.chaveAcesso);
    json["serie"] = r.serie;
    json["numero"] = r.numero;
    json["dataHoraEmissao"] = dataHora(r.dataHoraEmissao);
    json["cnf"] = texto(r.cnf);
    json["valorTotal"] = numero(r.valorTotal);
    json["xmlEnviadoAutorizacao"] = xml(r.autorizacao.xmlEnviado);
    json["xmlRetornadoAutorizacao"] = xml(r.autorizacao.xmlRetornado);
    json["protocoloAutorizacao"] = protocolo(r.autorizacao.protocolo);
    json["cMsg"] = texto(r.cMsg);
    json["xMsg"] = texto(r.xMsg);
    json["xmlEnviadoCancelamento"] = xml(r.cancelamento.xmlEnviado);
    json["xmlRetornadoCancelamento"] = xml(r.cancelamento.xmlRetornado);
    json["protocoloCancelamento"] = protocolo(r.cancelamento.protocolo);
    // A document without a state sends an explicit null. Both arms are Json because the
    // conditional needs one common type.
    json["situacao"] = r.situacao ? Json(EnumSituacaoNotaFiscalHelper::value(*r.situacao)) : Json();
    json["offline"] = r.offline;
    json["pendente"] = r.pendente;
    json["arquivada"] = r.arquivada;
    json["idNotaFiscalSubstituta"] = texto(r.idNotaFiscalSubstituta);
    json["idNotaFiscalReferenciada"] = texto(r.idNotaFiscalReferenciada);
    json["nRec"] = texto(r.nRec);
    return json;
}

NotaFiscalContract& NotaFiscalContract::fromJson(const nlohmann::ordered_json& json) {
    using namespace DadosEnvioJson;
    const ContractJson::Leitor l(json, "NotaFiscalContract");
    NotaFiscalDto r;
    r.base = l.base();
    idDispositivo_ = l.texto("idDispositivo");
    r.idDispositivo = idDispositivo_;
    const QString codigo = l.texto("modelo");
    // Only a null code falls back to "65"; other text is looked up as it came, and a code without
    // a model is refused before the optional is dereferenced.
    const std::optional<EnumModelo> modelo = EnumModeloHelper::getByModelo(codigo.isNull() ? QStringLiteral("65") : codigo);
    if (!modelo) l.falhar("modelo");
    r.modelo = *modelo;
    r.ambienteProducao = l.flagObrigatorio("ambienteProducao");
    r.chaveAcesso = l.textoObrigatorio("chaveAcesso");
    r.serie = l.inteiro64Obrigatorio("serie");
    r.numero = l.inteiro64Obrigatorio("numero");
    // Not checked for validity, unlike the purchase invoice's issue date: a null here gives an
    // invalid QDateTime, and antesDeSalvar then judges the document's age by its creation time.
    r.dataHoraEmissao = l.dataHora("dataHoraEmissao");
    r.cnf = l.textoObrigatorio("cnf");
    r.valorTotal = l.numeroObrigatorio("valorTotal");
    r.autorizacao.xmlEnviado = lerXml(l, "xmlEnviadoAutorizacao");
    r.autorizacao.xmlRetornado = lerXml(l, "xmlRetornadoAutorizacao");
    r.autorizacao.protocolo = lerProtocolo(l, "protocoloAutorizacao", true);
    r.cMsg = l.texto("cMsg");
    r.xMsg = l.texto("xMsg");
    r.cancelamento.xmlEnviado = lerXml(l, "xmlEnviadoCancelamento");
    r.cancelamento.xmlRetornado = lerXml(l, "xmlRetornadoCancelamento");
    r.cancelamento.protocolo = lerProtocolo(l, "protocoloCancelamento", true);
    // Unlike the model, a number with no matching state is not refused. Such a document counts as
    // unfinished in antesDeSalvar, so it keeps its XMLs.
    if (const std::optional<qint64> situacao = l.inteiro64("situacao"))
        r.situacao = EnumSituacaoNotaFiscalHelper::getByValue(situacao);
    r.offline = l.flagObrigatorio("offline");
    r.pendente = l.flagObrigatorio("pendente");
    r.arquivada = l.flagObrigatorio("arquivada");
    r.idNotaFiscalSubstituta = l.texto("idNotaFiscalSubstituta");
    r.idNotaFiscalReferenciada = l.texto("idNotaFiscalReferenciada");
    r.nRec = l.texto("nRec");
    record_ = r;
    return *this;
}
