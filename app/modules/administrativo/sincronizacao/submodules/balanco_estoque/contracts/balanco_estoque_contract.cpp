/*
 * Turns a stock count into the centralised base's JSON and back, with its lines and groups nested
 * inside. The count's contract hands each line to the item contract in both directions, so a line
 * that cannot be read refuses the whole count. Products and operators travel as ids alone; their
 * other data has to come from elsewhere after reading.
 */
#include "app/modules/administrativo/sincronizacao/submodules/balanco_estoque/contracts/balanco_estoque_contract.h"

#include "app/modules/administrativo/sincronizacao/contracts/contract_json.h"

nlohmann::ordered_json BalancoEstoqueItemContract::toJson() const {
    using namespace ContractJson;
    const BalancoEstoqueItemDto& r = *record_;
    // Eight keys: three from the base fields, idDispositivo and the four below.
    Json json = objeto(8);
    escreverBase(json, r.base, false);
    escreverIdDispositivo(json, idDispositivo_);
    // Quantities go out as JSON reals, so a count of 8 is written 8.0.
    anexar(json, "qtdEstoque", numero(r.qtdEstoque));
    anexar(json, "idBalancoEstoque", texto(r.idBalancoEstoque));
    // A product without base fields has no id to send, and the key is still written, as null.
    anexar(json, "idProduto", r.produto.base ? texto(r.produto.base->id) : Json());
    anexar(json, "estoqueAnterior", numero(r.estoqueAnterior));
    return json;
}

BalancoEstoqueItemContract& BalancoEstoqueItemContract::fromJson(const nlohmann::ordered_json& json) {
    using namespace ContractJson;
    const Leitor l(json, "BalancoEstoqueItemContract");
    BalancoEstoqueItemDto r;
    r.base = l.base();
    r.qtdEstoque = l.numeroObrigatorio("qtdEstoque");
    r.idBalancoEstoque = l.textoObrigatorio("idBalancoEstoque");
    // A null idProduto leaves the product without base fields, mirroring toJson. Otherwise the
    // shell gets the id and three unset times.
    if (const QString idProduto = l.texto("idProduto"); !idProduto.isNull()) r.produto.base = BaseDtoFields{idProduto, {}, {}, {}};
    r.estoqueAnterior = l.numeroObrigatorio("estoqueAnterior");
    idDispositivo_ = l.texto("idDispositivo");
    // Set last, so a refused line leaves this contract's earlier record in place.
    record_ = std::move(r);
    return *this;
}

nlohmann::ordered_json BalancoEstoqueContract::toJson() const {
    using namespace ContractJson;
    const BalancoEstoqueDto& r = *record_;
    Json json = objeto(8);
    escreverBase(json, r.base, false);
    escreverIdDispositivo(json, idDispositivo_);
    anexar(json, "status", EnumStatusBalancoEstoqueExtension::value(r.status));
    // The operator's name is not sent, and fromJson gives it back empty.
    anexar(json, "idOperador", r.operador ? texto(r.operador->idOperador) : Json());
    Json itens = Json::array();
    // Lines carry the count's device id, as they have none of their own in the record.
    for (const BalancoEstoqueItemDto& item : r.itens) itens.push_back(BalancoEstoqueItemContract(item, idDispositivo_).toJson());
    anexar(json, "itens", std::move(itens));
    Json grupos = Json::array();
    for (const GrupoBalancoEstoqueDto& grupo : r.grupos) {
        Json g = objeto(2);
        anexar(g, "id", texto(grupo.id));
        anexar(g, "descricao", texto(grupo.descricao));
        grupos.push_back(std::move(g));
    }
    anexar(json, "grupos", std::move(grupos));
    return json;
}

BalancoEstoqueContract& BalancoEstoqueContract::fromJson(const nlohmann::ordered_json& json) {
    using namespace ContractJson;
    const Leitor l(json, "BalancoEstoqueContract");
    BalancoEstoqueDto r;
    r.base = l.base();
    // Two refusals are possible: a status that is not an integer fails in the reader, while an
    // integer outside the enum, such as 7, fails in getByValue.
    r.status = EnumStatusBalancoEstoqueExtension::getByValue(l.inteiroObrigatorio("status"));
    if (const QString idOperador = l.texto("idOperador"); !idOperador.isNull()) r.operador = OperadorSimple{idOperador, QString()};
    // The temporary item contract lives until the end of the statement, long enough for append to
    // take its record.
    for (const Json* item : l.lista("itens")) r.itens.append(*BalancoEstoqueItemContract().fromJson(*item).record());
    for (const Json* grupo : l.lista("grupos")) {
        // Groups have no contract class of their own, so both fields are read here, and a group
        // missing either one refuses the count.
        const Leitor g(*grupo, "GrupoBalancoEstoque");
        r.grupos.append({g.textoObrigatorio("id"), g.textoObrigatorio("descricao")});
    }
    idDispositivo_ = l.texto("idDispositivo");
    record_ = std::move(r);
    return *this;
}
