/*
 * Drives the real download against a loopback server and checks the returned path, the operator's
 * message and what remains in the temporary folder. The connection check is replaced by one that
 * says yes, so results don't depend on the machine's network.
 */
#include "app/shared/services/import_file_download_service.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/utils/custom_temporary_directory.h"
#include "testing/loopback_http_server.h"
#include "testing/temp_folder.h"

namespace {

// Downloads from a loopback server into the test's own working folder.
class ImportFileDownloadServiceTest : public WorkingFolderTest {
protected:
    ImportFileDownloadServiceTest() { server.start(); }

    // Sets the route anew on each call, so one path can answer differently from case to case. The
    // content type is a neutral one, which leaves the bytes as the only hint of the kind.
    std::optional<QString> download(int status, const QByteArray& body) {
        LoopbackResponse response;
        response.status = status;
        response.body = body;
        response.contentType = "application/octet-stream";
        server.route(QStringLiteral("GET"), QStringLiteral("/arquivo"), response);
        return service.download(server.baseUrl() + QStringLiteral("/arquivo"));
    }

    // An empty result means that nothing was thrown. No expected message is empty, so an
    // unexpected success can't pass for a failure.
    QString failureOf(int status, const QByteArray& body) {
        try {
            download(status, body);
        } catch (const AppException& e) {
            return e.message();
        }
        return {};
    }

    QStringList leftInTemp() const {
        return QDir(getCustomTemporaryDirectory()).entryList(QDir::Files | QDir::NoDotAndDotDot);
    }

    LoopbackHttpServer server;
    ImportFileDownloadService service{[] { return true; }};
};

TEST_F(ImportFileDownloadServiceTest, NamesTheFileByItsFirstBytesWithoutReplacingAnother) {
    // The explicit length keeps the signature's zero byte; the filler after it shows that only the
    // start decides.
    const QByteArray database = QByteArray("SQLite format 3\0", 16) + QByteArray(100, 'x');
    const std::optional<QString> first = download(200, database);
    const std::optional<QString> second = download(200, database);
    ASSERT_TRUE(first && second);
    // The "_n" part is optional in the pattern because it appears only when the plain name is
    // taken.
    EXPECT_TRUE(QFileInfo(*first).fileName().contains(QRegularExpression(QStringLiteral("^download_\\d{8}_\\d{6}(_\\d+)?\\.db$"))));
    // Two downloads within one second keep apart.
    EXPECT_NE(*first, *second);
    EXPECT_EQ(QFileInfo(*first).absolutePath(), QDir::cleanPath(getCustomTemporaryDirectory()));
    QFile file(*second);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), database);
    // Seven bytes, enough to pass the four-byte minimum that the bare "PK" in the next test falls
    // under.
    EXPECT_TRUE(download(200, "PK\x03\x04zip")->endsWith(QStringLiteral(".zip")));
    // Checked while finished downloads are still there, so it shows that only the partial names
    // went.
    EXPECT_EQ(leftInTemp().filter(QStringLiteral(".part")), QStringList());
}

TEST_F(ImportFileDownloadServiceTest, UnreadableFilesAndRefusalsLeaveNothingBehind) {
    // "PK" starts like a zip but is too short, while "texto qualquer" is long enough but matches
    // no signature; both must give the same message.
    const QList<std::tuple<int, QByteArray, QString>> cases{
        {200, {}, QStringLiteral("Arquivo inválido vazio.")},
        {200, "PK", QStringLiteral("Falha ao realizar o download do arquivo. Verifique o link de download.")},
        {200, "texto qualquer", QStringLiteral("Falha ao realizar o download do arquivo. Verifique o link de download.")},
        {403, {}, QStringLiteral("Sem permissão para realizar o download do arquivo.")},
        {404, {}, QStringLiteral("Link de download inválido ou inexistente.")},
        {500, {}, QStringLiteral("O download não pode ser concluído no momento devido a um problema com o servidor.")},
    };
    for (const auto& [status, body, message] : cases) EXPECT_EQ(failureOf(status, body), message) << status << body.constData();
    // An unlisted status yields no file and no message, and its body is never looked at.
    EXPECT_EQ(download(503, "SQLite"), std::nullopt);
    EXPECT_TRUE(leftInTemp().isEmpty()) << leftInTemp().join(u',').toStdString();
}

}  // namespace
