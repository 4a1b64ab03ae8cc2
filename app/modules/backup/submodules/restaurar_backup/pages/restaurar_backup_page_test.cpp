#include "app/modules/backup/submodules/restaurar_backup/pages/restaurar_backup_page.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>

#include "app/modules/backup/services/backup_service.h"
#include "app/modules/backup/submodules/restaurar_backup/controllers/restaurar_backup_controller.h"
#include "app/modules/backup/submodules/restaurar_backup/services/restaurar_backup_service.h"
#include "app/modules/backup/testdata/backup_database_test.h"
#include "app/shared/components/form_fields/text_form_field_widget.h"
#include "app/shared/services/import_file_download_service.h"
#include "app/shared/sqflite/sqflite_banco_dados_local.h"
#include "app/shared/utils/restart_app_utils.h"
#include "testing/loopback_http_server.h"

namespace {

class RestaurarBackupPageTest : public BackupScreenTest {
protected:
    void SetUp() override {
        BackupScreenTest::SetUp();
        // Downloads land in the system's temporary folder: keep it inside the test's folder.
        previousTmp_ = qgetenv("TMPDIR");
        QDir().mkpath(folder().file("tmp"));
        qputenv("TMPDIR", folder().file("tmp").toUtf8());
        server.start();
        RestartAppUtils::setHandler([this] { ++reinicios; });
    }
    void TearDown() override {
        RestartAppUtils::setHandler({});
        server.stop();
        qputenv("TMPDIR", previousTmp_);
        BackupScreenTest::TearDown();
    }

    void abrir(RestaurarBackupController::SeletorArquivo seletor = {}, QSize size = ScreenTest::kLandscape) {
        auto service = std::make_shared<RestaurarBackupService>(
            std::make_shared<DadosEmpresaRepositoryLocal>(),
            RestaurarBackupBaseCentralizada{std::make_shared<BaseCentralizadaRepositoryLocal>(), [] {}});
        auto controller = std::make_shared<RestaurarBackupController>(
            service, std::make_shared<ImportFileDownloadService>([] { return true; }),
            std::make_shared<DadosEmpresaService>(std::make_shared<DadosEmpresaRepositoryLocal>()), std::move(seletor));
        mostrar(new RestaurarBackupPage(controller), QStringLiteral("/restaurar_backup/"), size);
    }

    // A backup of the live database as the backup screen makes it, served on a link.
    QString linkDeUmBackup() {
        ShareSpy share;
        QFile copia(BackupService(share, std::make_shared<SqfliteBancoDadosLocal>()).prepararArquivo(EnumSharingMode::SO));
        EXPECT_TRUE(copia.open(QIODevice::ReadOnly));
        LoopbackResponse response;
        response.body = copia.readAll();
        response.contentType = "application/octet-stream";
        server.route(QStringLiteral("GET"), QStringLiteral("/backup"), response);
        return server.baseUrl() + QStringLiteral("/backup");
    }

    static QLineEdit* link() { return ScreenTest::find<QLineEdit>(QStringLiteral("Link de download")); }
    static QString erroDoLink() {
        const QList<QWidget*> campos = ScreenTest::visibleWidgets(QStringLiteral("TextFormFieldWidget"));
        return campos.isEmpty() ? QStringLiteral("<sem campo>")
                                : qobject_cast<TextFormFieldWidget*>(campos.first())->shownError();
    }
    // Presses `botao` and answers the error dialog that follows; its text, empty when none came.
    QString erroAoPressionar(const QString& botao, const QString& shot = QString()) {
        QString mostrado;
        ScreenTest::ifShown(QStringLiteral("BtnOkErrorDialog"), [&](QWidget* ok) {
            mostrado = ScreenTest::find<QLabel>(QStringLiteral("DialogMessage"))->text();
            if (!shot.isEmpty()) ScreenTest::saveScreenshot(shot);
            ScreenTest::click(ok);
        }, 2000);
        ScreenTest::click(ScreenTest::find(botao));
        EXPECT_TRUE(ScreenTest::settle());
        ScreenTest::stopWatching();
        return mostrado;
    }

