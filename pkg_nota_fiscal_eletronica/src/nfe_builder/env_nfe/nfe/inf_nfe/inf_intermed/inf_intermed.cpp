/*
 * Pairs the marketplace's fixed CNPJ with the store's identifier there when built from a value;
 * parse instead accepts whichever CNPJ the document carries.
 */
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/inf_intermed/inf_intermed.h"

#include "pkg_nota_fiscal_eletronica/src/shared/nfe_string_extension.h"

InfIntermed::InfIntermed(const QString& id)
    : CNPJ(StringExtension::toNFe(QString::fromUtf16(kCnpjMarketplace), Tipo::A, true, 14, 14,
                                  QStringLiteral("CNPJ do intermediador da transação"))),
      idCadIntTran(StringExtension::toNFeWhenGiven(id, Tipo::C, true, 2, 60,
                                                   QStringLiteral("Identificador cadastrado no intermediador"))) {}

XmlElement InfIntermed::build(const XmlElement*) const {
    XmlElement e(QStringLiteral("infIntermed"));
    e.appendTextChild(QStringLiteral("CNPJ"), CNPJ);
    e.appendTextChild(QStringLiteral("idCadIntTran"), idCadIntTran);
    return e;
}

void InfIntermed::parse(const XmlElement& e) {
    CNPJ = e.childText(QStringLiteral("CNPJ"));
    idCadIntTran = e.childText(QStringLiteral("idCadIntTran"));
}
