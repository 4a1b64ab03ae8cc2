#pragma once

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/xml_object_builder.h"

// The distribution query by the last NSU already received (element distNSU).
class DistNsu : public IXmlObjectBuilder {
public:
    DistNsu() = default;
    explicit DistNsu(QString ultNSU) : ultNSU(std::move(ultNSU)) {}

    XmlElement build(const XmlElement* parent = nullptr) const override;
    void parse(const XmlElement& element) override;

    QString ultNSU;
};
