#pragma once

#include <QString>

#include "app/shared/sqflite/batch.h"
#include "app/shared/sqflite/sql_row_cursor.h"

// Column work shared by the add-on group and item repositories.
namespace ProdComplementoColumns {

// A number column that must hold a value: limits and prices are never read as 0 from NULL.
double requiredDouble(const SqlRow& row, const QString& column, const QString& table);
// The same, for the column at `position` of a row read in place.
double requiredDouble(const SqlRowCursor& row, int position, const QString& table);

}  // namespace ProdComplementoColumns
