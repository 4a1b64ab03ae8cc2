#pragma once

#include <QList>
#include <QString>

#include "app/shared/sqflite/batch.h"

class IAppConfigService;

// Replaces the tax burden per NCM code (ncm_config) by the IBPTax table of a federative unit.
class NcmConfigDataLoader {
public:
    explicit NcmConfigDataLoader(IAppConfigService& appConfigService);

    // Empties and refills ncm_config in one transaction, then keeps the table's source in the
    // settings. A file without any usable row changes nothing.
    void updateIbptaxFromCsvFile(const QString& uf);

    struct Leitura {
        QList<Batch::Entry> comandos;
        QString fonte;  // field 12 of the first row taken
    };
    // Reads an IBPTax file's bytes (single-byte encoding, ";" separated, header first).
    static Leitura ler(const QByteArray& bytes, const QString& uf);

private:
    IAppConfigService& appConfigService_;
};
