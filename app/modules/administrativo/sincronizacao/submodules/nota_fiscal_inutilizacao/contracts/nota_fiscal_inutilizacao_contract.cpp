/*
 * Converts a voided number range to and from its JSON form. The record keeps its sending data
 * (both XMLs and the protocol) in one optional group, while the JSON has them as three separate
 * keys; writing spreads the group out and reading gathers it again.
 */
#include "app/modules/administrativo/sincronizacao/submodules/nota_fiscal_inutilizacao/contracts/nota_fiscal_inutilizacao_contract.h"

#include "app/modules/administrativo/sincronizacao/submodules/nota_fiscal/contracts/dados_envio_json.h"
#include "pkg_utils/exceptions/app_exception.h"

nlohmann::ordered_json NotaFiscalInutilizacaoContract::toJson() const {
    using namespace ContractJson;
    using namespace DadosEnvioJson;
    const NotaFiscalInutilizacaoDto& r = *record_;
    // Without sending data an empty group stands in, so the three keys are written in either case.
    const DadosEnvioNotaFiscal envio = r.autorizacao.value_or(DadosEnvioNotaFiscal());
    // Fourteen keys: three from the base fields, the device id and the ten below.
    Json json = objeto(14);
    escreverBase(json, r.base, false);
    escreverIdDispositivo(json, idDispositivo_);
    json["numeracaoInicial"] = r.numeracaoInicial;
    json["numeracaoFinal"] = r.numeracaoFinal;
    json["modelo"] = EnumModeloHelper::value(r.modelo);
    json["serie"] = r.serie;
    json["justificativa"] = texto(r.justificativa);
    json["dataInutilizacao"] = dataHora(r.dataInutilizacao);
    json["dataRecebimento"] = dataHora(r.dataRecebimento);
    json["xmlEnviado"] = xml(envio.xmlEnviado);
    json["xmlRetornado"] = xml(envio.xmlRetornado);
    json["protocolo"] = protocolo(envio.protocolo);
    return json;
}

NotaFiscalInutilizacaoContract& NotaFiscalInutilizacaoContract::fromJson(const nlohmann::ordered_json& json) {
    using namespace DadosEnvioJson;
    const ContractJson::Leitor l(json, "NotaFiscalInutilizacaoContract");
    NotaFiscalInutilizacaoDto r;
    // The model is checked before the other fields, so an answer with several faults reports this
    // one first; a missing model appears as "null" in the message.
    const std::optional<int> codigo = l.inteiro("modelo");
    const std::optional<EnumModelo> modelo = EnumModeloHelper::getByValue(codigo);
    if (!modelo)
        throw AppException(QStringLiteral("Modelo \"") + (codigo ? QString::number(*codigo) : QStringLiteral("null")) +
                           QStringLiteral("\" para a nota fiscal não reconhecido."));
    r.modelo = *modelo;
    r.base = l.base();
    idDispositivo_ = l.texto("idDispositivo");
    // Kept in the record as well as in the contract; toJson writes the contract's copy.
    r.idDispositivo = idDispositivo_;
    r.numeracaoInicial = l.inteiro64Obrigatorio("numeracaoInicial");
    r.numeracaoFinal = l.inteiro64Obrigatorio("numeracaoFinal");
    r.serie = l.inteiro64Obrigatorio("serie");
    r.justificativa = l.textoObrigatorio("justificativa");
    r.dataInutilizacao = l.dataHora("dataInutilizacao");
    r.dataRecebimento = l.dataHora("dataRecebimento");
    DadosEnvioNotaFiscal envio;
    envio.xmlEnviado = lerXml(l, "xmlEnviado");
    envio.xmlRetornado = lerXml(l, "xmlRetornado");
    envio.protocolo = lerProtocolo(l, "protocolo", false);
    // One filled part is enough to create the group. With all three empty it stays unset, so a
    // record written without it is read back without it.
    if (!envio.xmlEnviado.isEmpty() || !envio.xmlRetornado.isEmpty() || envio.protocolo) r.autorizacao = envio;
    record_ = r;
    return *this;
}
