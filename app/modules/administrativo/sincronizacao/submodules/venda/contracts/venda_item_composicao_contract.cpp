/*
 * Writes a composed sale line, with its installments nested as an array, and reads it back. The
 * installments go through their own contract in both directions: toJson hands each one this
 * object's device id, and fromJson keeps only the records. Reading is strict about amounts, the
 * type and the cancelled flag, while texts may be absent.
 */
#include "app/modules/administrativo/sincronizacao/submodules/venda/contracts/venda_item_composicao_contract.h"

#include "app/modules/administrativo/sincronizacao/contracts/contract_json.h"
#include "app/modules/administrativo/sincronizacao/submodules/venda/contracts/venda_item_pagamento_parcela_contract.h"

nlohmann::ordered_json VendaItemComposicaoContract::toJson() const {
    using namespace ContractJson;
    const VendaItemComposicaoDto& d = *record_;
    // 20 keys follow: three base fields, idDispositivo and the 16 below. The record's itens list
    // is not among them.
    Json json = objeto(20);
    escreverBase(json, d.base, true);
    escreverIdDispositivo(json, idDispositivo_);
    anexar(json, "idProduto", texto(d.idProduto));
    anexar(json, "idVenda", texto(d.idVenda));
    anexar(json, "descricao", texto(d.descricao));
    anexar(json, "unidade", texto(d.unidade));
    anexar(json, "casasDecimaisUnidade", d.casasDecimaisUnidade);
    anexar(json, "tipoProdutoComposicao", EnumTipoProdutoComposicaoHelper::value(d.tipoProdutoComposicao));
    anexar(json, "qtd", d.qtd);
    anexar(json, "valorUnitario", d.valorUnitario);
    anexar(json, "valorTotalBruto", d.valorTotalBruto);
    anexar(json, "descontoPercentual", d.descontoPercentual);
    anexar(json, "descontoReais", d.descontoReais);
    anexar(json, "valorTotalLiquido", d.valorTotalLiquido);
    anexar(json, "cancelado", d.cancelado);
    anexar(json, "observacao", texto(d.observacao));
    anexar(json, "idPontoImpressaoConfig", texto(d.idPontoImpressaoConfig));
    // Starts as an array, not null, so a line without installments is written as [].
    Json parcelas = Json::array();
    for (const auto& parcela : d.vendaItemPagamentoParcelas)
        parcelas.push_back(VendaItemPagamentoParcelaContract(parcela, idDispositivo_).toJson());
    anexar(json, "vendaItemPagamentoParcelas", std::move(parcelas));
    return json;
}

VendaItemComposicaoContract& VendaItemComposicaoContract::fromJson(const nlohmann::ordered_json& json) {
    using namespace ContractJson;
    const Leitor l(json, "VendaItemComposicaoContract");
    VendaItemComposicaoDto d;
    d.base = l.base();
    d.idProduto = l.texto("idProduto");
    d.idVenda = l.texto("idVenda");
    d.descricao = l.texto("descricao");
    d.unidade = l.texto("unidade");
    d.casasDecimaisUnidade = l.casasDecimaisObrigatorias("casasDecimaisUnidade");
    const auto tipo = EnumTipoProdutoComposicaoHelper::getByValue(l.inteiroObrigatorio("tipoProdutoComposicao"));
    // The dereference below relies on falhar not returning. An integer with no matching enum
    // value, such as 3, ends here instead of reaching *tipo.
    if (!tipo) l.falhar("tipoProdutoComposicao");
    d.tipoProdutoComposicao = *tipo;
    d.qtd = l.numeroObrigatorio("qtd");
    d.valorUnitario = l.numeroObrigatorio("valorUnitario");
    d.valorTotalBruto = l.numeroObrigatorio("valorTotalBruto");
    d.descontoPercentual = l.numeroObrigatorio("descontoPercentual");
    d.descontoReais = l.numeroObrigatorio("descontoReais");
    d.valorTotalLiquido = l.numeroObrigatorio("valorTotalLiquido");
    // Required here, whereas VendaItemContract reads an absent "cancelado" as false.
    d.cancelado = l.flagObrigatorio("cancelado");
    d.observacao = l.texto("observacao");
    d.idPontoImpressaoConfig = l.texto("idPontoImpressaoConfig");
    // The temporary contract lives until the end of the full expression, long enough for append to
    // copy its record. The device id read for each installment is dropped with it.
    for (const Json* elemento : l.lista("vendaItemPagamentoParcelas"))
        d.vendaItemPagamentoParcelas.append(*VendaItemPagamentoParcelaContract().fromJson(*elemento).record());
    // Assigned after the record's fields have been read, so a refusal among them keeps the
    // previous record.
    record_ = d;
    idDispositivo_ = l.texto("idDispositivo");
    return *this;
}
