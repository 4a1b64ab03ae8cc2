/*
 * Writes a sale line as ordered JSON and rebuilds it, handing add-ons, installments and transfer
 * data to their own contracts. On the way out the nested objects receive this line's device id; on
 * the way back only their records are kept. Most absent amounts are read as 0, so a null amount
 * does not come back as null. The record is built in a local and stored in record_ near the end,
 * before the device id is read.
 */
#include "app/modules/administrativo/sincronizacao/submodules/venda/contracts/venda_item_contract.h"

#include "app/modules/administrativo/sincronizacao/contracts/contract_json.h"
#include "app/modules/administrativo/sincronizacao/submodules/venda/contracts/venda_item_complemento_item_contract.h"
#include "app/modules/administrativo/sincronizacao/submodules/venda/contracts/venda_item_pagamento_parcela_contract.h"
#include "app/modules/administrativo/sincronizacao/submodules/venda_item_transferencia/contracts/venda_item_transferencia_contract.h"

nlohmann::ordered_json VendaItemContract::toJson() const {
    using namespace ContractJson;
    const VendaItemDto& d = *record_;
    Json json = objeto(48);
    // The base fields and the device id come first, and the test compares the whole key order, so
    // a new key also needs a place in that expected string.
    escreverBase(json, d.base, true);
    escreverIdDispositivo(json, idDispositivo_);
    anexar(json, "descricao", texto(d.descricao));
    anexar(json, "unidade", texto(d.unidade));
    anexar(json, "casasDecimaisUnidade", d.casasDecimaisUnidade);
    // numero takes the optional amounts and can write null; the plain amounts, such as
    // valorUnitario, are appended directly and go out as numbers.
    anexar(json, "precoCustoUnitario", numero(d.precoCustoUnitario));
    anexar(json, "outrosCustosUnitario", numero(d.outrosCustosUnitario));
    anexar(json, "margem", numero(d.margem));
    // Appended as a floating value, so 3 is printed as 3.0. An integer would print as 3, and
    // fromJson refuses an integral token for an amount.
    anexar(json, "valorUnitario", d.valorUnitario);
    anexar(json, "qtd", d.qtd);
    anexar(json, "valorTotalBruto", d.valorTotalBruto);
    anexar(json, "descontoPercentual", d.descontoPercentual);
    anexar(json, "descontoReais", d.descontoReais);
    anexar(json, "informadoDescontoPercentualOuReais", d.informadoDescontoPercentualOuReais);
    anexar(json, "valorTotalLiquido", d.valorTotalLiquido);
    anexar(json, "descontoReaisOperacao", numero(d.descontoReaisOperacao));
    anexar(json, "valorTotalOperacao", d.valorTotalOperacao);
    anexar(json, "cancelado", d.cancelado);
    anexar(json, "idVenda", texto(d.idVenda));
    anexar(json, "idVendaItemComposicao", texto(d.idVendaItemComposicao));
    anexar(json, "idProduto", texto(d.idProduto));
    anexar(json, "taxaEntregaReaisOperacao", numero(d.taxaEntregaReaisOperacao));
    anexar(json, "taxaServicoReaisOperacao", numero(d.taxaServicoReaisOperacao));
    Json complementos = Json::array();
    // Each add-on gets a short-lived contract of its own, carrying the same device id as the line.
    for (const auto& complemento : d.vendaItemComplementoItems)
        complementos.push_back(VendaItemComplementoItemContract(complemento, idDispositivo_).toJson());
    anexar(json, "vendaItemComplementoItems", std::move(complementos));
    anexar(json, "observacao", texto(d.observacao));
    anexar(json, "comissaoPercentual", d.comissaoPercentual);
    anexar(json, "comissaoReais", d.comissaoReais);
    // The key is written as null when there is no operator, which fromJson turns back into an
    // unset operator.
    anexar(json, "idOperador", d.operador ? texto(d.operador->idOperador) : Json(nullptr));
    // The transfer data is a single nested object or null, unlike the two lists, which are written
    // as [] when empty.
    anexar(json, "vendaItemTransferencia",
           d.vendaItemTransferencia ? VendaItemTransferenciaContract(*d.vendaItemTransferencia, idDispositivo_).toJson()
                                    : Json(nullptr));
    anexar(json, "valorTotalComplementos", numero(d.valorTotalComplementos));
    anexar(json, "idPedidoMenuDigital", texto(d.idPedidoMenuDigital));
    anexar(json, "codigoPedidoMenuDigital", texto(d.codigoPedidoMenuDigital));
    anexar(json, "idPontoImpressaoConfig", texto(d.idPontoImpressaoConfig));
    anexar(json, "codigoPedido", texto(d.codigoPedido));
    anexar(json, "dataHoraFinalizadoPreparoKds", dataHora(d.dataHoraFinalizadoPreparoKds));
    // Kept apart from 0: an unset status is written as null and read back as unset.
    anexar(json, "statusProducaoKds", d.statusProducaoKds ? Json(*d.statusProducaoKds) : Json(nullptr));
    Json parcelas = Json::array();
    for (const auto& parcela : d.vendaItemPagamentoParcelas)
        parcelas.push_back(VendaItemPagamentoParcelaContract(parcela, idDispositivo_).toJson());
    anexar(json, "vendaItemPagamentoParcelas", std::move(parcelas));
    return json;
}

