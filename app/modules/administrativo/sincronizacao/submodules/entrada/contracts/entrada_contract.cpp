/*
 * Converts a stock entry and its lines to the centralised base's JSON and back. Writing starts at
 * the entry and hands its device id down to each line's contract; reading builds the record in a
 * local variable and stores it in record_ last, so a refused JSON leaves the earlier record as it
 * was. Both writers dereference record_, so a contract needs a record, given to the constructor or
 * read by fromJson, before toJson is called.
 */
#include "app/modules/administrativo/sincronizacao/submodules/entrada/contracts/entrada_contract.h"

#include "app/modules/administrativo/sincronizacao/contracts/contract_json.h"
#include "app/modules/administrativo/sincronizacao/submodules/fornecedor/contracts/fornecedor_contract.h"
#include "app/modules/administrativo/sincronizacao/submodules/nota_fiscal_compra/contracts/nota_fiscal_compra_contract.h"

nlohmann::ordered_json EntradaItemContract::toJson() const {
    using namespace ContractJson;
    const EntradaItemDto& r = *record_;
    // The 10 matches the keys written: three from escreverBase, the device id and the six below.
    Json json = objeto(10);
    escreverBase(json, r.base, false);
    escreverIdDispositivo(json, idDispositivo_);
    anexar(json, "idEntrada", texto(r.idEntrada));
    anexar(json, "quantidade", numero(r.quantidade));
    anexar(json, "precoCusto", numero(r.precoCusto));
    anexar(json, "precoCustoTotal", numero(r.precoCustoTotal));
    anexar(json, "numeroItemNotaFiscal", texto(r.numeroItemNotaFiscal));
    // A product without a base keeps its key and is written as null.
    anexar(json, "idProduto", r.produto.base ? texto(r.produto.base->id) : Json());
    return json;
}

EntradaItemContract& EntradaItemContract::fromJson(const nlohmann::ordered_json& json) {
    using namespace ContractJson;
    const Leitor l(json, "EntradaItemContract");
    EntradaItemDto r;
    r.base = l.base();
    r.idEntrada = l.textoObrigatorio("idEntrada");
    r.quantidade = l.numeroObrigatorio("quantidade");
    r.precoCusto = l.numeroObrigatorio("precoCusto");
    r.precoCustoTotal = l.numeroObrigatorio("precoCustoTotal");
    r.numeroItemNotaFiscal = l.texto("numeroItemNotaFiscal");
    // Only the id travels, so the other base fields stay empty; with a null id the product gets no
    // base and would be written as null again.
    if (const QString idProduto = l.texto("idProduto"); !idProduto.isNull()) r.produto.base = BaseDtoFields{idProduto, {}, {}, {}};
    idDispositivo_ = l.texto("idDispositivo");
    record_ = std::move(r);
    return *this;
}

nlohmann::ordered_json EntradaContract::toJson() const {
    using namespace ContractJson;
    const EntradaDto& r = *record_;
    Json json = objeto(10);
    escreverBase(json, r.base, false);
    escreverIdDispositivo(json, idDispositivo_);
    anexar(json, "dataHora", dataHora(r.dataHora));
    anexar(json, "idFornecedor", r.fornecedor && r.fornecedor->base ? texto(r.fornecedor->base->id) : Json());
    anexar(json, "idNotaFiscalCompra",
           r.notaFiscalCompra && r.notaFiscalCompra->base ? texto(r.notaFiscalCompra->base->id) : Json());
    anexar(json, "tipoEntrada", EnumTipoEntradaExtension::value(r.tipoEntrada));
    anexar(json, "idOperador", r.operador ? texto(r.operador->idOperador) : Json());
    Json itens = Json::array();
    // The line takes the entry's device id, as it has none in its own record.
    for (const EntradaItemDto& item : r.itens) itens.push_back(EntradaItemContract(item, idDispositivo_).toJson());
    anexar(json, "itens", std::move(itens));
    return json;
}

EntradaContract& EntradaContract::fromJson(const nlohmann::ordered_json& json) {
    using namespace ContractJson;
    const Leitor l(json, "EntradaContract");
    EntradaDto r;
    r.base = l.base();
    r.dataHora = l.dataHora("dataHora");
    // A time that is absent or null comes out invalid and refuses the entry, since no default
    // stands in for it.
    if (!r.dataHora.isValid()) l.falhar("dataHora");
    if (const Json* fornecedor = l.objeto("fornecedor")) r.fornecedor = FornecedorContract().fromJson(*fornecedor).record();
    if (const Json* nota = l.objeto("notaFiscalCompra")) r.notaFiscalCompra = NotaFiscalCompraContract().fromJson(*nota).record();
    const std::optional<EnumTipoEntrada> tipo = EnumTipoEntradaExtension::getByValue(l.inteiroObrigatorio("tipoEntrada"));
    // falhar has to throw here, because the next line dereferences tipo; 2 gives notaFiscalCompra,
    // while 0 and 3 match no kind and end here.
    if (!tipo) l.falhar("tipoEntrada");
    r.tipoEntrada = *tipo;
    // Just the record is kept from each line, so a device id written on a line is dropped; one
    // refused line refuses the whole entry.
    for (const Json* item : l.lista("itens")) r.itens.append(*EntradaItemContract().fromJson(*item).record());
    // The operator's name is not in the JSON, so it is left empty beside the id.
    if (const QString idOperador = l.texto("idOperador"); !idOperador.isNull()) r.operador = OperadorSimple{idOperador, QString()};
    idDispositivo_ = l.texto("idDispositivo");
    record_ = std::move(r);
    return *this;
}
