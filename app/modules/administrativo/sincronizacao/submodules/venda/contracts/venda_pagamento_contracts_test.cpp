/*
 * Checks the JSON contracts of a sale's payments, their transactions, payment orders, receivables,
 * service fees and bill-split shares. The tests build a record, write it with toJson, then read it
 * back or alter a copy of the JSON to see which input is refused. The earlier ones pin key order,
 * defaults and exception types; the later ones hand filled and nearly empty records to shared
 * round-trip helpers. A ManualClock lives through each test, because a record without a creation
 * time is stamped from it.
 */
#include <gtest/gtest.h>

#include "app/modules/administrativo/sincronizacao/contracts/contract_type_exception.h"
#include "app/modules/administrativo/sincronizacao/submodules/venda/contracts/recebimento_pagamento_contract.h"
#include "app/modules/administrativo/sincronizacao/submodules/venda/contracts/venda_forma_pagamento_contract.h"
#include "app/modules/administrativo/sincronizacao/submodules/venda/contracts/venda_forma_pagamento_transacao_contract.h"
#include "app/modules/administrativo/sincronizacao/submodules/venda/contracts/venda_ordem_pagamento_contract.h"
#include "app/modules/administrativo/sincronizacao/submodules/venda/contracts/venda_taxa_servico_contract.h"
#include "app/modules/administrativo/sincronizacao/submodules/venda/contracts/venda_item_pagamento_parcela_contract.h"
#include "app/modules/administrativo/sincronizacao/testdata/contrato_casos.h"
#include "app/shared/time/testdata/manual_clock.h"

