/*
 * Maps an operator to and from JSON, with the stricter checks on the reading side.
 */
#include "app/modules/administrativo/sincronizacao/submodules/operador/contracts/operador_contract.h"

#include "app/modules/administrativo/sincronizacao/contracts/contract_json.h"

nlohmann::ordered_json OperadorContract::toJson() const {
    using namespace ContractJson;
    const OperadorDto& r = *record_;
    Json json = Json::object();
    escreverBase(json, r.base, false);
    escreverIdDispositivo(json, idDispositivo_);
    json["nome"] = texto(r.nome);
    json["login"] = texto(r.login);
    // A null password goes out as an empty text, because fromJson requires the key to hold a text.
    json["senha"] = texto(r.senha.isNull() ? QStringLiteral("") : r.senha);
    json["funcao"] = EnumFuncaoOperadorExtension::value(r.funcao);
    json["comissaoPercentual"] = numero(r.comissaoPercentual);
    return json;
}

OperadorContract& OperadorContract::fromJson(const nlohmann::ordered_json& json) {
    using namespace ContractJson;
    const Leitor l(json, "OperadorContract");
    OperadorDto r;
    r.base = l.base();
    idDispositivo_ = l.texto("idDispositivo");
    r.nome = l.textoObrigatorio("nome");
    r.login = l.textoObrigatorio("login");
    r.senha = l.textoObrigatorio("senha");
    // Called just for its check: the decoded bytes are dropped and the text stored above stays as
    // received.
    l.base64("senha");
    const std::optional<EnumFuncaoOperador> funcao = EnumFuncaoOperadorExtension::getByValue(l.inteiro64("funcao"));
    if (!funcao) l.falhar("funcao");
    r.funcao = *funcao;
    // An absent commission reads as 0.0 rather than failing.
    r.comissaoPercentual = l.numero("comissaoPercentual").value_or(0.0);
    // Set last, so a field that fails leaves the earlier record in place.
    record_ = r;
    return *this;
}
