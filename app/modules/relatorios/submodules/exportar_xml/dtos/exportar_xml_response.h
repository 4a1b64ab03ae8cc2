#pragma once

#include <QString>
#include <QStringList>

// What an XML export made: the archive, and one line for each document or voided range that
// could not go into it (empty when all went).
struct ExportarXmlResponse {
    QString arquivo;
    QStringList falhas;
};
