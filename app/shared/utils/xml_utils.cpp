/*
 * Saves the XML as a UTF-8 file under a fixed name in the temporary folder, then hands its path to
 * the share plugin and returns the plugin's answer.
 */
#include "app/shared/utils/xml_utils.h"

#include <QFile>

#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/utils/custom_temporary_directory.h"

QCoro::Task<std::optional<SharePluginResponse>> XmlUtils::shareXML(QString xml) {
    co_return co_await shareXML(xml, SharePlugin::instance());
}

QCoro::Task<std::optional<SharePluginResponse>> XmlUtils::shareXML(QString xml, SharePlugin& plugin) {
    const QString path = getCustomTemporaryDirectory() + QStringLiteral("nota_fiscal_rejeitada.xml");
    QFile out(path);
    const QByteArray bytes = xml.toUtf8();
    // The count is compared in bytes, so a partial write fails too.
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(bytes) != bytes.size())
        throw AppException(QStringLiteral("Não foi possível salvar o arquivo em ") + path);
    // Flushes the buffered text to disk before the plugin receives the path.
    out.close();
    const QString title = QStringLiteral("XML de nota fiscal rejeitada.");
    QStringList files;
    files.append(path);
    co_return co_await plugin.askAndShare(files, title);
}
