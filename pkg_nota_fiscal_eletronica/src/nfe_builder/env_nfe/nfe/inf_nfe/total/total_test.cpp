/*
 * Checks the totals by comparing complete XML texts and single elements. The tests cover the zero
 * defaults, the mapping from each input to its element, and the path from received XML through
 * parse and build back to the same bytes. The last one relies on texts being kept as read, so its
 * input mixes number forms on purpose.
 */
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/total/total.h"

#include "pkg_nota_fiscal_eletronica/testdata/nfce_fixture.h"

#include <gtest/gtest.h>

namespace total_test {

// Comparing the whole text also fixes the element order, which lookups by name would miss.
TEST(TotalTest, ZeroTotalsWriteEveryAmountButTheTaxBurden) {
    EXPECT_EQ(Total(ICMSTot(ICMSTot::Args{})).build().toXml().toStdString(),
              "<total><ICMSTot><vBC>0.00</vBC><vICMS>0.00</vICMS><vICMSDeson>0.00</vICMSDeson>"
              "<vFCPUFDest>0.00</vFCPUFDest><vICMSUFDest>0.00</vICMSUFDest><vICMSUFRemet>0.00</vICMSUFRemet>"
              "<vFCP>0.00</vFCP><vBCST>0.00</vBCST><vST>0.00</vST><vFCPST>0.00</vFCPST>"
              "<vFCPSTRet>0.00</vFCPSTRet><vProd>0.00</vProd><vFrete>0.00</vFrete><vSeg>0.00</vSeg>"
              "<vDesc>0.00</vDesc><vII>0.00</vII><vIPI>0.00</vIPI><vIPIDevol>0.00</vIPIDevol>"
              "<vPIS>0.00</vPIS><vCOFINS>0.00</vCOFINS><vOutro>0.00</vOutro><vNF>0.00</vNF></ICMSTot></total>");
    // With no groups at all the element is still written, as an empty tag.
    EXPECT_EQ(Total().build().toXml(), QByteArray("<total/>"));
}

TEST(TotalTest, EachInputAmountLandsInItsOwnElement) {
    // Distinct values catch two inputs written into each other's element.
    const ICMSTot tot({.vBC = 1, .vBCST = 2, .vDesc = 3, .vFCPST = 4, .vFrete = 5, .vICMS = 6,
                       .vIPIDevol = 7, .vNF = 1234.5, .vOutro = 9, .vProd = 10.125, .vST = 11, .vSeg = 12,
                       .vTotTrib = 7.1});
    // Built without the enclosing Total, so the children can be looked up directly.
    const XmlElement e = tot.build();
    struct Case {
        const char* element;
        const char* text;
    };
    // The vProd row shows rounding, as 10.125 gives 10.13, and the vNF row shows padding, as
    // 1234.5 gives 1234.50. The last three rows have no input and must be zero.
    const Case cases[] = {{"vBC", "1.00"},   {"vICMS", "6.00"},   {"vBCST", "2.00"},    {"vST", "11.00"},
                          {"vFCPST", "4.00"}, {"vProd", "10.13"}, {"vFrete", "5.00"},   {"vSeg", "12.00"},
                          {"vDesc", "3.00"},  {"vIPIDevol", "7.00"}, {"vOutro", "9.00"}, {"vNF", "1234.50"},
                          {"vTotTrib", "7.10"}, {"vIPI", "0.00"}, {"vPIS", "0.00"},     {"vCOFINS", "0.00"}};
    for (const Case& c : cases)
        EXPECT_EQ(e.childText(QLatin1String(c.element)), QLatin1String(c.text)) << c.element;
    // Twelve required inputs, ten fixed zeros and the tax burden make 23, so an extra or lost
    // element is noticed even if it isn't among the cases.
    EXPECT_EQ(e.childElements().size(), 23);
    EXPECT_EQ(e.childElements().last()->name(), QStringLiteral("vTotTrib"));
}

TEST(TotalTest, ReceivedTotalsAreWrittenBackAsRead) {
    const QByteArray xml =
        "<total><ICMSTot><vBC>100.00</vBC><vICMS>18.00</vICMS><vICMSDeson>0.00</vICMSDeson><vFCP>0.00</vFCP>"
        "<vBCST>0.00</vBCST><vST>0.00</vST><vFCPST>0.00</vFCPST><vFCPSTRet>0.00</vFCPSTRet>"
        "<vProd>100.00</vProd><vFrete>0.00</vFrete><vSeg>0.00</vSeg><vDesc>0.00</vDesc><vII>0.00</vII>"
        "<vIPI>15.30</vIPI><vIPIDevol>0.00</vIPIDevol><vPIS>1.65</vPIS><vCOFINS>7.60</vCOFINS>"
        "<vOutro>0.00</vOutro><vNF>115.3</vNF></ICMSTot><IBSCBSTot><vBCIBSCBS>100.00</vBCIBSCBS></IBSCBSTot></total>";
    // The inserted qBCMono has no field in ICMSTot, so it must vanish on parsing; the expected
    // output is the text without it.
    const Total total = parsed<Total>(QByteArray(xml).replace("<vNF>", "<qBCMono>1.0000</qBCMono><vNF>"));
    ASSERT_TRUE(total.ICMSTot);
    EXPECT_EQ(total.ICMSTot->vIPI, QStringLiteral("15.30"));
    // The element isn't in the input, and its text must be null so that build leaves it out
    // instead of writing an invented zero.
    EXPECT_TRUE(total.ICMSTot->vFCPUFDest.isNull());
    // The vNF of 115.3 has one decimal and must stay so, which shows that parse and build don't
    // reformat amounts.
    EXPECT_EQ(total.build().toXml().toStdString(), xml.toStdString());
    EXPECT_FALSE(parsed<Total>("<total/>").ICMSTot);
}

} // namespace total_test
