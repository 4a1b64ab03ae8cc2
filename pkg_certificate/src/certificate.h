#pragma once

#include <QByteArray>
#include <QString>

#include "pkg_utils/exceptions/app_exception.h"

// An opened A1 certificate: what signing and the TLS client take from the company's PFX file.
// Texts are null when the file does not carry them.
class Certificate {
public:
    QByteArray certificadoDigitalArquivo;
    QString password;
    QString subject;
    QString rootCertBase64;        // PEM, with its marker lines
    QString chainCertBase64;
    QString privateKeyCertBase64;  // PEM (PKCS#8), with its marker lines
    QString expirationTime;        // ISO-8601 local time with milliseconds, no zone

    // Opens the file through the certificate component. Throws CertificateException for the
    // component's known failures.
    static Certificate load(const QByteArray& certificadoDigitalArquivo, const QString& password);

    // The PEM texts without their marker lines (line breaks kept); null when absent.
    QString rootCertBase64Clean() const;
    QString privateKeyCertBase64Clean() const;
};

class CertificateChannelException;

// A certificate the component could not open, with the operator's text.
class CertificateException : public AppException {
public:
    using AppException::AppException;
    static CertificateException onPlatform(const CertificateChannelException& error);
};
