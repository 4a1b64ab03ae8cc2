#pragma once

#include "app/shared/sqflite/sqflite_schema.h"

// The application's database as SQFLiteHelper builds and upgrades it: the table creators,
// the migration ladder, the trigger set and the audit triggers of every feature.
namespace AppSchema {
SqfliteSchema application();
// Gives SQFLiteHelper the application's schema; main does it before anything opens the
// database, and so do the test fixtures that open the application's database.
void registrar();
}