namespace {

using Json = nlohmann::ordered_json;

// Collects the keys in iteration order. ordered_json iterates in insertion order, so comparing the
// result with a vector fails on a moved key as well as on a missing or extra one.
std::vector<std::string> chaves(const Json& json) {
    std::vector<std::string> result;
    for (auto it = json.begin(); it != json.end(); ++it) result.push_back(it.key());
    return result;
}

// Builds the payment that several tests start from: a credit card payment with a transaction,
// while its deletion time, due date and bank texts stay unset. Expectations below repeat its
// values, such as id pg1 and three instalments, so a change here has to be carried into them.
VendaFormaPagamentoDto pagamento() {
    VendaFormaPagamentoDto p;
    p.base = BaseDtoFields{QStringLiteral("pg1"), QDateTime(QDate(2026, 3, 2), QTime(9, 30, 1, 250)), QDateTime(), QDateTime()};
    p.idVenda = QStringLiteral("v1");
    p.formaPagamento = EnumFormaPagamento::cartaoCredito;
    p.bandeiraCartao = EnumBandeiraCartao::elo;
    // A whole amount on purpose: it shows whether the writer keeps the decimal part, giving 5.0
    // and not 5.
    p.valor = 5;
    p.valorVenda = 5;
    // Set against its default so that the round trip can show the flag is lost on the way.
    p.fechadoEmCaixa = true;
    p.transacao = VendaFormaPagamentoTransacaoDto::novo();
    p.transacao->idTransacao = QStringLiteral("T");
    p.transacao->idVendaFormaPagamento = QStringLiteral("pg1");
    p.transacao->nsuTransacao = QStringLiteral("N");
    p.transacao->codigoAutorizacao = QStringLiteral("A");
    p.transacao->parcelas = 3;
    p.transacao->modeloPos = EnumModeloPOS::stone;
    p.transacao->tipoParcelamento = EnumTipoParcelamentoPos::parceladoEmissor;
    p.transacao->idFaturaContaDigital = 42;
    return p;
}

TEST(VendaFormaPagamentoContractTest, WritesItsKeysInOrderWithThePaymentsOwnDevice) {
    // The clock is passed to nothing, yet the creation times written and read below follow it, so
    // it has to be alive before the records are built and until the last check.
    ManualClock clock;
    VendaFormaPagamentoDto p = pagamento();
    // Two different device ids are in play: the payment's own and the one handed over by the sale.
    // The own one must win, both in the payment and in the transaction nested in it.
    p.idDispositivo = QStringLiteral("proprio");
    const Json json = VendaFormaPagamentoContract(p, QStringLiteral("da-venda")).toJson();
    const std::vector<std::string> esperadas = {
        "id", "dataHoraCriado", "dataHoraDeletado", "idDispositivo", "formaPagamento", "pagamentoCanceladoPeloUsuario",
        "valor", "valorRecebimento", "valorVenda", "valorDevolucao", "vencimento", "idVenda", "bandeiraCartao",
        "nomeInstituicaoFinanceira", "cnpjInstituicaoFinanceira", "vendaFormaPagamentoTransacao",
        "serialOrdemPagamentoAplicativo", "nomeOrdemPagamentoAplicativo"};
    EXPECT_EQ(chaves(json), esperadas);
    EXPECT_EQ(json["idDispositivo"], "proprio");
    EXPECT_EQ(json["vendaFormaPagamentoTransacao"]["idDispositivo"], "proprio");
    EXPECT_EQ(json["dataHoraCriado"], "2026-03-02T09:30:01.250");
    EXPECT_TRUE(json["dataHoraDeletado"].is_null());
    EXPECT_EQ(json["formaPagamento"], 1);
    EXPECT_EQ(json["bandeiraCartao"], 6);
    // Compares two positions in the text. The closing quote in the pattern keeps valorVenda from
    // matching; if the amount were written as 5, the first search would find nothing and the
    // positions would differ. The key check above ensures that valor exists, so two failed
    // searches cannot pass as equal.
    EXPECT_EQ(json.dump().find("\"valor\":5.0,"), json.dump().find("\"valor\":")) << "amounts stay floating";
    const std::vector<std::string> transacao = {
        "id", "dataHoraCriado", "dataHoraDeletado", "idDispositivo", "idTransacao", "idVendaFormaPagamento",
        "nsuTransacao", "codigoAutorizacao", "codigoTransacao", "tipoParcelamento", "parcelas", "modeloPos",
        "idPagamentoIntegradoAplicativo", "idFaturaContaDigital", "serialPagamentoIntegradoAplicativo",
        "dataHoraTransacao", "serialDispositivo"};
    EXPECT_EQ(chaves(json["vendaFormaPagamentoTransacao"]), transacao);
    EXPECT_EQ(json["vendaFormaPagamentoTransacao"]["dataHoraCriado"], "2026-01-02T10:00:00.000")
        << "a record never stored is written as created now";

    // With no device id of its own, the payment falls back to the sale's. Without a transaction
    // the key stays in the object with a null value and is not dropped.
    p.idDispositivo = QString();
    p.transacao.reset();
    const Json semDispositivo = VendaFormaPagamentoContract(p, QStringLiteral("da-venda")).toJson();
    EXPECT_EQ(semDispositivo["idDispositivo"], "da-venda");
    EXPECT_TRUE(semDispositivo["vendaFormaPagamentoTransacao"].is_null());
    EXPECT_EQ(VendaFormaPagamentoContract(p, QStringLiteral("")).toJson()["idDispositivo"], "");
}

TEST(VendaFormaPagamentoContractTest, RoundTripAndReadingRules) {
    ManualClock clock;
    VendaFormaPagamentoDto p = pagamento();
    p.idDispositivo = QStringLiteral("d1");
    p.base->dataHoraDeletado = QDateTime(QDate(2026, 3, 3), QTime(8, 0));
    p.vencimento = QDateTime(QDate(2026, 4, 1), QTime(0, 0));
    // The id x must not show up after reading, since the payment already has d1.
    const Json json = VendaFormaPagamentoContract(p, QStringLiteral("x")).toJson();
    VendaFormaPagamentoContract lido;
    lido.fromJson(json);
    // A reference into lido, which therefore has to outlive the checks that follow.
    const VendaFormaPagamentoDto& r = *lido.record();
    EXPECT_EQ(lido.idDispositivo(), "d1");
    // The device id that is read lands in two places, the contract and the payment record, so
    // writing the payment again keeps it.
    EXPECT_EQ(r.idDispositivo, "d1");
    EXPECT_EQ(r.base->id, "pg1");
    EXPECT_EQ(r.base->dataHoraCriado, p.base->dataHoraCriado);
    EXPECT_EQ(r.base->dataHoraDeletado, p.base->dataHoraDeletado);
    EXPECT_EQ(r.formaPagamento, EnumFormaPagamento::cartaoCredito);
    EXPECT_EQ(r.bandeiraCartao, EnumBandeiraCartao::elo);
    EXPECT_EQ(r.valor, 5);
    EXPECT_EQ(r.vencimento, p.vencimento);
    EXPECT_FALSE(r.fechadoEmCaixa) << "closed-in-cash-register is not carried";
    ASSERT_TRUE(r.transacao.has_value());
    EXPECT_EQ(r.transacao->tipoParcelamento, EnumTipoParcelamentoPos::parceladoEmissor);
    EXPECT_EQ(r.transacao->modeloPos, EnumModeloPOS::stone);
    EXPECT_EQ(r.transacao->idFaturaContaDigital, 42);
    EXPECT_EQ(r.transacao->parcelas, 3);

    // One altered input: mudar edits a copy of the valid JSON, and falha tells whether reading
    // that copy must throw.
    struct Caso {
        const char* nome;
        std::function<void(Json&)> mudar;
        bool falha;
    };
    // The table separates keys that may be absent from keys that may not. valor and valorVenda
    // fall back to 0, but valorRecebimento, valorDevolucao and the cancelled flag are required. An
    // amount that is present must be a floating number: 5 and the text "5.0" are both refused.
    const Caso casos[] = {
        {"no valor nor valorVenda", [](Json& j) { j.erase("valor"); j["valorVenda"] = nullptr; }, false},
        {"no valorRecebimento", [](Json& j) { j.erase("valorRecebimento"); }, true},
        {"null valorDevolucao", [](Json& j) { j["valorDevolucao"] = nullptr; }, true},
        {"no cancelled flag", [](Json& j) { j.erase("pagamentoCanceladoPeloUsuario"); }, true},
        {"integral amount", [](Json& j) { j["valor"] = 5; }, true},
        {"text amount", [](Json& j) { j["valor"] = "5.0"; }, true},
        {"no transaction key", [](Json& j) { j.erase("vendaFormaPagamentoTransacao"); }, false},
        {"transaction not an object", [](Json& j) { j["vendaFormaPagamentoTransacao"] = 3; }, true},
        {"unknown method and brand", [](Json& j) { j["formaPagamento"] = 8; j["bandeiraCartao"] = 28; }, false},
        {"transaction without tipoParcelamento nor modeloPos",
         [](Json& j) { j["vendaFormaPagamentoTransacao"].erase("tipoParcelamento"); j["vendaFormaPagamentoTransacao"].erase("modeloPos"); }, false},
        {"transaction without nsu", [](Json& j) { j["vendaFormaPagamentoTransacao"].erase("nsuTransacao"); }, true},
        {"transaction without parcelas", [](Json& j) { j["vendaFormaPagamentoTransacao"]["parcelas"] = nullptr; }, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // A fresh copy for each case, so that one mutation does not leak into the next.
        Json mudado = json;
        c.mudar(mudado);
        if (c.falha) {
            EXPECT_THROW(VendaFormaPagamentoContract().fromJson(mudado), ContractTypeException);
            continue;
        }
        // The contract is a temporary, and fromJson returns a reference to it. Dereferencing and
        // copying the record in the same statement keeps the data after the temporary is gone.
        const VendaFormaPagamentoDto d = *VendaFormaPagamentoContract().fromJson(mudado).record();
        // Only the first case gets here without valor. It removes that key and sets valorVenda to
        // null, so both an absent and a null amount are shown to read as 0.
        if (!mudado.contains("valor")) {
            EXPECT_EQ(d.valor, 0);
            EXPECT_EQ(d.valorVenda, 0);
        }
        if (!mudado.contains("vendaFormaPagamentoTransacao")) {
            EXPECT_FALSE(d.transacao.has_value());
        }
        // Code 8 matches no payment method, so the field is left empty and reading goes on; brand
        // 28 behaves the same way below.
        if (mudado["formaPagamento"] != 1) {
            EXPECT_FALSE(d.formaPagamento.has_value());
        }
        if (mudado["bandeiraCartao"] == 28) {
            EXPECT_FALSE(d.bandeiraCartao.has_value());
        }
        // contains has to come first: operator[] on a non-const JSON object inserts a null for an
        // absent key, which would change the copy under test.
        if (mudado.contains("vendaFormaPagamentoTransacao") && !mudado["vendaFormaPagamentoTransacao"].contains("modeloPos")) {
            EXPECT_FALSE(d.transacao->modeloPos.has_value());
            EXPECT_FALSE(d.transacao->tipoParcelamento.has_value()) << "a missing kind is looked up as 0, which is none";
        }
    }
    Json dataRuim = json;
    // The value has the right JSON type but is not a date, hence a FormatException and not the
    // ContractTypeException used for a wrong type or a missing key.
    dataRuim["vencimento"] = "amanhã";
    EXPECT_THROW(VendaFormaPagamentoContract().fromJson(dataRuim), FormatException);
}

TEST(VendaOrdemPagamentoContractTest, KeysDefaultsAndUnknownStatus) {
    ManualClock clock;
    // The order is given no base fields, yet it ends up with an id of its own; the check on volta
    // below shows that this same id survives writing and reading.
    const VendaOrdemPagamentoDto ordem(std::nullopt, 77, QStringLiteral("v1"), EnumStatusOrdemPagamento::importada,
                                       QStringLiteral("POS"));
    const Json json = VendaOrdemPagamentoContract(ordem, QStringLiteral("d")).toJson();
    const std::vector<std::string> esperadas = {"id", "dataHoraCriado", "dataHoraDeletado", "idDispositivo",
                                                "idOrdemPagamento", "idVenda", "status", "nomePOS"};
    EXPECT_EQ(chaves(json), esperadas);
    EXPECT_EQ(json["status"], 3);
    EXPECT_EQ(json["idOrdemPagamento"], 77);

    const VendaOrdemPagamentoDto volta = *VendaOrdemPagamentoContract().fromJson(json).record();
    EXPECT_EQ(volta.base->id, ordem.base->id);
    EXPECT_EQ(volta.status, EnumStatusOrdemPagamento::importada);
    EXPECT_EQ(volta.nomePOS, "POS");

    Json estranho = json;
    // Three repairs in one read: an unknown status becomes pendente, a missing id is replaced by a
    // new 36-character one, and a null creation time becomes the clock's current time.
    estranho["status"] = 9;
    estranho.erase("id");
    estranho["dataHoraCriado"] = nullptr;
    const VendaOrdemPagamentoDto lido = *VendaOrdemPagamentoContract().fromJson(estranho).record();
    EXPECT_EQ(lido.status, EnumStatusOrdemPagamento::pendente);
    EXPECT_EQ(lido.base->id.size(), 36);
    EXPECT_EQ(lido.base->dataHoraCriado, clock.now());
    // These keys have no fallback. An unknown status is tolerated, but an absent one is refused.
    for (const char* obrigatoria : {"idOrdemPagamento", "status", "nomePOS"}) {
        Json faltando = json;
        faltando.erase(obrigatoria);
        EXPECT_THROW(VendaOrdemPagamentoContract().fromJson(faltando), ContractTypeException) << obrigatoria;
    }
}

TEST(RecebimentoPagamentoContractTest, TheReceivableTravelsAsItsId) {
    ManualClock clock;
    RecebimentoPagamentoDto r;
    r.base = BaseDtoFields{QStringLiteral("rec"), QDateTime(), QDateTime(), QDateTime()};
    r.idVenda = QStringLiteral("v1");
    r.contaPagarReceber.base = BaseDtoFields{QStringLiteral("conta"), QDateTime(), QDateTime(), QDateTime()};
    // Set so that its loss can be seen: only the receivable's id is written, so after reading its
    // own valor is 0 although the payment's valor is still 80.
    r.contaPagarReceber.valor = 80;
    r.valor = 80;
    r.carencia = 3;
    r.tipoJuros = EnumTipoJuros::composto;
    r.jurosReais = 1.5;
    r.valorLiquido = 81.5;
    r.valorLiquidado = 81.5;
    const Json json = RecebimentoPagamentoContract(r, QStringLiteral("d")).toJson();
    const std::vector<std::string> esperadas = {
        "id", "dataHoraCriado", "dataHoraDeletado", "idDispositivo", "idVenda", "idContaPagarReceber", "valor", "carencia",
        "tipoJuros", "jurosPercentual", "jurosReais", "multaPercentual", "multaReais", "valorLiquido", "dataLiquidacao",
        "valorLiquidado"};
    EXPECT_EQ(chaves(json), esperadas);
    EXPECT_EQ(json["dataHoraCriado"], "2026-01-02T10:00:00.000");

    const RecebimentoPagamentoDto lido = *RecebimentoPagamentoContract().fromJson(json).record();
    EXPECT_EQ(lido.contaPagarReceber.base->id, "conta");
    EXPECT_EQ(lido.contaPagarReceber.valor, 0);
    EXPECT_EQ(lido.tipoJuros, EnumTipoJuros::composto);
    EXPECT_EQ(lido.carencia, 3);
    EXPECT_EQ(lido.valorLiquidado, 81.5);
    // Writing the record that was just read still gives the id, so the reduced receivable is
    // enough for a further round trip.
    EXPECT_EQ(RecebimentoPagamentoContract(lido, QStringLiteral("d")).toJson()["idContaPagarReceber"], "conta");

    // An object holding just an id is accepted. Unlike a payment order, this contract requires
    // none of its own keys: amounts and carencia read as 0, and the receivable and the interest
    // kind stay empty.
    Json vazio = {{"id", "r2"}};
    const RecebimentoPagamentoDto padrao = *RecebimentoPagamentoContract().fromJson(vazio).record();
    EXPECT_FALSE(padrao.contaPagarReceber.base.has_value());
    EXPECT_EQ(padrao.valor, 0);
    EXPECT_EQ(padrao.carencia, 0);
    EXPECT_FALSE(padrao.tipoJuros.has_value());
}

}  // namespace

namespace {

TEST(VendaTaxaServicoContractTest, FeeWithItsSharesUnderParcelas) {
    ManualClock clock;
    VendaTaxaServicoDto t;
    t.base.id = QStringLiteral("tx");
    t.idVenda = QStringLiteral("v1");
    t.idTaxaServico = QStringLiteral("cfg");
    t.nome = QStringLiteral("Serviço");
    t.tipo = EnumTipoTaxaServico::percentual;
    t.valor = 10;
    t.valorTotal = 2.3;
    t.selecionada = true;
    VendaItemPagamentoParcelaDto p;
    p.base.id = QStringLiteral("sh");
    p.idVendaTaxaServico = QStringLiteral("tx");
    // Half of the fee's total of 2.3, so the share's amount cannot be confused with the fee's.
    p.valor = 1.15;
    p.quantidade = 1;
    t.parcelas = {p};
    const Json json = VendaTaxaServicoContract(t, QStringLiteral("d")).toJson();
    const std::vector<std::string> esperadas = {"id", "dataHoraCriado", "dataHoraDeletado", "idDispositivo", "idVenda",
                                                "idTaxaServico", "tipo", "nome", "obrigatoria", "gorjeta", "selecionada",
                                                "valor", "valorTotal", "parcelas"};
    EXPECT_EQ(chaves(json), esperadas);
    const std::vector<std::string> parcela = {"id", "dataHoraCriado", "dataHoraDeletado", "idDispositivo", "idVendaItem",
                                              "idVendaItemComposicao", "idVendaTaxaServico", "idVendaFormaPagamento",
                                              "pago", "valor", "quantidade"};
    // ASSERT stops the test here if the list is empty, before element 0 is accessed.
    ASSERT_EQ(json["parcelas"].size(), 1u);
    EXPECT_EQ(chaves(json["parcelas"][0]), parcela);
    // The share has no device id of its own to prefer; it takes the one passed to the fee's
    // contract.
    EXPECT_EQ(json["parcelas"][0]["idDispositivo"], "d");
    EXPECT_EQ(json["parcelas"][0]["pago"], false);

    Json semGorjeta = json;
    semGorjeta.erase("gorjeta");
    // An empty list under another key acts as a decoy: if shares were read from it, the count
    // below would be 0 and not 1.
    semGorjeta["vendaItemPagamentoParcelas"] = Json::array();
    const VendaTaxaServicoDto lido = *VendaTaxaServicoContract().fromJson(semGorjeta).record();
    EXPECT_FALSE(lido.gorjeta);
    ASSERT_EQ(lido.parcelas.size(), 1) << "shares are read from parcelas";
    EXPECT_EQ(lido.parcelas[0].valor, 1.15);
    EXPECT_EQ(lido.valorTotal, 2.3);
    EXPECT_EQ(lido.tipo, EnumTipoTaxaServico::percentual);

    // The fee's kind has no fallback. The unknown code 3, null and the text "1" all throw, whereas
    // an order with an unknown status is still read.
    for (const Json& tipo : {Json(3), Json(nullptr), Json("1")}) {
        Json ruim = json;
        ruim["tipo"] = tipo;
        EXPECT_THROW(VendaTaxaServicoContract().fromJson(ruim), ContractTypeException) << tipo.dump();
    }
    // An absent list of shares gives an empty list, but a share that is present must be complete:
    // without pago it makes the reading of the whole fee fail.
    Json semParcelas = json;
    semParcelas.erase("parcelas");
    EXPECT_TRUE(VendaTaxaServicoContract().fromJson(semParcelas).record()->parcelas.isEmpty());
    Json parcelaSemPago = json;
    parcelaSemPago["parcelas"][0].erase("pago");
    EXPECT_THROW(VendaTaxaServicoContract().fromJson(parcelaSemPago), ContractTypeException);
}

using contrato_casos::esperarIdaEVolta;
using contrato_casos::esperarInteiroRecusado;

// pagamento() with every nullable value of the payment and of its transaction set.
VendaFormaPagamentoDto pagamentoSemNulos() {
    VendaFormaPagamentoDto p = pagamento();
    p.idDispositivo = QStringLiteral("proprio");
    p.base->dataHoraDeletado = QDateTime(QDate(2026, 3, 2), QTime(10, 0));
    p.pagamentoCanceladoPeloUsuario = true;
    p.valorRecebimento = 1.5;
    p.valorDevolucao = 0.5;
    p.vencimento = QDateTime(QDate(2026, 4, 2), QTime(0, 0));
    p.nomeInstituicaoFinanceira = QStringLiteral("Banco");
    p.cnpjInstituicaoFinanceira = QStringLiteral("11222333000181");
    p.serialOrdemPagamentoAplicativo = QStringLiteral("S-1");
    p.nomeOrdemPagamentoAplicativo = QStringLiteral("Caixa 2");
    // Works on the transaction inside p, not on a copy. The dereference relies on pagamento()
    // setting a transaction.
    VendaFormaPagamentoTransacaoDto& t = *p.transacao;
    // A fixed creation time replaces the clock's, so the value in the JSON is the record's own.
    t.base->dataHoraCriado = QDateTime(QDate(2026, 3, 2), QTime(9, 31));
    t.codigoTransacao = QStringLiteral("C");
    t.idPagamentoIntegradoAplicativo = QStringLiteral("pos-cfg");
    t.idFaturaContaDigital = 4294967298LL;  // past 2^32: never wrapped
    t.serialPagamentoIntegradoAplicativo = QStringLiteral("SER");
    t.dataHoraTransacao = QDateTime(QDate(2026, 3, 2), QTime(9, 30, 59, 999));
    t.serialDispositivo = QStringLiteral("DISP");
    return p;
}

TEST(VendaFormaPagamentoContractTest, ComesBackWholeAndRefusesIntegralAmounts) {
    ManualClock clock;
    const Json json = VendaFormaPagamentoContract(pagamentoSemNulos(), QStringLiteral("da-venda")).toJson();
    // Compared as text so that the exact digits count. Cut to 32 bits, 4294967298 would come out
    // as 2.
    EXPECT_EQ(json["vendaFormaPagamentoTransacao"]["idFaturaContaDigital"].dump(), "4294967298");
    esperarIdaEVolta<VendaFormaPagamentoContract>(json);
    // Unset, the payment takes the sale's device id, which it then keeps as its own.
    esperarIdaEVolta<VendaFormaPagamentoContract>(
        VendaFormaPagamentoContract(VendaFormaPagamentoDto(), QStringLiteral("da-venda")).toJson());
    esperarInteiroRecusado<VendaFormaPagamentoContract>(json, {"valor", "valorRecebimento", "valorVenda", "valorDevolucao"});
}

TEST(VendaFormaPagamentoTransacaoContractTest, ComesBackWholeAndReadsIntegersInTheirRange) {
    ManualClock clock;
    const VendaFormaPagamentoTransacaoDto completa = *pagamentoSemNulos().transacao;
    const Json json = VendaFormaPagamentoTransacaoContract(completa, QStringLiteral("d")).toJson();
    esperarIdaEVolta<VendaFormaPagamentoTransacaoContract>(json);
    // Sets four texts and leaves the other fields at their defaults, to show that the null keys
    // also survive the round trip.
    VendaFormaPagamentoTransacaoDto minima;
    minima.idTransacao = QStringLiteral("T");
    minima.idVendaFormaPagamento = QStringLiteral("pg");
    minima.nsuTransacao = QStringLiteral("N");
    minima.codigoAutorizacao = QStringLiteral("A");
    esperarIdaEVolta<VendaFormaPagamentoTransacaoContract>(VendaFormaPagamentoTransacaoContract(minima, QStringLiteral("d")).toJson());
    // It carries no floating key; its integers refuse a floating form and a value past their range.
    esperarInteiroRecusado<VendaFormaPagamentoTransacaoContract>(json, {});
    // 4294967299 is 2^32 + 3. Wrapped to 32 bits it would read as 3, a believable number of
    // instalments, so it must be refused and not cut. 3.0 and 42.0 are refused for their floating
    // form even though they are whole.
    const std::pair<const char*, Json> recusados[] = {
        {"parcelas", 3.0}, {"parcelas", 4294967299LL}, {"idFaturaContaDigital", 42.0}, {"modeloPos", "1"}};
    for (const auto& [chave, valor] : recusados) {
        Json ruim = json;
        ruim[chave] = valor;
        EXPECT_THROW(VendaFormaPagamentoTransacaoContract().fromJson(ruim), ContractTypeException) << chave << valor.dump();
    }
}

TEST(VendaItemPagamentoParcelaContractTest, ComesBackWholeAndRefusesIntegralAmounts) {
    ManualClock clock;
    VendaItemPagamentoParcelaDto p;
    p.base = BaseDtoFields{QStringLiteral("sh"), QDateTime(QDate(2026, 3, 2), QTime(9, 0)),
                           QDateTime(QDate(2026, 3, 2), QTime(9, 5)), QDateTime()};
    // All the owner ids are filled at once so that each key carries a value; the contract does not
    // demand that just one of them is set.
    p.idVendaItem = QStringLiteral("item");
    p.idVendaItemComposicao = QStringLiteral("comp");
    p.idVendaTaxaServico = QStringLiteral("taxa");
    p.idVendaFormaPagamento = QStringLiteral("pg");
    p.pago = true;
    p.valor = 2.5;
    p.quantidade = 0.5;
    const Json json = VendaItemPagamentoParcelaContract(p, QStringLiteral("d")).toJson();
    esperarIdaEVolta<VendaItemPagamentoParcelaContract>(json);
    // The second pass uses an untouched record, whose owner ids are unset.
    esperarIdaEVolta<VendaItemPagamentoParcelaContract>(
        VendaItemPagamentoParcelaContract(VendaItemPagamentoParcelaDto(), QStringLiteral("d")).toJson());
    esperarInteiroRecusado<VendaItemPagamentoParcelaContract>(json, {"valor", "quantidade"});
}

TEST(RecebimentoPagamentoContractTest, ComesBackWholeAndRefusesIntegralAmounts) {
    ManualClock clock;
    RecebimentoPagamentoDto r;
    r.base = BaseDtoFields{QStringLiteral("rec"), QDateTime(QDate(2026, 3, 2), QTime(9, 0)),
                           QDateTime(QDate(2026, 3, 2), QTime(9, 5)), QDateTime()};
    r.idVenda = QStringLiteral("v1");
    r.contaPagarReceber.base = BaseDtoFields{QStringLiteral("conta"), QDateTime(), QDateTime(), QDateTime()};
    r.valor = 80;
    r.carencia = 3;
    r.tipoJuros = EnumTipoJuros::simples;
    // The figures agree with each other: 1% of 80 is 0.8, 2% is 1.6, and 80 + 0.8 + 1.6 gives
    // 82.4.
    r.jurosPercentual = 1;
    r.jurosReais = 0.8;
    r.multaPercentual = 2;
    r.multaReais = 1.6;
    r.valorLiquido = 82.4;
    r.dataLiquidacao = QDateTime(QDate(2026, 3, 2), QTime(9, 0));
    r.valorLiquidado = 82.4;
    const Json json = RecebimentoPagamentoContract(r, QStringLiteral("d")).toJson();
    esperarIdaEVolta<RecebimentoPagamentoContract>(json);
    esperarIdaEVolta<RecebimentoPagamentoContract>(
        RecebimentoPagamentoContract(RecebimentoPagamentoDto(), QStringLiteral("d")).toJson());
    esperarInteiroRecusado<RecebimentoPagamentoContract>(
        json, {"valor", "jurosPercentual", "jurosReais", "multaPercentual", "multaReais", "valorLiquido", "valorLiquidado"});
}

TEST(VendaOrdemPagamentoContractTest, ComesBackWholeAndReadsIntegersInTheirRange) {
    ManualClock clock;
    const VendaOrdemPagamentoDto ordem(BaseDtoFields{QStringLiteral("o1"), QDateTime(QDate(2026, 3, 2), QTime(9, 0)),
                                                     QDateTime(QDate(2026, 3, 2), QTime(9, 5)), QDateTime()},
                                       4294967298LL, QStringLiteral("v1"), EnumStatusOrdemPagamento::cancelada,
                                       QStringLiteral("POS 1"));
    const Json json = VendaOrdemPagamentoContract(ordem, QStringLiteral("d")).toJson();
    EXPECT_EQ(json["idOrdemPagamento"].dump(), "4294967298");
    esperarIdaEVolta<VendaOrdemPagamentoContract>(json);
    esperarInteiroRecusado<VendaOrdemPagamentoContract>(json, {});
    // The first element spells out the pair type, which the second brace list then takes. Both
    // values are whole but in floating form, and integer keys refuse that.
    for (const auto& [chave, valor] : {std::pair<const char*, Json>{"idOrdemPagamento", 77.0}, {"status", 1.0}}) {
        Json ruim = json;
        ruim[chave] = valor;
        EXPECT_THROW(VendaOrdemPagamentoContract().fromJson(ruim), ContractTypeException) << chave;
    }
}

TEST(VendaTaxaServicoContractTest, ComesBackWholeAndRefusesIntegralAmounts) {
    ManualClock clock;
    VendaTaxaServicoDto t;
    t.idTaxaServico = QStringLiteral("cfg");
    t.nome = QStringLiteral("Serviço");
    {
        SCOPED_TRACE("only the required values set");
        esperarIdaEVolta<VendaTaxaServicoContract>(VendaTaxaServicoContract(t, QStringLiteral("d")).toJson());
    }
    t.base = BaseDtoFields{QStringLiteral("tx"), QDateTime(QDate(2026, 3, 2), QTime(9, 0)),
                           QDateTime(QDate(2026, 3, 2), QTime(9, 5)), QDateTime()};
    t.idVenda = QStringLiteral("v1");
    t.tipo = EnumTipoTaxaServico::valor;
    t.obrigatoria = true;
    t.gorjeta = true;
    t.selecionada = true;
    // Whole amounts again: they must be written as 5.0, since reading refuses an integral 5.
    t.valor = 5;
    t.valorTotal = 5;
    VendaItemPagamentoParcelaDto parcela;
    parcela.idVendaTaxaServico = QStringLiteral("tx");
    parcela.valor = 2.5;
    parcela.quantidade = 1;
    // The filled fee carries a share, so the round trip covers the nested list too; in the first
    // pass that list was empty.
    t.parcelas = {parcela};
    const Json json = VendaTaxaServicoContract(t, QStringLiteral("d")).toJson();
    esperarIdaEVolta<VendaTaxaServicoContract>(json);
    esperarInteiroRecusado<VendaTaxaServicoContract>(json, {"valor", "valorTotal"});
}

}  // namespace
