#pragma once

#include <QList>

#include "app/shared/sqflite/batch.h"

// The Brazilian municipalities shipped in assets/load_data/municipios.csv.
class CidadeDataLoader {
public:
    // The statements that write every municipality, for the schema-creation batch.
    static QList<Batch::Entry> getScriptsInsertCidadesFromCsvFile();
    // The same from a file's text (header line first).
    static QList<Batch::Entry> scriptsFromCsv(const QString& text);
};
