#include "pkg_utils/utils/deployment_settings.h"

#include <QHash>
#include <QtGlobal>
#include <atomic>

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

namespace {
// Counts the changes settingsChanged() was told of; a kept value read before the last is stale.
std::atomic<quint64> changes{0};

struct Kept {
    quint64 readAfter = 0;
    bool read = false;
    QString text;
};

// The setting as `read` gives it, kept in `kept` until a change is announced; what `read` throws
// keeps nothing.
template <typename Read>
QString keptIn(QHash<const char*, Kept>& kept, const char* name, Read&& read) {
    const quint64 now = changes.load(std::memory_order_acquire);
    Kept& entry = kept[name];
    if (!entry.read || entry.readAfter != now) {
        entry.text = read(name);
        entry.readAfter = now;
        entry.read = true;
    }
    return entry.text;
}
}  // namespace

// Per thread, so a request reads them without a lock; by the name's address, as the settings'
// names are constants.
QString keptText(const char* name) {
    thread_local QHash<const char*, Kept> kept;
    return keptIn(kept, name, [](const char* n) { return QString::fromUtf8(required(n)); });
}

QString keptOptionalText(const char* name) {
    thread_local QHash<const char*, Kept> kept;
    return keptIn(kept, name, [](const char* n) { return qEnvironmentVariable(n); });
}

void settingsChanged() { changes.fetch_add(1, std::memory_order_acq_rel); }

}  // namespace DeploymentSettings
