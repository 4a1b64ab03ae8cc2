/*
 * Checks whole documents built through InfNFe: the order of their groups, their validity against
 * the schema, the round trip through XML and the limit on item lines. A shared builder makes one
 * rich NF-e, which one test inspects as written and another reads back and writes again. The last
 * test builds its own documents with a chosen number of lines, on both sides of the limit.
 */
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/inf_nfe.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/pag/enum_bandeira_cartao.h"

#include "pkg_nota_fiscal_eletronica/testdata/nfce_fixture.h"
#include "pkg_nota_fiscal_eletronica/testdata/responsavel_tecnico_de_teste.h"
#include "pkg_nota_fiscal_eletronica/testdata/schema_validation.h"

#include <gtest/gtest.h>

namespace inf_nfe_test {

// An NF-e delivered by the issuer's own means, paid by card and billed in two instalments:
// every group the model knows in one document.
NFe nfeCompleta() {
    // The model is part of the access key, so it is changed in the arguments before the
    // identification and its check digit are made.
    Ide::Args ideNfe = ideArgs();
    ideNfe.mod = QStringLiteral("55");
    ideNfe.tpImp = QStringLiteral("1");
    Ide ide(ideNfe);
    InfNFe::Args args = documentArgs();
    args.det = {nfceItem(), nfceItem()};
    // Both items come from the same fixture, so the second needs its own number.
    args.det[1].nItem = QStringLiteral("2");
    // The amounts have to agree across groups: two items make 20, the payment of 25 less the
    // change of 5 makes 20, and the two instalments below are 10 each.
    args.total = Total(ICMSTot({.vNF = 20, .vProd = 20, .vTotTrib = 1.5}));
    args.transp = Transp(QStringLiteral("3"),
                         Transporta({.CNPJ = QStringLiteral("12345678000195"),
                                     .xNome = QStringLiteral("Mercado Teste Ltda"),
                                     .IE = QStringLiteral("123.456.789.012"),
                                     .xEnder = QStringLiteral("Rua A, 10, Centro"),
                                     .xMun = QStringLiteral("São Paulo"),
                                     .UF = QStringLiteral("SP")}));
    args.pag = Pag({DetPag({.indPag = QStringLiteral("1"),
                            .tPag = QStringLiteral("03"),
                            .vPag = 25,
                            .card = Card({.tpIntegra = QStringLiteral("2"),
                                          .tBand = EnumBandeiraCartaoHelper::tBand(EnumBandeiraCartao::elo)})})},
                   5);
    args.infAdic = InfAdic(QStringLiteral("Entrega em domicílio"),
                           {ObsCont(QStringLiteral("tPix"), QStringLiteral("1"))});
    NFe nfe;
    nfe.infNFe = InfNFe(ide, args);
    // Billing has no constructor argument in InfNFe, so it is parsed from XML and put in place
    // afterwards.
    nfe.infNFe->cobr = parsed<Cobr>(
        "<cobr><fat><nFat>123</nFat><vOrig>20.00</vOrig><vDesc>0.00</vDesc><vLiq>20.00</vLiq></fat>"
        "<dup><nDup>001</nDup><dVenc>2024-06-10</dVenc><vDup>10.00</vDup></dup>"
        "<dup><nDup>002</nDup><dVenc>2024-07-10</dVenc><vDup>10.00</vDup></dup></cobr>");
    nfe.infNFe->infRespTec = infRespTecDeTeste();
    nfe.Signature.emplace();
    // The signature is made for the document's id, so the InfNFe must exist by now. Neither cobr
    // nor infRespTec enters the access key, so setting them above leaves the id unchanged.
    nfe.Signature->parse(XmlElement::fromXml(signatureFor(nfe.infNFe->id())));
    return nfe;
}

// The list of names pins the exact sequence, with det repeated per item; infIntermed is not set
// here and must leave no element behind.
TEST(InfNFeTest, CompleteNfeSatisfiesTheOfficialSchema) {
    const XmlElement e = nfeCompleta().build();
    QStringList names;
    for (const XmlElement* child : e.firstChild(QStringLiteral("infNFe"))->childElements())
        names << child->name();
    EXPECT_EQ(names, QStringList({"ide", "emit", "dest", "det", "det", "total", "transp", "cobr", "pag", "infAdic",
                                  "infRespTec"}));
    EXPECT_VALID_NFE_SCHEMA(e.toXml(), QStringLiteral("nfe_v4.00.xsd"));
}

// The checks on cobr and pag come before the comparison so that a group lost in reading is
// reported by itself and not just as a difference between two long texts.
TEST(InfNFeTest, StoredDocumentWithEveryGroupIsWrittenAgainByteForByte) {
    const QByteArray stored = nfeCompleta().build().toXml();
    NFe read;
    read.parse(XmlElement::fromXml(stored));
    ASSERT_TRUE(read.infNFe);
    ASSERT_TRUE(read.infNFe->cobr);
    EXPECT_EQ(read.infNFe->cobr->dup.size(), 2);
    ASSERT_TRUE(read.infNFe->pag);
    EXPECT_EQ(read.infNFe->pag->vTroco, QStringLiteral("5.00"));
    EXPECT_EQ(read.build().toXml().toStdString(), stored.toStdString());
}

// The layout takes at most 990 lines; a longer document would be refused by SEFAZ whole,
// so it is refused before it is ever sent.
TEST(InfNFeTest, AsManyLinesAsTheLayoutTakesAndNotOneMore) {
    // Builds a document with the given number of lines, numbered from 1. Each line counts for
    // 10.00, so total and payment grow together: 990 lines give 9900.00 in both.
    const auto documento = [](qsizetype linhas) {
        InfNFe::Args args = documentArgs();
        args.det.clear();
        for (qsizetype i = 1; i <= linhas; ++i) {
            Det linha = nfceItem();
            linha.nItem = QString::number(i);
            args.det << linha;
        }
        args.total = Total(ICMSTot({.vNF = 10.0 * double(linhas), .vProd = 10.0 * double(linhas)}));
        args.pag = Pag({DetPag({.tPag = QStringLiteral("01"), .vPag = 10.0 * double(linhas)})});
        return nfceDe(args);
    };
    try {
        documento(InfNFe::kMaximoItens + 1);
        // Reached only when the constructor did not throw, which would otherwise let the test pass
        // unnoticed.
        ADD_FAILURE() << "a document of 991 lines was built";
    } catch (const AppException& e) {
        EXPECT_EQ(e.text(), QStringLiteral("A nota fiscal pode ter no máximo 990 itens, e esta teria 991."));
    }
    // The limit itself must still be accepted, and by the schema as well as by the constructor.
    EXPECT_VALID_NFE_SCHEMA(documento(InfNFe::kMaximoItens).build().toXml(), QStringLiteral("nfe_v4.00.xsd"));
}

} // namespace inf_nfe_test
