/*
 * Builds the ICMSSN500 group, either empty for reading or filled with origin, CSOSN and the
 * optional effective-rate values.
 */
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/det/imposto/icms/icms_sn500.h"

namespace icms_sn500_impl {

const QStringList& campos() {
    // Written in this order. The fields ending in Ret come only from a read document, as the
    // constructor below sets none of them.
    static const QStringList names{
        QStringLiteral("orig"),      QStringLiteral("CSOSN"),       QStringLiteral("vBCSTRet"),
        QStringLiteral("pST"),       QStringLiteral("vICMSSubstituto"), QStringLiteral("vICMSSTRet"),
        QStringLiteral("vBCFCPSTRet"), QStringLiteral("pFCPSTRet"), QStringLiteral("vFCPSTRet"),
        QStringLiteral("pRedBCEfet"), QStringLiteral("vBCEfet"),    QStringLiteral("pICMSEfet"),
        QStringLiteral("vICMSEfet")};
    return names;
}

} // namespace icms_sn500_impl

IcmsSn500::IcmsSn500() : IcmsItem(QStringLiteral("ICMSSN500"), icms_sn500_impl::campos()) {}

IcmsSn500::IcmsSn500(const QString& CSOSN, const QString& orig, const Args& a) : IcmsSn500() {
    setOrigemECsosn(CSOSN, orig);
    // An unset value leaves its element out: with only pRedBCEfet = 10, the group gets pRedBCEfet
    // 10.00 and nothing after it.
    setNumero(QStringLiteral("pRedBCEfet"), a.pRedBCEfet);
    setNumero(QStringLiteral("vBCEfet"), a.vBCEfet);
    setNumero(QStringLiteral("pICMSEfet"), a.pICMSEfet);
    setNumero(QStringLiteral("vICMSEfet"), a.vICMSEfet);
}
