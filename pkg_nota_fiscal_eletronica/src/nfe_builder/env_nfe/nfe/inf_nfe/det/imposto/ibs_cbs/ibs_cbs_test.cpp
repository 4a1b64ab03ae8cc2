/*
 * Checks the IBS and CBS groups of an item and of the document totals by comparing their exact
 * XML. The cases cover number formats, zero defaults, code checks, reading and writing back, and
 * finally validation against the official schema. Two builders supply the same sample tax to
 * several tests.
 */
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/det/imposto/ibs_cbs/ibs_cbs.h"

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/total/ibs_cbs_tot/ibs_cbs_tot.h"
#include "pkg_nota_fiscal_eletronica/src/shared/campo_obrigatorio_exception.h"
#include "pkg_nota_fiscal_eletronica/testdata/nfce_fixture.h"
#include "pkg_nota_fiscal_eletronica/testdata/schema_validation.h"

#include <gtest/gtest.h>

namespace {

// The reduction sits in the municipal share alone, so one sample covers a group both with and
// without gRed.
IbsCbs itemTax() {
    return IbsCbs(QStringLiteral("000"), QStringLiteral("000001"),
                  GIbsCbs(10, 0.01, GIbsUf(0.1, 0.01, std::nullopt), GIbsMun(0, GRed(40, 10.5)),
                          GCbs(0.9, 0.09, std::nullopt)));
}

// The totals match itemTax as the only item: base 10, IBS 0.01 from the state share and CBS 0.09.
IbsCbsTot documentTax() {
    return IbsCbsTot(10, GIbsTot(0.01, GIbsUfTot(0.01), GIbsMunTot()), GCbsTot(0.09));
}

// The municipal rate is expected as 0.0000 although no rate is passed in, because the constructor
// fixes it.
TEST(IbsCbsTest, ItemGroupWritesRatesWithFourDecimalsAndAmountsWithTwo) {
    EXPECT_EQ(itemTax().build().toXml().toStdString(),
              "<IBSCBS><CST>000</CST><cClassTrib>000001</cClassTrib><gIBSCBS><vBC>10.00</vBC>"
              "<gIBSUF><pIBSUF>0.1000</pIBSUF><vIBSUF>0.01</vIBSUF></gIBSUF>"
              "<gIBSMun><pIBSMun>0.0000</pIBSMun><gRed><pRedAliq>40.0000</pRedAliq>"
              "<pAliqEfet>10.5000</pAliqEfet></gRed><vIBSMun>0.00</vIBSMun></gIBSMun>"
              "<vIBS>0.01</vIBS><gCBS><pCBS>0.9000</pCBS><vCBS>0.09</vCBS></gCBS></gIBSCBS></IBSCBS>");
}

// Totals built from a few numbers must still write the elements the caller never supplied, such as
// vDif and vCredPres, as 0.00.
TEST(IbsCbsTest, TotalsWriteTheZeroAmountsTheSystemNeverFills) {
    EXPECT_EQ(GCbsTot(12.5).build().toXml().toStdString(),
              "<gCBS><vDif>0.00</vDif><vDevTrib>0.00</vDevTrib><vCBS>12.50</vCBS>"
              "<vCredPres>0.00</vCredPres><vCredPresCondSus>0.00</vCredPresCondSus></gCBS>");
    EXPECT_EQ(documentTax().build().toXml().toStdString(),
              "<IBSCBSTot><vBCIBSCBS>10.00</vBCIBSCBS><gIBS><gIBSUF><vDif>0.00</vDif>"
              "<vDevTrib>0.00</vDevTrib><vIBSUF>0.01</vIBSUF></gIBSUF><gIBSMun><vDif>0.00</vDif>"
              "<vDevTrib>0.00</vDevTrib><vIBSMun>0.00</vIBSMun></gIBSMun><vIBS>0.01</vIBS>"
              "<vCredPres>0.00</vCredPres><vCredPresCondSus>0.00</vCredPresCondSus></gIBS>"
              "<gCBS><vDif>0.00</vDif><vDevTrib>0.00</vDevTrib><vCBS>0.09</vCBS><vCredPres>0.00</vCredPres>"
              "<vCredPresCondSus>0.00</vCredPresCondSus></gCBS></IBSCBSTot>");
}

TEST(IbsCbsTest, CodesFollowTheFieldRule) {
    // Excess digits are cut from the right, 0001 to 000, and punctuation is dropped, 000.001 to
    // 000001.
    EXPECT_EQ(IbsCbs(QStringLiteral("0001"), QStringLiteral("000.001"), std::nullopt).build().toXml().toStdString(),
              "<IBSCBS><CST>000</CST><cClassTrib>000001</cClassTrib></IBSCBS>");
    // Null means not given: neither code is checked nor written, which leaves an empty element.
    EXPECT_EQ(IbsCbs(QString(), QString(), std::nullopt).build().toXml(), QByteArray("<IBSCBS/>"));
    struct Case {
        QString cst;
        QString cClassTrib;
        const char* label;
        // True when the error must be the one for a missing mandatory value, false when the value
        // is present but too short.
        bool missing;
    };
    // The first two rows fail on the CST, before cClassTrib is looked at; the last two pass a
    // valid CST to reach the second check. Blank or empty text counts as missing, unlike null.
    const Case cases[] = {
        {QStringLiteral("00"), QString(), "Código de Situação Tributária do IBS e CBS", false},
        {QStringLiteral(" "), QString(), "Código de Situação Tributária do IBS e CBS", true},
        {QStringLiteral("000"), QStringLiteral("00001"), "Código de Classificação Tributária do IBS e CBS", false},
        {QStringLiteral("000"), QStringLiteral(""), "Código de Classificação Tributária do IBS e CBS", true},
    };
    for (const Case& c : cases) {
        try {
            IbsCbs(c.cst, c.cClassTrib, std::nullopt);
            // Reached only if the constructor accepted the bad code; the label tells which field
            // was being tested.
            ADD_FAILURE() << c.label;
        } catch (const CampoInvalidoException& e) {
            EXPECT_EQ(e.campo(), QString::fromUtf8(c.label));
            // The missing-value exception derives from the one caught here, so the cast tells the
            // two kinds apart.
            EXPECT_EQ(dynamic_cast<const CampoObrigatorioException*>(&e) != nullptr, c.missing);
        }
    }
}

// Parsing looks children up by name, so input order does not matter, and texts are not
// reformatted: even x in a numeric field comes back unchanged.
TEST(IbsCbsTest, ReadGroupsAreWrittenBackInLayoutOrderWithTheirTexts) {
    const QByteArray shuffled =
        "<IBSCBS><gIBSCBS><gCBS><vCBS>1</vCBS><pCBS>9</pCBS></gCBS><vIBS>x</vIBS>"
        "<gIBSMun><vIBSMun>2</vIBSMun><pIBSMun>1.5</pIBSMun></gIBSMun><vBC/></gIBSCBS>"
        "<cClassTrib>200001</cClassTrib><CST>200</CST></IBSCBS>";
    IbsCbs item;
    item.parse(XmlElement::fromXml(shuffled));
    // The empty vBC is kept as an empty element, while groups absent from the input, such as
    // gIBSUF, stay absent.
    EXPECT_EQ(item.build().toXml().toStdString(),
              "<IBSCBS><CST>200</CST><cClassTrib>200001</cClassTrib><gIBSCBS><vBC/>"
              "<gIBSMun><pIBSMun>1.5</pIBSMun><vIBSMun>2</vIBSMun></gIBSMun><vIBS>x</vIBS>"
              "<gCBS><pCBS>9</pCBS><vCBS>1</vCBS></gCBS></gIBSCBS></IBSCBS>");

    IbsCbsTot total;
    total.parse(XmlElement::fromXml(documentTax().build().toXml()));
    EXPECT_EQ(total.build().toXml(), documentTax().build().toXml());
    // A new GIbsMunTot holds zeros, as documentTax shows; parsing an empty element must replace
    // them with nothing, not write zeros the document never had.
    GIbsMunTot emptyRead;
    emptyRead.parse(XmlElement::fromXml("<gIBSMun/>"));
    EXPECT_EQ(emptyRead.build().toXml(), QByteArray("<gIBSMun/>"));
}

// Places both samples in a whole document, because the schema is checked on the complete invoice
// and not on single groups.
TEST(IbsCbsTest, GroupsSatisfyTheOfficialSchemaInsideADocument) {
    Ide ide(ideArgs());
    InfNFe::Args args = documentArgs();
    // The tax groups go into the arguments before InfNFe is constructed from them.
    args.det.first().imposto->IBSCBS = itemTax();
    args.total->IBSCBSTot = documentTax();
    NFe nfe;
    nfe.infNFe = InfNFe(ide, args);
    nfe.Signature.emplace();
    // The signature is made from the document's id, so infNFe has to be set first.
    nfe.Signature->parse(XmlElement::fromXml(signatureFor(nfe.infNFe->id())));
    EXPECT_VALID_NFE_SCHEMA(nfe.build().toXml(), QStringLiteral("nfe_v4.00.xsd"));
}

} // namespace
