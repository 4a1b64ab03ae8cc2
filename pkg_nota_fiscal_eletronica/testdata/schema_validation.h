#pragma once

#include "pkg_nota_fiscal_eletronica/src/shared/nfe_layout.h"
#include "testing/build_folders.h"
#include "testing/temp_folder.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>

// The package that holds the event, distribution and every other message schema.
inline const QString kPacoteMensagens = QStringLiteral("PL_010_V1.30");

// The official schema `rootSchema` of the package `pacote`, in the shared schema folder.
inline QString nfeSchemaFile(const QString& pacote, const QString& rootSchema) {
    return BuildFolders::shared() + QStringLiteral("/schemas/nfe/") + pacote + u'/' + rootSchema;
}

// Checks a document against the official schema of the package in force with xmllint.
// Tests skip when the schemas or xmllint are not on this machine.
#define EXPECT_VALID_NFE_SCHEMA(xml, rootSchema) EXPECT_VALID_SCHEMA_OF(NFeLayout::pacoteSchemas(), xml, rootSchema)

// The same against a schema of the given package.
#define EXPECT_VALID_SCHEMA_OF(pacote, xml, rootSchema)                                     \
    do {                                                                                    \
        const QString schemaFile_ = nfeSchemaFile((pacote), (rootSchema));                 \
        const QString xmllint_ = QStandardPaths::findExecutable(QStringLiteral("xmllint")); \
        if (!QFile::exists(schemaFile_) || xmllint_.isEmpty())                              \
            GTEST_SKIP() << "NF-e schemas or xmllint not available";                        \
        TempFolder folder_;                                                                 \
        QFile file_(folder_.file(QStringLiteral("doc.xml")));                               \
        ASSERT_TRUE(file_.open(QIODevice::WriteOnly));                                      \
        file_.write(xml);                                                                   \
        file_.close();                                                                      \
        QProcess process_;                                                                  \
        process_.setProcessChannelMode(QProcess::MergedChannels);                           \
        process_.start(xmllint_, {QStringLiteral("--noout"), QStringLiteral("--schema"),    \
                                  schemaFile_, file_.fileName()});                          \
        ASSERT_TRUE(process_.waitForFinished(60000));                                       \
        EXPECT_EQ(process_.exitCode(), 0) << process_.readAll().toStdString();              \
    } while (false)
