/*
 * Turns an ICMS subgroup element into the matching class and offers what all subgroups share:
 * storing origin and CSOSN, and reading the situation code and the ST amount. Reading starts in
 * fromElement, which finds a factory by element name, creates an empty subgroup and has it parse
 * the element. The shared readers then work on any subgroup without knowing its class.
 */
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/det/imposto/icms/icms_item.h"

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/det/imposto/icms/icms00.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/det/imposto/icms/icms10.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/det/imposto/icms/icms20.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/det/imposto/icms/icms30.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/det/imposto/icms/icms40.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/det/imposto/icms/icms51.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/det/imposto/icms/icms60.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/det/imposto/icms/icms61.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/det/imposto/icms/icms70.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/det/imposto/icms/icms90.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/det/imposto/icms/icms_part.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/det/imposto/icms/icms_sn101.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/det/imposto/icms/icms_sn102.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/det/imposto/icms/icms_sn201.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/det/imposto/icms/icms_sn202.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/det/imposto/icms/icms_sn203.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/det/imposto/icms/icms_sn500.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/det/imposto/icms/icms_sn900.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/det/imposto/icms/icms_st.h"
#include "pkg_utils/exceptions/app_exception.h"

#include <functional>

namespace icms_item_impl {

// Gives each subgroup class a plain function with the same signature, returning the base pointer,
// so that all of them fit in one table. T needs a default constructor and must derive from
// IcmsItem.
template <typename T>
std::shared_ptr<IcmsItem> create() {
    return std::make_shared<T>();
}

// A new subgroup needs its header included above and an entry here, or its documents are refused
// when read. The key must equal the XML element name exactly, capitals included: ICMSPart, not
// ICMSPART. The table is built once, on the first call.
const QHash<QString, std::function<std::shared_ptr<IcmsItem>()>>& factories() {
    static const QHash<QString, std::function<std::shared_ptr<IcmsItem>()>> table{
        {QStringLiteral("ICMS00"), create<Icms00>},       {QStringLiteral("ICMS10"), create<Icms10>},
        {QStringLiteral("ICMS20"), create<Icms20>},       {QStringLiteral("ICMS30"), create<Icms30>},
        {QStringLiteral("ICMS40"), create<Icms40>},       {QStringLiteral("ICMS51"), create<Icms51>},
        {QStringLiteral("ICMS60"), create<Icms60>},       {QStringLiteral("ICMS61"), create<Icms61>},
        {QStringLiteral("ICMS70"), create<Icms70>},       {QStringLiteral("ICMS90"), create<Icms90>},
        {QStringLiteral("ICMSPart"), create<IcmsPart>},   {QStringLiteral("ICMSSN101"), create<IcmsSn101>},
        {QStringLiteral("ICMSSN102"), create<IcmsSn102>}, {QStringLiteral("ICMSSN201"), create<IcmsSn201>},
        {QStringLiteral("ICMSSN202"), create<IcmsSn202>}, {QStringLiteral("ICMSSN203"), create<IcmsSn203>},
        {QStringLiteral("ICMSSN500"), create<IcmsSn500>}, {QStringLiteral("ICMSSN900"), create<IcmsSn900>},
        {QStringLiteral("ICMSST"), create<IcmsSt>},
    };
    return table;
}

} // namespace icms_item_impl

// The name is checked before anything is created, so an unknown one raises an error that quotes it
// and the caller never gets a null pointer. For ICMS20 the table yields an empty Icms20, which
// parse then fills.
std::shared_ptr<IcmsItem> IcmsItem::fromElement(const XmlElement& element) {
    const auto factory = icms_item_impl::factories().find(element.name());
    if (factory == icms_item_impl::factories().end())
        throw FormatException(QStringLiteral("Tipo de ICMS não identificado. Tipo: %1.").arg(element.name()));
    std::shared_ptr<IcmsItem> item = (*factory)();
    item->parse(element);
    return item;
}

// Serves the subgroups identified by a CSOSN instead of a CST. The origin has a width of one and
// the CSOSN of three; the labels passed along name the field for the user.
void IcmsItem::setOrigemECsosn(const QString& CSOSN, const QString& orig) {
    setCodigo(QStringLiteral("orig"), orig, 1, 1, QStringLiteral("Origem da mercadoria"));
    setCodigo(QStringLiteral("CSOSN"), CSOSN, 3, 3, QStringLiteral("CSOSN"));
}

// Takes the second name in the subgroup's field list and returns that field's text. This works for
// CST and CSOSN alike as long as the code follows orig: ICMS00 lists orig, CST, modBC, so CST is
// read. A list with fewer than two names gives an empty field name, not an out-of-range access.
QString IcmsItem::CsosnCst() const { return campo(campos().value(1)); }

double IcmsItem::valorICMSST() const {
    // Every group that carries the ST amount answers it: a purchase's cost must include it
    // whatever the supplier's situation code.
    return numero(QStringLiteral("vICMSST"));
}
