/*
 * Holds the address fields and rules that a concrete address element builds on. The constructor
 * validates, while buildAteCep and parseCampos move the texts to and from XML for the subclass,
 * which supplies the element itself.
 */
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/endereco_nfe.h"

#include "pkg_nota_fiscal_eletronica/src/shared/nfe_string_extension.h"

EnderecoNFe::EnderecoNFe(const Args& a, const QString& parte, bool cepObrigatorio) {
    using StringExtension::toNFeWhenGiven;
    // Completes a field name with the party, as in "CEP do endereço do emitente", the text the
    // exception reports as its field.
    const auto label = [&parte](const char* campo) {
        return QStringLiteral("%1 do endereço do %2").arg(QString::fromUtf8(campo), parte);
    };
    xLgr = toNFeWhenGiven(a.xLgr, Tipo::C, true, 2, 60, label("Logradouro"));
    nro = toNFeWhenGiven(a.nro, Tipo::C, true, 1, 60, label("Número"));
    xCpl = toNFeWhenGiven(a.xCpl, Tipo::C, false, 1, 60, label("Complemento"));
    xBairro = toNFeWhenGiven(a.xBairro, Tipo::C, true, 2, 60, label("Bairro"));
    cMun = toNFeWhenGiven(a.cMun, Tipo::N, true, 7, 7, label("Código do município"));
    xMun = toNFeWhenGiven(a.xMun, Tipo::C, true, 2, 60, label("Nome do município"));
    UF = toNFeWhenGiven(a.UF, Tipo::C, true, 2, 2, label("UF"));
    // The flag matters only for a value that was given: a null CEP is left out even when it is
    // true, while an empty one is then refused as missing.
    CEP = toNFeWhenGiven(a.CEP, Tipo::N, cepObrigatorio, 8, 8, label("CEP"));
    // Lengths count after the mask is gone: "(41) 3333-4444" has 10 digits and passes, "12345" is
    // too short.
    fone = toNFeWhenGiven(a.fone, Tipo::N, false, 6, 14, label("Fone"));
}

// Stops at CEP so that the caller can put its own elements before the phone; the caller must
// append fone itself.
void EnderecoNFe::buildAteCep(XmlElement& e) const {
    e.appendTextChild(QStringLiteral("xLgr"), xLgr);
    e.appendTextChild(QStringLiteral("nro"), nro);
    e.appendTextChild(QStringLiteral("xCpl"), xCpl);
    e.appendTextChild(QStringLiteral("xBairro"), xBairro);
    e.appendTextChild(QStringLiteral("cMun"), cMun);
    e.appendTextChild(QStringLiteral("xMun"), xMun);
    e.appendTextChild(QStringLiteral("UF"), UF);
    e.appendTextChild(QStringLiteral("CEP"), CEP);
}

// Reads fone too, unlike buildAteCep, and overwrites every field, absent ones with null. No length
// or format rule is applied, and country elements are not kept.
void EnderecoNFe::parseCampos(const XmlElement& e) {
    xLgr = e.childText(QStringLiteral("xLgr"));
    nro = e.childText(QStringLiteral("nro"));
    xCpl = e.childText(QStringLiteral("xCpl"));
    xBairro = e.childText(QStringLiteral("xBairro"));
    cMun = e.childText(QStringLiteral("cMun"));
    xMun = e.childText(QStringLiteral("xMun"));
    UF = e.childText(QStringLiteral("UF"));
    CEP = e.childText(QStringLiteral("CEP"));
    fone = e.childText(QStringLiteral("fone"));
}
