#pragma once

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/grupo_texto.h"

#include <memory>

// One ICMS situation of an item, identified by its element name.
class IcmsItem : public GrupoTexto {
public:
    // The subgroup class the element's name designates, filled from it; an unknown name is
    // refused with "Tipo de ICMS não identificado. Tipo: <name>.".
    static std::shared_ptr<IcmsItem> fromElement(const XmlElement& element);

    // The situation code: CST of the normal regime, CSOSN of the Simples Nacional.
    QString CsosnCst() const;
    // The ICMS-ST amount that goes into a purchased item's cost; 0 when the group has none.
    double valorICMSST() const;

protected:
    using GrupoTexto::GrupoTexto;
    // The origin and CSOSN every group the system issues takes.
    void setOrigemECsosn(const QString& CSOSN, const QString& orig);
};
