/*
 * Builds the ICMSSN102 group, which holds nothing beyond origin and CSOSN.
 */
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/det/imposto/icms/icms_sn102.h"

namespace icms_sn102_impl {

const QStringList& campos() {
    static const QStringList names{QStringLiteral("orig"), QStringLiteral("CSOSN")};
    return names;
}

} // namespace icms_sn102_impl

IcmsSn102::IcmsSn102() : IcmsItem(QStringLiteral("ICMSSN102"), icms_sn102_impl::campos()) {}

// Delegating first gives the base its field list before setOrigemECsosn fills it.
IcmsSn102::IcmsSn102(const QString& CSOSN, const QString& orig) : IcmsSn102() {
    setOrigemECsosn(CSOSN, orig);
}
