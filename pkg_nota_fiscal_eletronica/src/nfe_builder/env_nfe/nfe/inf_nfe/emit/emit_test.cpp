/*
 * Checks the issuer and its address through the XML they produce and the exceptions they raise.
 * Two helpers supply a valid address and a valid issuer, and the tests start from these and alter
 * single fields. Comparing whole XML strings pins the order of the elements as well as their
 * contents.
 */
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/emit/emit.h"

#include "pkg_nota_fiscal_eletronica/src/shared/campo_obrigatorio_exception.h"

#include <gtest/gtest.h>

namespace {

// Postal code and phone carry their masks on purpose, so that the tests also cover their removal.
EnderecoNFe::Args enderecoLoja() {
    return {.xLgr = QStringLiteral("Rua das Flores"),
            .nro = QStringLiteral("100"),
            .xBairro = QStringLiteral("Centro"),
            .cMun = QStringLiteral("4106902"),
            .xMun = QStringLiteral("Curitiba"),
            .UF = QStringLiteral("PR"),
            .CEP = QStringLiteral("80010-000"),
            .fone = QStringLiteral("(41) 3333-4444")};
}

// Already contains a built address, so a test that changes address data has to build a new
// EnderEmit and assign it.
Emit::Args loja() {
    return {.CNPJ = QStringLiteral("12.345.678/0001-95"),
            .xNome = QStringLiteral("Mercado São João Ltda"),
            .xFant = QStringLiteral("Mercado São João"),
            .enderEmit = EnderEmit(enderecoLoja()),
            .IE = QStringLiteral("90.123.456-78"),
            .CRT = QStringLiteral("1")};
}

TEST(EmitTest, WritesTheIssuerWithItsAddressAndFixedCountry) {
    // Accents are dropped ("São" becomes "Sao") and masks removed, so the CNPJ shrinks to 14
    // digits. Fields that were never set, such as xCpl and IEST, leave no element.
    EXPECT_EQ(Emit(loja()).build().toXml().toStdString(),
              "<emit><CNPJ>12345678000195</CNPJ><xNome>Mercado Sao Joao Ltda</xNome>"
              "<xFant>Mercado Sao Joao</xFant><enderEmit><xLgr>Rua das Flores</xLgr><nro>100</nro>"
              "<xBairro>Centro</xBairro><cMun>4106902</cMun><xMun>Curitiba</xMun><UF>PR</UF>"
              "<CEP>80010000</CEP><cPais>1058</cPais><xPais>Brasil</xPais><fone>4133334444</fone>"
              "</enderEmit><IE>9012345678</IE><CRT>1</CRT></emit>");
}

TEST(EmitTest, RefusesTheFirstBrokenFieldWithItsLabel) {
    struct Case {
        std::function<void(Emit::Args&, EnderecoNFe::Args&)> change;
        const char* label;
        // True when the value counts as absent, false when it is present but malformed.
        bool missing;
    };
    // Each row breaks one rule: the CNPJ has 12 characters instead of 14, the name 1 where 2 are
    // needed, the municipality code 6 digits instead of 7 and the phone 5 where 6 are needed. An
    // IE of only mask characters counts as missing, not as malformed.
    const Case cases[] = {
        {[](Emit::Args& a, EnderecoNFe::Args&) { a.CNPJ = QString(); }, "CPF/CNPJ do emitente", true},
        {[](Emit::Args& a, EnderecoNFe::Args&) { a.CNPJ = QStringLiteral(""); }, "CPF/CNPJ do emitente", true},
        {[](Emit::Args& a, EnderecoNFe::Args&) { a.CNPJ = QStringLiteral("123456780001"); },
         "CNPJ do emitente", false},
        {[](Emit::Args& a, EnderecoNFe::Args&) { a.xNome = QStringLiteral("A"); }, "Nome do emitente", false},
        {[](Emit::Args& a, EnderecoNFe::Args&) { a.IE = QStringLiteral(".-"); }, "IE do emitente", true},
        {[](Emit::Args& a, EnderecoNFe::Args&) { a.CRT = QStringLiteral("x"); }, "CRT do emitente", false},
        {[](Emit::Args&, EnderecoNFe::Args& e) { e.CEP = QStringLiteral(""); },
         "CEP do endereço do emitente", true},
        {[](Emit::Args&, EnderecoNFe::Args& e) { e.cMun = QStringLiteral("410690"); },
         "Código do município do endereço do emitente", false},
        {[](Emit::Args&, EnderecoNFe::Args& e) { e.fone = QStringLiteral("12345"); },
         "Fone do endereço do emitente", false},
    };
    for (const Case& c : cases) {
        // Fresh copies for each row, so one broken field cannot affect the next case.
        Emit::Args args = loja();
        EnderecoNFe::Args endereco = enderecoLoja();
        c.change(args, endereco);
        try {
            // Built inside the try because the address constructor raises the exceptions of the
            // address rows itself, before Emit is reached.
            args.enderEmit = EnderEmit(endereco);
            // The braces matter: "Emit(args);" would declare a new default-constructed variable
            // called args and check nothing.
            Emit{args};
            ADD_FAILURE() << "accepted: " << c.label;
        } catch (const CampoInvalidoException& e) {
            // The labels hold accented letters in UTF-8, so they are decoded before the
            // comparison.
            EXPECT_EQ(e.campo(), QString::fromUtf8(c.label));
            // The missing-field exception is also caught as CampoInvalidoException, so the
            // dynamic_cast is what tells the two kinds apart.
            EXPECT_EQ(dynamic_cast<const CampoObrigatorioException*>(&e) != nullptr, c.missing) << c.label;
        }
    }
}

TEST(EmitTest, LeftOutAddressFieldsAreNotWritten) {
    EnderecoNFe::Args endereco = enderecoLoja();
    // Null, not empty: the table above shows that an empty CEP is refused.
    endereco.CEP = QString();
    endereco.fone = QString();
    EXPECT_EQ(EnderEmit(endereco).build().toXml().toStdString(),
              "<enderEmit><xLgr>Rua das Flores</xLgr><nro>100</nro><xBairro>Centro</xBairro>"
              "<cMun>4106902</cMun><xMun>Curitiba</xMun><UF>PR</UF><cPais>1058</cPais>"
              "<xPais>Brasil</xPais></enderEmit>");
}

TEST(EmitTest, ParsedIssuerKeepsItsFieldsButTheCountryIsAlwaysBrazil) {
    const QByteArray xml =
        "<emit><CPF>12345678909</CPF><xNome>Produtor</xNome><enderEmit><xLgr>Sitio</xLgr>"
        "<nro>SN</nro><cPais>0000</cPais><xPais>Outro</xPais><fone>4133334444</fone></enderEmit>"
        "<IE>ISENTO</IE><IEST>123</IEST><IM>456</IM><CNAE>4711302</CNAE><CRT>3</CRT></emit>";
    Emit issuer;
    issuer.parse(XmlElement::fromXml(xml));
    EXPECT_EQ(issuer.CPF, QStringLiteral("12345678909"));
    // An absent element reads as null, which build relies on to choose between CPF and CNPJ.
    EXPECT_TRUE(issuer.CNPJ.isNull());
    // The expected text is the input with only the country replaced, so every other element must
    // survive in its place. The copy is needed because replace changes the array it is called on.
    EXPECT_EQ(issuer.build().toXml().toStdString(),
              QByteArray(xml).replace("<cPais>0000</cPais><xPais>Outro</xPais>",
                                      "<cPais>1058</cPais><xPais>Brasil</xPais>").toStdString());
}

} // namespace
