/*
 * Converts an EconfDto and its payments to and from JSON. Writing emits a key even where its value
 * is absent, and passes the contract's device id down to the payments. Reading is lenient: missing
 * codes and flags fall back to defaults and protocols are accepted as number or text, while a
 * payment without idEconf is refused. The payment helpers are local to this code and serve the two
 * contract methods.
 */
#include "app/modules/administrativo/sincronizacao/submodules/econf/contracts/econf_contract.h"

#include "app/modules/administrativo/sincronizacao/submodules/nota_fiscal/contracts/dados_envio_json.h"
#include "app/shared/time/clock.h"

namespace econf_contract {
namespace {

using ContractJson::Json;

// With false, escreverBase leaves out the last change time, so it is added here, right after the
// base keys. A record without a base gets a null.
void escreverBaseComAlteracao(Json& json, const std::optional<BaseDtoFields>& base) {
    using namespace ContractJson;
    escreverBase(json, base, false);
    json["dataHoraUltimaAlteracao"] = base ? dataHora(base->dataHoraUltimaAlteracao) : Json();
}

// Older copies wrote a missing protocol as the text "null", others as a number: whatever is
// no integer reads as none.
std::optional<qint64> protocoloTolerante(const Json& json, const char* chave) {
    // For example 123 and the text "123" both give 123, while "null", "12a", 1.5 and a missing key
    // give none.
    const auto valor = json.find(chave);
    if (valor == json.end() || valor->is_null()) return std::nullopt;
    if (valor->is_number_integer()) return valor->get<qint64>();
    if (!valor->is_string()) return std::nullopt;
    bool ok = false;
    // ok is also false for a number too large for 64 bits, which then reads as none.
    const qint64 numero = QString::fromStdString(valor->get<std::string>()).toLongLong(&ok);
    return ok ? std::optional<qint64>(numero) : std::nullopt;
}

Json pagamento(const EconfPagamentoDto& p, const QString& idDispositivo) {
    using namespace ContractJson;
    Json json = objeto(15);
    escreverBaseComAlteracao(json, p.base);
    json["idEconf"] = texto(p.idEconf);
    // A payment is written with the device id of the contract that sends it.
    json["idDispositivo"] = texto(idDispositivo);
    json["indicadorPagamento"] = EnumIndicadorPagamentoHelper::value(p.indicadorPagamento);
    json["formaPagamento"] = EnumFormaPagamentoExtension::value(p.formaPagamento);
    json["valor"] = numero(p.valor);
    json["dataPagamento"] = dataHora(p.dataPagamento);
    // An absent optional becomes a null QString, so texto alone decides how a missing text is
    // written, here and below.
    json["cnpjPagador"] = texto(p.cnpjPagador.value_or(QString()));
    json["ufPagador"] = texto(p.ufPagador.value_or(QString()));
    json["cnpjInstituicaoFinanceira"] = texto(p.cnpjInstituicaoFinanceira.value_or(QString()));
    json["bandeira"] = p.bandeira ? Json(EnumBandeiraCartaoHelper::value(*p.bandeira)) : Json();
    json["codigoAutorizacao"] = texto(p.codigoAutorizacao.value_or(QString()));
    return json;
}

std::optional<QString> opcional(const ContractJson::Leitor& l, const char* chave) {
    // The test is isNull and not isEmpty, so a blank text that is not null stays a value.
    const QString texto = l.texto(chave);
    return texto.isNull() ? std::nullopt : std::optional<QString>(texto);
}

EconfPagamentoDto lerPagamento(const Json& json) {
    const ContractJson::Leitor l(json, "EconfPagamentoContract");
    EconfPagamentoDto p;
    p.base = l.base();
    p.idEconf = l.textoObrigatorio("idEconf");
    // A missing or unknown indicator reads as aVista, and a missing or unknown payment form as
    // outros.
    p.indicadorPagamento =
        EnumIndicadorPagamentoHelper::getByValue(l.inteiro64("indicadorPagamento")).value_or(EnumIndicadorPagamento::aVista);
    p.formaPagamento = EnumFormaPagamentoExtension::getByValue(l.inteiro("formaPagamento")).value_or(EnumFormaPagamento::outros);
    // A missing or null amount keeps the DTO's default. A text such as "10.5" is refused, not
    // converted.
    const auto valor = json.find("valor");
    if (valor != json.end() && !valor->is_null()) {
        if (!valor->is_number()) l.falhar("valor");
        p.valor = valor->get<double>();
    }
    p.dataPagamento = l.dataHora("dataPagamento");
    // A payment without a date gets the time of reading, so the same JSON read twice can give
    // different dates.
    if (p.dataPagamento.isNull()) p.dataPagamento = Clock::current().now();
    p.cnpjPagador = opcional(l, "cnpjPagador");
    p.ufPagador = opcional(l, "ufPagador");
    p.cnpjInstituicaoFinanceira = opcional(l, "cnpjInstituicaoFinanceira");
    // The card brand has no fallback: an unknown or missing one stays empty and is written as
    // null.
    p.bandeira = EnumBandeiraCartaoHelper::getByValue(l.inteiro("bandeira"));
    p.codigoAutorizacao = opcional(l, "codigoAutorizacao");
    return p;
}

}  // namespace
}  // namespace econf_contract

