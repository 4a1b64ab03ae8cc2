#pragma once

#include "app/shared/sqflite/sqflite_helper.h"
#include "app/shared/utils/testdata/log_text.h"
#include "testing/pending_work.h"
#include "testing/temp_folder.h"

// A fresh working folder whose database is built from the test's own schema; the shared
// connection is closed around every test so no test sees another's file. Its tests read what
// they logged with logText().
class DatabaseTest : public WorkingFolderTest {
protected:
    void SetUp() override {
        WorkingFolderTest::SetUp();
        SQFLiteHelper::closeDb();
        SQFLiteHelper::setBancoBloqueado(false);
        SQFLiteHelper::setSchemaForTesting(schema());
    }

    void TearDown() override {
        // A failed assertion may have ended the test mid-flow: its workers end before the
        // database they still write is taken away, or what they leave of it breaks the next
        // test's.
        if (HasFailure()) PendingWork::endAfterFailure(kFailedTestsWorkMs);
        SQFLiteHelper::closeDb();
        SQFLiteHelper::setBancoBloqueado(false);
        SQFLiteHelper::setSchemaForTesting(std::nullopt);
        WorkingFolderTest::TearDown();
    }

    virtual SqfliteSchema schema() const { return {}; }

    static constexpr int kFailedTestsWorkMs = 10000;

    std::shared_ptr<SqliteDatabase> db() { return SQFLiteHelper().getDb(); }

    qint64 count(const QString& sql, const QVariantList& args = {}) {
        return db()->rawQuery(sql, args).first().first().toLongLong();
    }
};