    LoopbackHttpServer server;
    int reinicios = 0;

private:
    QByteArray previousTmp_;
};

TEST_F(RestaurarBackupPageTest, ShowsTheLocalAndTheCloudCardAtBothCounterSizes) {
    for (const auto& [size, name] : {std::pair{ScreenTest::kLandscape, "restaurar_backup_page_1366x768"},
                                     std::pair{ScreenTest::kPortrait, "restaurar_backup_page_portrait"}}) {
        abrir({}, size);
        for (const char* key : {"Btn restaurar arquivo local", "Btn restaurar arquivo da nuvem", "Btn colar"})
            ASSERT_NE(ScreenTest::find(QString::fromUtf8(key)), nullptr) << key;
        ASSERT_NE(link(), nullptr);
        EXPECT_LE(link()->width(), 480);
        ScreenTest::saveScreenshot(name);
    }
}

TEST_F(RestaurarBackupPageTest, LinkRules) {
    const std::pair<QString, QString> cases[] = {
        {"", "Campo obrigatório"},
        {" ", "Não pode conter espaços em branco."},
        {"https://exemplo.com/meu backup.db", "Não pode conter espaços em branco."},
        {"https://exemplo.com/a.db\n", "Não pode conter espaços em branco."},
        {"https://exemplo.com/backup.db", QString()},
    };
    for (const auto& [texto, mensagem] : cases)
        EXPECT_EQ(RestaurarBackupPage::validarLink(texto), mensagem) << texto.toStdString();
}

TEST_F(RestaurarBackupPageTest, ARefusedLinkDownloadsNothingAndItsMessageFollowsTheTyping) {
    abrir();
    EXPECT_EQ(erroDoLink(), QString());  // nothing is judged before the first attempt
    ScreenTest::type(link(), QStringLiteral("https://exemplo.com/meu backup.db"));
    EXPECT_EQ(erroDoLink(), QString());
    EXPECT_EQ(erroAoPressionar(QStringLiteral("Btn restaurar arquivo da nuvem")), QString());
    EXPECT_EQ(erroDoLink(), QStringLiteral("Não pode conter espaços em branco."));
    ScreenTest::saveScreenshot(QStringLiteral("restaurar_backup_link_recusado"));
    EXPECT_TRUE(server.requests().isEmpty());

    link()->selectAll();
    ScreenTest::press(link(), Qt::Key_Backspace);
    EXPECT_EQ(erroDoLink(), QStringLiteral("Campo obrigatório"));
    ScreenTest::type(link(), QStringLiteral("https://exemplo.com/backup.db"));
    EXPECT_EQ(erroDoLink(), QString());
}

TEST_F(RestaurarBackupPageTest, PasteReplacesTheLinkOnlyWithText) {
    abrir();
    ScreenTest::type(link(), QStringLiteral("https://velho"));
    QGuiApplication::clipboard()->setText(QStringLiteral("https://exemplo.com/backup_20260301.zip"));
    ScreenTest::click(ScreenTest::find(QStringLiteral("Btn colar")));
    EXPECT_EQ(link()->text(), QStringLiteral("https://exemplo.com/backup_20260301.zip"));
    QGuiApplication::clipboard()->clear();
    ScreenTest::click(ScreenTest::find(QStringLiteral("Btn colar")));
    EXPECT_EQ(link()->text(), QStringLiteral("https://exemplo.com/backup_20260301.zip"));
}

TEST_F(RestaurarBackupPageTest, ABackupFromALinkShowsItsCompanyAndRestartsOnIt) {
    db()->execute("UPDATE dados_empresa SET nome = 'Mercado Bom Preço', email = 'contato@bompreco.com.br'");
    const QString url = linkDeUmBackup();
    db()->execute("INSERT INTO venda VALUES ('v2', 20.0)");
    abrir();
    ScreenTest::type(link(), url);
    QString nome;
    int reiniciosComODialogo = -1;
    ScreenTest::whenShown(QStringLiteral("BackupRestauradoSuccesssDialogCard"), [&](QWidget*) {
        nome = ScreenTest::find<QLabel>(QStringLiteral("Info nome"))->text();
        reiniciosComODialogo = reinicios;
        ScreenTest::saveScreenshot(QStringLiteral("restaurar_backup_restaurado"));
        ScreenTest::click(ScreenTest::find(QStringLiteral("Btn continuar")));
    });
    ScreenTest::click(ScreenTest::find(QStringLiteral("Btn restaurar arquivo da nuvem")));
    ASSERT_TRUE(ScreenTest::settle());
    EXPECT_EQ(nome, QStringLiteral("Nome: Mercado Bom Preço"));
    EXPECT_EQ(reiniciosComODialogo, 0);  // the restart waits for the dialog
    EXPECT_EQ(reinicios, 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM venda"), 1);
    // A backup of this installation keeps its identity and its centralised-base record.
    EXPECT_EQ(db()->rawQuery("SELECT ativada FROM base_centralizada").first().first().toInt(), 1);
    EXPECT_EQ(QDir(folder().file("tmp")).entryList(QDir::Files), QStringList());
}

TEST_F(RestaurarBackupPageTest, ALocalFileIsRefusedOrThePickerClosedWithoutRestarting) {
    const QString notas = folder().file("notas.txt");
    QFile file(notas);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("texto");
    file.close();
    std::optional<QString> escolhido = notas;
    abrir([&escolhido] { return escolhido; });
    EXPECT_EQ(erroAoPressionar(QStringLiteral("Btn restaurar arquivo local"), "restaurar_backup_arquivo_invalido"),
              QStringLiteral("O arquivo é inválido."));
    escolhido.reset();
    EXPECT_EQ(erroAoPressionar(QStringLiteral("Btn restaurar arquivo local")), QString());
    EXPECT_EQ(reinicios, 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM venda"), 1);
}

}  // namespace
