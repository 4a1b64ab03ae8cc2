/*
 * Turns a sale's service fee into the JSON exchanged with the central server and back again; the
 * keys toJson appends are the ones fromJson reads. Each share goes through its own contract in
 * both directions.
 */
#include "app/modules/administrativo/sincronizacao/submodules/venda/contracts/venda_taxa_servico_contract.h"

#include "app/modules/administrativo/sincronizacao/contracts/contract_json.h"
#include "app/modules/administrativo/sincronizacao/submodules/venda/contracts/venda_item_pagamento_parcela_contract.h"

nlohmann::ordered_json VendaTaxaServicoContract::toJson() const {
    using namespace ContractJson;
    // Needs a record, given to the constructor or read by an earlier fromJson.
    const VendaTaxaServicoDto& t = *record_;
    Json json = objeto(14);
    escreverBase(json, t.base, true);
    escreverIdDispositivo(json, idDispositivo_);
    anexar(json, "idVenda", texto(t.idVenda));
    anexar(json, "idTaxaServico", texto(t.idTaxaServico));
    anexar(json, "tipo", EnumTipoTaxaServicoHelper::value(t.tipo));
    anexar(json, "nome", texto(t.nome));
    anexar(json, "obrigatoria", t.obrigatoria);
    anexar(json, "gorjeta", t.gorjeta);
    anexar(json, "selecionada", t.selecionada);
    anexar(json, "valor", t.valor);
    anexar(json, "valorTotal", t.valorTotal);
    Json parcelas = Json::array();
    for (const VendaItemPagamentoParcelaDto& p : t.parcelas) {
        parcelas.push_back(VendaItemPagamentoParcelaContract(p, idDispositivo_).toJson());
    }
    anexar(json, "parcelas", std::move(parcelas));
    return json;
}

VendaTaxaServicoContract& VendaTaxaServicoContract::fromJson(const nlohmann::ordered_json& json) {
    using namespace ContractJson;
    const Leitor l(json, "VendaTaxaServicoContract");
    VendaTaxaServicoDto t;
    t.base = l.base();
    t.idVenda = l.texto("idVenda");
    t.idTaxaServico = l.textoObrigatorio("idTaxaServico");
    const auto tipo = EnumTipoTaxaServicoHelper::getByValue(l.inteiroObrigatorio("tipo"));
    // A number that maps to no kind must stop here, as the next line dereferences the result.
    if (!tipo) l.falhar("tipo");
    t.tipo = *tipo;
    t.nome = l.textoObrigatorio("nome");
    t.obrigatoria = l.flagObrigatorio("obrigatoria");
    // An absent gorjeta reads as false, just as an absent valorTotal reads as 0; the other two
    // flags and valor are required.
    t.gorjeta = l.flag("gorjeta").value_or(false);
    t.selecionada = l.flagObrigatorio("selecionada");
    t.valor = l.numeroObrigatorio("valor");
    t.valorTotal = l.numero("valorTotal").value_or(0);
    // Only the share's record is kept, not its device id: toJson gives every share the fee's own.
    for (const Json* p : l.lista("parcelas")) t.parcelas.append(*VendaItemPagamentoParcelaContract().fromJson(*p).record());
    // Assigned after the fields and shares are read, so a reading that throws earlier leaves the
    // previous record in place.
    record_ = std::move(t);
    idDispositivo_ = l.texto("idDispositivo");
    return *this;
}
