/*
 * Checks the conversions between sale payments and terminal forms, and the filter that picks the
 * transactions to reverse. The conversion tests pin which methods are accepted, how brands are
 * matched and which fields survive a trip to the terminal and back. The transacao helper builds
 * one fully filled transaction, which the round trip and the filter tests vary by model and by
 * cancellation.
 */
#include "app/modules/pdv/submodules/venda/utils/pos_utils.h"

#include <gtest/gtest.h>

#include "app/modules/pdv/submodules/venda/stores/venda_forma_pagamento_store.h"
#include "pkg_utils/exceptions/app_exception.h"

namespace pos_utils_test {

// Runs each listed method through the payment conversion; an empty expected value means the method
// must be refused with the exact message.
TEST(POSUtilsTest, PaymentMethodsTheTerminalTakes) {
    using F = EnumFormaPagamento;
    using P = EnumFormaPagamentoPos;
    const std::pair<F, std::optional<P>> cases[] = {
        {F::cartaoCredito, P::cartaoCredito}, {F::cartaoDebito, P::cartaoDebito},
        {F::valeAlimentacao, P::valeAlimentacao}, {F::valeRefeicao, P::valeRefeicao}, {F::pix, P::pix},
        {F::dinheiro, std::nullopt}, {F::crediario, std::nullopt}, {F::outros, std::nullopt},
        {F::venda, std::nullopt}, {F::recebimento, std::nullopt}, {F::devolucao, std::nullopt},
    };
    // A fixed creation time in the past, so a result stamped with the current time would be
    // noticed.
    const QDateTime criado(QDate(2024, 3, 10), QTime(14, 30));
    for (const auto& [forma, esperado] : cases) {
        // Adds the method's number to a failure message, since all cases share the same
        // assertions.
        SCOPED_TRACE(static_cast<int>(forma));
        VendaFormaPagamentoStore::Campos campos;
        campos.base = BaseStoreFields(QStringLiteral("id-1"), criado);
        campos.formaPagamento = forma;
        // A payment that also settles instalments: the terminal charges all of it.
        campos.valor = 57.9;
        // Differs from valor on purpose: a conversion that sent only the sale's part would give
        // 37.9 and fail the check for 57.9.
        campos.valorVenda = 37.9;
        const VendaFormaPagamentoStore store(campos);
        if (esperado) {
            const PagamentoPOS pos = POSUtils::vendaFormaPagamentoToPagamentoPOS(store);
            EXPECT_EQ(pos.formaPagamento, *esperado);
            // Exact comparison of doubles works here because the amount is copied, not computed.
            EXPECT_EQ(pos.valor, 57.9);
            EXPECT_EQ(pos.dataHora, criado);
        } else {
            try {
                POSUtils::vendaFormaPagamentoToPagamentoPOS(store);
                // Reached only when nothing was thrown. The failure is not fatal, so the remaining
                // methods are still tried.
                ADD_FAILURE() << "accepted";
            } catch (const AppException& e) {
                EXPECT_EQ(e.text(), QStringLiteral("Forma de pagamento inválida."));
            }
        }
    }
}

// With no creation time in the base fields, the stamp must fall between two clock readings taken
// around the conversion.
TEST(POSUtilsTest, PaymentWithoutCreationTimeIsStampedNow) {
    VendaFormaPagamentoStore::Campos campos;
    campos.base = BaseStoreFields(QStringLiteral("id-1"));
    campos.formaPagamento = EnumFormaPagamento::cartaoDebito;
    const VendaFormaPagamentoStore store(campos);
    // Has to be read before the conversion, as it is the lower bound of the stamp.
    const QDateTime before = QDateTime::currentDateTime();
    const PagamentoPOS pos = POSUtils::vendaFormaPagamentoToPagamentoPOS(store);
    EXPECT_GE(pos.dataHora, before);
    EXPECT_LE(pos.dataHora, QDateTime::currentDateTime());
}

// Covers brands present on both sides, a missing brand and a code the terminal's list does not
// contain.
TEST(POSUtilsTest, BrandsMatchByStoredCode) {
    EXPECT_EQ(POSUtils::bandeiraParaPOS(EnumBandeiraCartao::visa), EnumBandeiraCartaoPos::visa);
    EXPECT_EQ(POSUtils::bandeiraParaPOS(EnumBandeiraCartao::elo), EnumBandeiraCartaoPos::elo);
    EXPECT_EQ(POSUtils::bandeiraParaPOS(EnumBandeiraCartao::ticket), EnumBandeiraCartaoPos::ticket);
    EXPECT_EQ(POSUtils::bandeiraParaPOS(EnumBandeiraCartao::outros), EnumBandeiraCartaoPos::outros);
    EXPECT_EQ(POSUtils::bandeiraParaPOS(std::nullopt), EnumBandeiraCartaoPos::outros);
    // The cast makes a brand with code 55, which matches no terminal brand, so the lookup runs
    // through the whole list and falls back.
    EXPECT_EQ(POSUtils::bandeiraParaPOS(static_cast<EnumBandeiraCartao>(55)), EnumBandeiraCartaoPos::outros);
    // Pins the length of the list the lookup walks; adding or removing a terminal brand must be
    // matched here.
    EXPECT_EQ(EnumBandeiraCartaoPosValues::end() - EnumBandeiraCartaoPosValues::begin(), 28);
}

// Every text field gets a different value, so a conversion that swaps two of them cannot pass
// where both are compared.
VendaFormaPagamentoTransacaoDto transacao(std::optional<EnumModeloPOS> modelo, bool cancelada = false) {
    VendaFormaPagamentoTransacaoDto t = VendaFormaPagamentoTransacaoDto::novo();
    t.idTransacao = QStringLiteral("T1");
    t.codigoAutorizacao = QStringLiteral("A1");
    t.codigoTransacao = QStringLiteral("C1");
    t.nsuTransacao = QStringLiteral("N1");
    t.tipoParcelamento = EnumTipoParcelamentoPos::aVista;
    // Three instalments stand beside aVista because the conversions copy both fields without
    // checking one against the other.
    t.parcelas = 3;
    t.modeloPos = modelo;
    t.idVendaFormaPagamento = QStringLiteral("P1");
    t.dataHoraTransacao = QDateTime(QDate(2024, 5, 1), QTime(9, 0));
    t.serialDispositivo = QStringLiteral("SER");
    // A deletion time on the transaction's own base is what marks it as cancelled; the payment
    // that holds it is untouched.
    if (cancelada) t.base->dataHoraDeletado = QDateTime(QDate(2024, 5, 1), QTime(10, 0));
    return t;
}

// Sends one transaction to the terminal form, then turns that form into a record twice to compare
// the identifiers.
TEST(POSUtilsTest, TransactionToTerminalAndBack) {
    const auto t = transacao(EnumModeloPOS::stone);
    const TransacaoPOS pos = POSUtils::vendaFormaPagamentoTransacaoToTransacaoPOS(
        t, EnumBandeiraCartao::mastercard, QString(), EnumFormaPagamento::cartaoCredito, 120.5);
    EXPECT_EQ(pos.idTransacao, QStringLiteral("T1"));
    EXPECT_EQ(pos.dataHora, t.dataHoraTransacao);
    EXPECT_EQ(pos.parcela, 3);
    EXPECT_EQ(pos.modeloPos, EnumModeloPOS::stone);
    EXPECT_EQ(pos.valor, 120.5);
    EXPECT_EQ(pos.idVendaFormaPagamento, QStringLiteral("P1"));
    // The null institution passed in must come out empty but not null, hence the two separate
    // checks.
    EXPECT_FALSE(pos.cnpjInstituicaoFinanceira.isNull());
    EXPECT_TRUE(pos.cnpjInstituicaoFinanceira.isEmpty());
    EXPECT_EQ(pos.bandeiraCartao, EnumBandeiraCartaoPos::mastercard);
    EXPECT_EQ(pos.formaPagamento, EnumFormaPagamentoPos::cartaoCredito);
    EXPECT_FALSE(POSUtils::vendaFormaPagamentoTransacaoToTransacaoPOS(t, std::nullopt, QStringLiteral("1"), std::nullopt, 1)
                     .formaPagamento.has_value());
    // The transaction has both its time and its model, so the exception here comes from dinheiro,
    // which the terminal does not take.
    EXPECT_THROW(POSUtils::vendaFormaPagamentoTransacaoToTransacaoPOS(t, std::nullopt, QString(), EnumFormaPagamento::dinheiro, 1),
                 AppException);

    const auto a = POSUtils::transacaoPosToVendaFormaPagamentoTransacaoDto(pos);
    const auto b = POSUtils::transacaoPosToVendaFormaPagamentoTransacaoDto(pos);
    EXPECT_FALSE(a.base->id.isEmpty());
    // Each conversion creates its own identifier, so converting the same terminal transaction
    // twice gives two distinct records.
    EXPECT_NE(a.base->id, b.base->id);
    EXPECT_EQ(a.idTransacao, t.idTransacao);
    EXPECT_EQ(a.codigoAutorizacao, t.codigoAutorizacao);
    EXPECT_EQ(a.nsuTransacao, t.nsuTransacao);
    EXPECT_EQ(a.modeloPos, t.modeloPos);
    EXPECT_EQ(a.dataHoraTransacao, t.dataHoraTransacao);
    // The terminal form does not supply these two links, so they stay unset in the new record.
    EXPECT_TRUE(a.idPagamentoIntegradoAplicativo.isNull());
    EXPECT_FALSE(a.idFaturaContaDigital.has_value());
}

// Builds payments that each fail the filter for a different reason, plus two that pass.
TEST(POSUtilsTest, OnlyActiveTerminalTransactionsAreReversedAndAsCopies) {
    auto pagamento = [](EnumFormaPagamento forma, std::optional<VendaFormaPagamentoTransacaoDto> t, const char* id) {
        VendaFormaPagamentoDto p;
        p.base = BaseDtoFields{};
        p.base->id = QString::fromLatin1(id);
        p.formaPagamento = forma;
        p.transacao = t;
        return p;
    };
    using F = EnumFormaPagamento;
    // Dropped in turn are PIX by its method, then the model that is not integrated, the cancelled
    // transaction, the one without a model and the payment with no transaction. That leaves
    // credito and vale, in list order.
    const QList<VendaFormaPagamentoDto> pagamentos = {
        pagamento(F::cartaoCredito, transacao(EnumModeloPOS::cielo), "credito"),
        pagamento(F::pix, transacao(EnumModeloPOS::cielo), "pix"),
        pagamento(F::cartaoDebito, transacao(EnumModeloPOS::naoIntegrado), "manual"),
        pagamento(F::cartaoDebito, transacao(EnumModeloPOS::rede, true), "estornado"),
        pagamento(F::cartaoDebito, transacao(std::nullopt), "sem-modelo"),
        pagamento(F::dinheiro, std::nullopt, "dinheiro"),
        pagamento(F::valeRefeicao, transacao(EnumModeloPOS::getnet), "vale"),
    };
    QList<VendaFormaPagamentoDto> result = POSUtils::filtrarTransacoesParaCancelamento(pagamentos);
    // Fatal on purpose: the lines below index the result and would read out of range if it were
    // shorter.
    ASSERT_EQ(result.size(), 2);
    EXPECT_EQ(result[0].base->id, QStringLiteral("credito"));
    EXPECT_EQ(result[1].base->id, QStringLiteral("vale"));
    // Changes both the nested transaction and the payment's base in the result; the originals must
    // keep their values, which proves the copy is deep.
    result[0].transacao->base->dataHoraDeletado = QDateTime(QDate(2024, 5, 2), QTime(8, 0));
    result[0].base->id = QStringLiteral("mudado");
    EXPECT_FALSE(pagamentos[0].transacao->cancelada());
    EXPECT_EQ(pagamentos[0].base->id, QStringLiteral("credito"));
    EXPECT_TRUE(POSUtils::filtrarTransacoesParaCancelamento(std::nullopt).isEmpty());
}

}  // namespace pos_utils_test
