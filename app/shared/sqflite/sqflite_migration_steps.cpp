#include "app/shared/sqflite/sqflite_schema.h"

// The ladder's steps in ascending order of target version; a file at version V runs
// every step above V. Every schema change also goes into its table's CREATE TABLE text.
std::vector<MigrationStep> SqfliteMigrationSteps::all() {
    return {};
}
