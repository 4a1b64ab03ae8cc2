#include "pkg_utils/utils/deployment_settings.h"

#include <QtGlobal>

namespace DeploymentSettings {

QByteArray required(const char* name) {
    QByteArray value = qgetenv(name);
    if (value.isEmpty()) {
        throw DeploymentSettingException(
            QStringLiteral("Configuração de implantação ausente: %1.").arg(QLatin1String(name)));
    }
    return value;
}

QByteArray requiredAscii(const char* name, int length, bool orLonger) {
    QByteArray value = required(name);
    bool ascii = true;
    for (char c : value) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u > 0x7e) {
            ascii = false;
            break;
        }
    }
    const bool sizeOk = orLonger ? value.size() >= length : value.size() == length;
    if (!ascii || !sizeOk) {
        throw DeploymentSettingException(
            QStringLiteral("Configuração de implantação inválida: %1 deve ter %2%3 caracteres ASCII.")
                .arg(QLatin1String(name), orLonger ? QStringLiteral("ao menos ") : QString())
                .arg(length));
    }
    return value;
}

}  // namespace DeploymentSettings
