#pragma once

#include <functional>
#include <vector>

#include "app/shared/sqflite/batch.h"
#include "app/shared/sqflite/sqlite_schema_comparison.h"

class SqliteDatabase;

// Adds one table's CREATE TABLE statement, its indexes and its seed rows to the batch
// that builds a new database; it executes nothing itself.
using TableCreator = std::function<void(Batch& batch)>;

// Adds one owner's triggers to a batch; executes nothing.
using TriggerCreator = std::function<void(Batch& batch)>;

// What a step of the migration ladder works with. Statements go to the shared batch;
// queries on the connection see the database as of the last commit.
class MigrationContext {
public:
    MigrationContext(SqliteDatabase& database, int oldVersion, int newVersion)
        : database_(database), oldVersion_(oldVersion), newVersion_(newVersion) {}

    SqliteDatabase& database() { return database_; }
    Batch& batch() { return batch_; }
    int oldVersion() const { return oldVersion_; }
    int newVersion() const { return newVersion_; }
    // Runs what the batch holds so far and starts a new one, for steps that must query
    // or rework the result of the statements before them.
    void commitBatch();

private:
    SqliteDatabase& database_;
    Batch batch_;
    int oldVersion_;
    int newVersion_;
};

// One rung of the ladder: runs when the file's old version is below `version`.
struct MigrationStep {
    int version;
    std::function<void(MigrationContext& context)> run;
};

// How a database is built and brought up to date: the table creators in their fixed
// order, the migration steps and the trigger set that goes with those tables. The lists reach
// every feature, so the application's own comes from the shell (AppSchema), which registers it
// with SQFLiteHelper at start-up.
struct SqfliteSchema {
    std::vector<TableCreator> tableCreators;
    std::vector<MigrationStep> migrationSteps;
    // What a restored file or a finished upgrade gets back once every trigger it carried
    // has been dropped.
    std::vector<TriggerCreator> triggerCreators;
    // Turns the audit triggers on when this device audits; runs after an upgrade and on a
    // restored file, once the trigger set is back. None for schemas without auditing.
    std::function<void(SqliteDatabase& db)> triggersAuditoria;
    // A new file also gets the hardware serial, the cities and the whole trigger set after
    // its tables. Off for the partial schemas that tests build.
    bool completeNewFile = false;
    // What files upgraded by the ladder keep of their history in a column's type or default,
    // for the comparison of a file from outside with a new one.
    QList<SqliteSchemaComparison::FormaHerdada> formasHerdadas;
};

