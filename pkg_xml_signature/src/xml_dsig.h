#pragma once

#include <QString>

// Identifiers published by the W3C for XML signatures and the algorithms our signatures use.
namespace XmlDsig {

inline QString namespaceUri() { return QStringLiteral("http://www.w3.org/2000/09/xmldsig#"); }
inline QString canonicalXml10() { return QStringLiteral("http://www.w3.org/TR/2001/REC-xml-c14n-20010315"); }
inline QString rsaSha1() { return QStringLiteral("http://www.w3.org/2000/09/xmldsig#rsa-sha1"); }
inline QString sha1() { return QStringLiteral("http://www.w3.org/2000/09/xmldsig#sha1"); }
inline QString envelopedSignature() {
    return QStringLiteral("http://www.w3.org/2000/09/xmldsig#enveloped-signature");
}

} // namespace XmlDsig
