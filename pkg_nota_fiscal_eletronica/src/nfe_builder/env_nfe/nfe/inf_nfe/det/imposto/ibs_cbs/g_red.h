#pragma once

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/xml_object_builder.h"

#include <optional>

// Reduction of an IBS or CBS rate (element gRed).
class GRed : public IXmlObjectBuilder {
public:
    GRed() = default;
    GRed(double pRedAliq, double pAliqEfet);

    XmlElement build(const XmlElement* parent = nullptr) const override;
    void parse(const XmlElement& element) override;

    QString pRedAliq;
    QString pAliqEfet;
};
