/*
 * Maps a customer and its addresses to and from JSON through two contracts, the customer's calling
 * the address's for each entry of "clienteEnderecos". On writing, the customer hands down its
 * device id and, where an address has none, its own id. On reading, only the address records are
 * kept, and an exception from one address ends the reading of the whole customer.
 */
#include "app/modules/administrativo/sincronizacao/submodules/cliente/contracts/cliente_contract.h"

#include "app/modules/administrativo/sincronizacao/contracts/contract_json.h"

nlohmann::ordered_json ClienteEnderecoContract::toJson() const {
    using namespace ContractJson;
    const ClienteEnderecoDto& r = *record_;
    const EnderecoDto& e = r.endereco;
    Json json = Json::object();
    escreverBase(json, r.base, false);
    // The false above leaves this time out of the base keys, so it is added here; a record without
    // a base passes on a null time.
    json["dataHoraUltimaAlteracao"] = dataHora(r.base ? r.base->dataHoraUltimaAlteracao : QDateTime());
    json["idCliente"] = texto(r.idCliente);
    json["logradouro"] = texto(e.logradouro);
    json["numero"] = texto(e.numero);
    json["cep"] = texto(e.cep);
    json["complemento"] = texto(e.complemento);
    json["bairro"] = texto(e.bairro);
    // Only the city's id travels. Both the city and its base must be set, otherwise null is
    // written.
    json["idCidade"] = e.cidade && e.cidade->base ? texto(e.cidade->base->id) : Json();
    json["pontoReferencia"] = texto(e.pontoReferencia);
    json["principal"] = r.principal;
    json["nome"] = texto(r.nome);
    escreverIdDispositivo(json, idDispositivo_);
    return json;
}

ClienteEnderecoContract& ClienteEnderecoContract::fromJson(const nlohmann::ordered_json& json) {
    using namespace ContractJson;
    const Leitor l(json, "ClienteEnderecoContract");
    ClienteEnderecoDto r;
    r.base = l.base();
    // Required here, which is why the customer's writer fills in an empty idCliente before writing
    // an address.
    r.idCliente = l.textoObrigatorio("idCliente");
    EnderecoDto& e = r.endereco;
    e.logradouro = l.texto("logradouro");
    e.numero = l.texto("numero");
    e.cep = l.texto("cep");
    e.complemento = l.texto("complemento");
    e.bairro = l.texto("bairro");
    // The server has sent the city's id as a number too.
    const auto cidade = json.find("idCidade");
    if (cidade != json.end() && !cidade->is_null()) {
        CidadeDto c;
        // A text is taken as it is, since dump would keep its quotes; a number goes through dump,
        // so 42 becomes "42". The city holds nothing but this id.
        c.base = BaseDtoFields{QString::fromStdString(cidade->is_string() ? cidade->get<std::string>() : cidade->dump()),
                               {}, {}, {}};
        e.cidade = c;
    }
    e.pontoReferencia = l.texto("pontoReferencia");
    r.principal = l.flagObrigatorio("principal");
    r.nome = l.textoObrigatorio("nome");
    // Optional, unlike the city's: an address is accepted without a device id.
    idDispositivo_ = l.texto("idDispositivo");
    record_ = r;
    return *this;
}

nlohmann::ordered_json ClienteContract::toJson() const {
    using namespace ContractJson;
    const ClienteDto& r = *record_;
    Json json = Json::object();
    escreverBase(json, r.base, false);
    escreverIdDispositivo(json, idDispositivo_);
    json["nome"] = texto(r.nome);
    json["email"] = texto(r.email);
    json["cpf"] = texto(r.cpf);
    json["cnpj"] = texto(r.cnpj);
    json["inscricaoEstadual"] = texto(r.inscricaoEstadual);
    json["rg"] = texto(r.rg);
    json["fone"] = texto(r.fone);
    Json enderecos = Json::array();
    // An address not stored yet has not been given its customer's id.
    const QString idCliente = r.base ? r.base->id : QString();
    // Iterates over copies, so filling in idCliente changes what is written and leaves the
    // customer's record untouched.
    for (ClienteEnderecoDto endereco : r.clienteEnderecos) {
        if (endereco.idCliente.isEmpty()) endereco.idCliente = idCliente;
        enderecos.push_back(ClienteEnderecoContract(endereco, idDispositivo_).toJson());
    }
    json["clienteEnderecos"] = std::move(enderecos);
    return json;
}

ClienteContract& ClienteContract::fromJson(const nlohmann::ordered_json& json) {
    using namespace ContractJson;
    const Leitor l(json, "ClienteContract");
    ClienteDto r;
    r.base = l.base();
    idDispositivo_ = l.texto("idDispositivo");
    r.nome = l.texto("nome");
    r.email = l.texto("email");
    r.cpf = l.texto("cpf");
    r.cnpj = l.texto("cnpj");
    r.inscricaoEstadual = l.texto("inscricaoEstadual");
    r.rg = l.texto("rg");
    r.fone = l.texto("fone");
    // A new contract reads each entry, so no field carries over from one address to the next; list
    // order is kept.
    for (const Json* endereco : l.lista("clienteEnderecos"))
        r.clienteEnderecos.append(*ClienteEnderecoContract::novo().fromJson(*endereco).record());
    record_ = r;
    return *this;
}