nlohmann::ordered_json EconfContract::toJson() const {
    using namespace ContractJson;
    using namespace DadosEnvioJson;
    namespace f = econf_contract;
    // The record is dereferenced without a test, so the contract must hold one.
    const EconfDto& r = *record_;
    Json json = objeto(18);
    f::escreverBaseComAlteracao(json, r.base);
    escreverIdDispositivo(json, idDispositivo_);
    json["dataHoraEmissao"] = dataHora(r.dataHoraEmissao);
    json["ambienteProducao"] = r.isAmbienteProducao;
    json["chaveAcesso"] = texto(r.chaveAcesso);
    json["numeroSequencialEvento"] = r.numeroSequencialEvento;
    json["situacao"] = EnumSituacaoEconfHelper::value(r.situacao);
    json["xmlEnviadoAutorizacao"] = xml(r.autorizacao.xmlEnviado);
    json["xmlRetornadoAutorizacao"] = xml(r.autorizacao.xmlRetornado);
    json["protocoloAutorizacao"] = protocolo(r.autorizacao.protocolo);
    json["xmlEnviadoCancelamento"] = xml(r.cancelamento.xmlEnviado);
    json["xmlRetornadoCancelamento"] = xml(r.cancelamento.xmlRetornado);
    json["protocoloCancelamento"] = protocolo(r.cancelamento.protocolo);
    // The total comes from a method of the record. fromJson does not read this key, so a changed
    // total in the JSON has no effect.
    json["valorTotal"] = numero(r.valorTotal());
    Json pagamentos = Json::array();
    for (const EconfPagamentoDto& p : r.pagamentos) pagamentos.push_back(f::pagamento(p, idDispositivo_));
    json["pagamentos"] = std::move(pagamentos);
    return json;
}

EconfContract& EconfContract::fromJson(const nlohmann::ordered_json& json) {
    using namespace DadosEnvioJson;
    namespace f = econf_contract;
    const ContractJson::Leitor l(json, "EconfContract");
    EconfDto r;
    r.base = l.base();
    // The device id is optional here, and the same value goes to both the contract and the record.
    idDispositivo_ = l.texto("idDispositivo");
    r.idDispositivo = idDispositivo_;
    r.dataHoraEmissao = l.dataHora("dataHoraEmissao");
    // A missing flag reads as the production environment.
    r.isAmbienteProducao = l.flag("ambienteProducao").value_or(true);
    r.chaveAcesso = l.texto("chaveAcesso");
    // A missing access key becomes an empty string that is not null, so later code does not meet a
    // null one.
    if (r.chaveAcesso.isNull()) r.chaveAcesso = QLatin1String("");
    r.numeroSequencialEvento = l.inteiro64("numeroSequencialEvento").value_or(0);
    // A missing or unknown situation reads as naoEnviado.
    r.situacao = EnumSituacaoEconfHelper::getByValue(l.inteiro64("situacao")).value_or(EnumSituacaoEconf::naoEnviado);
    r.autorizacao.xmlEnviado = lerXml(l, "xmlEnviadoAutorizacao");
    r.autorizacao.xmlRetornado = lerXml(l, "xmlRetornadoAutorizacao");
    // The raw JSON is passed instead of the reader, because the helper itself decides by the
    // value's type.
    r.autorizacao.protocolo = f::protocoloTolerante(json, "protocoloAutorizacao");
    r.cancelamento.xmlEnviado = lerXml(l, "xmlEnviadoCancelamento");
    r.cancelamento.xmlRetornado = lerXml(l, "xmlRetornadoCancelamento");
    r.cancelamento.protocolo = f::protocoloTolerante(json, "protocoloCancelamento");
    // Payments keep the order of the list, and one that cannot be read stops the whole read.
    for (const nlohmann::ordered_json* pagamento : l.lista("pagamentos")) r.pagamentos.append(f::lerPagamento(*pagamento));
    // Set last, so the earlier record stays in place when a field or payment fails.
    record_ = r;
    return *this;
}
