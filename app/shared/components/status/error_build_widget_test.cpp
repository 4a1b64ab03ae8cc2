/*
 * Checks the share button from click to plugin, with a recording plugin in place of the real one.
 * The test plants a log file 31 days old, shows the widget, clicks the button and then looks at
 * what reached the plugin and what is left on disk.
 */
#include <gtest/gtest.h>

#include <QApplication>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "app/shared/components/dialogs/testdata/dialog_fixture.h"
#include "app/shared/components/status/error_build_widget.h"
#include "app/shared/plugins/share_plugin.h"
#include "app/shared/utils/logger.h"
#include "pkg_utils/utils/working_folder.h"

namespace {

class RecordingShare : public SharePlugin {
public:
    // Keeps the arguments for the assertions and opens no system sheet.
    std::optional<SharePluginResponse> shareFiles(const QStringList& files, const QString& title,
                                                  std::optional<EnumSharingMode>) override {
        shared = files;
        // The parameter hides the field of the same name, so the field needs this->.
        this->title = title;
        return std::nullopt;  // the operator dismissed the share-target sheet
    }
    QStringList shared;
    QString title;
};

}  // namespace

using ErrorBuildWidgetTest = DialogScreenTest;

TEST_F(ErrorBuildWidgetTest, ShareLogsTheFailureAndOffersOnlyRecentLogFiles) {
    Logger::saveLogFile(QStringLiteral("entrada de hoje"));
    const QString logs = QDir(WorkingFolder::path()).filePath(QStringLiteral("logs"));
    // The name carries the age: the date 31 days back, followed by "-log.txt".
    const QString old = QDir(logs).filePath(QDate::currentDate().addDays(-31).toString(QStringLiteral("yyyy-MM-dd")) +
                                            QStringLiteral("-log.txt"));
    QFile oldFile(old);
    ASSERT_TRUE(oldFile.open(QIODevice::WriteOnly));
    oldFile.write("antigo");
    // Closed before the click, so no open handle is left on the file that has to disappear.
    oldFile.close();

    RecordingShare share;
    ErrorBuildWidget panel(QStringLiteral("Falha ao montar a tela"), QStringLiteral("#0 main"), share);
    ScreenTest::showAt(&panel);
    ScreenTest::click(ScreenTest::find(QStringLiteral("Btn compartilhar")));
    EXPECT_EQ(share.title, QStringLiteral("Logs"));
    EXPECT_FALSE(share.shared.isEmpty());
    // Names are compared without their folders, so a different spelling of the path cannot hide a
    // match.
    for (const QString& file : share.shared) EXPECT_NE(QFileInfo(file).fileName(), QFileInfo(old).fileName());
    EXPECT_FALSE(QFile::exists(old));
    // The text of all shared files is joined, so the check does not depend on which of them holds
    // the entry.
    QString written;
    for (const QString& file : share.shared) {
        QFile f(file);
        if (f.open(QIODevice::ReadOnly)) written += QString::fromUtf8(f.readAll());
    }
    EXPECT_NE(written.indexOf(QStringLiteral("Falha ao montar a tela")), -1);
    EXPECT_TRUE(panel.isVisible());
}