VendaItemContract& VendaItemContract::fromJson(const nlohmann::ordered_json& json) {
    using namespace ContractJson;
    const Leitor l(json, "VendaItemContract");
    VendaItemDto d;
    d.base = l.base();
    d.descricao = l.texto("descricao");
    d.unidade = l.texto("unidade");
    // Required and also checked for range: -3 and 2147483647 are both refused, while 0 and 3 are
    // accepted.
    d.casasDecimaisUnidade = l.casasDecimaisObrigatorias("casasDecimaisUnidade");
    // Null and absent both give 0 here, so a cost left unset on writing returns as a set optional
    // holding 0.0. The same holds for the other amounts written through numero.
    d.precoCustoUnitario = l.numero("precoCustoUnitario").value_or(0);
    d.outrosCustosUnitario = l.numero("outrosCustosUnitario").value_or(0);
    d.margem = l.numero("margem").value_or(0);
    d.valorUnitario = l.numero("valorUnitario").value_or(0);
    // Must be a floating token: 1.0 is read, 5 is refused, and so is a missing key.
    d.qtd = l.numeroObrigatorio("qtd");
    d.valorTotalBruto = l.numero("valorTotalBruto").value_or(0);
    d.descontoPercentual = l.numeroObrigatorio("descontoPercentual");
    d.descontoReais = l.numero("descontoReais").value_or(0);
    // No default: an absent flag reads as not entered.
    d.informadoDescontoPercentualOuReais = l.flag("informadoDescontoPercentualOuReais").value_or(false);
    d.valorTotalLiquido = l.numero("valorTotalLiquido").value_or(0);
    d.descontoReaisOperacao = l.numero("descontoReaisOperacao").value_or(0);
    d.valorTotalOperacao = l.numero("valorTotalOperacao").value_or(0);
    // An absent flag means the line is not cancelled.
    d.cancelado = l.flag("cancelado").value_or(false);
    d.idVenda = l.texto("idVenda");
    d.idVendaItemComposicao = l.texto("idVendaItemComposicao");
    d.idProduto = l.texto("idProduto");
    d.taxaEntregaReaisOperacao = l.numero("taxaEntregaReaisOperacao").value_or(0);
    d.taxaServicoReaisOperacao = l.numero("taxaServicoReaisOperacao").value_or(0);
    // An absent list yields no elements, so the record's list stays empty. An element that is no
    // object, such as the number 1, makes the whole read fail.
    for (const Json* elemento : l.lista("vendaItemComplementoItems"))
        d.vendaItemComplementoItems.append(*VendaItemComplementoItemContract().fromJson(*elemento).record());
    d.observacao = l.texto("observacao");
    d.comissaoPercentual = l.numero("comissaoPercentual").value_or(0);
    d.comissaoReais = l.numero("comissaoReais").value_or(0);
    const QString idOperador = l.texto("idOperador");
    // Only an id that was present creates an operator; otherwise the optional stays unset.
    if (!idOperador.isNull()) d.operador = OperadorSimple{idOperador, QString()};
    // objeto gives a null pointer when there is no transfer data. When there is some, its own
    // contract reads it, and a bad field in it refuses the whole line.
    if (const Json* transferencia = l.objeto("vendaItemTransferencia"))
        d.vendaItemTransferencia = *VendaItemTransferenciaContract().fromJson(*transferencia).record();
    d.valorTotalComplementos = l.numero("valorTotalComplementos").value_or(0);
    d.idPedidoMenuDigital = l.texto("idPedidoMenuDigital");
    d.codigoPedidoMenuDigital = l.texto("codigoPedidoMenuDigital");
    d.idPontoImpressaoConfig = l.texto("idPontoImpressaoConfig");
    d.codigoPedido = l.texto("codigoPedido");
    d.dataHoraFinalizadoPreparoKds = l.dataHora("dataHoraFinalizadoPreparoKds");
    // No value_or here, so an absent status does not turn into status 0.
    d.statusProducaoKds = l.inteiro("statusProducaoKds");
    for (const Json* elemento : l.lista("vendaItemPagamentoParcelas"))
        d.vendaItemPagamentoParcelas.append(*VendaItemPagamentoParcelaContract().fromJson(*elemento).record());
    // This mark has no key in the JSON, so it is set here instead of read.
    d.marcadoParaImpressaoCancelamento = false;
    // From here on record() gives the new line; a refusal in any field above leaves the old one
    // untouched.
    record_ = d;
    idDispositivo_ = l.texto("idDispositivo");
    return *this;
}
