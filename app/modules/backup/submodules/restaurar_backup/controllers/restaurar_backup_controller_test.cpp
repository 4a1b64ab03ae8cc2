#include "app/modules/backup/submodules/restaurar_backup/controllers/restaurar_backup_controller.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "app/shared/exceptions/operation_canceled_exception.h"
#include "app/shared/services/import_file_download_service.h"
#include "app/shared/utils/zip_utils.h"
#include "pkg_utils/utils/custom_temporary_directory.h"
#include "testing/loopback_http_server.h"
#include "testing/temp_folder.h"

namespace {

const QByteArray kSqlite = QByteArray("SQLite format 3\0", 16) + QByteArray(84, '\x01');

// Records which file the restore was given and what it held at that moment.
class RestauracaoGravada : public IRestaurarBackupService {
public:
    void restaurarBackup(const QString& arquivo) override {
        QFile file(arquivo);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << arquivo.toStdString();
        restaurados.append({QFileInfo(arquivo).fileName(), file.readAll()});
        if (falha) throw AppException(QStringLiteral("falhou"));
    }
    QList<QPair<QString, QByteArray>> restaurados;
    bool falha = false;
};

class RestaurarBackupControllerTest : public WorkingFolderTest {
protected:
    void SetUp() override {
        WorkingFolderTest::SetUp();
        // Downloads land in the system's temporary folder: keep it inside the test's folder.
        previousTmp_ = qgetenv("TMPDIR");
        QDir().mkpath(folder().file("tmp"));
        qputenv("TMPDIR", folder().file("tmp").toUtf8());
        server.start();
    }
    void TearDown() override {
        server.stop();
        qputenv("TMPDIR", previousTmp_);
        WorkingFolderTest::TearDown();
    }

    QString servir(const QByteArray& body, int status = 200) {
        LoopbackResponse response;
        response.status = status;
        response.body = body;
        response.contentType = "application/octet-stream";
        server.route(QStringLiteral("GET"), QStringLiteral("/arquivo"), response);
        return server.baseUrl() + QStringLiteral("/arquivo");
    }

    QByteArray zip(const QList<QPair<QString, QByteArray>>& entradas) {
        QDir().mkpath(folder().file("entradas"));
        QStringList arquivos;
        for (const auto& [nome, conteudo] : entradas) {
            QFile file(folder().file("entradas/" + nome));
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(conteudo);
            arquivos << file.fileName();
        }
        QFile archive(ZipUtils::create(QStringLiteral("fixture"), arquivos));
        EXPECT_TRUE(archive.open(QIODevice::ReadOnly));
        const QByteArray bytes = archive.readAll();
        archive.remove();
        return bytes;
    }

    // Every file left in the download folder and the application's temporary folder.
    QStringList sobras() const {
        QStringList found;
        for (const QString& pasta : {folder().file("tmp"), getCustomTemporaryDirectory()}) {
            for (const QFileInfo& info : QDir(pasta).entryInfoList(QDir::Files)) found << info.fileName();
        }
        return found;
    }

    RestaurarBackupController controller(std::function<std::optional<QString>()> seletor = {}) {
        return RestaurarBackupController(
            restauracao, download,
            std::make_shared<DadosEmpresaService>(std::make_shared<DadosEmpresaRepositoryLocal>()),
            std::move(seletor));
    }

