/*
 * Checks how ICMS groups are read, filled and written. One table lists the subgroups with their
 * fields, and a round trip through Icms proves names, order and the situation code. Other tests
 * cover odd or refused input, the ICMS-ST amount used for costs, and the checks made when the
 * system fills its own Simples Nacional groups. The last two put groups inside a whole document
 * and validate it against the official schema, which catches layout errors that a comparison with
 * the table would repeat.
 */
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/det/imposto/icms/icms.h"

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/det/imposto/icms/icms_sn102.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/det/imposto/icms/icms_sn500.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/det/imposto/icms/icms_sn900.h"
#include "pkg_nota_fiscal_eletronica/src/shared/campo_obrigatorio_exception.h"
#include "pkg_nota_fiscal_eletronica/testdata/nfce_fixture.h"
#include "pkg_nota_fiscal_eletronica/testdata/schema_validation.h"
#include "pkg_utils/exceptions/app_exception.h"

#include <gtest/gtest.h>

namespace {

// Every subgroup with all its fields, in the layout's order; each value names its field so a
// field written under another name or in another place shows.
struct GroupCase {
    // Element name of the subgroup, matched with its exact case.
    const char* element;
    // Names separated by single spaces. The second must be the situation code, CST or CSOSN,
    // because the test compares fields[1] with CsosnCst().
    const char* fields;
};

// A new subgroup needs a row here, or the round trip below does not cover it. Order counts: ICMS00
// has vBC right after modBC, while ICMS20 has pRedBC between them.
const GroupCase kGroups[] = {
    {"ICMS00", "orig CST modBC vBC pICMS vICMS pFCP vFCP"},
    {"ICMS10", "orig CST modBC vBC pICMS vICMS vBCFCP pFCP vFCP modBCST pMVAST pRedBCST vBCST pICMSST "
               "vICMSST vBCFCPST pFCPST vFCPST"},
    {"ICMS20", "orig CST modBC pRedBC vBC pICMS vICMS vBCFCP pFCP vFCP vICMSDeson motDesICMS"},
    {"ICMS30", "orig CST modBCST pMVAST pRedBCST vBCST pICMSST vICMSST vBCFCPST pFCPST vFCPST vICMSDeson "
               "motDesICMS"},
    {"ICMS40", "orig CST vICMSDeson motDesICMS"},
    {"ICMS51", "orig CST modBC pRedBC vBC pICMS vICMSOp pDif vICMSDif vICMS vBCFCP pFCP vFCP"},
    {"ICMS60", "orig CST vBCSTRet pST vICMSSubstituto vICMSSTRet vBCFCPSTRet pFCPSTRet vFCPSTRet "
               "pRedBCEfet vBCEfet pICMSEfet vICMSEfet"},
    {"ICMS61", "orig CST qBCMonoRet adRemICMSRet vICMSMonoRet"},
    {"ICMS70", "orig CST modBC pRedBC vBC pICMS vICMS vBCFCP pFCP vFCP modBCST pMVAST pRedBCST vBCST "
               "pICMSST vICMSST vBCFCPST pFCPST vFCPST vICMSDeson motDesICMS"},
    {"ICMS90", "orig CST modBC vBC pRedBC pICMS vICMS vBCFCP pFCP vFCP modBCST pMVAST pRedBCST vBCST "
               "pICMSST vICMSST vBCFCPST pFCPST vFCPST vICMSDeson motDesICMS"},
    {"ICMSPart", "orig CST modBC vBC pRedBC pICMS vICMS modBCST pMVAST pRedBCST vBCST pICMSST vICMSST "
                 "pBCOp UFST"},
    {"ICMSSN101", "orig CSOSN pCredSN vCredICMSSN"},
    {"ICMSSN102", "orig CSOSN"},
    {"ICMSSN201", "orig CSOSN modBCST pMVAST pRedBCST vBCST pICMSST vICMSST vBCFCPST pFCPST vFCPST "
                  "pCredSN vCredICMSSN"},
    {"ICMSSN202", "orig CSOSN modBCST pMVAST pRedBCST vBCST pICMSST vICMSST vBCFCPST pFCPST vFCPST"},
    {"ICMSSN203", "orig CSOSN modBCST pMVAST pRedBCST vBCST pICMSST vICMSST vBCFCPST pFCPST vFCPST"},
    {"ICMSSN500", "orig CSOSN vBCSTRet pST vICMSSubstituto vICMSSTRet vBCFCPSTRet pFCPSTRet vFCPSTRet "
                  "pRedBCEfet vBCEfet pICMSEfet vICMSEfet"},
    {"ICMSSN900", "orig CSOSN modBC vBC pRedBC pICMS vICMS modBCST pMVAST pRedBCST vBCST pICMSST vICMSST "
                  "vBCFCPST pFCPST vFCPST pCredSN vCredICMSSN"},
    {"ICMSST", "orig CST vBCSTRet pST vICMSSubstituto vICMSSTRet vBCFCPSTRet pFCPSTRet vFCPSTRet "
               "vBCSTDest vICMSSTDest pRedBCEfet vBCEfet pICMSEfet vICMSEfet"},
};

// Each field holds its own name as text, as in <orig>orig</orig>, so swapped values show up in the
// comparison. Not fit for reading amounts.
QByteArray groupXml(const QByteArray& element, const QList<QByteArray>& fields) {
    QByteArray xml = "<" + element + ">";
    for (const QByteArray& field : fields)
        xml += "<" + field + ">" + field + "</" + field + ">";
    return xml + "</" + element + ">";
}

// Takes the whole ICMS element, not the subgroup alone; a FormatException from the parse goes
// through to the test.
Icms read(const QByteArray& xml) {
    Icms icms;
    icms.parse(XmlElement::fromXml(xml));
    return icms;
}

TEST(IcmsTest, EverySubgroupIsRecognisedAndWrittenBackInItsOrder) {
    for (const GroupCase& g : kGroups) {
        const QList<QByteArray> fields = QByteArray(g.fields).split(' ');
        const QByteArray inOrder = groupXml(g.element, fields);
        // Feeding the fields backwards proves that the written order comes from the class and not
        // from the input.
        QList<QByteArray> reversed(fields.rbegin(), fields.rend());
        // The extra element after the subgroup must be ignored on reading and be absent from the
        // output.
        const Icms icms = read("<ICMS>" + groupXml(g.element, reversed) + "<extra>1</extra></ICMS>");
        // ASSERT rather than EXPECT, because the lines below dereference the item.
        ASSERT_TRUE(icms.item) << g.element;
        EXPECT_EQ(icms.item->elementName(), QLatin1String(g.element));
        EXPECT_EQ(icms.build().toXml().toStdString(), ("<ICMS>" + inOrder + "</ICMS>").toStdString());
        EXPECT_EQ(icms.item->CsosnCst(), QString::fromLatin1(fields[1]));
    }
}

// Three cases in one group: the empty vBC stays as <vBC/>, vBCFCP is dropped because ICMS00 does
// not list it, and of the two pICMS the first, 18.00, wins.
TEST(IcmsTest, EmptyFieldsStayAndAbsentOrUnknownOnesAreNotWritten) {
    const Icms icms = read("<ICMS><ICMS00><orig>0</orig><CST>00</CST><vBC/><vBCFCP>1.00</vBCFCP>"
                           "<pICMS>18.00</pICMS><pICMS>12.00</pICMS></ICMS00></ICMS>");
    EXPECT_EQ(icms.build().toXml().toStdString(),
              "<ICMS><ICMS00><orig>0</orig><CST>00</CST><vBC/><pICMS>18.00</pICMS></ICMS00></ICMS>");
    // A default Icms may be built and gives an empty element, though reading that same element
    // back is refused.
    EXPECT_EQ(Icms().build().toXml(), QByteArray("<ICMS/>"));
}

// Suppliers' files may carry a namespace prefix and line breaks. Names are matched without the
// prefix, and the white space before the subgroup must not be taken for it.
TEST(IcmsTest, OutsideDocumentsMayIndentOrPrefixTheGroup) {
    const Icms icms = read("<n:ICMS xmlns:n=\"http://www.portalfiscal.inf.br/nfe\">\n  "
                           "<n:ICMS40><n:orig>0</n:orig><n:CST>41</n:CST></n:ICMS40>\n</n:ICMS>");
    ASSERT_TRUE(icms.item);
    EXPECT_EQ(icms.item->CsosnCst(), QStringLiteral("41"));
}

// Matching is by exact name: lower case fails, and so does ICMSSN103, since CSOSN 103 travels in
// group ICMSSN102.
TEST(IcmsTest, UnknownOrMissingSubgroupFailsTheRead) {
    for (const char* name : {"icms00", "ICMS99", "ICMSSN103"}) {
        try {
            read("<ICMS><" + QByteArray(name) + "><orig>0</orig></" + name + "></ICMS>");
            // Reached only when the read did not throw, which is itself the failure.
            ADD_FAILURE() << name;
        } catch (const FormatException& e) {
            EXPECT_EQ(e.message(), QStringLiteral("Tipo de ICMS não identificado. Tipo: %1.").arg(name));
        }
    }
    // With no child element there is no subgroup to name, whether ICMS is empty or holds only
    // text.
    EXPECT_THROW(read("<ICMS/>"), FormatException);
    EXPECT_THROW(read("<ICMS>texto</ICMS>"), FormatException);
}

// The amount goes into item costs, so text that is not a finite number counts as 0 instead of
// failing the read.
TEST(IcmsTest, IcmsStAmountIsReadFromEveryGroupThatCarriesIt) {
    struct Case {
        const char* xml;
        double expected;
    };
    // Spaces around the number are accepted, but a decimal comma gives 0, as does "inf". ICMS00
    // gives 0 despite its 9.99 because it has no such field, and vICMSSTRet in ICMS60 is not taken
    // for vICMSST.
    const Case cases[] = {
        {"<ICMS10><vICMSST>12.34</vICMSST></ICMS10>", 12.34},
        {"<ICMS90><vICMSST> 7.5 </vICMSST></ICMS90>", 7.5},
        {"<ICMS70><vICMSST>3.10</vICMSST></ICMS70>", 3.10},
        {"<ICMSSN202><vICMSST>1.00</vICMSST></ICMSSN202>", 1.0},
        {"<ICMS10></ICMS10>", 0},
        {"<ICMS10><vICMSST>12,34</vICMSST></ICMS10>", 0},
        {"<ICMS10><vICMSST>inf</vICMSST></ICMS10>", 0},
        {"<ICMS00><vICMSST>9.99</vICMSST></ICMS00>", 0},
        {"<ICMS60><vICMSSTRet>5.00</vICMSSTRet></ICMS60>", 0},
    };
    // Here fromElement gets the subgroup itself, without the ICMS element around it.
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(IcmsItem::fromElement(XmlElement::fromXml(c.xml))->valorICMSST(), c.expected) << c.xml;
}

// Origin and CSOSN are cut to their length when too long, refused when too short, and treated as
// missing when blank.
TEST(IcmsSimplesTest, OwnGroupsCheckOriginAndCsosn) {
    EXPECT_EQ(IcmsSn102(QStringLiteral("102"), QStringLiteral("0")).build().toXml().toStdString(),
              "<ICMSSN102><orig>0</orig><CSOSN>102</CSOSN></ICMSSN102>");
    // One digit is kept for the origin and three for the CSOSN, so "01" becomes "0" and "1020"
    // becomes "102".
    EXPECT_EQ(IcmsSn102(QStringLiteral("1020"), QStringLiteral("01")).build().toXml().toStdString(),
              "<ICMSSN102><orig>0</orig><CSOSN>102</CSOSN></ICMSSN102>");
    // A null CSOSN is simply left out, unlike the blank one in the cases below, which raises.
    EXPECT_EQ(IcmsSn102(QString(), QStringLiteral("0")).build().toXml().toStdString(),
              "<ICMSSN102><orig>0</orig></ICMSSN102>");
    struct Case {
        QString csosn;
        QString orig;
        const char* label;
        // True when the error must be the narrower CampoObrigatorioException, for a blank value;
        // false for a value that is present but invalid.
        bool missing;
    };
    // The last case has both values wrong and expects the origin's label, which fixes that the
    // origin is checked before the CSOSN.
    const Case cases[] = {
        {QStringLiteral("10"), QStringLiteral("0"), "CSOSN", false},
        {QStringLiteral(" "), QStringLiteral("0"), "CSOSN", true},
        {QStringLiteral("102"), QStringLiteral(""), "Origem da mercadoria", true},
        {QStringLiteral("10"), QStringLiteral("abc"), "Origem da mercadoria", false},
    };
    for (const Case& c : cases) {
        try {
            IcmsSn102(c.csosn, c.orig);
            ADD_FAILURE() << c.label;
        } catch (const CampoInvalidoException& e) {
            EXPECT_EQ(e.campo(), QString::fromUtf8(c.label));
            EXPECT_EQ(dynamic_cast<const CampoObrigatorioException*>(&e) != nullptr, c.missing) << c.label;
        }
    }
}

// Covers the difference between values not given, zeros and blanks in the Args of the two larger
// groups.
TEST(IcmsSimplesTest, NumbersAreWrittenWithTwoDecimalsAndCodesByTheirDigits) {
    EXPECT_EQ(IcmsSn900(QStringLiteral("900"), QStringLiteral("0"), {}).build().toXml().toStdString(),
              "<ICMSSN900><orig>0</orig><CSOSN>900</CSOSN></ICMSSN900>");
    // vBC = 0 must appear as 0.00, while pRedBC, not given, must not appear. "104" keeps two
    // digits and gives 10, and 5.5 gives 5.50.
    const IcmsSn900 sn900(QStringLiteral("900"), QStringLiteral("0"),
                          {.modBC = QStringLiteral("3"), .modBCST = QStringLiteral("104"), .vBC = 0,
                           .pICMS = 18, .vICMSST = 5.5});
    EXPECT_EQ(sn900.build().toXml().toStdString(),
              "<ICMSSN900><orig>0</orig><CSOSN>900</CSOSN><modBC>3</modBC><vBC>0.00</vBC>"
              "<pICMS>18.00</pICMS><modBCST>10</modBCST><vICMSST>5.50</vICMSST></ICMSSN900>");
    // An amount set through Args is readable at once, with no need to build and parse the group
    // first.
    EXPECT_DOUBLE_EQ(sn900.valorICMSST(), 5.5);
    // An empty code is an error, whereas the default null in the first case was just left out.
    EXPECT_THROW(IcmsSn900(QStringLiteral("900"), QStringLiteral("0"), {.modBCST = QStringLiteral("")}),
                 CampoObrigatorioException);

    EXPECT_EQ(IcmsSn500(QStringLiteral("500"), QStringLiteral("0"), {.pRedBCEfet = 10}).build().toXml().toStdString(),
              "<ICMSSN500><orig>0</orig><CSOSN>500</CSOSN><pRedBCEfet>10.00</pRedBCEfet></ICMSSN500>");
}

// The schema checks the form and order of elements but not the sums; the figures agree all the
// same.
TEST(IcmsSimplesTest, OwnGroupsSatisfyTheOfficialSchemaInsideADocument) {
    // In ICMSSN500 a base of 10 reduced by 10% gives 9, and 18% of that is 1.62. Args is named in
    // full because make_shared cannot deduce a braced list.
    const Icms groups[] = {
        Icms(std::make_shared<IcmsSn102>(QStringLiteral("102"), QStringLiteral("0"))),
        Icms(std::make_shared<IcmsSn500>(QStringLiteral("500"), QStringLiteral("0"),
                                         IcmsSn500::Args{.pRedBCEfet = 10, .vBCEfet = 9, .pICMSEfet = 18,
                                                         .vICMSEfet = 1.62})),
        Icms(std::make_shared<IcmsSn900>(QStringLiteral("900"), QStringLiteral("0"),
                                         IcmsSn900::Args{.modBC = QStringLiteral("3"), .vBC = 10, .pICMS = 18,
                                                         .vICMS = 1.8})),
    };
    for (const Icms& icms : groups) {
        // The element must outlive the nfce call, which takes its address.
        const XmlElement element = icms.build();
        EXPECT_VALID_NFE_SCHEMA(nfce(&element).build().toXml(), QStringLiteral("nfe_v4.00.xsd"));
    }
}

// Groups of the normal regime read from suppliers' documents are written back in a form the
// official schema accepts, inside a whole document.
TEST(IcmsTest, NormalRegimeGroupsReadBackSatisfyTheOfficialSchema) {
    // The item's own ICMS: 18% of 10.00 is 1.80.
    const char* const proprio = "<modBC>3</modBC><vBC>10.00</vBC><pICMS>18.00</pICMS><vICMS>1.80</vICMS>";
    // The substitution part: 18% of 12.00 is 2.16, less the 1.80 of own ICMS leaves 0.36.
    const char* const st = "<modBCST>4</modBCST><vBCST>12.00</vBCST><pICMSST>18.00</pICMSST><vICMSST>0.36</vICMSST>";
    // Fields must stand in layout order here, since the output is compared with this text byte for
    // byte. The QByteArray at the start or in the middle of a row is what lets + join the pieces,
    // as two char pointers cannot be added.
    const QByteArray groups[] = {
        QByteArray("<ICMS00><orig>0</orig><CST>00</CST>") + proprio + "</ICMS00>",
        QByteArray("<ICMS10><orig>0</orig><CST>10</CST>") + proprio + st + "</ICMS10>",
        "<ICMS20><orig>0</orig><CST>20</CST><modBC>3</modBC><pRedBC>10.00</pRedBC><vBC>9.00</vBC>"
        "<pICMS>18.00</pICMS><vICMS>1.62</vICMS></ICMS20>",
        QByteArray("<ICMS30><orig>0</orig><CST>30</CST>") + st + "</ICMS30>",
        "<ICMS40><orig>0</orig><CST>40</CST></ICMS40>",
        "<ICMS51><orig>0</orig><CST>51</CST></ICMS51>",
        "<ICMS60><orig>0</orig><CST>60</CST><vBCSTRet>10.00</vBCSTRet><pST>18.00</pST>"
        "<vICMSSTRet>1.80</vICMSSTRet></ICMS60>",
        "<ICMS70><orig>0</orig><CST>70</CST><modBC>3</modBC><pRedBC>10.00</pRedBC><vBC>9.00</vBC>"
        "<pICMS>18.00</pICMS><vICMS>1.62</vICMS>" + QByteArray(st) + "</ICMS70>",
        "<ICMS90><orig>0</orig><CST>90</CST></ICMS90>",
        "<ICMSPart><orig>0</orig><CST>10</CST>" + QByteArray(proprio) + st +
            "<pBCOp>100.00</pBCOp><UFST>SP</UFST></ICMSPart>",
        "<ICMSST><orig>0</orig><CST>41</CST><vBCSTRet>10.00</vBCSTRet><vICMSSTRet>1.80</vICMSSTRet>"
        "<vBCSTDest>10.00</vBCSTDest><vICMSSTDest>1.80</vICMSSTDest></ICMSST>",
    };
    for (const QByteArray& group : groups) {
        // Names the group in a failure message, as the loop runs them all in one test.
        SCOPED_TRACE(group.toStdString());
        const XmlElement element = parsed<Icms>("<ICMS>" + group + "</ICMS>").build();
        // Amounts come back with the same text, so a change in digits or order fails here before
        // the schema is asked.
        EXPECT_EQ(element.toXml(), "<ICMS>" + group + "</ICMS>");
        EXPECT_VALID_NFE_SCHEMA(nfce(&element).build().toXml(), QStringLiteral("nfe_v4.00.xsd"));
    }
}

} // namespace
