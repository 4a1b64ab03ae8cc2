#pragma once

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/grupo_texto.h"

#include <memory>

// The situation group inside COFINS: a CST and the amounts its situation requires.
class CofinsItem : public GrupoTexto {
public:
    // The situation group the element's name designates, filled from it; any other name is
    // refused with a format error naming it.
    static std::shared_ptr<CofinsItem> fromElement(const XmlElement& element);

protected:
    using GrupoTexto::GrupoTexto;
    // The constructor of the groups the system issues: the CST checked, the amounts zero.
    void setCstEZeros(const QString& CST, const QList<QPair<QString, int>>& zeros);
};
