/*
 * Gives four signature elements one shared build and parse. They differ only in the element name
 * each constructor passes to the base, and being separate types keeps a digest method from being
 * stored where a signature method belongs.
 */
#pragma once

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/xml_object_builder.h"

// A signature element that only names an algorithm: empty, with the attribute Algorithm.
class AlgorithmElement : public IXmlObjectBuilder {
public:
    XmlElement build(const XmlElement* parent = nullptr) const override;
    void parse(const XmlElement& element) override;

    QString Algorithm;

protected:
    explicit AlgorithmElement(const char* elementName) : elementName_(elementName) {}

private:
    // Held as a pointer, not copied, so the text must outlive the object; the literals passed
    // below do.
    const char* elementName_;
};

class CanonicalizationMethod : public AlgorithmElement {
public:
    CanonicalizationMethod() : AlgorithmElement("CanonicalizationMethod") {}
};

class SignatureMethod : public AlgorithmElement {
public:
    SignatureMethod() : AlgorithmElement("SignatureMethod") {}
};

class Transform : public AlgorithmElement {
public:
    Transform() : AlgorithmElement("Transform") {}
};

class DigestMethod : public AlgorithmElement {
public:
    DigestMethod() : AlgorithmElement("DigestMethod") {}
};
