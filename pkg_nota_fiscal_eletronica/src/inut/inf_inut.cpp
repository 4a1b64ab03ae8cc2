/*
 * Holds the fields of an infInut group and converts them to and from XML. The constructor formats
 * the arguments, build writes the Id attribute and the child elements, and parse fills the same
 * fields from an element. One field table drives both directions.
 */
#include "pkg_nota_fiscal_eletronica/src/inut/inf_inut.h"

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/xml_grupo.h"
#include "pkg_nota_fiscal_eletronica/src/shared/nfe_string_extension.h"
#include "pkg_utils/exceptions/app_exception.h"

namespace inf_inut_impl {

// build writes the elements in this order, so reordering entries changes the XML. The id is
// missing here because it is an attribute, handled separately.
const XmlGrupo::CampoTexto<InfInut> campos[] = {
    {QLatin1String("tpAmb"), &InfInut::tpAmb},   {QLatin1String("xServ"), &InfInut::xServ},
    {QLatin1String("cUF"), &InfInut::cUF},       {QLatin1String("ano"), &InfInut::ano},
    {QLatin1String("CNPJ"), &InfInut::CNPJ},     {QLatin1String("mod"), &InfInut::mod},
    {QLatin1String("serie"), &InfInut::serie},   {QLatin1String("nNFIni"), &InfInut::nNFIni},
    {QLatin1String("nNFFin"), &InfInut::nNFFin}, {QLatin1String("xJust"), &InfInut::xJust},
};

} // namespace inf_inut_impl

using StringExtension::toNFe;
using StringExtension::toNFeWhenGiven;

// xServ is a constant of the request and not an argument. The id stays null, which leaves it to
// the first build to compose.
InfInut::InfInut(const Args& a)
    : tpAmb(toNFeWhenGiven(a.tpAmb, Tipo::N, true, 1, 1,
                           QStringLiteral("Identificação do Ambiente: 1 – Produção / 2 - Homologação"))),
      xServ(QStringLiteral("INUTILIZAR")),
      cUF(toNFeWhenGiven(a.cUF, Tipo::N, true, 2, 2, QStringLiteral("Código da UF do solicitante"))),
      ano(toNFe(a.ano, Tipo::N, true, 2, 2, QStringLiteral("Ano de inutilização da numeração"))),
      CNPJ(toNFeWhenGiven(a.CNPJ, Tipo::A, true, 14, 14, QStringLiteral("CNPJ do emitente"))),
      mod(toNFe(a.mod, Tipo::N, true, 2, 2, QStringLiteral("Modelo da NF-e (55)"))),
      serie(toNFe(a.serie, Tipo::N, true, 1, 3, QStringLiteral("Série da NF-e"))),
      nNFIni(toNFe(a.nNFIni, Tipo::N, true, 1, 9, QStringLiteral("Número da NF-e inicial a ser inutilizada"))),
      nNFFin(toNFe(a.nNFFin, Tipo::N, true, 1, 9, QStringLiteral("Número da NF-e final a ser inutilizada"))),
      xJust(toNFe(a.xJust, Tipo::C, true, 15, 255,
                  QStringLiteral("Informar a justificativa do pedido de inutilização"))) {}

// id is mutable so that this const method can store it. An id that was parsed or set beforehand is
// written as it stands.
XmlElement InfInut::build(const XmlElement*) const {
    // Series and numbers are zero-padded to fixed widths in the identifier only: series "1"
    // becomes "001" and number "25" becomes "000000025", while their own elements keep the
    // unpadded text. With every part at full width the identifier has 2 + 2 + 2 + 14 + 2 + 3 + 9 +
    // 9 = 43 characters.
    if (id.trimmed().isEmpty())
        id = QStringLiteral("ID") + cUF + ano + CNPJ + mod + serie.rightJustified(3, u'0') +
             nNFIni.rightJustified(9, u'0') + nNFFin.rightJustified(9, u'0');
    XmlElement e(QStringLiteral("infInut"));
    e.setAttribute(QStringLiteral("Id"), id);
    // Every field is written, an absent one as an empty element.
    for (const XmlGrupo::CampoTexto<InfInut>& campo : inf_inut_impl::campos) {
        XmlElement child(campo.nome);
        child.appendText(this->*campo.valor);
        e.appendChild(std::move(child));
    }
    return e;
}

void InfInut::parse(const XmlElement& e) {
    id = e.attribute(QStringLiteral("Id"));
    // Only a null string is refused. A blank Id is accepted, and a later build composes a new one.
    if (id.isNull())
        throw FormatException(QStringLiteral("O atributo \"Id\" não foi encontrado em \"infInut\"."));
    // Fills this object's members through the same table that build reads.
    XmlGrupo::parseCampos(e, *this, inf_inut_impl::campos);
}
