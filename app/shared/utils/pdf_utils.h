#pragma once

#include <QCoroTask>

#include <QString>

struct ShareEnvironment;

// Exports a PDF the system produced: to the cloud (download link shown), or opened with the
// system's PDF reader.
class PdfUtils {
public:
    static QCoro::Task<> exportar(QString file, QString name);
    static QCoro::Task<> exportar(QString file, QString name, ShareEnvironment& environment);
};
