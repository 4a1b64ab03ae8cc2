/*
 * Turns one payment of a sale into its JSON object and back, handing the card transaction to a
 * nested contract of its own. Both directions go key by key in a fixed order, and unset enums and
 * an absent transaction are written as null, so their keys remain. Reading builds a separate
 * record and stores it only at the end.
 */
#include "app/modules/administrativo/sincronizacao/submodules/venda/contracts/venda_forma_pagamento_contract.h"

#include "app/modules/administrativo/sincronizacao/contracts/contract_json.h"
#include "app/modules/administrativo/sincronizacao/submodules/venda/contracts/venda_forma_pagamento_transacao_contract.h"

namespace venda_forma_pagamento_contract_cpp {

// The NF-e brand codes, 1 to 27 and 99; the fiscal package's own lookup is not linked into
// the application library.
std::optional<EnumBandeiraCartao> bandeira(std::optional<int> value) {
    // The range check comes before the cast so that no number outside the enum gets in. 27 and 99
    // pass; 0, 28 or a missing value give no brand, and a later write then puts null, not the
    // number received.
    if (!value || !((*value >= 1 && *value <= 27) || *value == 99)) return std::nullopt;
    return static_cast<EnumBandeiraCartao>(*value);
}

}  // namespace venda_forma_pagamento_contract_cpp

// Needs a record: a contract made with the default constructor must read one first.
nlohmann::ordered_json VendaFormaPagamentoContract::toJson() const {
    using namespace ContractJson;
    const VendaFormaPagamentoDto& p = *record_;
    // Resolved once so that payment and transaction carry the same id. With "B" in the contract, a
    // payment of "A" writes "A" and one without an id writes "B".
    const QString dispositivo = p.idDispositivo.isEmpty() ? idDispositivo_ : p.idDispositivo;
    Json json = objeto(18);
    escreverBase(json, p.base, true);
    escreverIdDispositivo(json, dispositivo);
    anexar(json, "formaPagamento", p.formaPagamento ? Json(EnumFormaPagamentoExtension::value(*p.formaPagamento)) : Json(nullptr));
    anexar(json, "pagamentoCanceladoPeloUsuario", p.pagamentoCanceladoPeloUsuario);
    anexar(json, "valor", p.valor);
    anexar(json, "valorRecebimento", p.valorRecebimento);
    anexar(json, "valorVenda", p.valorVenda);
    anexar(json, "valorDevolucao", p.valorDevolucao);
    anexar(json, "vencimento", dataHora(p.vencimento));
    anexar(json, "idVenda", texto(p.idVenda));
    anexar(json, "bandeiraCartao", p.bandeiraCartao ? Json(static_cast<int>(*p.bandeiraCartao)) : Json(nullptr));
    anexar(json, "nomeInstituicaoFinanceira", texto(p.nomeInstituicaoFinanceira));
    anexar(json, "cnpjInstituicaoFinanceira", texto(p.cnpjInstituicaoFinanceira));
    anexar(json, "vendaFormaPagamentoTransacao",
           p.transacao ? VendaFormaPagamentoTransacaoContract(*p.transacao, dispositivo).toJson() : Json(nullptr));
    anexar(json, "serialOrdemPagamentoAplicativo", texto(p.serialOrdemPagamentoAplicativo));
    anexar(json, "nomeOrdemPagamentoAplicativo", texto(p.nomeOrdemPagamentoAplicativo));
    return json;
}

VendaFormaPagamentoContract& VendaFormaPagamentoContract::fromJson(const nlohmann::ordered_json& json) {
    using namespace ContractJson;
    const Leitor l(json, "VendaFormaPagamentoContract");
    VendaFormaPagamentoDto p;
    p.base = l.base();
    p.idDispositivo = l.texto("idDispositivo");
    const auto forma = l.inteiro("formaPagamento");
    p.formaPagamento = EnumFormaPagamentoExtension::getByValue(forma);
    p.pagamentoCanceladoPeloUsuario = l.flagObrigatorio("pagamentoCanceladoPeloUsuario");
    // These two amounts fall back to 0 when no value is read; valorRecebimento and valorDevolucao
    // use the mandatory reader and have no fallback here.
    p.valor = l.numero("valor").value_or(0);
    p.valorRecebimento = l.numeroObrigatorio("valorRecebimento");
    p.valorVenda = l.numero("valorVenda").value_or(0);
    p.valorDevolucao = l.numeroObrigatorio("valorDevolucao");
    p.vencimento = l.dataHora("vencimento");
    p.idVenda = l.texto("idVenda");
    const auto bandeira = l.inteiro("bandeiraCartao");
    p.bandeiraCartao = venda_forma_pagamento_contract_cpp::bandeira(bandeira);
    p.nomeInstituicaoFinanceira = l.texto("nomeInstituicaoFinanceira");
    p.cnpjInstituicaoFinanceira = l.texto("cnpjInstituicaoFinanceira");
    if (const Json* transacao = l.objeto("vendaFormaPagamentoTransacao")) {
        p.transacao = VendaFormaPagamentoTransacaoContract().fromJson(*transacao).record();
    }
    p.serialOrdemPagamentoAplicativo = l.texto("serialOrdemPagamentoAplicativo");
    p.nomeOrdemPagamentoAplicativo = l.texto("nomeOrdemPagamentoAplicativo");
    // toJson() writes no key for this flag, so a closed payment comes back open.
    p.fechadoEmCaixa = false;
    // Must come before the move, which may empty the id in p. Contract and record change only
    // here, so a reader that throws earlier leaves both as they were.
    idDispositivo_ = p.idDispositivo;
    record_ = std::move(p);
    return *this;
}
