/*
 * Converts the card transaction of a payment between JSON and the record. Required fields are read
 * with the Obrigatorio readers, and the others fall back to an empty optional or a null text that
 * toJson writes as null.
 */
#include "app/modules/ordem_pagamento/dtos/ordem_pamento_transacao_dto.h"

#include "app/modules/ordem_pagamento/dtos/ordem_pagamento_json.h"

OrdemPamentoTransacaoDto OrdemPamentoTransacaoDto::fromJson(const ContractJson::Json& json) {
    const ContractJson::Leitor l(json, "OrdemPamentoTransacao");
    OrdemPamentoTransacaoDto t;
    t.id = l.inteiro("id");
    t.idPagamento = l.inteiro("idPagamento");
    t.idTransacaoPOS = l.textoObrigatorio("idTransacaoPOS");
    t.codigoAutorizacao = l.textoObrigatorio("codigoAutorizacao");
    // This code and the device serial below may be null and stay null when written, whereas a
    // required text that was never set is written as "".
    t.codigoTransacao = l.texto("codigoTransacao");
    t.valor = l.numeroObrigatorio("valor");
    t.nsu = l.textoObrigatorio("nsu");
    // An absent type is looked up as 0, which matches none, so the optional stays empty and toJson
    // writes null; a 2 is written back as 2. Since toJson uses another key, its own output read
    // here gives an empty type.
    t.tipoParcelamentoPos = EnumTipoParcelamentoPosValues::getByValue(l.inteiro("tipoParcelamento").value_or(0));
    t.parcelas = l.inteiroObrigatorio("parcelas");
    t.cnpjInstituicaoFinanceira = l.textoObrigatorio("cnpjInstituicaoFinanceira");
    t.nomeAdquirente = l.textoObrigatorio("nomeAdquirente");
    t.bandeiraCartao = l.inteiroObrigatorio("bandeiraCartao");
    t.serialDispositivo = l.texto("serialDispositivo");
    return t;
}

ContractJson::Json OrdemPamentoTransacaoDto::toJson() const {
    namespace c = ContractJson;
    // Written under "tipoParcelamentoPos" though read from "tipoParcelamento": the service's
    // two directions name it so.
    return c::Json{{"id", c::inteiro(id)},
                   {"idPagamento", c::inteiro(idPagamento)},
                   {"idTransacaoPOS", OrdemPagamentoJson::textoObrigatorio(idTransacaoPOS)},
                   {"codigoAutorizacao", OrdemPagamentoJson::textoObrigatorio(codigoAutorizacao)},
                   {"codigoTransacao", c::texto(codigoTransacao)},
                   {"valor", valor},
                   {"nsu", OrdemPagamentoJson::textoObrigatorio(nsu)},
                   {"tipoParcelamentoPos", tipoParcelamentoPos
                                               ? c::Json(EnumTipoParcelamentoPosValues::value(*tipoParcelamentoPos))
                                               : c::Json()},
                   {"parcelas", parcelas},
                   {"cnpjInstituicaoFinanceira", OrdemPagamentoJson::textoObrigatorio(cnpjInstituicaoFinanceira)},
                   {"nomeAdquirente", OrdemPagamentoJson::textoObrigatorio(nomeAdquirente)},
                   {"bandeiraCartao", bandeiraCartao},
                   {"serialDispositivo", c::texto(serialDispositivo)}};
}
