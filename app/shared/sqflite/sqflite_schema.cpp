/*
 * Commits the statements gathered so far and swaps in an empty batch, so a later commit does not
 * repeat them.
 */
#include "app/shared/sqflite/sqflite_schema.h"

#include "app/shared/sqflite/sqlite_database.h"

void MigrationContext::commitBatch() {
    database_.commit(batch_);
    batch_ = Batch();
}
