#pragma once

#include <QCoroTask>

#include <QString>

struct ShareEnvironment;

// Exports a text file the system produced (a report, a list) to where the operator chooses:
// the cloud (download link shown) or a folder of this computer.
class TxtUtils {
public:
    // Copies the file as `name` (made a safe file name) into the chosen folder and offers to
    // open it. Nothing happens when the operator chooses no target or no folder.
    static QCoro::Task<> exportar(QString file, QString name);
    static QCoro::Task<> exportar(QString file, QString name, ShareEnvironment& environment);
};
