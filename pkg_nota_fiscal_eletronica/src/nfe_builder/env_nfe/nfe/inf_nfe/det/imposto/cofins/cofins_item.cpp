/*
 * Chooses the concrete COFINS group from an element's name and gives the groups their shared way
 * of starting with a CST and zero amounts. Reading goes through fromElement, which creates an
 * empty group from the table and lets it parse itself.
 */
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/det/imposto/cofins/cofins_item.h"

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/det/imposto/cofins/cofins_aliq.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/det/imposto/cofins/cofins_qtde.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/det/imposto/cofins/cofins_nt.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/det/imposto/cofins/cofins_outr.h"
#include "pkg_utils/exceptions/app_exception.h"

#include <functional>

namespace cofins_item_impl {

// A group that can be read must have an entry here. Being a function-local static, the table is
// built on the first call, not at program start.
const QList<QPair<QString, std::function<std::shared_ptr<CofinsItem>()>>>& factories() {
    static const QList<QPair<QString, std::function<std::shared_ptr<CofinsItem>()>>> table{
        {QStringLiteral("COFINSAliq"), [] { return std::shared_ptr<CofinsItem>(std::make_shared<CofinsAliq>()); }},
        {QStringLiteral("COFINSQtde"), [] { return std::shared_ptr<CofinsItem>(std::make_shared<CofinsQtde>()); }},
        {QStringLiteral("COFINSNT"), [] { return std::shared_ptr<CofinsItem>(std::make_shared<CofinsNt>()); }},
        {QStringLiteral("COFINSOutr"), [] { return std::shared_ptr<CofinsItem>(std::make_shared<CofinsOutr>()); }}};
    return table;
}

} // namespace cofins_item_impl

std::shared_ptr<CofinsItem> CofinsItem::fromElement(const XmlElement& element) {
    for (const auto& [name, create] : cofins_item_impl::factories()) {
        // The comparison is exact and case-sensitive, and the first match ends the search.
        if (name == element.name()) {
            std::shared_ptr<CofinsItem> group = create();
            group->parse(element);
            return group;
        }
    }
    throw FormatException(QStringLiteral("Grupo de COFINS não identificado. Tipo: %1.").arg(element.name()));
}

// The CST has a width of exactly two. Each pair in zeros names a field and its decimals:
// COFINSQtde passes 4 for qBCProd and 2 for vCOFINS.
void CofinsItem::setCstEZeros(const QString& CST, const QList<QPair<QString, int>>& zeros) {
    setCodigo(QStringLiteral("CST"), CST, 2, 2, QStringLiteral("CST da COFINS"));
    for (const auto& [nome, decimais] : zeros)
        setNumero(nome, 0.0, decimais);
}
