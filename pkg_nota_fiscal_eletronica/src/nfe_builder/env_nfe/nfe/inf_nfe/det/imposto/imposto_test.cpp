/*
 * Checks the taxes of an item as a whole. Some tests build items the way the system issues them
 * and compare the exact XML, others read a supplier's groups and expect them back as they came.
 * The error tests separate missing from invalid codes and check the messages for unknown groups.
 * The returned share of goods is tested by itself, and the last test validates an own item inside
 * a signed document.
 */
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/det/imposto/imposto.h"

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/det/imposto/cofins/cofins_nt.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/det/imposto/cofins/cofins_outr.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/det/imposto/icms/icms_sn102.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/det/imposto/imposto_devol/imposto_devol.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/det/imposto/pis/pis_aliq.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/det/imposto/pis/pis_nt.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/det/imposto/pis/pis_outr.h"
#include "pkg_nota_fiscal_eletronica/src/shared/campo_obrigatorio_exception.h"
#include "pkg_nota_fiscal_eletronica/testdata/nfce_fixture.h"
#include "pkg_nota_fiscal_eletronica/testdata/schema_validation.h"
#include "pkg_utils/exceptions/app_exception.h"

#include <gtest/gtest.h>

namespace {

// One CST serves both contributions: "99" picks the Outr groups, any other code the NT groups. The
// ICMS is fixed at CSOSN 102, origin 0.
Imposto ownItem(const QString& cst, double vTotTrib) {
    const bool outras = cst == u"99";
    return Imposto({.vTotTrib = vTotTrib,
                    .ICMS = Icms(std::make_shared<IcmsSn102>(QStringLiteral("102"), QStringLiteral("0"))),
                    .PIS = outras ? Pis(std::make_shared<PisOutr>(cst)) : Pis(std::make_shared<PisNt>(cst)),
                    .COFINS = outras ? Cofins(std::make_shared<CofinsOutr>(cst))
                                     : Cofins(std::make_shared<CofinsNt>(cst))});
}

// Expects the imposto element as root and lets the FormatException of a bad group through.
Imposto readImposto(const QByteArray& xml) {
    Imposto imposto;
    imposto.parse(XmlElement::fromXml(xml));
    return imposto;
}

// Groups made from a CST alone fill their amounts with zeros: qBCProd with four decimals, the
// others with two. The NT groups carry no amounts.
TEST(ImpostoTest, OwnItemsCarryZeroContributions) {
    EXPECT_EQ(ownItem(QStringLiteral("99"), 12.5).build().toXml().toStdString(),
              "<imposto><vTotTrib>12.50</vTotTrib><ICMS><ICMSSN102><orig>0</orig><CSOSN>102</CSOSN>"
              "</ICMSSN102></ICMS><PIS><PISOutr><CST>99</CST><qBCProd>0.0000</qBCProd>"
              "<vAliqProd>0.00</vAliqProd><vPIS>0.00</vPIS></PISOutr></PIS><COFINS><COFINSOutr>"
              "<CST>99</CST><qBCProd>0.0000</qBCProd><vAliqProd>0.00</vAliqProd><vCOFINS>0.00</vCOFINS>"
              "</COFINSOutr></COFINS></imposto>");
    // Without vTotTrib and ICMS the item is still built; neither leaves an empty element behind.
    EXPECT_EQ(Imposto({.PIS = Pis(std::make_shared<PisNt>(QStringLiteral("07"))),
                       .COFINS = Cofins(std::make_shared<CofinsNt>(QStringLiteral("07")))})
                  .build().toXml().toStdString(),
              "<imposto><PIS><PISNT><CST>07</CST></PISNT></PIS><COFINS><COFINSNT><CST>07</CST></COFINSNT>"
              "</COFINS></imposto>");
    EXPECT_EQ(PisAliq(QStringLiteral("01")).build().toXml().toStdString(),
              "<PISAliq><CST>01</CST><vBC>0.00</vBC><pPIS>0.00</pPIS><vPIS>0.00</vPIS></PISAliq>");
}

TEST(ImpostoTest, CstFollowsTheFieldRuleOfItsContribution) {
    // The CST keeps two digits, so "071" becomes "07"; a null one stays unset and raises nothing.
    EXPECT_EQ(PisNt(QStringLiteral("071")).campo(QStringLiteral("CST")), QStringLiteral("07"));
    EXPECT_TRUE(PisOutr(QString()).campo(QStringLiteral("CST")).isNull());
    try {
        CofinsOutr(QStringLiteral("9"));
        FAIL();
    } catch (const CampoObrigatorioException&) {
        FAIL() << "one digit is invalid, not missing";
    } catch (const CampoInvalidoException& e) {
        EXPECT_EQ(e.campo(), QStringLiteral("CST da COFINS"));
    }
    try {
        PisOutr(QStringLiteral(" "));
        FAIL();
    } catch (const CampoObrigatorioException& e) {
        EXPECT_EQ(e.campo(), QStringLiteral("CST do PIS"));
    }
}

// Only vTotTrib is held as a number, so 3.1 returns as 3.10; the groups must return with the text
// they had.
TEST(ImpostoTest, ReceivedGroupsAreWrittenBackAsRead) {
    const QByteArray xml =
        "<imposto><vTotTrib>3.1</vTotTrib><ICMS><ICMS00><orig>0</orig><CST>00</CST></ICMS00></ICMS>"
        "<IPI><cEnq>999</cEnq><IPITrib><CST>50</CST><vBC>100.00</vBC><pIPI>15.30</pIPI><vIPI>15.30</vIPI>"
        "</IPITrib></IPI><PIS><PISAliq><CST>01</CST><vBC>100.00</vBC><pPIS>1.65</pPIS><vPIS>1.65</vPIS>"
        "</PISAliq></PIS><PISST><vBC>10.00</vBC><pPIS>1.65</pPIS><vPIS>0.17</vPIS></PISST>"
        "<COFINS><COFINSQtde><CST>03</CST><qBCProd>2.0000</qBCProd><vAliqProd>1.00</vAliqProd>"
        "<vCOFINS>2.00</vCOFINS></COFINSQtde></COFINS><COFINSST><vBC>10.00</vBC></COFINSST></imposto>";
    const Imposto imposto = readImposto(xml);
    ASSERT_TRUE(imposto.vTotTrib);
    EXPECT_DOUBLE_EQ(*imposto.vTotTrib, 3.1);
    // Both levels are asserted because the next line dereferences IPI and then IPITrib.
    ASSERT_TRUE(imposto.IPI && imposto.IPI->IPITrib);
    EXPECT_DOUBLE_EQ(imposto.IPI->IPITrib->valorIPI(), 15.3);
    EXPECT_EQ(imposto.build().toXml().toStdString(),
              QByteArray(xml).replace("<vTotTrib>3.1</vTotTrib>", "<vTotTrib>3.10</vTotTrib>").toStdString());
    // An absent total stays unset, not 0, so that building again adds no vTotTrib.
    EXPECT_FALSE(readImposto("<imposto/>").vTotTrib);
    EXPECT_EQ(readImposto("<imposto/>").build().toXml(), QByteArray("<imposto/>"));
}

// A missing, empty or comma-written vIPI gives 0 without an error, whereas a bad vTotTrib stops
// the read.
TEST(ImpostoTest, IpiAmountIsZeroWhenMissingOrNotANumber) {
    for (const char* xml : {"<IPITrib><CST>50</CST></IPITrib>", "<IPITrib><vIPI/></IPITrib>",
                            "<IPITrib><vIPI>15,30</vIPI></IPITrib>"}) {
        IpiTrib trib;
        trib.parse(XmlElement::fromXml(xml));
        EXPECT_EQ(trib.valorIPI(), 0) << xml;
    }
}

TEST(ImpostoTest, MalformedGroupsFailTheRead) {
    struct Case {
        const char* xml;
        const char* message; // nullptr: any format error
    };
    // A known name in the wrong place is refused too: PISAliq inside COFINS. The empty COFINS
    // fails because it names no group.
    const Case cases[] = {
        {"<imposto><vTotTrib>abc</vTotTrib></imposto>", nullptr},
        {"<imposto><PIS><PISXYZ><CST>01</CST></PISXYZ></PIS></imposto>",
         "Grupo de PIS não identificado. Tipo: PISXYZ."},
        {"<imposto><COFINS><PISAliq/></COFINS></imposto>", "Grupo de COFINS não identificado. Tipo: PISAliq."},
        {"<imposto><COFINS/></imposto>", nullptr},
    };
    for (const Case& c : cases) {
        try {
            readImposto(c.xml);
            ADD_FAILURE() << c.xml;
        } catch (const FormatException& e) {
            if (c.message) {
                EXPECT_EQ(e.message(), QString::fromUtf8(c.message));
            }
        }
    }
}

// An IPI without amount keeps its element: the second case expects <IPI/>, not its absence.
TEST(ImpostoTest, ReturnedShareAndIpi) {
    EXPECT_EQ(ImpostoDevol(100, IpiDevol(12.5)).build().toXml().toStdString(),
              "<impostoDevol><pDevol>100.00</pDevol><IPI><vIPIDevol>12.50</vIPIDevol></IPI></impostoDevol>");
    EXPECT_EQ(ImpostoDevol(50, IpiDevol(std::nullopt)).build().toXml().toStdString(),
              "<impostoDevol><pDevol>50.00</pDevol><IPI/></impostoDevol>");
}

// Repeats the "99" item of the first test within the fixture document, whose first item gets these
// taxes in place of its own.
TEST(ImpostoTest, OwnItemTaxesSatisfyTheOfficialSchemaInsideADocument) {
    Ide ide(ideArgs());
    InfNFe::Args args = documentArgs();
    args.det.first().imposto = ownItem(QStringLiteral("99"), 1.5);
    NFe nfe;
    nfe.infNFe = InfNFe(ide, args);
    nfe.Signature.emplace();
    // The signature is made from the document's id, so infNFe must be assigned before this step.
    nfe.Signature->parse(XmlElement::fromXml(signatureFor(nfe.infNFe->id())));
    EXPECT_VALID_NFE_SCHEMA(nfe.build().toXml(), QStringLiteral("nfe_v4.00.xsd"));
}

} // namespace
