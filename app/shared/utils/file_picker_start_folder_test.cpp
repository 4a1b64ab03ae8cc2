#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QTimer>
#include <functional>

#include "app/shared/plugins/share_plugin.h"
#include "app/shared/components/dialogs/file_picker_dialog.h"
#include "app/shared/utils/file_picker_start_folder.h"
#include "testing/scoped_environment_variable.h"
#include "testing/temp_folder.h"
#include "testing/flow_testing.h"

namespace {

// A home folder of the test's own, so the user's documents folder is one the test made.
class FilePickerStartFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        home.set(folder.path().toUtf8());
        configHome.set(QDir(folder.path()).filePath(QStringLiteral(".config")).toUtf8());
    }
    QString documents() const { return QDir(folder.path()).filePath(QStringLiteral("Documents")); }

    // Opens a picker with `open` and answers where it opened: its folder and the file it
    // proposes. The picker is closed without a choice as soon as it shows.
    static std::pair<QString, QStringList> whereItOpens(const std::function<void()>& open) {
        std::pair<QString, QStringList> seen;
        QTimer watcher;
        watcher.setInterval(20);
        QObject::connect(&watcher, &QTimer::timeout, [&] {
            for (QWidget* top : QApplication::topLevelWidgets()) {
                auto* dialog = qobject_cast<QFileDialog*>(top);
                if (!dialog || !dialog->isVisible()) continue;
                seen = {dialog->directory().absolutePath(), dialog->selectedFiles()};
                dialog->reject();
            }
        });
        watcher.start();
        open();
        return seen;
    }

    TempFolder folder;
    ScopedEnvironmentVariable home{"HOME"};
    ScopedEnvironmentVariable configHome{"XDG_CONFIG_HOME"};
};

TEST_F(FilePickerStartFolderTest, PickersOpenInTheDocumentsFolderOrElseAtHome) {
    struct Case {
        const char* name;
        bool documentsExists;
    };
    for (const Case c : {Case{"documents folder", true}, Case{"no documents folder", false}}) {
        SCOPED_TRACE(c.name);
        if (c.documentsExists) ASSERT_TRUE(QDir().mkpath(documents()));
        else QDir(documents()).removeRecursively();
        const QString expected = c.documentsExists ? documents() : folder.path();
        EXPECT_EQ(FilePickerStartFolder::path(), expected);

        const auto arquivo = whereItOpens([] {
            EXPECT_TRUE(ScreenTest::await(FilePickerDialog::pick(nullptr, QStringLiteral("Selecione o arquivo"),
                                                                 QStringLiteral("(*.pfx)")))
                            .isEmpty());
        });
        EXPECT_EQ(arquivo.first, expected) << "the file picker";

        const auto destino = whereItOpens([] {
            EXPECT_TRUE(ScreenTest::await(SharePluginFilePicker::defaultEnvironment().askSavePath(
                                              QStringLiteral("Selecione o local de destino"), QStringLiteral("backup.zip")))
                            .isEmpty());
        });
        EXPECT_EQ(destino.first, expected) << "the save picker";
        EXPECT_EQ(destino.second, QStringList{QDir(expected).filePath(QStringLiteral("backup.zip"))});

        const auto pasta = whereItOpens([] {
            EXPECT_TRUE(ScreenTest::await(SharePluginFilePicker::defaultEnvironment().askFolder(QStringLiteral("Pasta"))).isEmpty());
        });
        EXPECT_EQ(pasta.first, expected) << "the folder picker";
    }
}

}  // namespace