    LoopbackHttpServer server;
    std::shared_ptr<RestauracaoGravada> restauracao = std::make_shared<RestauracaoGravada>();
    std::shared_ptr<ImportFileDownloadService> download =
        std::make_shared<ImportFileDownloadService>([] { return true; });

private:
    QByteArray previousTmp_;
};

TEST_F(RestaurarBackupControllerTest, DatabaseInsideAZipIsChosenByNameAndEveryTemporaryFileGoes) {
    struct Case {
        QList<QPair<QString, QByteArray>> entradas;
        QString esperado;
    };
    const QList<Case> cases = {
        {{{"notes.db", kSqlite + "n"}, {"backup_20260301_100000.db", kSqlite + "b"}, {"leia.txt", "x"}},
         "backup_20260301_100000.db"},
        {{{"a.db", kSqlite + "a"}, {"b.db", kSqlite + "b"}}, "a.db"},
    };
    for (const Case& c : cases) {
        restauracao->restaurados.clear();
        controller().restaurarBackupDownload(servir(zip(c.entradas)));
        ASSERT_EQ(restauracao->restaurados.size(), 1);
        EXPECT_EQ(restauracao->restaurados.first().first, c.esperado);
        for (const auto& [nome, conteudo] : c.entradas) {
            if (nome == c.esperado) {
                EXPECT_EQ(restauracao->restaurados.first().second, conteudo);
            }
        }
        EXPECT_EQ(sobras(), QStringList());
    }
}

TEST_F(RestaurarBackupControllerTest, DownloadedDatabaseIsRestoredAndRemovedEvenWhenTheRestoreFails) {
    controller().restaurarBackupDownload(servir(kSqlite));
    ASSERT_EQ(restauracao->restaurados.size(), 1);
    EXPECT_TRUE(restauracao->restaurados.first().first.startsWith("download_"));
    EXPECT_TRUE(restauracao->restaurados.first().first.endsWith(".db"));
    EXPECT_EQ(sobras(), QStringList());

    restauracao->falha = true;
    EXPECT_THROW(controller().restaurarBackupDownload(servir(kSqlite)), AppException);
    EXPECT_EQ(sobras(), QStringList());
}

TEST_F(RestaurarBackupControllerTest, RefusedDownloadsRestoreNothingAndLeaveNoFile) {
    struct Case {
        QByteArray body;
        int status;
        QString mensagem;
    };
    const QList<Case> cases = {
        {"\x89PNG\r\n\x1a\n....", 200, "Formato .png não permitido para este tipo de operação."},
        {"<?xml version=\"1.0\"?><a/>", 200, "Formato .xml não permitido para este tipo de operação."},
        {zip({{"leia.txt", "x"}}), 200, "Nenhum arquivo de backup encontrado no zip."},
        {"", 200, "Arquivo inválido vazio."},
        {"texto qualquer", 200, "Falha ao realizar o download do arquivo. Verifique o link de download."},
        {"", 401, "Sem permissão para realizar o download do arquivo."},
        {"", 403, "Sem permissão para realizar o download do arquivo."},
        {"", 404, "Link de download inválido ou inexistente."},
        {"", 500, "O download não pode ser concluído no momento devido a um problema com o servidor."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mensagem.toStdString());
        try {
            controller().restaurarBackupDownload(servir(c.body, c.status));
            ADD_FAILURE() << "should fail";
        } catch (const OperationCanceledException&) {
            ADD_FAILURE() << "should not be a cancel";
        } catch (const AppException& e) {
            EXPECT_EQ(e.message(), c.mensagem);
        }
        EXPECT_TRUE(restauracao->restaurados.isEmpty());
        EXPECT_EQ(sobras(), QStringList());
    }
}

TEST_F(RestaurarBackupControllerTest, NothingDownloadedOrPickedIsACancel) {
    EXPECT_THROW(controller().restaurarBackupDownload(servir("", 204)), OperationCanceledException);
    EXPECT_THROW(controller([] { return std::nullopt; }).restaurarBackupDispositivo(), OperationCanceledException);
    EXPECT_TRUE(restauracao->restaurados.isEmpty());

    QFile escolhido(folder().file("meu_backup.db"));
    ASSERT_TRUE(escolhido.open(QIODevice::WriteOnly));
    escolhido.write(kSqlite);
    escolhido.close();
    controller([&] { return std::optional<QString>(escolhido.fileName()); }).restaurarBackupDispositivo();
    ASSERT_EQ(restauracao->restaurados.size(), 1);
    EXPECT_EQ(restauracao->restaurados.first().first, "meu_backup.db");
    EXPECT_TRUE(escolhido.exists());  // the operator's own file is never deleted
}

TEST_F(RestaurarBackupControllerTest, NetworkFailuresBecomeTheDownloadMessages) {
    ImportFileDownloadService offline([] { return false; });
    try {
        offline.download(servir(kSqlite));
        ADD_FAILURE();
    } catch (const AppException& e) {
        EXPECT_EQ(e.message(), "Sem conexão com a internet.\nDevido a sincronização com a nuvem estar ativa, esta "
                               "operação não pode ser realizada no momento.");
    }
    EXPECT_TRUE(server.requests().isEmpty());

    const QString link = servir(kSqlite);
    server.stop();
    try {
        download->download(link);
        ADD_FAILURE();
    } catch (const AppException& e) {
        EXPECT_EQ(e.message(), "Não foi possível realizar o download. Verifique sua conexão com a internet.");
    }
}

}  // namespace
