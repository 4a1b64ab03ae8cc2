#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// A fresh folder for one test, removed when the test ends.
class TempFolder {
public:
    TempFolder();
    const QString& path() const { return path_; }
    // Path of a file or folder inside it.
    QString file(const QString& relative) const;
    // Writes `bytes` to the file `relative` inside it and answers its path.
    QString write(const QString& relative, const QByteArray& bytes) const;

private:
    QTemporaryDir dir_;
    QString path_;
};

// Fixture that points the application's working folder (logs, temp, databases,
// device_guid.txt) at a folder of the test's own.
class WorkingFolderTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    const TempFolder& folder() const { return folder_; }

private:
    TempFolder folder_;
    QString previous_;
};
