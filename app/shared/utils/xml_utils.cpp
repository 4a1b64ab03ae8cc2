#include "app/shared/utils/xml_utils.h"

#include <QFile>

#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/utils/custom_temporary_directory.h"

std::optional<SharePluginResponse> XmlUtils::shareXML(const QString& xml) {
    return shareXML(xml, SharePlugin::instance());
}

std::optional<SharePluginResponse> XmlUtils::shareXML(const QString& xml, SharePlugin& plugin) {
    const QString path = getCustomTemporaryDirectory() + QStringLiteral("nota_fiscal_rejeitada.xml");
    QFile out(path);
    const QByteArray bytes = xml.toUtf8();
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(bytes) != bytes.size())
        throw AppException(QStringLiteral("Não foi possível salvar o arquivo em ") + path);
    out.close();
    return plugin.shareFiles({path}, QStringLiteral("XML de nota fiscal rejeitada."));
}
