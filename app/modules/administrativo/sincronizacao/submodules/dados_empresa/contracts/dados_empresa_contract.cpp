/*
 * Maps the company record to the centralised base's JSON and back. The nested address is flattened
 * into top-level keys on the way out and rebuilt from them on the way in, and the city is reduced
 * to its id. The logo has a different shape in each direction, so the two methods are not exact
 * mirrors. toJson needs a record to be present.
 */
#include "app/modules/administrativo/sincronizacao/submodules/dados_empresa/contracts/dados_empresa_contract.h"

#include "app/modules/administrativo/sincronizacao/contracts/contract_json.h"

nlohmann::ordered_json DadosEmpresaContract::toJson() const {
    using namespace ContractJson;
    const DadosEmpresaDto& r = *record_;
    const EnderecoDto& e = r.endereco;
    Json json = Json::object();
    escreverBase(json, r.base, false);
    escreverIdDispositivo(json, idDispositivo_);
    json["razaoSocial"] = texto(r.razaoSocial);
    json["nome"] = texto(r.nome);
    json["cpfCnpj"] = texto(r.cpfCnpj);
    json["inscricaoEstadual"] = texto(r.inscricaoEstadual);
    json["contato"] = texto(r.contato);
    json["fone"] = texto(r.fone);
    json["logradouro"] = texto(e.logradouro);
    json["numero"] = texto(e.numero);
    json["complemento"] = texto(e.complemento);
    json["bairro"] = texto(e.bairro);
    json["cep"] = texto(e.cep);
    json["email"] = texto(r.email);
    // A city without base fields has no id to send, so the key is written as null, just as for no
    // city at all.
    json["idCidade"] = e.cidade && e.cidade->base ? texto(e.cidade->base->id) : Json();
    // Stays null unless there are logo bytes, so an empty logo travels as null and not as an empty
    // array.
    Json logo;
    if (!r.logoEmpresa.isEmpty()) {
        logo = Json::array();
        // Where char is signed, byte 0xFF would be written as -1; the cast makes it 255.
        for (const char byte : r.logoEmpresa) logo.push_back(static_cast<unsigned char>(byte));
    }
    json["logoEmpresa"] = std::move(logo);
    return json;
}

DadosEmpresaContract& DadosEmpresaContract::fromJson(const nlohmann::ordered_json& json) {
    using namespace ContractJson;
    const Leitor l(json, "DadosEmpresaContract");
    DadosEmpresaDto r;
    r.base = l.base();
    idDispositivo_ = l.textoObrigatorio("idDispositivo");
    r.razaoSocial = l.texto("razaoSocial");
    r.nome = l.texto("nome");
    r.cpfCnpj = l.texto("cpfCnpj");
    r.inscricaoEstadual = l.texto("inscricaoEstadual");
    r.contato = l.texto("contato");
    r.fone = l.texto("fone");
    EnderecoDto& e = r.endereco;
    e.logradouro = l.texto("logradouro");
    e.numero = l.texto("numero");
    e.complemento = l.texto("complemento");
    e.bairro = l.texto("bairro");
    e.cep = l.texto("cep");
    r.email = l.texto("email");
    // A company without a city names none: an empty id would name a city no table holds.
    const QString idCidade = l.texto("idCidade");
    if (!idCidade.isEmpty()) {
        CidadeDto cidade;
        // Only the id is known here; the city's other fields stay at their defaults.
        cidade.base = BaseDtoFields{idCidade, {}, {}, {}};
        e.cidade = cidade;
    }
    r.logoEmpresa = l.base64("logoEmpresa");
    record_ = r;
    return *this;
}
