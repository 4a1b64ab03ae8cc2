#pragma once

#include "app/app_schema.h"
#include "app/shared/sqflite/sqflite_helper.h"
#include "app/shared/sqflite/testdata/database_test_fixture.h"

// The application's tables and its whole trigger set on a real file, without what only a new
// installation's file gets (the cities and the hardware serial). `Base` is the fixture it
// stands on: the plain working-folder database, or one that adds its own services.
template <class Base = DatabaseTest>
class AppSchemaDatabaseTest : public Base {
protected:
    SqfliteSchema schema() const override {
        SqfliteSchema s = AppSchema::application();
        s.completeNewFile = false;
        return s;
    }

    void SetUp() override {
        Base::SetUp();
        Batch triggers;
        SQFLiteHelper::habilitarTriggers(triggers);
        Base::db()->commit(triggers);
    }
};

using AppDatabaseTest = AppSchemaDatabaseTest<>;
