#include "app/shared/plugins/wakelock_plugin.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStringList>
#include <csignal>

#include "pkg_utils/exceptions/app_exception.h"

WakelockPlugin& WakelockPlugin::instance() {
    static WakelockPluginLinux platform;
    return platform;
}

WakelockPluginLinux::~WakelockPluginLinux() { toggle(false); }

void WakelockPluginLinux::toggle(bool enable) {
    if (!enable) {
        if (inhibitorPid_ > 0) ::kill(static_cast<pid_t>(inhibitorPid_), SIGTERM);
        inhibitorPid_ = 0;
        return;
    }
    if (inhibitorPid_ > 0) return;
    const QStringList arguments{QStringLiteral("--what=idle"),
                                QStringLiteral("--who=%1").arg(QCoreApplication::applicationName()),
                                QStringLiteral("--why=Manter a tela sempre ativa"),
                                QStringLiteral("tail"),
                                QStringLiteral("--pid=%1").arg(QCoreApplication::applicationPid()),
                                QStringLiteral("-f"),
                                QStringLiteral("/dev/null")};
    qint64 pid = 0;
    if (!QProcess::startDetached(QStringLiteral("/usr/bin/systemd-inhibit"), arguments, QString(), &pid)) {
        throw AppException(QStringLiteral("Não foi possível manter a tela sempre ativa."));
    }
    inhibitorPid_ = pid;
}
