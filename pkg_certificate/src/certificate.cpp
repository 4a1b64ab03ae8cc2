#include "pkg_certificate/src/certificate.h"

#include <QDateTime>

#include "pkg_certificate/src/certificate_channel.h"

namespace certificate_cpp {

QString withoutMarkers(const QString& pem, const QString& begin, const QString& end) {
    if (pem.isNull()) return QString();
    QString out = pem;
    out.remove(begin);
    out.remove(end);
    return out;
}

QString expirationIso(const QString& seconds) {
    if (seconds.isEmpty()) return QString();
    bool ok = false;
    const qlonglong value = seconds.toLongLong(&ok);
    if (!ok) throw FormatException(QStringLiteral("Validade do certificado inválida: ") + seconds);
    return QDateTime::fromMSecsSinceEpoch(value * 1000).toLocalTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
}

}  // namespace certificate_cpp

Certificate Certificate::load(const QByteArray& certificadoDigitalArquivo, const QString& password) {
    CertificateChannelAnswer answer;
    try {
        answer = CertificateChannel::getCertificate(certificadoDigitalArquivo, password);
    } catch (const CertificateChannelException& e) {
        throw CertificateException::onPlatform(e);
    }
    Certificate c;
    c.certificadoDigitalArquivo = certificadoDigitalArquivo;
    c.password = password;
    c.subject = answer.subject;
    c.rootCertBase64 = answer.rootCertBase64;
    c.chainCertBase64 = answer.chainCertBase64;
    c.privateKeyCertBase64 = answer.privateKeyCertBase64;
    c.expirationTime = certificate_cpp::expirationIso(answer.expirationTime);
    return c;
}

QString Certificate::rootCertBase64Clean() const {
    return certificate_cpp::withoutMarkers(rootCertBase64, QStringLiteral("-----BEGIN CERTIFICATE-----"),
                                           QStringLiteral("-----END CERTIFICATE-----"));
}

QString Certificate::privateKeyCertBase64Clean() const {
    return certificate_cpp::withoutMarkers(privateKeyCertBase64, QStringLiteral("-----BEGIN PRIVATE KEY-----"),
                                           QStringLiteral("-----END PRIVATE KEY-----"));
}

CertificateException CertificateException::onPlatform(const CertificateChannelException& error) {
    const QString& code = error.errorCode();
    if (code == QLatin1String(CertificateChannelException::kBadPassword)) return CertificateException(QStringLiteral("Senha inválida"));
    if (code == QLatin1String(CertificateChannelException::kBadCertificateFormat))
        return CertificateException(QStringLiteral("Certificado inválido"));
    if (code == QLatin1String(CertificateChannelException::kCertificateError))
        return CertificateException(QStringLiteral("Erro ao ler o certificado: ") + error.message());
    return CertificateException(error.message());
}
