/*
 * Turns a sold item's typed values into the checked texts of the prod element, and moves those
 * texts to and from XML. The constructor does the validation and number formatting, while build
 * and parse only copy text, both driven by the same field table. A parsed Prod therefore holds
 * what the document said, without the constructor's checks.
 */
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/det/prod.h"

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/xml_grupo.h"
#include "pkg_nota_fiscal_eletronica/src/shared/nfe_string_extension.h"
#include "pkg_utils/extensions/string_extension.h"

namespace prod_impl {

using Campo = XmlGrupo::CampoTexto<Prod>;

// Row order is the order in which build writes the elements, so a row must sit where the layout
// expects its field. A field left out here is neither written nor read.
const Campo campos[] = {
    {QStringLiteral("cProd"), &Prod::cProd},       {QStringLiteral("cEAN"), &Prod::cEAN},
    {QStringLiteral("xProd"), &Prod::xProd},       {QStringLiteral("NCM"), &Prod::NCM},
    {QStringLiteral("CEST"), &Prod::CEST},         {QStringLiteral("cBenef"), &Prod::cBenef},
    {QStringLiteral("EXTIPI"), &Prod::EXTIPI},     {QStringLiteral("CFOP"), &Prod::CFOP},
    {QStringLiteral("uCom"), &Prod::uCom},         {QStringLiteral("qCom"), &Prod::qCom},
    {QStringLiteral("vUnCom"), &Prod::vUnCom},     {QStringLiteral("vProd"), &Prod::vProd},
    {QStringLiteral("cEANTrib"), &Prod::cEANTrib}, {QStringLiteral("uTrib"), &Prod::uTrib},
    {QStringLiteral("qTrib"), &Prod::qTrib},       {QStringLiteral("vUnTrib"), &Prod::vUnTrib},
    {QStringLiteral("vFrete"), &Prod::vFrete},     {QStringLiteral("vSeg"), &Prod::vSeg},
    {QStringLiteral("vDesc"), &Prod::vDesc},       {QStringLiteral("vOutro"), &Prod::vOutro},
    {QStringLiteral("indTot"), &Prod::indTot},
};

// A product without a registered barcode is written "SEM GTIN"; short codes are accepted
// because in-store codes of fewer than 8 digits exist on old registrations.
QString gtin(const QString& value, const QString& label) {
    // Tested before the numeric check, which therefore sees only codes that were really given.
    if (isNullOrWhiteSpace(value))
        return QStringLiteral("SEM GTIN");
    return StringExtension::toNFe(value, Tipo::N, true, 0, 14, label);
}

// An absent value gives a null text and so no element, whereas a given 0 is still formatted and
// written.
QString amount(const std::optional<double>& value) {
    return value ? DoubleExtension::toNFe(*value, 2) : QString();
}

// A unit price keeps the decimals it has, up to the layout's ten and at least two, so that
// quantity × unit price matches the line's vProd as SEFAZ checks it (5 × 1.005 is 5.03, not 5.00).
QString unitValue(double value) {
    // Formatting with ten decimals first gives the loop a fixed form to trim: "1.0050000000"
    // becomes "1.005" and "5.0000000000" becomes "5.00".
    QString text = DoubleExtension::toNFe(value, 10);
    const qsizetype point = text.indexOf(u'.');
    qsizetype end = text.size();
    // The point plus two decimals ends at point + 3, so trimming stops there even if the remaining
    // digits are zeros.
    while (end > point + 3 && text[end - 1] == u'0')
        --end;
    text.truncate(end);
    return text;
}

} // namespace prod_impl

Prod::Prod(const Args& a) {
    using StringExtension::toNFe;
    using StringExtension::toNFeWhenGiven;
    // Fields are checked in the order of these lines, so with several bad values the first one
    // here is the one reported. The boolean marks a field as required and the two numbers are its
    // shortest and longest length.
    cProd = toNFe(a.cProd, Tipo::C, true, 1, 60, QStringLiteral("Código do produto"));
    cEAN = prod_impl::gtin(a.cEAN, QStringLiteral("CEAN"));
    // The WhenGiven form lets a null through as "not written"; an empty text still counts as given
    // and meets the required rule.
    xProd = toNFeWhenGiven(a.xProd, Tipo::C, true, 1, 120, QStringLiteral("Descrição do prduto"));
    NCM = toNFeWhenGiven(a.NCM, Tipo::N, false, 2, 8, QStringLiteral("NCM"));
    cBenef = toNFe(a.cBenef, Tipo::C, false, 8, 10,
                   QStringLiteral("Código do benefício fiscal na UF aplicado ao item"));
    EXTIPI = toNFe(a.EXTIPI, Tipo::N, false, 2, 3, QStringLiteral("EX TIPI"));
    CFOP = toNFe(a.CFOP, Tipo::N, true, 4, 4, QStringLiteral("CFOP"));
    uCom = toNFeWhenGiven(a.uCom, Tipo::C, true, 1, 6, QStringLiteral("UN"));
    qCom = DoubleExtension::toNFe(a.qCom, 4);
    vUnCom = prod_impl::unitValue(a.vUnCom);
    vProd = DoubleExtension::toNFe(a.vProd, 2);
    // The taxable unit is mostly the commercial one: the same value under the same rule gives
    // the same text, so it is written once.
    cEANTrib = a.cEANTrib == a.cEAN ? cEAN : prod_impl::gtin(a.cEANTrib, QStringLiteral("CEAN Trib"));
    // QString compares null and empty as equal, yet here null means "not written" and empty is a
    // refused value, so isNull has to match too before the text is reused. The GTIN above needs no
    // such test, because both become "SEM GTIN".
    uTrib = a.uTrib == a.uCom && a.uTrib.isNull() == a.uCom.isNull()
                ? uCom
                : toNFeWhenGiven(a.uTrib, Tipo::C, true, 1, 6, QStringLiteral("Unidade tributável"));
    qTrib = a.qTrib == a.qCom ? qCom : DoubleExtension::toNFe(a.qTrib, 4);
    vUnTrib = a.vUnTrib == a.vUnCom ? vUnCom : prod_impl::unitValue(a.vUnTrib);
    vFrete = prod_impl::amount(a.vFrete);
    vSeg = prod_impl::amount(a.vSeg);
    vDesc = prod_impl::amount(a.vDesc);
    vOutro = prod_impl::amount(a.vOutro);
    // Not taken from Args: an item built here always carries "1", while a parsed one keeps the
    // value it came with.
    indTot = toNFe(QStringLiteral("1"), Tipo::N, true, 1, 1, QStringLiteral("indTot"));
    CEST = toNFe(a.CEST, Tipo::N, false, 7, 7, QStringLiteral("CEST"));
}

XmlElement Prod::build(const XmlElement*) const {
    XmlElement e(QStringLiteral("prod"));
    e.reserve(std::size(prod_impl::campos));
    for (const prod_impl::Campo& campo : prod_impl::campos) {
        const QString& valor = this->*campo.valor;
        // A null text normally leaves no element, but NCM has to keep its place, so it is written
        // empty. This holds for a default-constructed Prod as well.
        if (valor.isNull() && campo.valor == &Prod::NCM)
            e.appendChild(XmlElement(QStringLiteral("NCM")));
        else
            e.appendTextChild(campo.nome, valor);
    }
    return e;
}

void Prod::parse(const XmlElement& e) {
    XmlGrupo::parseCampos<Prod>(e, *this, prod_impl::campos);
}
