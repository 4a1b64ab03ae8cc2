#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "app/shared/sqflite/batch.h"

// What the seed loaders share: reading a shipped file and turning its rows into
// insert-or-replace statements of at most 500 rows, every value bound.
namespace SeedCsv {

constexpr int kLinhasPorComando = 500;

// The shipped file's bytes; a missing asset fails with its path.
QByteArray carregarAsset(const QString& relative);

// One REPLACE INTO per chunk of rows; each row holds one value per column.
QList<Batch::Entry> comandos(const QString& table, const QStringList& columns,
                             const QList<QVariantList>& rows);

}  // namespace SeedCsv
