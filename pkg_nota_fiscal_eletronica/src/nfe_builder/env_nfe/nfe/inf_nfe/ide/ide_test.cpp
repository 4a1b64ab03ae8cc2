/*
 * Checks how Ide and its references turn input into XML and back. Most Ide tests start from one
 * valid set of arguments, change a field or two, and look at the stored text, the built element or
 * the label carried by the exception. The parse tests start from literal XML instead and compare
 * what is read, or what is built again, with it. The NFref tests at the end cover the choice of
 * reference kind and the length of the key.
 */
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/ide/ide.h"

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/ide/ref_ecf.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/ide/ref_nf.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/ide/ref_nfe.h"
#include "pkg_nota_fiscal_eletronica/src/shared/campo_obrigatorio_exception.h"
#include "pkg_utils/exceptions/app_exception.h"

#include <gtest/gtest.h>

namespace {

// Has exactly the 44 characters RefNfe demands, so cutting one off gives the refused case further
// down.
const QString kChaveReferenciada = QStringLiteral("35240512345678000195650010000001231012345670");

// A valid baseline that builds 19 child elements. The fields left out (dhSaiEnt, nfRef, dhCont,
// xJust) keep their null or empty defaults and so produce no element.
Ide::Args nfceArgs() {
    return {
        .cUF = QStringLiteral("35"),
        .cNF = QStringLiteral("01234567"),
        .natOp = QStringLiteral("VENDA"),
        .mod = QStringLiteral("65"),
        .serie = QStringLiteral("1"),
        .nNF = QStringLiteral("123"),
        .dhEmi = QDateTime(QDate(2024, 5, 10), QTime(10, 0)),
        .tpNF = QStringLiteral("1"),
        .idDest = QStringLiteral("1"),
        .cMunFG = QStringLiteral("3550308"),
        .tpImp = QStringLiteral("4"),
        .tpEmis = QStringLiteral("1"),
        .tpAmb = QStringLiteral("2"),
        .finNFe = QStringLiteral("1"),
        .indFinal = QStringLiteral("1"),
        .indPres = QStringLiteral("1"),
        .indIntermed = QStringLiteral("0"),
        .verProc = QStringLiteral("1.0.0"),
    };
}

// Lists the direct children in document order, so comparing the result checks both which elements
// exist and their sequence.
QStringList childNames(const XmlElement& e) {
    QStringList names;
    for (const XmlElement* child : e.childElements())
        names << child->name();
    return names;
}

TEST(IdeTest, WritesTheFieldsInLayoutOrderWithTheIssuingProcessFixed) {
    const XmlElement e = Ide(nfceArgs()).build();
    // dhSaiEnt, cDV, dhCont and xJust are missing from the list because nothing gave them a value;
    // procEmi is present although the arguments have no such field.
    EXPECT_EQ(childNames(e), QStringList({"cUF", "cNF", "natOp", "mod", "serie", "nNF", "dhEmi",
                                          "tpNF", "idDest", "cMunFG", "tpImp", "tpEmis", "tpAmb",
                                          "finNFe", "indFinal", "indPres", "indIntermed",
                                          "procEmi", "verProc"}));
    EXPECT_EQ(e.childText(QStringLiteral("procEmi")), QStringLiteral("0"));
    EXPECT_EQ(e.childText(QStringLiteral("serie")), QStringLiteral("1"));
    // The date-time is in the local zone, so the offset depends on the machine running the test.
    // Only the local time and the shape of the offset, such as -03:00, are compared.
    EXPECT_TRUE(e.childText(QStringLiteral("dhEmi")).startsWith(QStringLiteral("2024-05-10T10:00:00")));
    EXPECT_TRUE(e.childText(QStringLiteral("dhEmi"))
                    .contains(QRegularExpression(QStringLiteral("[+-]\\d\\d:\\d\\d$"))));
}

// Excess digits are dropped from the end without an exception.
TEST(IdeTest, CutsLongSeriesAndNumbers) {
    Ide::Args args = nfceArgs();
    args.serie = QStringLiteral("1234");
    args.nNF = QStringLiteral("1234567890");
    const Ide ide(args);
    EXPECT_EQ(ide.serie, QStringLiteral("123"));
    EXPECT_EQ(ide.nNF, QStringLiteral("123456789"));
}

TEST(IdeTest, OptionalCodesAreAbsentWhenNullButRequiredWhenGiven) {
    // Pointers to members let one loop go through the four fields that use toNFeWhenGiven, each
    // paired with the label its exception must carry.
    const std::pair<QString Ide::Args::*, const char*> fields[] = {
        {&Ide::Args::cUF, "Código da UF do emitente"},
        {&Ide::Args::cMunFG, "Código do município de ocorrência do fato gerador"},
        {&Ide::Args::tpEmis, "Tipo de emissão da nota fiscal"},
        {&Ide::Args::tpAmb, "Identificação do ambiente"},
    };
    for (const auto& [field, label] : fields) {
        Ide::Args args = nfceArgs();
        args.*field = QString();
        const XmlElement e = Ide(args).build();
        // One null field takes one element away from the baseline's 19.
        EXPECT_EQ(e.childElements().size(), 18) << label;
        // Empty but not null, which counts as given and therefore as a missing required value.
        args.*field = QStringLiteral("");
        try {
            // The braces matter: written as Ide(args); the statement would declare a new
            // default-built variable named args, and the constructor under test would not run.
            Ide{args};
            FAIL() << label;
        } catch (const CampoObrigatorioException& error) {
            EXPECT_EQ(error.campo(), QString::fromUtf8(label));
        }
    }
}

// Two fields are broken at once; natOp is converted before tpNF, so its label must be the one
// reported.
TEST(IdeTest, RaisesTheFirstBrokenFieldInTableOrder) {
    Ide::Args args = nfceArgs();
    args.natOp = QString();
    args.tpNF = QStringLiteral("x");
    try {
        Ide{args};
        // Reached only if the constructor accepted the arguments.
        FAIL();
    } catch (const CampoInvalidoException& error) {
        EXPECT_EQ(error.campo(), QStringLiteral("Descrição da natureza da operação"));
    }
    // Starts again from the baseline, so that the invalid emission moment is the only fault left.
    args = nfceArgs();
    args.dhEmi = QDateTime();
    EXPECT_THROW(Ide{args}, CampoObrigatorioException);
}

// dhCont, xJust and one reference are all set, so the last four children show their order relative
// to verProc.
TEST(IdeTest, ContingencyEntryComesBeforeTheReferences) {
    Ide::Args args = nfceArgs();
    args.tpEmis = QStringLiteral("9");
    args.dhCont = QDateTime(QDate(2024, 5, 10), QTime(9, 30));
    args.xJust = QStringLiteral("Sem comunicação com a SEFAZ");
    args.nfRef = {NFref(std::make_shared<RefNfe>(kChaveReferenciada))};
    const XmlElement e = Ide(args).build();
    const QStringList names = childNames(e);
    EXPECT_EQ(names.mid(names.size() - 4), QStringList({"verProc", "dhCont", "xJust", "NFref"}));
    // The conversion strips accents: "comunicação" is stored as "comunicacao".
    EXPECT_EQ(e.childText(QStringLiteral("xJust")), QStringLiteral("Sem comunicacao com a SEFAZ"));
    EXPECT_EQ(e.firstChild(QStringLiteral("NFref"))->toXml(),
              QByteArray("<NFref><refNFe>") + kChaveReferenciada.toLatin1() + "</refNFe></NFref>");
}

TEST(IdeTest, JustificationNeedsFifteenCharactersAndIsCutAt256) {
    Ide::Args args = nfceArgs();
    // 12 characters, three below the minimum.
    args.xJust = QStringLiteral("Sem internet");
    try {
        Ide{args};
        // This handler has to come first: CampoObrigatorioException is also caught as a
        // CampoInvalidoException, so in the other order a wrong "missing" error would pass
        // unnoticed.
        FAIL();
    } catch (const CampoObrigatorioException&) {
        FAIL() << "a short justification is invalid, not missing";
    } catch (const CampoInvalidoException& error) {
        EXPECT_EQ(error.campo(), QStringLiteral("Justificativa da entrada em contingência"));
    }
    // Beyond the upper limit the text is shortened, while below the lower one it is refused.
    args.xJust = QString(300, u'j');
    EXPECT_EQ(Ide(args).xJust.size(), 256);
}

// The input carries cDV, a verProc with outer spaces and one reference of each kind, none of which
// the baseline has. Equal bytes at the end show that parse changed nothing and that build writes
// the fields and references in the order read.
TEST(IdeTest, ParseKeepsTextsAsReadAndBuildsThemBack) {
    const QByteArray xml =
        "<ide><cUF>35</cUF><cNF>01234567</cNF><natOp>VENDA</natOp><mod>65</mod><serie>1</serie>"
        "<nNF>123</nNF><dhEmi>2024-05-10T10:00:00-03:00</dhEmi><tpNF>1</tpNF><idDest>1</idDest>"
        "<cMunFG>3550308</cMunFG><tpImp>4</tpImp><tpEmis>1</tpEmis><cDV>7</cDV><tpAmb>2</tpAmb>"
        "<finNFe>1</finNFe><indFinal>1</indFinal><indPres>1</indPres><indIntermed>0</indIntermed>"
        "<procEmi>0</procEmi><verProc> 1.0 </verProc>"
        "<NFref><refNF><cUF>35</cUF><AAMM>2401</AAMM><CNPJ>12345678000195</CNPJ><mod>01</mod>"
        "<serie>1</serie><nNF>10</nNF></refNF></NFref>"
        "<NFref><refECF><mod>2D</mod><nECF>001</nECF><nCOO>000123</nCOO></refECF></NFref>"
        "<NFref><refNFe>35240512345678000195650010000001231012345670</refNFe></NFref></ide>";
    Ide ide;
    ide.parse(XmlElement::fromXml(xml));
    EXPECT_EQ(ide.cDV, QStringLiteral("7"));
    EXPECT_EQ(ide.verProc, QStringLiteral(" 1.0 "));
    ASSERT_EQ(ide.nfRef.size(), 3);
    // The casts show that each element name led to its own class, in the order of the NFref
    // elements.
    EXPECT_NE(dynamic_cast<RefNF*>(ide.nfRef[0].item.get()), nullptr);
    EXPECT_NE(dynamic_cast<RefECF*>(ide.nfRef[1].item.get()), nullptr);
    EXPECT_NE(dynamic_cast<RefNfe*>(ide.nfRef[2].item.get()), nullptr);
    EXPECT_EQ(ide.build().toXml(), xml);
}

// The parsed moment has a fixed offset; the new one is written in the local zone, so only the part
// before the offset is compared.
TEST(IdeTest, SetDhEmiRewritesTheEmissionInTheLocalForm) {
    Ide ide;
    ide.parse(XmlElement::fromXml("<ide><dhEmi>2020-01-01T00:00:00-03:00</dhEmi></ide>"));
    ide.setDhEmi(QDateTime(QDate(2024, 6, 1), QTime(8, 5, 3)));
    EXPECT_TRUE(ide.dhEmi.startsWith(QStringLiteral("2024-06-01T08:05:03")));
}

// Line breaks around the reference are text nodes, and parse must skip them to find the first
// child element.
TEST(NFrefTest, ReadsTheReferenceAfterWhiteSpaceAndRefusesUnknownKinds) {
    NFref ref;
    ref.parse(XmlElement::fromXml("<NFref>\n  <refNFe>" + kChaveReferenciada.toLatin1()
                                  + "</refNFe>\n</NFref>"));
    auto* refNfe = dynamic_cast<RefNfe*>(ref.item.get());
    ASSERT_NE(refNfe, nullptr);
    EXPECT_EQ(refNfe->refNFe, kChaveReferenciada);

    // The same NFref is used again, now with an element name that no class stands for; the message
    // must name that element.
    try {
        ref.parse(XmlElement::fromXml("<NFref><refCTe>3524</refCTe></NFref>"));
        FAIL();
    } catch (const AppException& error) {
        EXPECT_EQ(error.message(),
                  QStringLiteral("Tipo de documento fiscal referenciado inválido. Tipo: refCTe."));
    }
    // The refusal must also come out through Ide::parse, not only when NFref is parsed directly.
    EXPECT_THROW(Ide().parse(XmlElement::fromXml("<ide><NFref><refNFP/></NFref></ide>")), AppException);
}

TEST(NFrefTest, ReferencedKeyMustHave44Characters) {
    EXPECT_THROW(RefNfe(kChaveReferenciada.left(43)), CampoInvalidoException);
    // The blanks and the dot are removed before the length is checked: the 8 digits left of the
    // prefix plus the 36 after position 8 make 44.
    EXPECT_EQ(RefNfe(QStringLiteral(" 3524.0512 ") + kChaveReferenciada.mid(8)).refNFe, kChaveReferenciada);
    // An NFref without an item still builds its own empty element.
    EXPECT_EQ(NFref().build().toXml(), QByteArray("<NFref/>"));
}

} // namespace
