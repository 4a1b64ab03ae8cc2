/*
 * Checks the recipient from both sides: what the constructor normalises, cuts or refuses, and what
 * survives a parse followed by a build. Most expectations compare whole XML strings, so they also
 * pin element order and the absence of unfilled elements.
 */
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/dest/dest.h"

#include "pkg_nota_fiscal_eletronica/src/shared/campo_obrigatorio_exception.h"

#include <gtest/gtest.h>

namespace {

Dest::Args cliente() {
    return {.CPF = QStringLiteral("123.456.789-09"),
            .xNome = QStringLiteral("Maria José"),
            .indIEDest = QStringLiteral("9")};
}

// The CPF loses its mask, the accent in the name is dropped and the email loses its outer spaces
// but keeps the underscore. The CNPJ given beside the CPF is not written until the CPF is cleared.
TEST(DestTest, WritesOneIdentificationPreferringTheCpf) {
    Dest::Args args = cliente();
    args.CNPJ = QStringLiteral("12345678000195");
    args.email = QStringLiteral(" maria_jose@exemplo.com.br ");
    EXPECT_EQ(Dest(args).build().toXml().toStdString(),
              "<dest><CPF>12345678909</CPF><xNome>Maria Jose</xNome><indIEDest>9</indIEDest>"
              "<email>maria_jose@exemplo.com.br</email></dest>");
    args.CPF = QString();
    EXPECT_EQ(Dest(args).build().childElements().first()->name(), QStringLiteral("CNPJ"));
}

// Twelve digits lose the last one without an error, while ten are refused. The two exception types
// are told apart because a caller reports a missing field differently from an invalid one.
TEST(DestTest, CpfIsCutAtElevenAndRefusedBelow) {
    Dest::Args args = cliente();
    args.CPF = QStringLiteral("123456789091");
    EXPECT_EQ(Dest(args).CPF, QStringLiteral("12345678909"));
    args.CPF = QStringLiteral("1234567890");
    try {
        Dest{args};
        FAIL();
    } catch (const CampoObrigatorioException&) {
        FAIL() << "a short CPF is invalid, not missing";
    } catch (const CampoInvalidoException& e) {
        EXPECT_EQ(e.campo(), QStringLiteral("CPF do destinatário"));
    }
}

// Spaces and an empty string both count as not given, and the message names the pair instead of
// either field.
TEST(DestTest, RecipientNeedsACpfOrACnpj) {
    Dest::Args args = cliente();
    args.CPF = QStringLiteral("  ");
    args.CNPJ = QStringLiteral("");
    try {
        Dest{args};
        FAIL();
    } catch (const CampoObrigatorioException& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Campo obrigatório não informado.\nCampo: CPF/CNPJ"));
    }
}

TEST(DestTest, EmailKeepsItsCharactersAndIsCutAtSixty) {
    Dest::Args args = cliente();
    // The 49 letters plus the 12 characters of the domain part make 61, so the cut drops just the
    // final m.
    args.email = QString(49, u'a') + QStringLiteral("@exemplo.com");
    ASSERT_EQ(args.email.size(), 61);
    EXPECT_EQ(Dest(args).email, args.email.left(60));
}

// No CEP is given and none is written. The country comes from the EnderDest constructor, not from
// the arguments.
TEST(DestTest, AddressHasItsCountryAsFieldsAndAnOptionalCep) {
    const EnderDest endereco({.xLgr = QStringLiteral("Av. Brasil"),
                              .nro = QStringLiteral("S/N"),
                              .xBairro = QStringLiteral("Jardim América"),
                              .cMun = QStringLiteral("4106902"),
                              .xMun = QStringLiteral("Curitiba"),
                              .UF = QStringLiteral("PR")});
    EXPECT_EQ(endereco.build().toXml().toStdString(),
              "<enderDest><xLgr>Av. Brasil</xLgr><nro>S/N</nro><xBairro>Jardim America</xBairro>"
              "<cMun>4106902</cMun><xMun>Curitiba</xMun><UF>PR</UF><cPais>1058</cPais>"
              "<xPais>Brasil</xPais></enderDest>");
    try {
        // The district and city are absent as well, so the label also shows that the number is
        // checked before them.
        EnderDest({.xLgr = QStringLiteral("Av. Brasil"), .nro = QStringLiteral("")});
        FAIL();
    } catch (const CampoObrigatorioException& e) {
        EXPECT_EQ(e.campo(), QStringLiteral("Número do endereço do destinatário"));
    }
}

// Neither recipient would pass the constructor's CPF/CNPJ check, yet both must come back byte for
// byte. The second also covers the fields that only parse fills and a country other than Brazil.
TEST(DestTest, ParsedRecipientWithoutIdentificationIsWrittenBackWithoutOne) {
    for (const QByteArray& xml :
         {QByteArray("<dest><xNome>Consumidor</xNome><indIEDest>9</indIEDest></dest>"),
          QByteArray("<dest><idEstrangeiro>AB123</idEstrangeiro><xNome>John</xNome>"
                     "<enderDest><xLgr>Main St</xLgr><cPais>2496</cPais><xPais>Estados Unidos</xPais>"
                     "</enderDest><indIEDest>9</indIEDest><IE>1</IE><ISUF>2</ISUF><IM>3</IM>"
                     "<email>j@x</email></dest>")}) {
        Dest dest;
        dest.parse(XmlElement::fromXml(xml));
        EXPECT_EQ(dest.build().toXml().toStdString(), xml.toStdString());
    }
}

} // namespace
