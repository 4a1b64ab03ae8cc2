/*
 * Checks the coupon store together with its factory: the defaults of a new coupon, the round trip
 * of a stored record, change notifications and the customers' sentence. Stores come from the
 * factory, edits go through the setters, and results are read from the getters or from the record
 * that toDto builds. The sentence is covered by a table of edits with the exact text each must
 * produce.
 */
#include "app/modules/administrativo/catalogo_online/stores/catalogo_cupom_store.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include "app/modules/administrativo/catalogo_online/factories/catalogo_cupom_factory.h"

namespace catalogo_cupom_store_test {

using F = EnumCatalogoFormaPagamento;

// A new coupon's record: free delivery, an amount (no choice made), nothing limited, every
// payment method, a fresh id and no creation time.
TEST(CatalogoCupomStore, ANewCouponsRecordHasItsDefaults) {
    const std::shared_ptr<CatalogoCupomStore> novo = CatalogoCupomFactory::novoStore();
    EXPECT_FALSE(novo->isDescontoPercentual().has_value());
    const CatalogoCupomDto dto = CatalogoCupomFactory::toDto(*novo);
    EXPECT_FALSE(dto.base->id.isEmpty());
    EXPECT_TRUE(dto.base->dataHoraCriado.isNull());
    // Unset in the store, the choice reads as false in the record, which means an amount.
    EXPECT_FALSE(dto.isDescontoPercentual);
    EXPECT_EQ(dto.tipoAplicacaoCupom, EnumAplicacaoCupom::entregaGratis);
    EXPECT_EQ(dto.limiteUsoGeral, 0);
    EXPECT_EQ(dto.limiteUsoCliente, 0);
    EXPECT_EQ(dto.quantidadeUsoCupom, 0);
    EXPECT_EQ(dto.formasPagamentoCupom, (QList<F>{F::cartao, F::dinheiro, F::pix}));
    // A second new coupon must get its own id, not one shared default.
    EXPECT_NE(CatalogoCupomFactory::novoStore()->base.id, novo->base.id);
}

// Absences of a stored record read as an empty code, free delivery and zero limits, and go
// back as zeros; the rest keeps its absences.
TEST(CatalogoCupomStore, AStoredRecordsAbsencesBecomeDefaultsAndGoBackAsZeros) {
    // Just the id, the creation time, the percentage flag and one payment method are filled in;
    // the other values checked below start out absent.
    CatalogoCupomDto dto;
    dto.base = BaseDtoFields{QStringLiteral("c-1"), QDateTime(QDate(2026, 5, 1), QTime(10, 0)), {}, {}};
    dto.isDescontoPercentual = true;
    dto.formasPagamentoCupom = {F::pix};
    const std::shared_ptr<CatalogoCupomStore> store = CatalogoCupomFactory::fromDto(dto);
    EXPECT_EQ(store->codigoCupom(), QStringLiteral(""));
    // In Qt a null QString equals an empty one, so the comparison above would also pass for null;
    // this line tells them apart.
    EXPECT_FALSE(store->codigoCupom().isNull());
    EXPECT_EQ(store->tipoAplicacaoCupom(), EnumAplicacaoCupom::entregaGratis);
    EXPECT_EQ(store->isDescontoPercentual(), true);
    // The 0.0 a new coupon starts with must not replace an absent value here; the sentence would
    // still read it as 0.
    EXPECT_FALSE(store->valorDesconto().has_value());
    EXPECT_EQ(store->base.id, QStringLiteral("c-1"));
    const CatalogoCupomDto volta = CatalogoCupomFactory::toDto(*store);
    EXPECT_EQ(volta.limiteUsoGeral, 0);
    EXPECT_EQ(volta.limiteUsoCliente, 0);
    EXPECT_EQ(volta.quantidadeUsoCupom, 0);
    EXPECT_EQ(volta.base->dataHoraCriado, dto.base->dataHoraCriado);
    EXPECT_EQ(volta.formasPagamentoCupom, QList<F>{F::pix});
}

// The same kind again notifies nobody; the payment methods keep the order they were ticked in.
TEST(CatalogoCupomStore, ChangesNotifyOnlyWhenAValueMoves) {
    const std::shared_ptr<CatalogoCupomStore> store = CatalogoCupomFactory::novoStore();
    // Attached after the store is built, so it counts only the edits below; the count is
    // cumulative, 0 after the repeated kind and 1 after the new one.
    QSignalSpy mudancas(store.get(), &ObservableStore::changed);
    store->setAplicacaoCupom(EnumAplicacaoCupom::entregaGratis);
    EXPECT_EQ(mudancas.count(), 0);
    store->setAplicacaoCupom(EnumAplicacaoCupom::descontoPedido);
    EXPECT_EQ(mudancas.count(), 1);
    // From cartao, dinheiro, pix, removing cartao leaves dinheiro, pix; adding it back puts it
    // last, and adding pix again changes nothing.
    store->alterarFormaPagamento(F::cartao, false);
    store->alterarFormaPagamento(F::cartao, true);
    store->alterarFormaPagamento(F::pix, true);
    EXPECT_EQ(store->formasPagamentoCupom(), (QList<F>{F::dinheiro, F::pix, F::cartao}));
}

// One row of the table: editar changes a new coupon, and esperado is the full sentence expected
// both from the formatter and in the saved record.
struct CasoDescricao {
    const char* nome;
    std::function<void(CatalogoCupomStore&)> editar;
    QString esperado;
};

// The sentence for customers, part by part.
TEST(CatalogoCupomStore, TheDescriptionReadsEachPartThatApplies) {
    // The hours of the two dates must not show up in the sentence, which prints only the days.
    const QDateTime inicio(QDate(2026, 12, 1), QTime(0, 0));
    const QDateTime fim(QDate(2026, 12, 24), QTime(23, 59, 59));
    const std::vector<CasoDescricao> casos = {
        {"free delivery, nothing else",
         [](CatalogoCupomStore& s) {
             // An emptied list drops the whole " no ..." clause, leaving no dangling preposition.
             for (F f : {F::cartao, F::dinheiro, F::pix}) s.alterarFormaPagamento(f, false);
         },
         QStringLiteral("Entrega grátis em pedidos")},
        {"free delivery, every method", [](CatalogoCupomStore&) {},
         QStringLiteral("Entrega grátis em pedidos no cartão, dinheiro, pix")},
        {"percentage with minimum, period and methods",
         [&](CatalogoCupomStore& s) {
             // Needed first: while the kind is free delivery the sentence ignores the discount
             // value and the percentage choice.
             s.setAplicacaoCupom(EnumAplicacaoCupom::descontoPedido);
             s.setTipoDesconto(true);
             s.setValorDesconto(10);
             s.setHabilitarValorMinimo(true);
             // Without the switch set just above, this minimum would be stored but not mentioned.
             // The expected text has a no-break space between "R$" and the number, so a plain
             // space would fail.
             s.setValorMinimoCupom(50);
             s.setHabilitarPrazoValidade(true);
             s.setDataHoraInicial(inicio);
             s.setDataHoraFinal(fim);
         },
         QStringLiteral("10,00% de desconto em pedidos a partir de R$\u00a050,00 entre 01/12/2026 e 24/12/2026 no cartão, "
                        "dinheiro, pix")},
        {"an amount, period enabled with one date only",
         [&](CatalogoCupomStore& s) {
             s.setAplicacaoCupom(EnumAplicacaoCupom::descontoPedido);
             // No setTipoDesconto call precedes this, so the unset choice takes the money branch
             // and 5.5 reads "R$ 5,50".
             s.setValorDesconto(5.5);
             s.setHabilitarPrazoValidade(true);
             // The end date stays null, so the period is left out although it is switched on.
             s.setDataHoraInicial(inicio);
             s.alterarFormaPagamento(F::cartao, false);
             s.alterarFormaPagamento(F::dinheiro, false);
         },
         QStringLiteral("R$\u00a05,50 de desconto em pedidos no pix")},
        {"period dates kept while the period is off",
         [&](CatalogoCupomStore& s) {
             // Both dates are valid here, so only the period switch, off by default, keeps them
             // out of the sentence.
             s.setDataHoraInicial(inicio);
             s.setDataHoraFinal(fim);
             s.alterarFormaPagamento(F::pix, false);
         },
         QStringLiteral("Entrega grátis em pedidos no cartão, dinheiro")},
    };
    // Each case edits a new store, so no edit leaks into the next one.
    for (const CasoDescricao& caso : casos) {
        const std::shared_ptr<CatalogoCupomStore> store = CatalogoCupomFactory::novoStore();
        caso.editar(*store);
        EXPECT_EQ(store->descricaoCupomFormatada(), caso.esperado) << caso.nome;
        // Formatting alone leaves the stored description as it was; this call copies the sentence
        // into the field, and the next check finds it in the record.
        store->atualizarDescricaoCupom();
        EXPECT_EQ(CatalogoCupomFactory::toDto(*store).descricaoCupom, caso.esperado) << caso.nome;
    }
}

}  // namespace catalogo_cupom_store_test
