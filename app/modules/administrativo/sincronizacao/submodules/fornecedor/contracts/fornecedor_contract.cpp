/*
 * Maps a supplier to one flat JSON object and back. Writing needs a record to be present, since
 * toJson dereferences it unchecked. Reading builds the whole DTO aside and hands it to the
 * contract at the end.
 */
#include "app/modules/administrativo/sincronizacao/submodules/fornecedor/contracts/fornecedor_contract.h"

#include "app/modules/administrativo/sincronizacao/contracts/contract_json.h"

nlohmann::ordered_json FornecedorContract::toJson() const {
    using namespace ContractJson;
    const FornecedorDto& r = *record_;
    // A supplier without an address is written from an empty one, so the address keys are still
    // present, with null values.
    const EnderecoDto endereco = r.endereco.value_or(EnderecoDto{});
    // 15 is the number of keys written below: four for the record and its device, five for the
    // supplier, six for the address.
    Json json = objeto(15);
    escreverBase(json, r.base, false);
    escreverIdDispositivo(json, idDispositivo_);
    anexar(json, "razaoSocial", texto(r.razaoSocial));
    anexar(json, "nomeFantasia", texto(r.nomeFantasia));
    anexar(json, "cpfCnpj", texto(r.cpfCnpj));
    anexar(json, "inscricaoEstadual", texto(r.inscricaoEstadual));
    anexar(json, "fone", texto(r.fone));
    anexar(json, "logradouro", texto(endereco.logradouro));
    anexar(json, "numero", texto(endereco.numero));
    anexar(json, "complemento", texto(endereco.complemento));
    anexar(json, "bairro", texto(endereco.bairro));
    anexar(json, "cep", texto(endereco.cep));
    // Both the city and its base are optional, so each is checked before the id is reached.
    anexar(json, "idCidade", endereco.cidade && endereco.cidade->base ? texto(endereco.cidade->base->id) : Json());
    return json;
}

FornecedorContract& FornecedorContract::fromJson(const nlohmann::ordered_json& json) {
    using namespace ContractJson;
    const Leitor l(json, "FornecedorContract");
    FornecedorDto r;
    r.base = l.base();
    r.razaoSocial = l.textoObrigatorio("razaoSocial");
    r.nomeFantasia = l.textoObrigatorio("nomeFantasia");
    r.cpfCnpj = l.textoObrigatorio("cpfCnpj");
    r.inscricaoEstadual = l.texto("inscricaoEstadual");
    r.fone = l.texto("fone");
    EnderecoDto endereco;
    endereco.logradouro = l.texto("logradouro");
    endereco.numero = l.texto("numero");
    endereco.complemento = l.texto("complemento");
    endereco.bairro = l.texto("bairro");
    endereco.cep = l.texto("cep");
    // A null, absent or empty id leaves the address without a city instead of giving it one with
    // no id.
    if (const QString idCidade = l.texto("idCidade"); !idCidade.isEmpty()) {
        endereco.cidade.emplace();
        endereco.cidade->base = BaseDtoFields{idCidade, {}, {}, {}};
    }
    r.endereco = std::move(endereco);
    // Members change only from here on, so a required text refused above leaves the contract as it
    // was.
    idDispositivo_ = l.texto("idDispositivo");
    record_ = std::move(r);
    return *this;
}
