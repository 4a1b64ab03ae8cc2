#pragma once

#include <QProcess>
#include <QStandardPaths>

#include "pkg_utils/utils/deployment_settings.h"

// The companion apps' side of the password cipher: the openssl command line decrypting the
// stored Base64 under the configured key and vector. Null when openssl is not installed.
inline QString decifrarComOpenssl(const QString& base64) {
    const QString openssl = QStandardPaths::findExecutable(QStringLiteral("openssl"));
    if (openssl.isEmpty()) return QString();
    const QByteArray key = DeploymentSettings::required(DeploymentSettings::kAplicativoVinculadoAesKey);
    const QByteArray iv = DeploymentSettings::required(DeploymentSettings::kAplicativoVinculadoAesIv);
    QProcess p;
    p.start(openssl, {QStringLiteral("enc"), QStringLiteral("-d"), QStringLiteral("-aes-256-cbc"), QStringLiteral("-base64"),
                      QStringLiteral("-A"), QStringLiteral("-K"), QString::fromLatin1(key.toHex()), QStringLiteral("-iv"),
                      QString::fromLatin1(iv.toHex())});
    p.write(base64.toLatin1());
    p.closeWriteChannel();
    p.waitForFinished();
    return QString::fromUtf8(p.readAllStandardOutput());
}
