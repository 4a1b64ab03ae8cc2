#pragma once

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/cobr/dup.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/cobr/fat.h"

#include <QList>
#include <optional>

// The billing of a document (element cobr). The system never bills through the document:
// the group comes only in received documents and is written back as read.
class Cobr : public IXmlObjectBuilder {
public:
    XmlElement build(const XmlElement* parent = nullptr) const override;
    void parse(const XmlElement& element) override;

    std::optional<Fat> fat;
    QList<Dup> dup;
};
