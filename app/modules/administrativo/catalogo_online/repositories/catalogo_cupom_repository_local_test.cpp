/*
 * Runs the coupon repository against a database whose schema holds only the coupon table. The
 * tests cover the round trip of the columns, the counting of uses, the refusal of discounts that
 * do not fit their minimum, and the uniqueness of codes. Each test builds its records by hand and
 * stores them through the repository. It then checks either the record read back or, where the
 * stored form itself matters, the raw column. The two table-driven tests keep all their rows in
 * the same table, so every case needs an id and a code of its own.
 */
#include "app/modules/administrativo/catalogo_online/repositories/catalogo_cupom_repository_local.h"

#include <gtest/gtest.h>

#include "app/shared/sqflite/testdata/database_test_fixture.h"

namespace catalogo_cupom_repository_test {

class CatalogoCupomRepositoryTest : public DatabaseTest {
protected:
    SqfliteSchema schema() const override {
        SqfliteSchema schema;
        // A temporary repository is enough here, since creating the table uses nothing but the
        // batch.
        schema.tableCreators = {[](Batch& batch) { CatalogoCupomRepositoryLocal().create(batch); }};
        return schema;
    }
    CatalogoCupomRepositoryLocal repository;
};

// A coupon brought down from the centralised base is stored in every column and read back
// unchanged; one left without its optional values keeps them unset.
TEST_F(CatalogoCupomRepositoryTest, ACouponComesBackAsStored) {
    CatalogoCupomDto cupom;
    // The fields go by position: id, creation, deletion, last change. The empty third one is what
    // makes this a live coupon.
    cupom.base = BaseDtoFields{QStringLiteral("c1"), QDateTime(QDate(2026, 12, 1), QTime(7, 0)), {}, {}};
    cupom.codigoCupom = QStringLiteral("NATAL10");
    cupom.tipoAplicacaoCupom = EnumAplicacaoCupom::descontoPedido;
    cupom.isDescontoPercentual = true;
    cupom.valorDesconto = 10.5;
    cupom.habilitarPrazoValidade = cupom.habilitarValorMinimo = true;
    cupom.habilitarLimiteUsoGeral = cupom.habilitarLimiteUsoCliente = true;
    cupom.dataInicioValidade = QDateTime(QDate(2026, 12, 20), QTime(0, 0));
    cupom.dataTerminoValidade = QDateTime(QDate(2026, 12, 26), QTime(23, 59));
    cupom.valorMinimo = 50.0;
    cupom.limiteUsoGeral = 100;
    cupom.limiteUsoCliente = 2;
    cupom.quantidadeUsoCupom = 7;
    cupom.descricaoCupom = QStringLiteral("Natal");
    // The order is deliberately not ascending by code (pix is 2, dinheiro is 1), so a list that
    // came back sorted would fail the comparisons below.
    cupom.formasPagamentoCupom = {EnumCatalogoFormaPagamento::pix, EnumCatalogoFormaPagamento::dinheiro};
    repository.save(cupom, true);

    CatalogoCupomDto semValores;
    semValores.base = BaseDtoFields{QStringLiteral("c2"), QDateTime(QDate(2026, 12, 1), QTime(7, 0)), {}, {}};
    semValores.codigoCupom = QStringLiteral("FRETE");
    semValores.isDescontoPercentual = true;
    repository.save(semValores, true);

    // The column is read raw because getById alone would accept any format its own reader
    // understands. The comparison is exact, down to the space after the comma.
    EXPECT_EQ(db()->rawQuery("SELECT formas_pagamento_cupom FROM config_cupom_desconto WHERE id_config_cupom_desconto = 'c1'")
                  .first()
                  .first()
                  .toString(),
              "[2, 1]");
    const CatalogoCupomDto back = *repository.getById(QStringLiteral("c1"));
    EXPECT_EQ(back.codigoCupom, cupom.codigoCupom);
    EXPECT_EQ(back.tipoAplicacaoCupom, EnumAplicacaoCupom::descontoPedido);
    EXPECT_TRUE(back.isDescontoPercentual && back.habilitarPrazoValidade && back.habilitarValorMinimo &&
                back.habilitarLimiteUsoGeral && back.habilitarLimiteUsoCliente);
    EXPECT_EQ(back.valorDesconto, 10.5);
    EXPECT_EQ(back.dataInicioValidade, cupom.dataInicioValidade);
    EXPECT_EQ(back.dataTerminoValidade, cupom.dataTerminoValidade);
    EXPECT_EQ(back.valorMinimo, 50.0);
    EXPECT_EQ(back.limiteUsoGeral, 100);
    EXPECT_EQ(back.limiteUsoCliente, 2);
    EXPECT_EQ(back.quantidadeUsoCupom, 7);
    EXPECT_EQ(back.descricaoCupom, QStringLiteral("Natal"));
    EXPECT_EQ(back.formasPagamentoCupom, cupom.formasPagamentoCupom);

    const CatalogoCupomDto vazio = *repository.getById(QStringLiteral("c2"));
    // An optional that holds zero counts as set here, so a null that turned into 0 on its way back
    // would fail.
    EXPECT_FALSE(vazio.valorDesconto || vazio.valorMinimo || vazio.limiteUsoGeral || vazio.limiteUsoCliente ||
                 vazio.quantidadeUsoCupom || vazio.tipoAplicacaoCupom);
    EXPECT_TRUE(vazio.formasPagamentoCupom.isEmpty());
    EXPECT_TRUE(vazio.dataInicioValidade.isNull());
}

// Only a coupon with an overall limit counts its uses; a deleted one takes no new use but
// may give one back, and the count never goes below zero.
TEST_F(CatalogoCupomRepositoryTest, UsesAreCountedOnlyForACouponWithAnOverallLimit) {
    struct Caso {
        const char* nome;
        bool limite;
        bool deletado;
        // Unset stands for a null in the column, which is a different starting point from a stored
        // 0.
        std::optional<int> usos;
        bool incrementar;
        std::optional<int> depois;
    };
    // A null count behaves as zero in both directions: one use more gives 1, one less gives 0 and
    // not -1 or null. In the rows without a limit the 7 must stay 7 whichever way the call goes.
    const QList<Caso> casos{
        {"one more", true, false, 7, true, 8},
        {"first use of an uncounted coupon", true, false, std::nullopt, true, 1},
        {"one less", true, false, 7, false, 6},
        {"never below zero", true, false, 0, false, 0},
        {"an uncounted coupon gives back to zero", true, false, std::nullopt, false, 0},
        {"no overall limit", false, false, 7, true, 7},
        {"no overall limit, one less", false, false, 7, false, 7},
        {"deleted takes no use", true, true, 7, true, 7},
        {"deleted gives one back", true, true, 7, false, 6},
    };
    // The number makes a fresh id and code for each case, c-1 with C1, c-2 with C2, so a live
    // coupon left by an earlier case cannot clash with the next.
    int n = 0;
    for (const Caso& caso : casos) {
        CatalogoCupomDto cupom;
        cupom.base = BaseDtoFields{QStringLiteral("c-%1").arg(++n), QDateTime(QDate(2026, 12, 1), QTime(7, 0)), {}, {}};
        // The deletion date is set before the save, so the coupon is already deleted when the use
        // is counted.
        if (caso.deletado) cupom.base->dataHoraDeletado = QDateTime(QDate(2026, 12, 2), QTime(7, 0));
        cupom.codigoCupom = QStringLiteral("C%1").arg(n);
        cupom.tipoAplicacaoCupom = EnumAplicacaoCupom::descontoPedido;
        cupom.isDescontoPercentual = true;
        cupom.habilitarLimiteUsoGeral = caso.limite;
        cupom.quantidadeUsoCupom = caso.usos;
        repository.save(cupom, true);
        repository.incrementarOuDecrementarQtdVezesUtilizado(cupom.base->id, caso.incrementar);
        // The count is read straight from the table, so the deleted cases do not depend on how the
        // repository's own reads treat deleted rows.
        const QVariant usos = db()->rawQuery("SELECT quantidade_uso_cupom FROM config_cupom_desconto WHERE "
                                             "id_config_cupom_desconto = ?", {cupom.base->id})
                                  .first()
                                  .first();
        // Null is kept apart from zero: toInt alone would turn a null into 0, and a count left
        // untouched would pass for one that was written.
        EXPECT_EQ(usos.isNull() ? std::nullopt : std::optional<int>(usos.toInt()), caso.depois) << caso.nome;
    }
}

// A free-delivery coupon always saves; any other (no kind at all included) needs a minimum order
// above an amount's discount, and a percentage below 100, which needs no minimum.
TEST_F(CatalogoCupomRepositoryTest, ACouponIsRefusedWhenItsDiscountAndMinimumDoNotFit) {
    // The messages are compared whole, so a change of wording in the repository has to be made
    // here too.
    const QString semMinimo = QStringLiteral("Cupons com desconto em valor monetário devem possuir um valor mínimo de pedido.");
    const QString minimoBaixo = QStringLiteral("O valor mínimo do pedido deve ser maior que o valor do desconto do cupom.");
    const QString percentual = QStringLiteral("O percentual de desconto deve ser menor que 100%.");
    // The cases sit on the edges of the rules: a discount of 10 fails against a minimum of 10 and
    // passes against 10.01, and 100 percent fails where 99.99 passes. A minimum that is enabled
    // but unset gets the "too low" message, not the "missing" one, because the flag decides
    // between them. A percentage of 50 with a minimum of 5 passes, as the two are not compared.
    const struct {
        const char* nome;
        std::optional<EnumAplicacaoCupom> tipo;
        bool percentual;
        std::optional<double> desconto;
        bool habilitarMinimo;
        std::optional<double> minimo;
        QString mensagem;
    } casos[] = {
        {"free delivery, nothing set", EnumAplicacaoCupom::entregaGratis, false, std::nullopt, false, std::nullopt, {}},
        {"amount without a minimum", EnumAplicacaoCupom::descontoPedido, false, 10, false, std::nullopt, semMinimo},
        {"amount equal to its minimum", EnumAplicacaoCupom::descontoPedido, false, 10, true, 10, minimoBaixo},
        {"minimum enabled but unset", EnumAplicacaoCupom::descontoPedido, false, 10, true, std::nullopt, minimoBaixo},
        {"amount below its minimum", EnumAplicacaoCupom::descontoPedido, false, 10, true, 10.01, {}},
        {"no kind is an order discount", std::nullopt, false, 10, false, std::nullopt, semMinimo},
        {"100 percent", EnumAplicacaoCupom::descontoPedido, true, 100, false, std::nullopt, percentual},
        {"99.99 percent, no minimum", EnumAplicacaoCupom::descontoPedido, true, 99.99, false, std::nullopt, {}},
        {"percent with a minimum below it", EnumAplicacaoCupom::descontoPedido, true, 50, true, 5, {}},
    };
    int n = 0;
    for (const auto& caso : casos) {
        CatalogoCupomDto cupom;
        cupom.base = BaseDtoFields{QStringLiteral("v-%1").arg(++n), {}, {}, {}};
        cupom.codigoCupom = QStringLiteral("V%1").arg(n);
        cupom.tipoAplicacaoCupom = caso.tipo;
        cupom.isDescontoPercentual = caso.percentual;
        cupom.valorDesconto = caso.desconto;
        cupom.habilitarValorMinimo = caso.habilitarMinimo;
        cupom.valorMinimo = caso.minimo;
        // Stays empty when the save goes through, which is what a case with an empty message
        // expects.
        QString falha;
        try {
            repository.save(cupom, false);
        } catch (const std::exception& e) {
            falha = QString::fromUtf8(e.what());
        }
        EXPECT_EQ(falha, caso.mensagem) << caso.nome;
        // A refused coupon must also leave no row behind, so the row has to exist exactly when no
        // message is expected.
        EXPECT_EQ(repository.getById(cupom.base->id).has_value(), caso.mensagem.isEmpty()) << caso.nome;
    }
}

// A code is unique among live coupons only: a deleted coupon's code can be given again.
TEST_F(CatalogoCupomRepositoryTest, ACodeIsUniqueAmongLiveCoupons) {
    CatalogoCupomDto cupom;
    cupom.base = BaseDtoFields{QStringLiteral("u-1"), {}, {}, {}};
    cupom.codigoCupom = QStringLiteral("FRETE");
    cupom.tipoAplicacaoCupom = EnumAplicacaoCupom::entregaGratis;
    repository.save(cupom, false);
    // Only the id changes, so the shared code is the one thing that can stand in the way of the
    // second save. Free delivery keeps the discount rules out of it.
    CatalogoCupomDto outro = cupom;
    outro.base = BaseDtoFields{QStringLiteral("u-2"), {}, {}, {}};
    try {
        repository.save(outro, false);
        // FAIL ends the test here, so the steps below run only after the second coupon has been
        // refused.
        FAIL() << "two live coupons share a code";
    } catch (const std::exception& e) {
        // Naming the column shows that the code caused the refusal and not some other rule.
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains("codigo_cupom")) << e.what();
    }
    // The first coupon keeps its row and its code; only the deletion date changes, and that alone
    // must free the code for the very record refused above.
    CatalogoCupomDto apagado = *repository.getById(QStringLiteral("u-1"));
    apagado.base->dataHoraDeletado = QDateTime(QDate(2026, 12, 2), QTime(7, 0));
    repository.update(apagado, false);
    repository.save(outro, false);
    EXPECT_TRUE(repository.getById(QStringLiteral("u-2")));
}

}  // namespace catalogo_cupom_repository_test
