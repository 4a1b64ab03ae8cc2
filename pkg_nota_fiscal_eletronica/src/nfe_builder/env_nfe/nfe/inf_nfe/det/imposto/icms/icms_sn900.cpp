/*
 * Builds the ICMSSN900 group, either empty for reading or filled from Args, with codes checked by
 * length and numbers formatted on the way in.
 */
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/det/imposto/icms/icms_sn900.h"

namespace icms_sn900_impl {

const QStringList& campos() {
    // This list alone fixes the order of writing. The constructor sets no pRedBCST, pCredSN or
    // vCredICMSSN, so those appear just in groups that were read.
    static const QStringList names{
        QStringLiteral("orig"),    QStringLiteral("CSOSN"),    QStringLiteral("modBC"),
        QStringLiteral("vBC"),     QStringLiteral("pRedBC"),   QStringLiteral("pICMS"),
        QStringLiteral("vICMS"),   QStringLiteral("modBCST"),  QStringLiteral("pMVAST"),
        QStringLiteral("pRedBCST"), QStringLiteral("vBCST"),   QStringLiteral("pICMSST"),
        QStringLiteral("vICMSST"), QStringLiteral("vBCFCPST"), QStringLiteral("pFCPST"),
        QStringLiteral("vFCPST"),  QStringLiteral("pCredSN"),  QStringLiteral("vCredICMSSN")};
    return names;
}

} // namespace icms_sn900_impl

IcmsSn900::IcmsSn900() : IcmsItem(QStringLiteral("ICMSSN900"), icms_sn900_impl::campos()) {}

IcmsSn900::IcmsSn900(const QString& CSOSN, const QString& orig, const Args& a) : IcmsSn900() {
    setOrigemECsosn(CSOSN, orig);
    // The two numbers are the least and most digits kept: modBCST "104" becomes "10". A null code
    // is left out, while an empty one raises CampoObrigatorioException under the label given.
    setCodigo(QStringLiteral("modBC"), a.modBC, 1, 1, QStringLiteral("Modalidade de determinação da BC do ICMS"));
    setCodigo(QStringLiteral("modBCST"), a.modBCST, 1, 2,
              QStringLiteral("Modalidade de determinação da BC do ICMS ST"));
    // The order of these calls does not matter: modBCST is set above, yet is written after vBC and
    // pICMS.
    setNumero(QStringLiteral("vBC"), a.vBC);
    setNumero(QStringLiteral("pRedBC"), a.pRedBC);
    setNumero(QStringLiteral("pICMS"), a.pICMS);
    setNumero(QStringLiteral("vICMS"), a.vICMS);
    setNumero(QStringLiteral("pMVAST"), a.pMVAST);
    setNumero(QStringLiteral("vBCST"), a.vBCST);
    setNumero(QStringLiteral("pICMSST"), a.pICMSST);
    setNumero(QStringLiteral("vICMSST"), a.vICMSST);
    setNumero(QStringLiteral("vBCFCPST"), a.vBCFCPST);
    setNumero(QStringLiteral("pFCPST"), a.pFCPST);
    setNumero(QStringLiteral("vFCPST"), a.vFCPST);
}
