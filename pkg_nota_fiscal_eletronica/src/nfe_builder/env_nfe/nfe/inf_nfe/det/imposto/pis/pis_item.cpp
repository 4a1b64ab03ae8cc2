/*
 * Chooses and fills the concrete PIS group for a received element, and gives the groups their
 * shared way of starting out with a CST and zeroed amounts. Reading goes from the element's name
 * through the factory table to a new empty group, which then parses the element itself.
 */
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/det/imposto/pis/pis_item.h"

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/det/imposto/pis/pis_aliq.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/det/imposto/pis/pis_qtde.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/det/imposto/pis/pis_nt.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/det/imposto/pis/pis_outr.h"
#include "pkg_utils/exceptions/app_exception.h"

#include <functional>

namespace pis_item_impl {

// Maps each element name to a maker of an empty group; a new PisItem subclass can be read only
// after it has a row here.
const QList<QPair<QString, std::function<std::shared_ptr<PisItem>()>>>& factories() {
    static const QList<QPair<QString, std::function<std::shared_ptr<PisItem>()>>> table{
        {QStringLiteral("PISAliq"), [] { return std::shared_ptr<PisItem>(std::make_shared<PisAliq>()); }},
        {QStringLiteral("PISQtde"), [] { return std::shared_ptr<PisItem>(std::make_shared<PisQtde>()); }},
        {QStringLiteral("PISNT"), [] { return std::shared_ptr<PisItem>(std::make_shared<PisNt>()); }},
        {QStringLiteral("PISOutr"), [] { return std::shared_ptr<PisItem>(std::make_shared<PisOutr>()); }}};
    return table;
}

} // namespace pis_item_impl

std::shared_ptr<PisItem> PisItem::fromElement(const XmlElement& element) {
    for (const auto& [name, create] : pis_item_impl::factories()) {
        // The match is exact and case-sensitive; a name that matches no row ends in the
        // FormatException below.
        if (name == element.name()) {
            std::shared_ptr<PisItem> group = create();
            group->parse(element);
            return group;
        }
    }
    throw FormatException(QStringLiteral("Grupo de PIS não identificado. Tipo: %1.").arg(element.name()));
}

// The pairs are field name and number of decimals, so {"qBCProd", 4} sets that field to zero with
// 4 decimals; fields not listed are left alone.
void PisItem::setCstEZeros(const QString& CST, const QList<QPair<QString, int>>& zeros) {
    setCodigo(QStringLiteral("CST"), CST, 2, 2, QStringLiteral("CST do PIS"));
    for (const auto& [nome, decimais] : zeros)
        setNumero(nome, 0.0, decimais);
}
