#pragma once

#include "app/app_schema.h"
#include "app/shared/sqflite/sqflite_helper.h"
#include "pkg_utils/utils/working_folder.h"
#include "testing/temp_folder.h"

// A working folder of its own for one benchmark, whose database the shared connection opens
// with the given schema (the application's by default); the connection is closed and the
// previous folder and schema come back when it goes.
class BenchDatabase {
public:
    explicit BenchDatabase(std::optional<SqfliteSchema> schema = std::nullopt) : previous_(WorkingFolder::path()) {
        WorkingFolder::setPath(folder_.path());
        SQFLiteHelper::closeDb();
        AppSchema::registrar();
        SQFLiteHelper::setSchemaForTesting(std::move(schema));
    }
    ~BenchDatabase() {
        SQFLiteHelper::closeDb();
        SQFLiteHelper::setSchemaForTesting(std::nullopt);
        WorkingFolder::setPath(previous_);
    }
    BenchDatabase(const BenchDatabase&) = delete;
    BenchDatabase& operator=(const BenchDatabase&) = delete;

private:
    TempFolder folder_;
    QString previous_;
};
