#pragma once

#include <QString>

// The font families the DANFE prints with, shipped inside the library: a sans metric-compatible
// with Helvetica and a serif metric-compatible with Times. They are registered with the
// application's font database on first use; that needs a running QGuiApplication.
namespace PdfFontes {

QString sans();
QString serif();

}  // namespace PdfFontes
