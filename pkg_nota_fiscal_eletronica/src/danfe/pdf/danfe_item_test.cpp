/*
 * Checks how DanfeItem derives its gross and net totals, and that an item without product or taxes
 * keeps its defaults. Items are built in memory from Det, with no XML involved.
 */
#include <gtest/gtest.h>

#include "pkg_nota_fiscal_eletronica/src/danfe/pdf/danfe_item.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/det/det.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/det/imposto/icms/icms_sn102.h"

namespace {

TEST(DanfeItemTest, TheGrossTotalIsTheDocumentsVProdAndTheProductOnlyWithoutIt) {
    struct Caso {
        const char* nome;
        QString vUnCom;
        QString qCom;
        QString vProd;
        double bruto;
    };
    // The first case tells the two sources apart: 2.555 × 3 is 7.665, so it would fail if the
    // product replaced the 7.66 of the document. The second has no vProd and expects 2.50 × 3 =
    // 7.5.
    const QList<Caso> casos{
        // Unit prices may carry more decimals than the rounded line total.
        {"vProd do documento", QStringLiteral("2.555"), QStringLiteral("3"), QStringLiteral("7.66"), 7.66},
        {"sem vProd", QStringLiteral("2.50"), QStringLiteral("3"), QString(), 7.5},
        {"nada", QString(), QString(), QString(), 0},
    };
    for (const Caso& caso : casos) {
        // Adds the case name to a failure message, since all cases share one assertion.
        SCOPED_TRACE(caso.nome);
        Det det;
        det.prod.emplace();
        det.prod->vUnCom = caso.vUnCom;
        det.prod->qCom = caso.qCom;
        det.prod->vProd = caso.vProd;
        EXPECT_DOUBLE_EQ(DanfeItem(det).valorTotalBruto, caso.bruto);
    }
}

TEST(DanfeItemTest, TheNetTotalTakesDiscountOffAndAddsFreightAndOtherCharges) {
    Det det;
    det.prod.emplace();
    det.prod->cProd = QStringLiteral("7");
    det.prod->vProd = QStringLiteral("100.00");
    det.prod->vDesc = QStringLiteral("10.00");
    det.prod->vFrete = QStringLiteral("5.50");
    det.prod->vOutro = QStringLiteral("1.25");
    det.imposto = Imposto({.ICMS = Icms(std::make_shared<IcmsSn102>(QStringLiteral("102"), QStringLiteral("0")))});
    const DanfeItem item(det);
    EXPECT_EQ(item.codigo, QStringLiteral("7"));
    // 100.00 − 10.00 + 5.50 + 1.25 = 96.75; the three adjustments differ, so a swapped sign or a
    // dropped term changes the result.
    EXPECT_DOUBLE_EQ(item.valorTotalLiquido(), 96.75);
    EXPECT_EQ(item.csosnCst, QStringLiteral("102"));
    // An item read without its product or taxes prints empty texts and zeros.
    const DanfeItem vazio{Det()};
    EXPECT_TRUE(vazio.codigo.isEmpty());
    EXPECT_TRUE(vazio.csosnCst.isEmpty());
    EXPECT_EQ(vazio.valorTotalLiquido(), 0);
}

}  // namespace
