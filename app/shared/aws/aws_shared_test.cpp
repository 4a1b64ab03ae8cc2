#include "app/shared/aws/aws_shared.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QUuid>

#include "app/shared/aws/aws_bucket.h"
#include "pkg_utils/http/http_client.h"
#include "testing/scoped_environment_variable.h"
#include "testing/stand_ins/aws/aws_bucket_server.h"
#include "testing/stand_ins/oskel_api/oskel_api_server.h"
#include "testing/temp_folder.h"
#include "testing/test_deployment_settings.h"

namespace {

// The application pointed at the Cognito and bucket stand-ins.
class AwsSharedTest : public WorkingFolderTest {
protected:
    AwsSharedTest() {
        TestDeploymentSettings::install();
        HttpClient::trustCertificateAuthorities(server.certificateAuthorityPem());
        pool.set(AwsBucketServer::kIdentityPoolId);
        name.set(AwsBucketServer::kBucket);
        cognito.set(bucket.cognitoUrl().toUtf8());
        s3.set(bucket.s3Url().toUtf8());
    }

    QString file(const QString& name, const QByteArray& bytes) const { return folder().write(name, bytes); }

    // The key a link names, decoded.
    QString keyOf(const QString& link) const {
        return QUrl::fromPercentEncoding(link.mid(bucket.s3Url().size() + 1).toLatin1());
    }

    OskelApiServer server;
    AwsBucketServer bucket{server, server.baseUrl()};
    ScopedEnvironmentVariable pool{AwsBucket::kIdentityPoolSetting};
    ScopedEnvironmentVariable name{AwsBucket::kBucketSetting};
    ScopedEnvironmentVariable cognito{AwsBucket::kCognitoUrlSetting};
    ScopedEnvironmentVariable s3{AwsBucket::kS3UrlSetting};
};

TEST_F(AwsSharedTest, OneFileGoesUnderARandomNameAndItsLinkOpensIt) {
    const std::optional<QString> link =
        AwsShared::shareFiles({file("relatorio.pdf", "%PDF um")}, QStringLiteral("Totais por forma de pagamento"));
    ASSERT_TRUE(link.has_value());
    const QString key = keyOf(*link);
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("^Totais_por_forma_de_pagamento\\.([0-9a-f-]{36})\\.pdf$")).match(key);
    ASSERT_TRUE(match.hasMatch()) << key.toStdString();
    EXPECT_EQ(QUuid::fromString(match.captured(1)).version(), QUuid::Random);
    EXPECT_EQ(bucket.object(key), "%PDF um");
    // Uploaded from memory: the payload's hash is signed.
    EXPECT_NE(server.requests().last().header("x-amz-content-sha256"), "UNSIGNED-PAYLOAD");

    HttpRequest get;
    get.url = *link;
    EXPECT_EQ(HttpClient::send(get).body, "%PDF um");

    EXPECT_FALSE(AwsShared::shareFiles({}, QStringLiteral("Nada")).has_value());
}

TEST_F(AwsSharedTest, SeveralFilesGoZippedAndAReducedBackupIsStreamed) {
    const std::optional<QString> zipped = AwsShared::shareFiles(
        {file("a.txt", "a"), file("b.txt", "b")}, QStringLiteral("Vendas do dia"));
    ASSERT_TRUE(zipped.has_value());
    EXPECT_TRUE(zipped->endsWith(QStringLiteral(".zip")));
    EXPECT_TRUE(bucket.object(keyOf(*zipped)).startsWith("PK"));

    const std::optional<QString> streamed = AwsShared::shareFiles(
        {file("copia.db", "SQLite format 3")}, QStringLiteral("Backup 27/12"), EnumSharingMode::AWS_SEM_COMPACTAR);
    ASSERT_TRUE(streamed.has_value());
    EXPECT_EQ(server.requests().last().header("x-amz-content-sha256"), "UNSIGNED-PAYLOAD");
    // A "/" of the name makes no folder.
    EXPECT_TRUE(keyOf(*streamed).startsWith(QStringLiteral("Backup_27_12.")));
    EXPECT_EQ(bucket.object(keyOf(*streamed)), "SQLite format 3");
}

TEST(AwsShared, ObjectNamesDropTheExtensionTextAndKeysTakeTheFolder) {
    const QRegularExpression uuid(QStringLiteral("\\.[0-9a-f-]{36}"));
    const QList<QPair<QString, QString>> cases{
        // The extension's text goes wherever it is in the name.
        {QStringLiteral("/tmp/x.pdf"), QStringLiteral("Relatório pdf de vendas")},
        // A folder of this machine stays out of the key.
        {QStringLiteral("/tmp/pasta.v2/sem-extensao"), QStringLiteral("Nome")},
        {QStringLiteral("/tmp/a.zip"), QStringLiteral("Vendas 01/2026")},
    };
    const QStringList expected{QStringLiteral("Relatório__de_vendas.U.pdf"), QStringLiteral("Nome.U"),
                               QStringLiteral("Vendas_01_2026.U.zip")};
    for (int i = 0; i < cases.size(); ++i)
        EXPECT_EQ(AwsShared::generateFilename(cases[i].first, cases[i].second).replace(uuid, QStringLiteral(".U")),
                  expected[i]);
    EXPECT_EQ(AwsBucket::key(QStringLiteral("4321"), QStringLiteral("a.pdf")), QStringLiteral("4321/a.pdf"));
    EXPECT_EQ(AwsBucket::key(std::nullopt, QStringLiteral("a.pdf")), QStringLiteral("a.pdf"));
}

}  // namespace
