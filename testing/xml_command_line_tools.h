#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Verifies an enveloped XML signature with the xmlsec1 command line, so our signatures are
// checked by an independent implementation. The signer's certificate is taken from the
// signature's KeyInfo and must chain to `trustedCaPemPath`.
struct XmlsecVerification {
    bool available = false;  // xmlsec1 could be run at all
    bool verified = false;
    QString output;          // what xmlsec1 said, for the failure message
};

// `idAttributes` are "namespace-uri:element" (or "element") names whose attribute "Id" is an
// XML identifier, as same-document references need them declared.
XmlsecVerification verifyWithXmlsec(const QByteArray& signedXml, const QString& trustedCaPemPath,
                                    const QStringList& idAttributes = {});

// An empty enveloped-signature template (canonical XML 1.0, RSA with SHA-1, the certificate in
// KeyInfo) for xmlsec1 to fill; no URI attribute when `referenceUri` is null.
QByteArray xmlsecSignatureTemplate(const QString& referenceUri);

// Signs `templateXml` (a document holding an empty signature template) with xmlsec1;
// empty when xmlsec1 fails.
QByteArray signWithXmlsec(const QByteArray& templateXml, const QString& privateKeyPemPath,
                          const QString& certificatePemPath, const QStringList& idAttributes = {});

// Canonical XML 1.0 of a whole document by xmllint (comments kept, as --c14n does); null
// when xmllint cannot be run or rejects the document.
QByteArray canonicalWithXmllint(const QByteArray& xml);

// Validates a document against an XML schema file with libxml2's schema validator, the one
// xmllint --schema runs, in this process: a stand-in checks every request it gets, and a
// program started per request was most of a long series' time. Safe from any thread.
struct XmllintValidation {
    bool available = false;  // the schema file is there (one that does not parse is invalid)
    bool valid = false;
    QString output;          // what the validator said, for the failure message
};

XmllintValidation validateWithXmllint(const QByteArray& xml, const QString& schemaPath);
