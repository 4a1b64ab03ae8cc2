#pragma once

#include <QString>
#include <optional>

#include "app/shared/plugins/share_plugin.h"

class XmlUtils {
public:
    // Writes the XML text of a rejected fiscal document to "nota_fiscal_rejeitada.xml" in the
    // temporary folder (replacing an older one) and shares it; the share's response.
    static QCoro::Task<std::optional<SharePluginResponse>> shareXML(QString xml);
    static QCoro::Task<std::optional<SharePluginResponse>> shareXML(QString xml, SharePlugin& plugin);
};
