/*
 * Converts an instalment's receipt to and from JSON. Interest, fine and settled amounts are copied
 * as they stand; nothing is recalculated in either direction.
 */
#include "app/modules/administrativo/sincronizacao/submodules/venda/contracts/recebimento_pagamento_contract.h"

#include "app/modules/administrativo/sincronizacao/contracts/contract_json.h"

// Needs a record. A receivable without base fields, or a receipt without an interest kind, is
// written as null under its key, so the key itself stays in the object.
nlohmann::ordered_json RecebimentoPagamentoContract::toJson() const {
    using namespace ContractJson;
    const RecebimentoPagamentoDto& r = *record_;
    Json json = objeto(16);
    escreverBase(json, r.base, true);
    escreverIdDispositivo(json, idDispositivo_);
    anexar(json, "idVenda", texto(r.idVenda));
    anexar(json, "idContaPagarReceber", r.contaPagarReceber.base ? texto(r.contaPagarReceber.base->id) : Json(nullptr));
    anexar(json, "valor", r.valor);
    anexar(json, "carencia", r.carencia);
    anexar(json, "tipoJuros", r.tipoJuros ? Json(EnumTipoJurosExtension::value(*r.tipoJuros)) : Json(nullptr));
    anexar(json, "jurosPercentual", r.jurosPercentual);
    anexar(json, "jurosReais", r.jurosReais);
    anexar(json, "multaPercentual", r.multaPercentual);
    anexar(json, "multaReais", r.multaReais);
    anexar(json, "valorLiquido", r.valorLiquido);
    anexar(json, "dataLiquidacao", dataHora(r.dataLiquidacao));
    anexar(json, "valorLiquidado", r.valorLiquidado);
    return json;
}

RecebimentoPagamentoContract& RecebimentoPagamentoContract::fromJson(const nlohmann::ordered_json& json) {
    using namespace ContractJson;
    const Leitor l(json, "RecebimentoPagamentoContract");
    RecebimentoPagamentoDto r;
    r.base = l.base();
    r.idVenda = l.texto("idVenda");
    const QString idConta = l.texto("idContaPagarReceber");
    // Base fields are made only for a non-null id, so their presence tells whether a receivable is
    // linked: "c1" gives a base with id "c1", null leaves the base unset.
    if (!idConta.isNull()) {
        r.contaPagarReceber.base = BaseDtoFields{};
        r.contaPagarReceber.base->id = idConta;
    }
    // The receivable's own amount is not in the JSON. This 0 is a filler, not a debt of zero; the
    // receipt's amount is the "valor" read next.
    r.contaPagarReceber.valor = 0;
    // Missing amounts, percentages and grace period read as 0, so afterwards they cannot be told
    // from a zero that was sent.
    r.valor = l.numero("valor").value_or(0);
    r.carencia = l.inteiro("carencia").value_or(0);
    const auto tipoJuros = l.inteiro("tipoJuros");
    r.tipoJuros = EnumTipoJurosExtension::getByValue(tipoJuros);
    r.jurosPercentual = l.numero("jurosPercentual").value_or(0);
    r.jurosReais = l.numero("jurosReais").value_or(0);
    r.multaPercentual = l.numero("multaPercentual").value_or(0);
    r.multaReais = l.numero("multaReais").value_or(0);
    r.valorLiquido = l.numero("valorLiquido").value_or(0);
    r.dataLiquidacao = l.dataHora("dataLiquidacao");
    r.valorLiquidado = l.numero("valorLiquidado").value_or(0);
    record_ = std::move(r);
    idDispositivo_ = l.texto("idDispositivo");
    return *this;
}
