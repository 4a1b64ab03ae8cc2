/*
 * Drives the backup screen as an operator would, by clicking through the target sheet and the
 * closing dialog, with a spy in place of the share plugin. The spy keeps the files it was given,
 * the thread it was called on and whether the database was locked at that time. The tests compare
 * these with the text of the last dialog.
 */
#include "app/modules/backup/pages/backup_page.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QLabel>

#include "app/modules/backup/controllers/backup_controller.h"
#include "app/modules/backup/testdata/backup_database_test.h"
#include "app/shared/components/buttons/button_widget.h"
#include "app/shared/sqflite/sqflite_banco_dados_local.h"
#include "app/shared/sqflite/sqlite_database.h"

namespace {

class BackupPageTest : public BackupScreenTest {
protected:
    void abrir(QSize size = ScreenTest::kLandscape) {
        mostrar(new BackupPage(std::make_shared<BackupController>(share, std::make_shared<SqfliteBancoDadosLocal>())),
                QStringLiteral("/backup/"), size);
    }
    // Presses "Fazer backup", picks `destino` on the sheet (none: closes it) and answers the
    // dialog that follows; the text that dialog showed, empty when none came.
    QString fazerBackup(const QString& destino, const QString& shot = QString()) {
        QString mostrado;
        // The reactions are registered before the click that opens the sheet, and they nest in the
        // order in which the dialogs appear. Both capture locals by reference, so settle has to
        // finish before this method returns.
        ScreenTest::whenShown(QStringLiteral("ChooseShareDialog"), [&](QWidget*) {
            if (!shot.isEmpty()) ScreenTest::saveScreenshot(shot + "_destino");
            if (destino.isEmpty()) {
                Navigator::instance().topDialog()->dismiss();
                return;
            }
            // The success and the error dialog both show their text as "DialogMessage".
            ScreenTest::whenShown(QStringLiteral("DialogMessage"), [&](QWidget* mensagem) {
                mostrado = qobject_cast<QLabel*>(mensagem)->text();
                if (!shot.isEmpty()) ScreenTest::saveScreenshot(shot);
                // The two dialogs name their buttons differently; if the success button is not
                // found, the error dialog's is clicked.
                QWidget* ok = ScreenTest::find(QStringLiteral("btn ok success"));
                ScreenTest::click(ok ? ok : ScreenTest::find(QStringLiteral("BtnOkErrorDialog")));
            });
            ScreenTest::click(ScreenTest::find(destino));
        });
        ScreenTest::click(ScreenTest::find(QStringLiteral("Btn fazer backup")));
        EXPECT_TRUE(ScreenTest::settle());
        return mostrado;
    }

    ShareSpy share;
};

TEST_F(BackupPageTest, ShowsItsCardAtBothCounterSizes) {
    for (const auto& [size, name] : {std::pair{ScreenTest::kLandscape, "backup_page_1366x768"},
                                     std::pair{ScreenTest::kPortrait, "backup_page_portrait"}}) {
        abrir(size);
        auto* botao = ScreenTest::find<ButtonWidget>(QStringLiteral("Btn fazer backup"));
        ASSERT_NE(botao, nullptr);
        EXPECT_EQ(botao->text(), QStringLiteral("Fazer backup"));
        // 480 is the maximum width that the card sets for its column of controls.
        EXPECT_LE(botao->width(), 480);
        EXPECT_NE(ScreenTest::findButton(QStringLiteral("Fazer backup")), nullptr);
        ScreenTest::saveScreenshot(name);
    }
}

TEST_F(BackupPageTest, SavedCopyLeavesTheSecretsBehindAndTheSaveDialogOpensOnTheScreensThread) {
    abrir();
    EXPECT_EQ(fazerBackup(QStringLiteral("Compartilhar"), QStringLiteral("backup_page_sucesso")),
              QStringLiteral("Backup realizado com sucesso."));
    ASSERT_EQ(share.files_.size(), 1);
    // The backup itself runs on a worker, so equality here proves that the save was moved to the
    // interface thread.
    EXPECT_EQ(share.thread, qApp->thread());
    EXPECT_TRUE(QFileInfo(share.files_.first()).fileName().startsWith("backup_"));
    auto copia = SqliteDatabase::open(share.files_.first());
    // Opens the saved copy as a database of its own: config_nfe has been emptied, while the sale
    // is still there, so the copy is reduced and not blank.
    EXPECT_EQ(copia->rawQuery("SELECT COUNT(*) AS n FROM config_nfe").first().value("n").toInt(), 0);
    EXPECT_EQ(copia->rawQuery("SELECT COUNT(*) AS n FROM venda").first().value("n").toInt(), 1);
    copia->close();
}

TEST_F(BackupPageTest, NothingSavedOrNoTargetChosen) {
    abrir();
    // Makes the spy answer as if nothing had been saved, which must come out as an error text and
    // not as success.
    share.answer = QString();
    EXPECT_EQ(fazerBackup(QStringLiteral("Compartilhar"), QStringLiteral("backup_page_nao_efetuado")),
              QStringLiteral("Backup não efetuado."));

    // Forgets the file from the first attempt, so the check below speaks only for the sheet that
    // was closed without a choice.
    share.files_.clear();
    EXPECT_EQ(fazerBackup(QString()), QString());
    EXPECT_TRUE(share.files_.isEmpty());
    EXPECT_EQ(Navigator::instance().topDialog(), nullptr);
}

TEST_F(BackupPageTest, StreamedUploadKeepsTheDatabaseLockedOnlyWhileItRuns) {
    abrir();
    EXPECT_EQ(fazerBackup(QStringLiteral("Link de download (Backup reduzido)")),
              QStringLiteral("Backup realizado com sucesso."));
    // The spy saw the lock during the upload; the checks after it show that the lock is gone and
    // that the database opens again.
    EXPECT_TRUE(share.lockedDuringShare);
    EXPECT_NE(share.thread, qApp->thread());  // the upload never holds up the screen
    EXPECT_FALSE(SQFLiteHelper::isBancoBloqueado());
    EXPECT_NO_THROW(db());
}

}  // namespace
