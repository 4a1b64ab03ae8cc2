#pragma once

#include <QDir>
#include <QFile>
#include <QStringList>

#include "app/shared/sqflite/sqflite_helper.h"
#include "testing/temp_folder.h"

// A fresh working folder whose database is built from the test's own schema; the shared
// connection is closed around every test so no test sees another's file.
class DatabaseTest : public WorkingFolderTest {
protected:
    void SetUp() override {
        WorkingFolderTest::SetUp();
        SQFLiteHelper::closeDb();
        SQFLiteHelper::setBancoBloqueado(false);
        SQFLiteHelper::setSchemaForTesting(schema());
    }

    void TearDown() override {
        SQFLiteHelper::closeDb();
        SQFLiteHelper::setBancoBloqueado(false);
        SQFLiteHelper::setSchemaForTesting(std::nullopt);
        WorkingFolderTest::TearDown();
    }

    virtual SqfliteSchema schema() const { return {}; }

    std::shared_ptr<SqliteDatabase> db() { return SQFLiteHelper().getDb(); }

    // Everything the daily log files hold so far.
    QString logText() const {
        QString text;
        const QDir logs(folder().file(QStringLiteral("logs")));
        for (const QString& name : logs.entryList(QDir::Files, QDir::Name)) {
            QFile file(logs.filePath(name));
            if (file.open(QIODevice::ReadOnly)) text += QString::fromUtf8(file.readAll());
        }
        return text;
    }

    qint64 count(const QString& sql, const QVariantList& args = {}) {
        return db()->rawQuery(sql, args).first().first().toLongLong();
    }
};
