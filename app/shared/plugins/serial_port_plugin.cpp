#include "app/shared/plugins/serial_port_plugin.h"

#include <QDir>

namespace serial_port_plugin {
namespace {
class SerialPortPluginLinux : public SerialPortPlugin {
public:
    QStringList availablePorts() override {
        QStringList ports;
        for (const QString& name : QDir(QStringLiteral("/dev")).entryList(
                 {QStringLiteral("ttyS*"), QStringLiteral("ttyUSB*"), QStringLiteral("ttyACM*")}, QDir::System))
            ports << QStringLiteral("/dev/") + name;
        return ports;
    }
};
}  // namespace
}  // namespace serial_port_plugin

SerialPortPlugin& SerialPortPlugin::instance() {
    static serial_port_plugin::SerialPortPluginLinux plugin;
    return plugin;
}
