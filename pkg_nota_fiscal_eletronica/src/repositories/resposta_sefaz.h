#pragma once

#include <QByteArray>

#include "pkg_nota_fiscal_eletronica/src/shared/xml_element.h"

// The answer element of a SEFAZ exchange: read for the model, and as its bytes arrived (UTF-8,
// with the namespaces it inherited declared), which is what a document stores.
struct RespostaSefaz {
    XmlElement elemento;
    QByteArray xml;
};
