/*
 * Reads and writes the taxes of one item. Parsing turns vTotTrib into a number and hands each
 * child element to the class of its group; building does the reverse in a fixed order and skips
 * what is absent. The groups report their own errors, which pass through parse unchanged.
 */
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/det/imposto/imposto.h"

#include "pkg_nota_fiscal_eletronica/src/shared/nfe_string_extension.h"
#include "pkg_utils/exceptions/app_exception.h"

#include <cmath>

namespace imposto_impl {

// The parent's address is passed on to the group's build before the result is appended.
template <typename T>
void appendGroup(XmlElement& parent, const std::optional<T>& group) {
    if (group)
        parent.appendChild(group->build(&parent));
}

template <typename T>
void parseGroup(const XmlElement& parent, const QString& name, std::optional<T>& group) {
    // Resetting first keeps a second parse of the same object from retaining an old group.
    group.reset();
    if (const XmlElement* child = parent.firstChild(name)) {
        // Parsed into a local, so when the group's parse throws the member stays empty, not half
        // filled.
        T value;
        value.parse(*child);
        group = std::move(value);
    }
}

} // namespace imposto_impl

Imposto::Imposto(Args a)
    : vTotTrib(a.vTotTrib),
      ICMS(std::move(a.ICMS)),
      IPI(std::move(a.IPI)),
      PIS(std::move(a.PIS)),
      PISST(std::move(a.PISST)),
      COFINS(std::move(a.COFINS)),
      COFINSST(std::move(a.COFINSST)),
      IBSCBS(std::move(a.IBSCBS)) {}

// The call order is the element order in the XML.
XmlElement Imposto::build(const XmlElement*) const {
    XmlElement e(QStringLiteral("imposto"));
    e.reserve(8);
    if (vTotTrib)
        e.appendTextChild(QStringLiteral("vTotTrib"), DoubleExtension::toNFe(*vTotTrib, 2));
    imposto_impl::appendGroup(e, ICMS);
    imposto_impl::appendGroup(e, IPI);
    imposto_impl::appendGroup(e, PIS);
    imposto_impl::appendGroup(e, PISST);
    imposto_impl::appendGroup(e, COFINS);
    imposto_impl::appendGroup(e, COFINSST);
    imposto_impl::appendGroup(e, IBSCBS);
    return e;
}

void Imposto::parse(const XmlElement& e) {
    vTotTrib.reset();
    const QString total = e.childText(QStringLiteral("vTotTrib"));
    if (!total.isNull()) {
        bool ok = false;
        const double valor = total.trimmed().toDouble(&ok);
        if (!ok || !std::isfinite(valor))
            throw FormatException(
                QStringLiteral("Valor aproximado dos tributos do item inválido: \"%1\".").arg(total));
        vTotTrib = valor;
    }
    imposto_impl::parseGroup(e, QStringLiteral("ICMS"), ICMS);
    imposto_impl::parseGroup(e, QStringLiteral("IPI"), IPI);
    imposto_impl::parseGroup(e, QStringLiteral("PIS"), PIS);
    imposto_impl::parseGroup(e, QStringLiteral("PISST"), PISST);
    imposto_impl::parseGroup(e, QStringLiteral("COFINS"), COFINS);
    imposto_impl::parseGroup(e, QStringLiteral("COFINSST"), COFINSST);
    imposto_impl::parseGroup(e, QStringLiteral("IBSCBS"), IBSCBS);
}
