/*
 * Checks the payment side of a sale from the bottom up: first the enumerations, then a single
 * payment entry and its card or PIX transaction, then the set that holds the entries, and last the
 * payment order. Most rules are written as tables of cases, and each row runs under its own trace
 * or message so that a failure names it. Records are turned into stores and back to show what
 * survives the trip. Tests that compare generated times create a ManualClock first and compare
 * with its now(), while the helpers transacao and pagamento build entries in a chosen state.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "app/modules/pdv/submodules/venda/enums/enum_forma_pagamento.h"
#include "app/modules/pdv/submodules/venda/enums/enum_forma_pagamento_cartao_credito.h"
#include "app/modules/pdv/submodules/venda/enums/enum_status_ordem_pagamento.h"
#include "app/modules/pdv/submodules/venda/enums/tipo_pdv_operacao.h"
#include "app/modules/pdv/submodules/venda/factories/venda_forma_pagamento_store_factory.h"
#include "app/modules/pdv/submodules/venda/factories/venda_ordem_pagamento_store_factory.h"
#include "app/modules/pdv/submodules/venda/factories/venda_pagamento_store_factory.h"
#include "app/modules/pdv/enums/paginas_pdv_enum.h"
#include "app/shared/time/testdata/manual_clock.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/extensions/double_extension.h"

namespace {

using F = EnumFormaPagamento;

// A fixed creation time. An entry whose base carries it counts as stored, while one built without
// it counts as new, so this value decides which branch of fixada, podeEditar and removerPagamento
// a test reaches.
const QDateTime kSalvo(QDate(2026, 3, 2), QTime(9, 30));

TEST(EnumFormaPagamentoTest, MembersByStoredValueWithTheirFlags) {
    // One row per member, with the stored number, the label and the four flags expected of it. The
    // numbers end up in saved records, so a changed number would make old records read as another
    // payment form.
    struct Caso {
        int value;
        F forma;
        const char* descricao;
        bool flutuante, positivo, operacao, cartao;
    };
    // Rows follow the order of values(), not of the numbers: crediario, stored as 2, comes after
    // valeRefeicao, stored as 6. Moving a row or a member breaks the comparison by index below.
    const Caso casos[] = {
        {0, F::dinheiro, "Dinheiro", false, true, false, false},
        {1, F::cartaoCredito, "Cartão de crédito", false, true, false, true},
        {4, F::cartaoDebito, "Cartão de débito", false, true, false, true},
        {5, F::valeAlimentacao, "Vale Alimentação", false, true, false, true},
        {6, F::valeRefeicao, "Vale Refeição", false, true, false, true},
        {2, F::crediario, "Crediário", true, true, false, false},
        {3, F::pix, "Pix", false, true, false, false},
        {7, F::outros, "Outros", false, true, false, false},
        {101, F::venda, "Outros", false, false, true, false},
        {102, F::recebimento, "Outros", false, false, true, false},
        {103, F::devolucao, "Outros", false, true, true, false},
    };
    // An assertion that stops the test, because the loop indexes values() by row and would run
    // past its end if the list were shorter.
    ASSERT_EQ(EnumFormaPagamentoExtension::values().size(), std::size(casos)) << "declaration order is screen order";
    for (size_t i = 0; i < std::size(casos); ++i) {
        const Caso& c = casos[i];
        SCOPED_TRACE(c.value);
        EXPECT_EQ(EnumFormaPagamentoExtension::values()[static_cast<qsizetype>(i)], c.forma);
        EXPECT_EQ(EnumFormaPagamentoExtension::getByValue(c.value), c.forma);
        EXPECT_EQ(EnumFormaPagamentoExtension::value(c.forma), c.value);
        EXPECT_EQ(EnumFormaPagamentoExtension::descricao(c.forma), QString::fromUtf8(c.descricao));
        EXPECT_EQ(EnumFormaPagamentoExtension::isFlutuante(c.forma), c.flutuante);
        EXPECT_EQ(EnumFormaPagamentoExtension::isPositivo(c.forma), c.positivo);
        EXPECT_EQ(EnumFormaPagamentoExtension::isOperacao(c.forma), c.operacao);
        EXPECT_EQ(EnumFormaPagamentoExtension::isCartao(c.forma), c.cartao);
    }
    // Numbers that belong to no member: 8 follows the last customer payment, 100 precedes the
    // first operation entry, -1 is negative, and the last case is a missing value. Each must give
    // an empty result instead of a default member.
    for (std::optional<int> nenhum : {std::optional<int>(8), std::optional<int>(100), std::optional<int>(-1),
                                      std::optional<int>()}) {
        EXPECT_FALSE(EnumFormaPagamentoExtension::getByValue(nenhum).has_value());
    }
    // Four members share the label "Outros", the three operation entries among them, so the lookup
    // by text has to settle on the customer's payment. The lookup is also case-sensitive: "Pix" is
    // found and "pix" is not.
    EXPECT_EQ(EnumFormaPagamentoExtension::getByDescription(QStringLiteral("Outros")), F::outros);
    EXPECT_EQ(EnumFormaPagamentoExtension::getByDescription(QStringLiteral("Pix")), F::pix);
    EXPECT_FALSE(EnumFormaPagamentoExtension::getByDescription(QStringLiteral("pix")).has_value());
    EXPECT_EQ(EnumFormaPagamentoExtension::toString(F::cartaoDebito), "EnumFormaPagamento.cartaoDebito");
}

// Covers the smaller enumerations in one go. Their numbers are pinned as well, since getByValue
// has to read back what was stored, and a number outside the range or a missing one gives an empty
// result.
TEST(EnumFormaPagamentoTest, OtherPaymentEnumerations) {
    using S = EnumStatusOrdemPagamento;
    const std::pair<int, S> status[] = {{0, S::pendente}, {1, S::finalizada}, {2, S::cancelada}, {3, S::importada}};
    for (const auto& [value, s] : status) EXPECT_EQ(EnumStatusOrdemPagamentoExtension::getByValue(value), s);
    EXPECT_FALSE(EnumStatusOrdemPagamentoExtension::getByValue(4).has_value());
    EXPECT_FALSE(EnumStatusOrdemPagamentoExtension::getByValue(std::nullopt).has_value());
    EXPECT_EQ(EnumStatusOrdemPagamentoExtension::toString(S::importada), "EnumStatusOrdemPagamento.importada");

    using T = TipoPdvOperacao;
    EXPECT_EQ(TipoPdvOperacaoExtension::value(T::Devolucao), 1);
    EXPECT_EQ(TipoPdvOperacaoExtension::value(T::Recebimento), 2);
    EXPECT_EQ(TipoPdvOperacaoExtension::value(T::Venda), 3);
    // Of the three operations, the return alone is positive, in line with the flag of F::devolucao
    // in the table of payment forms.
    EXPECT_TRUE(TipoPdvOperacaoExtension::isPositivo(T::Devolucao));
    EXPECT_FALSE(TipoPdvOperacaoExtension::isPositivo(T::Recebimento));
    EXPECT_FALSE(TipoPdvOperacaoExtension::isPositivo(T::Venda));
    EXPECT_EQ(TipoPdvOperacaoExtension::descricao(T::Devolucao), QStringLiteral("Devolução"));
    EXPECT_EQ(TipoPdvOperacaoExtension::toString(T::Venda), "TipoPdvOperacao.Venda");

    using C = EnumFormaPagamentoCartaoCredito;
    // A missing instalment count is kept apart from a count of zero: nothing gives indefinido, 0
    // and 1 both mean a single payment, and 2 is the first count that is parcelado.
    EXPECT_EQ(EnumFormaPagamentoCartaoCreditoExtension::fromParcelas(std::nullopt), C::indefinido);
    EXPECT_EQ(EnumFormaPagamentoCartaoCreditoExtension::fromParcelas(0), C::aVista);
    EXPECT_EQ(EnumFormaPagamentoCartaoCreditoExtension::fromParcelas(1), C::aVista);
    EXPECT_EQ(EnumFormaPagamentoCartaoCreditoExtension::fromParcelas(2), C::parcelado);
    EXPECT_EQ(EnumFormaPagamentoCartaoCreditoExtension::descricao(C::aVista), QStringLiteral("À vista"));

    EXPECT_EQ(PaginasPdvEnumExtension::getByValue(1), PaginasPdvEnum::resumo);
    EXPECT_FALSE(PaginasPdvEnumExtension::getByValue(2).has_value());
}

// Builds a transaction with just the fields that decide whether it is active: the terminal model,
// the digital-account invoice and the cancellation. The cancellation goes through setCancelada
// with a time, as there is no plain flag to set.
VendaFormaPagamentoTransacaoStore transacao(std::optional<EnumModeloPOS> modelo, std::optional<qint64> fatura,
                                            bool cancelada = false) {
    VendaFormaPagamentoTransacaoStore t;
    t.modeloPos = modelo;
    t.idFaturaContaDigital = fatura;
    if (cancelada) t.setCancelada(kSalvo);
    return t;
}

// Runs each state of an entry against three answers that are easy to mix up. An entry is fixed
// when it was typed, stored, closed in the cash period or has an active transaction; of these,
// being stored or closed is what also stops editing. A typed amount is therefore fixed for the
// apportionment but can still be edited.
TEST(VendaFormaPagamentoStoreTest, FixedEditableAndActiveTransaction) {
    struct Caso {
        const char* nome;
        F forma;
        bool modificado, salvo, fechadoEmCaixa;
        std::optional<VendaFormaPagamentoTransacaoStore> transacao;
        bool ativa, fixada, podeEditar;
    };
    // A transaction is active when it is not cancelled and has either an integrated terminal model
    // or an invoice. The last row shows that the invoice is enough by itself: the model is
    // naoIntegrado, yet invoice 5 makes it active. New cash is not fixed here, which is why
    // formasNaoFixadas has to leave cash out by its form.
    const Caso casos[] = {
        {"new cash", F::dinheiro, false, false, false, std::nullopt, false, false, true},
        {"typed", F::cartaoCredito, true, false, false, std::nullopt, false, true, true},
        {"saved", F::cartaoCredito, false, true, false, std::nullopt, false, true, false},
        {"closed period", F::cartaoCredito, false, false, true, std::nullopt, false, true, false},
        {"integrated terminal", F::cartaoCredito, false, false, false, transacao(EnumModeloPOS::stone, {}), true, true, true},
        {"hand-typed charge", F::cartaoDebito, false, false, false, transacao(EnumModeloPOS::naoIntegrado, {}), false, false, true},
        {"reversed charge", F::cartaoDebito, false, false, false, transacao(EnumModeloPOS::stone, {}, true), false, false, true},
        {"digital-account PIX", F::pix, false, false, false, transacao(std::nullopt, 77), true, true, true},
        {"no model, no invoice", F::pix, false, false, false, transacao(std::nullopt, {}), false, false, true},
        {"hand-typed with invoice", F::pix, false, false, false, transacao(EnumModeloPOS::naoIntegrado, 5), true, true, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        VendaFormaPagamentoStore::Campos campos;
        campos.formaPagamento = c.forma;
        campos.modificado = c.modificado;
        campos.fechadoEmCaixa = c.fechadoEmCaixa;
        campos.transacao = c.transacao;
        // The base is replaced just for the stored rows; the default one has no creation time,
        // which leaves pagamentoSalvo false.
        if (c.salvo) campos.base = BaseStoreFields(QStringLiteral("p1"), kSalvo);
        const VendaFormaPagamentoStore p(campos);
        EXPECT_EQ(p.transacaoAtiva(), c.ativa);
        EXPECT_EQ(p.fixada(), c.fixada);
        EXPECT_EQ(p.podeEditar(), c.podeEditar);
        EXPECT_EQ(p.pagamentoSalvo(), c.salvo);

        // The record's rule is wider: a transaction without model counts as active.
        VendaFormaPagamentoDto dto = p.toDto();
        // Reached by the two rows without a model. For "no model, no invoice" the answers differ:
        // the store says inactive and the record says active, so code moving from one to the other
        // cannot swap the two checks freely. The record's POS check is false for both rows.
        if (c.transacao && !c.transacao->modeloPos && !c.transacao->cancelada()) {
            EXPECT_TRUE(dto.transacaoAtiva());
            EXPECT_FALSE(dto.transacaoAtivaNoPOS());
        }
    }
}

// Labels shown to the operator. Each one must come out empty, not as a placeholder, when its data
// is missing or does not apply to the payment form.
TEST(VendaFormaPagamentoStoreTest, LabelsOfDueDateAndInstalments) {
    const QDateTime vencimento(QDate(2026, 4, 10), QTime(15, 0));
    VendaFormaPagamentoStore::Campos campos;
    campos.formaPagamento = F::crediario;
    EXPECT_EQ(VendaFormaPagamentoStore(campos).vencimentoDisplay(), "");
    campos.vencimento = vencimento;
    EXPECT_EQ(VendaFormaPagamentoStore(campos).vencimentoDisplay(), "10/04/2026");
    // The due date stays in the fields while the form changes, which shows that the label depends
    // on the form and not just on the date.
    campos.formaPagamento = F::dinheiro;
    EXPECT_EQ(VendaFormaPagamentoStore(campos).vencimentoDisplay(), "") << "only a deferred payment shows a due date";

    VendaFormaPagamentoDto dto;
    // With no transaction there is nothing to label. Three instalments of 90 then give "3X" and 90
    // / 3 = 30, a count of 0 reads as a single payment instead of dividing by zero, and a terminal
    // that is not integrated clears the label again.
    dto.valor = 90;
    EXPECT_EQ(dto.infoParcelaPOS(), "");
    dto.transacao = VendaFormaPagamentoTransacaoDto::novo();
    dto.transacao->modeloPos = EnumModeloPOS::cielo;
    dto.transacao->parcelas = 3;
    EXPECT_EQ(dto.infoParcelaPOS(), QStringLiteral("3X ") + DoubleExtension::money(30));
    dto.transacao->parcelas = 0;
    EXPECT_EQ(dto.infoParcelaPOS(), QStringLiteral("À vista"));
    dto.transacao->modeloPos = EnumModeloPOS::naoIntegrado;
    EXPECT_EQ(dto.infoParcelaPOS(), "");
}

// Fills nearly every field with its own value, so that a field dropped or crossed with another on
// the way from record to store and back shows up. A field added to the record needs a line here in
// both halves.
TEST(VendaFormaPagamentoStoreTest, RecordRoundTripKeepsEverythingButTheTypedFlag) {
    ManualClock clock;
    VendaFormaPagamentoDto dto;
    dto.base = BaseDtoFields{QStringLiteral("pg"), kSalvo, QDateTime(), kSalvo.addSecs(60)};
    dto.idVenda = QStringLiteral("v1");
    dto.idDispositivo = QStringLiteral("d1");
    dto.fechadoEmCaixa = true;
    dto.formaPagamento = F::cartaoCredito;
    dto.bandeiraCartao = EnumBandeiraCartao::elo;
    dto.cnpjInstituicaoFinanceira = QStringLiteral("12345678000199");
    dto.nomeInstituicaoFinanceira = QStringLiteral("Banco");
    dto.valor = 50.5;
    dto.valorRecebimento = 10;
    dto.valorVenda = 40.5;
    dto.valorDevolucao = 0;
    dto.vencimento = kSalvo.addDays(30);
    dto.serialOrdemPagamentoAplicativo = QStringLiteral("S1");
    dto.nomeOrdemPagamentoAplicativo = QStringLiteral("App");
    dto.transacao = VendaFormaPagamentoTransacaoDto::novo();
    dto.transacao->idTransacao = QStringLiteral("T");
    dto.transacao->parcelas = 2;
    dto.transacao->modeloPos = EnumModeloPOS::rede;
    dto.transacao->idFaturaContaDigital = 9;
    dto.transacao->tipoParcelamento = EnumTipoParcelamentoPos::parceladoLojista;
    dto.transacao->idVendaFormaPagamento = QStringLiteral("pg");
    dto.transacao->idPagamentoIntegradoAplicativo = QStringLiteral("cfg");
    dto.transacao->dataHoraTransacao = kSalvo;

    const auto store = VendaFormaPagamentoStoreFactory::fromDto(dto);
    // A loaded entry does not start as typed, even though it has an amount; otherwise reading a
    // sale would look like an edit by the operator.
    EXPECT_FALSE(store->modificado());
    EXPECT_FALSE(store->deletado());
    const VendaFormaPagamentoDto volta = store->toDto();
    EXPECT_EQ(volta.base, dto.base);
    EXPECT_EQ(volta.idVenda, dto.idVenda);
    EXPECT_EQ(volta.idDispositivo, dto.idDispositivo);
    EXPECT_TRUE(volta.fechadoEmCaixa);
    EXPECT_EQ(volta.formaPagamento, dto.formaPagamento);
    EXPECT_EQ(volta.bandeiraCartao, dto.bandeiraCartao);
    EXPECT_EQ(volta.cnpjInstituicaoFinanceira, dto.cnpjInstituicaoFinanceira);
    EXPECT_EQ(volta.nomeInstituicaoFinanceira, dto.nomeInstituicaoFinanceira);
    EXPECT_EQ(volta.valor, 50.5);
    EXPECT_EQ(volta.valorRecebimento, 10);
    EXPECT_EQ(volta.valorVenda, 40.5);
    EXPECT_EQ(volta.vencimento, dto.vencimento);
    EXPECT_EQ(volta.serialOrdemPagamentoAplicativo, dto.serialOrdemPagamentoAplicativo);
    EXPECT_EQ(volta.nomeOrdemPagamentoAplicativo, dto.nomeOrdemPagamentoAplicativo);
    // Stops here if the transaction was lost, since the lines below dereference the optional.
    ASSERT_TRUE(volta.transacao.has_value());
    EXPECT_EQ(volta.transacao->base, dto.transacao->base);
    EXPECT_EQ(volta.transacao->idTransacao, "T");
    EXPECT_EQ(volta.transacao->parcelas, 2);
    EXPECT_EQ(volta.transacao->modeloPos, EnumModeloPOS::rede);
    EXPECT_EQ(volta.transacao->idFaturaContaDigital, 9);
    EXPECT_EQ(volta.transacao->tipoParcelamento, EnumTipoParcelamentoPos::parceladoLojista);
    EXPECT_EQ(volta.transacao->idPagamentoIntegradoAplicativo, "cfg");
    EXPECT_EQ(volta.transacao->dataHoraTransacao, kSalvo);

    // The same record is now bent three ways. A deletion time makes the loaded entry deleted; a
    // missing base gives it a generated id, which toDto must hand back unchanged; a missing
    // payment form throws, because an entry cannot exist without one.
    dto.base->dataHoraDeletado = kSalvo.addSecs(120);
    EXPECT_TRUE(VendaFormaPagamentoStoreFactory::fromDto(dto)->deletado());
    dto.base = std::nullopt;
    const auto semBase = VendaFormaPagamentoStoreFactory::fromDto(dto);
    EXPECT_EQ(semBase->base().id.size(), 36);
    EXPECT_EQ(semBase->toDto().base->id, semBase->base().id);
    dto.formaPagamento = std::nullopt;
    EXPECT_THROW(VendaFormaPagamentoStoreFactory::fromDto(dto), AppException);
}

TEST(VendaFormaPagamentoStoreTest, DeletionCancellationCopiesAndOperationParts) {
    // Created before the entry so that the deletion time can be compared with now() exactly.
    ManualClock clock;
    const auto p = VendaFormaPagamentoStore::novo(F::cartaoCredito, QStringLiteral("d"), QStringLiteral("v"), 20);
    EXPECT_EQ(p->base().id.size(), 36);
    EXPECT_FALSE(p->deletado());
    // A new card entry is not fixed although it already has an amount: passing 20 to novo does not
    // count as typing it.
    EXPECT_FALSE(p->fixada());
    QSignalSpy spy(p.get(), &ObservableStore::changed);
    // setValor answers the amount, and writing the value already held sends no signal. That
    // matters because the set forwards each change of an entry to its own observers.
    EXPECT_EQ(p->setValor(20), 20);
    EXPECT_EQ(spy.count(), 0) << "an equal write notifies nobody";
    p->setDeletado();
    EXPECT_EQ(spy.count(), 1);
    EXPECT_TRUE(p->deletado());
    EXPECT_EQ(p->base().dataHoraDeletado, clock.now());
    EXPECT_TRUE(p->clone()->deletado()) << "a copy of a deleted entry is deleted";
    // The copy keeps the id, which is what lets removerPagamento find a stored entry when it is
    // given a clone.
    EXPECT_EQ(p->clone()->base().id, p->base().id);

    // Amounts add up per operation type instead of replacing each other: 5 and 2.5 for the sale
    // give 7.5, while the receipt and the return keep their own parts of 3 and 1.
    p->addValorOperacao(TipoPdvOperacao::Venda, 5);
    p->addValorOperacao(TipoPdvOperacao::Venda, 2.5);
    p->addValorOperacao(TipoPdvOperacao::Recebimento, 3);
    p->addValorOperacao(TipoPdvOperacao::Devolucao, 1);
    EXPECT_EQ(p->valorVenda(), 7.5);
    EXPECT_EQ(p->valorRecebimento(), 3);
    EXPECT_EQ(p->valorDevolucao(), 1);

    // A PIX charged through a terminal, with the serial of a payment order. The three answers rest
    // on these fields together, and cash serves as the counterexample that does not fit a POS.
    VendaFormaPagamentoStore::Campos campos;
    campos.formaPagamento = F::pix;
    campos.transacao = transacao(EnumModeloPOS::cielo, {});
    campos.serialOrdemPagamentoAplicativo = QStringLiteral("S");
    const VendaFormaPagamentoStore pix(campos);
    EXPECT_TRUE(pix.isPixNaoEstornavel());
    EXPECT_TRUE(pix.compativelComPOS());
    EXPECT_TRUE(pix.transacaoNovaOrdemPagamento());
    EXPECT_FALSE(VendaFormaPagamentoStore::novo(F::dinheiro, {}, {}, 1)->compativelComPOS());
}

// A new transaction gets an id at once but no creation or change time, so having an id does not
// show that it was ever stored.
TEST(VendaFormaPagamentoTransacaoDtoTest, NewIdAndParentOnlyWhenMissing) {
    const auto t = VendaFormaPagamentoTransacaoDto::novo();
    ASSERT_TRUE(t.base.has_value());
    EXPECT_EQ(t.base->id.size(), 36);
    EXPECT_TRUE(t.base->dataHoraCriado.isNull());
    EXPECT_TRUE(t.base->dataHoraUltimaAlteracao.isNull());

    // An empty parent id counts as missing and is filled; the second call leaves "pg" in place. A
    // transaction thus cannot be moved to another payment by calling setParentId again.
    VendaFormaPagamentoTransacaoDto vazia = t;
    vazia.idVendaFormaPagamento = QStringLiteral("");
    vazia.setParentId(QStringLiteral("pg"));
    EXPECT_EQ(vazia.idVendaFormaPagamento, "pg");
    vazia.setParentId(QStringLiteral("outro"));
    EXPECT_EQ(vazia.idVendaFormaPagamento, "pg");
    // With no parent yet, an empty id is refused by an exception instead of leaving the
    // transaction without an owner.
    VendaFormaPagamentoTransacaoDto semPai = t;
    EXPECT_THROW(semPai.setParentId(QString()), std::invalid_argument);
}

// Builds an entry for the set tests. By default it is new and not fixed; salvo gives it a creation
// time, which makes it stored, and modificado marks its amount as typed. Either flag takes it out
// of the apportionment.
std::shared_ptr<VendaFormaPagamentoStore> pagamento(F forma, double valor, bool salvo = false, bool modificado = false) {
    VendaFormaPagamentoStore::Campos campos;
    campos.formaPagamento = forma;
    campos.valor = valor;
    campos.modificado = modificado;
    if (salvo) campos.base = BaseStoreFields(QString(), kSalvo);
    return std::make_shared<VendaFormaPagamentoStore>(campos);
}

// One cash payment, one deleted card and one operation entry, so that each view has something to
// leave out: formasPagamentos keeps 1, formasPagamentosComOperacoes keeps 2, and the record keeps
// all 3.
TEST(VendaPagamentoStoreTest, ViewsLeaveOutDeletedAndOperationEntries) {
    auto removido = pagamento(F::cartaoCredito, 20);
    VendaFormaPagamentoStore::Campos campos;
    campos.formaPagamento = F::cartaoCredito;
    campos.valor = 20;
    // The third argument is the deletion time, so this entry is deleted from the start, without a
    // call to setDeletado.
    campos.base = BaseStoreFields(QString(), kSalvo, kSalvo.addSecs(5));
    const VendaPagamentoStore set({pagamento(F::dinheiro, 30), std::make_shared<VendaFormaPagamentoStore>(campos),
                                   pagamento(F::venda, 30)});
    ASSERT_EQ(set.formasPagamentos().size(), 1);
    EXPECT_EQ(set.formasPagamentos()[0]->formaPagamento(), F::dinheiro);
    EXPECT_EQ(set.formasPagamentosComOperacoes().size(), 2);
    EXPECT_EQ(set.valorTotalPago(), 30);
    EXPECT_TRUE(set.temPagamentoEmDinheiro());
    EXPECT_FALSE(set.temPagamentoEmCartao());
    const VendaPagamento dto = set.toDto();
    EXPECT_EQ(dto.todas().size(), 3) << "the record carries the whole history";
    EXPECT_EQ(dto.formasPagamento().size(), 2);
    EXPECT_EQ(dto.valorTotalPago(), 30) << "a payment with a deletion time never counts as paid";

    // Loading the record again must keep the order and the ids, and the deleted entry must come
    // back deleted. If it were lost here, the next save would no longer carry its deletion.
    const auto volta = VendaPagamentoStoreFactory::fromDto(dto);
    ASSERT_EQ(volta->getPagamentos().size(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(volta->getPagamentos()[i]->base().id, set.getPagamentos()[i]->base().id);
    EXPECT_TRUE(volta->getPagamentos()[1]->deletado());
    // No record gives a null pointer, whereas a record without payments gives an empty set that
    // can be used. Callers have to tell the two apart before they dereference.
    EXPECT_EQ(VendaPagamentoStoreFactory::fromDto(std::nullopt), nullptr);
    const auto vazio = VendaPagamentoStoreFactory::fromDto(VendaPagamento());
    EXPECT_TRUE(vazio->getPagamentos().isEmpty());
    EXPECT_EQ(vazio->valorTotalPago(), 0);

    // An operation entry alone pays nothing. Its label is also "Outros", yet temPagamentoEmOutros
    // stays false, because operation entries are left out and forms are compared by member, not by
    // label.
    const VendaPagamentoStore soOperacao({pagamento(F::venda, 100)});
    EXPECT_TRUE(soOperacao.formasPagamentos().isEmpty());
    EXPECT_EQ(soOperacao.valorTotalPago(), 0);
    EXPECT_FALSE(soOperacao.temPagamentoEmOutros());
}

TEST(VendaPagamentoStoreTest, PresenceFlagsAndRoundedTotal) {
    // The amounts are chosen for their binary noise, and the crediario of 0 shows that a presence
    // flag asks whether an entry exists, not whether it has a value. The meal voucher makes
    // temPagamentoEmCartao true while the credit and debit flags stay false.
    const VendaPagamentoStore set({pagamento(F::valeRefeicao, 0.1), pagamento(F::pix, 0.2), pagamento(F::crediario, 0)});
    EXPECT_EQ(set.valorTotalPago(), 0.3) << "the store rounds, 0.1 + 0.2 is 0.30000000000000004";
    EXPECT_TRUE(set.temPagamentoEmCartao());
    EXPECT_TRUE(set.temPagamentoEmValeRefeicao());
    EXPECT_FALSE(set.temPagamentoEmValeAlimentacao());
    EXPECT_FALSE(set.temPagamentoEmCartaoCredito());
    EXPECT_FALSE(set.temPagamentoEmCartaoDebito());
    EXPECT_TRUE(set.temPagamentoEmPix());
    EXPECT_TRUE(set.temPagamentoEmCrediario());
    EXPECT_FALSE(set.temPagamentoEmDinheiro());
    // The expected value is written as a sum on purpose: 0.3 would fail, since the record does not
    // round. Compare totals of a store and of a record with that in mind.
    EXPECT_EQ(VendaPagamento({pagamento(F::pix, 0.1)->toDto(), pagamento(F::pix, 0.2)->toDto()}).valorTotalPago(),
              0.1 + 0.2) << "the record sums plainly";
    EXPECT_EQ(VendaPagamento({pagamento(F::venda, 5)->toDto()}).valorTotalPago(), 0);
}

// Follows the two ways out of the set, for a new entry and for a stored one, while counting the
// signals of the set itself.
TEST(VendaPagamentoStoreTest, RemovingAPayment) {
    ManualClock clock;
    auto novo = pagamento(F::pix, 10);
    auto salvo = pagamento(F::cartaoDebito, 15, true);
    VendaPagamentoStore set({novo, salvo});
    QSignalSpy spy(&set, &ObservableStore::changed);
    set.removerPagamento(novo);
    EXPECT_EQ(set.getPagamentos().size(), 1);
    EXPECT_EQ(spy.count(), 1);
    // A clone is passed, so the entry can be found by id alone; the marks must land on the
    // original held by the set, not on the clone.
    set.removerPagamento(salvo->clone());
    ASSERT_EQ(set.getPagamentos().size(), 1) << "a stored payment stays, to be soft-deleted";
    EXPECT_TRUE(salvo->deletado());
    EXPECT_TRUE(salvo->pagamentoCanceladoPeloUsuario());
    EXPECT_EQ(salvo->base().dataHoraDeletado, clock.now());
    EXPECT_EQ(set.valorTotalPago(), 0);
    EXPECT_EQ(spy.count(), 2) << "the two marks notify once";
    // The removed entry is still alive through this pointer, so its change would reach the spy if
    // the connection had stayed. The stored entry remains in the list and is still observed,
    // deleted or not, hence the third signal below.
    novo->setValor(99);
    EXPECT_EQ(spy.count(), 2) << "an entry taken out is no longer observed";
    salvo->setValor(1);
    EXPECT_EQ(spy.count(), 3);
}

TEST(VendaPagamentoStoreTest, SpreadingOverNonFixedPayments) {
    // The numbers in naoFixadas are the amounts before the call. They do not affect the result, as
    // the parts are equal whatever stood there; just how many there are counts.
    struct Caso {
        const char* nome;
        QList<double> naoFixadas;
        double valor;
        bool incluirNovaForma;
        QList<double> esperados;
        double retorno;
    };
    // With 100 over three, each part is 33.33 and the cent left goes to the last entry. With two
    // entries and a new one there are also three parts, but the entries stay at 33.33 and the cent
    // is in the answer, 33.34. For -10.01 over two, -5.005 rounds to -5.01, the rest is 0.01 and
    // the last entry ends at about -5. With no entry and no new payment the answer is 0.
    const Caso casos[] = {
        // The last entry takes the plain sum parte + resto, which is not the double 33.34.
        {"three cards", {1, 2, 3}, 100, false, {33.33, 33.33, 33.33 + 0.01}, 33.34},
        {"two and a new one", {1, 2}, 100, true, {33.33, 33.33}, 33.34},
        {"nothing to spread over", {}, 100, false, {}, 0},
        {"only the new one", {}, 100, true, {}, 100},
        {"a total that fell", {1, 2}, -10.01, false, {-5.01, -5.01 + 0.01}, -5.0},
        {"exact", {1, 2}, 10, false, {5, 5}, 5},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Three entries that must not move, each for its own reason: cash by its form, the card
        // because it is stored, the PIX because its amount was typed. They stand first in the
        // list, so the last non-fixed entry is also the last of the set.
        FormasPagamentoStores formas = {pagamento(F::dinheiro, 7), pagamento(F::cartaoCredito, 8, true),
                                        pagamento(F::pix, 9, false, true)};
        FormasPagamentoStores naoFixadas;
        // The entries are shared pointers, so this list sees the amounts that the set writes and
        // needs no second lookup.
        for (double v : c.naoFixadas) naoFixadas.append(pagamento(F::cartaoDebito, v));
        formas += naoFixadas;
        VendaPagamentoStore set(formas);
        EXPECT_EQ(set.ratearFormasNaoFixadas(c.valor, c.incluirNovaForma), c.retorno);
        for (int i = 0; i < naoFixadas.size(); ++i) EXPECT_EQ(naoFixadas[i]->valor(), c.esperados[i]) << i;
        EXPECT_EQ(formas[0]->valor(), 7) << "cash is never spread over";
        EXPECT_EQ(formas[1]->valor(), 8);
        EXPECT_EQ(formas[2]->valor(), 9);
    }
}

// Changing a copy must leave the original sale alone, so an edit can be tried out on the clone.
// Ids are kept, which ties each copy to the same stored payment.
TEST(VendaPagamentoStoreTest, CopiesAreDeep) {
    const VendaPagamentoStore set({pagamento(F::pix, 10), pagamento(F::dinheiro, 5, true)});
    const auto copia = set.clone();
    ASSERT_EQ(copia->getPagamentos().size(), 2);
    EXPECT_EQ(copia->getPagamentos()[1]->base().id, set.getPagamentos()[1]->base().id);
    copia->getPagamentos()[0]->setValor(1);
    EXPECT_EQ(set.getPagamentos()[0]->valor(), 10);
}

// Built without a base, the record makes up an id and takes the creation time from the clock;
// given a base, it keeps it as it is, null times included. The trip through the store must not
// refresh any of it.
TEST(VendaOrdemPagamentoTest, RecordAlwaysHasIdAndCreationTime) {
    ManualClock clock;
    const VendaOrdemPagamentoDto semBase(std::nullopt, 12, QStringLiteral("v"), EnumStatusOrdemPagamento::pendente,
                                         QStringLiteral("POS 1"));
    EXPECT_EQ(semBase.base->id.size(), 36);
    EXPECT_EQ(semBase.base->dataHoraCriado, clock.now());
    BaseDtoFields base{QStringLiteral("o1"), kSalvo, QDateTime(), QDateTime()};
    const VendaOrdemPagamentoDto comBase(base, 12, QStringLiteral("v"), EnumStatusOrdemPagamento::importada,
                                         QStringLiteral("POS 1"));
    EXPECT_EQ(comBase.base, base);

    const auto store = VendaOrdemPagamentoStoreFactory::fromDto(comBase);
    const VendaOrdemPagamentoDto volta = store->toDto();
    EXPECT_EQ(volta.base, base);
    EXPECT_EQ(volta.idOrdemPagamento, 12);
    EXPECT_EQ(volta.nomePOS, "POS 1");
    EXPECT_EQ(volta.status, EnumStatusOrdemPagamento::importada);
    EXPECT_EQ(volta.idVenda, "v");
}

// Waiting at the POS and imported are the two states that block a change of the sale; finished and
// cancelled orders let it go on.
TEST(VendaOrdemPagamentoTest, WhichStatusLetsTheSaleChange) {
    using S = EnumStatusOrdemPagamento;
    const std::pair<S, bool> casos[] = {{S::pendente, false}, {S::finalizada, true}, {S::cancelada, true}, {S::importada, false}};
    for (const auto& [status, pode] : casos) {
        VendaOrdemPagamentoStore store(BaseStoreFields(), 1, {}, S::cancelada, {});
        // The status is set after construction, so the answers are shown to follow the current
        // status and not the one the order began with. Exactly one of the four checks below is
        // true in each row.
        store.setStatus(status);
        EXPECT_EQ(store.podeAlterarVenda(), pode) << EnumStatusOrdemPagamentoExtension::toString(status).toStdString();
        EXPECT_EQ(store.pendente(), status == S::pendente);
        EXPECT_EQ(store.importada(), status == S::importada);
        EXPECT_EQ(store.cancelada(), status == S::cancelada);
        EXPECT_EQ(store.finalizada(), status == S::finalizada);
    }
}

}  // namespace
