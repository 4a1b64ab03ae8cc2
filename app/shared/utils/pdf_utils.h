#pragma once

#include <QString>

struct ShareEnvironment;

// Exports a PDF the system produced: to the cloud (download link shown), or opened with the
// system's PDF reader.
class PdfUtils {
public:
    static void exportar(const QString& file, const QString& name);
    static void exportar(const QString& file, const QString& name, ShareEnvironment& environment);
};
