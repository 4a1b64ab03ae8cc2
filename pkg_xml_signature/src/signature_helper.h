#pragma once

#include "pkg_certificate/src/certificate.h"
#include "pkg_xml_signature/src/xml_node.h"

#include <QByteArray>
#include <QString>

// Signs fiscal XML with the company's certificate: an enveloped signature (canonical XML 1.0,
// RSA with SHA-1) of the element named `tagName`, placed after it, or inside it when it is
// the element given. Keeps nothing between calls; the key is read at every signature.
class SignatureHelper {
public:
    SignatureHelper(QString tagName, Certificate certificate, bool requireId = true);

    const QString& tagName() const { return tagName_; }
    const Certificate& certificate() const { return certificate_; }
    bool requireId() const { return requireId_; }

    // The whole of `element` with its signature, as it must be sent: texts trimmed and their
    // inner runs of white space made one space, nothing between the tags, since that is the
    // form the digest is taken over. Callers that keep their tree pass a copy.
    XmlNode sign(XmlNode element) const;
    // The same for a document in text form, for callers that keep their own tree.
    QByteArray sign(const QByteArray& xml) const;

    // Base64 of the RSA/SHA-1 signature of the text's UTF-8 bytes. Deterministic.
    QString signText(const QString& text) const;

private:
    QString tagName_;
    Certificate certificate_;
    bool requireId_;
};
