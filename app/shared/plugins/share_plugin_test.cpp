#include "app/shared/plugins/share_plugin.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

#include "app/shared/plugins/plugin_manager.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "testing/flow_testing.h"
#include "testing/temp_folder.h"

class SharePluginTest : public WorkingFolderTest {
protected:
    SharePluginFilePicker picker() {
        ShareEnvironment environment;
        environment.hasScreen = [] { return true; };
        environment.askMode = [this]() -> QCoro::Task<std::optional<EnumSharingMode>> { co_return chosenMode; };
        environment.askSavePath = [this](const QString& caption, const QString& proposed) -> QCoro::Task<QString> {
            captions << caption;
            proposals << proposed;
            co_return QString(savePath);
        };
        environment.upload = [this](const QStringList& files, const QString&, EnumSharingMode mode) {
            uploads << files.size();
            uploadModes << mode;
            return std::optional<QString>(QStringLiteral("https://nuvem.exemplo/link"));
        };
        environment.showDownloadLink = [this](const QString& link, const QString&) { shownLinks << link; };
        return SharePluginFilePicker(environment);
    }

    QString makeFile(const QString& name, const QByteArray& bytes) const { return folder().write(name, bytes); }

    std::optional<EnumSharingMode> chosenMode = EnumSharingMode::SO;
    QString savePath;
    QStringList captions, proposals, shownLinks;
    QList<int> uploads;
    QList<EnumSharingMode> uploadModes;
};

TEST_F(SharePluginTest, SavingProposesTheFileOrTheTitlesZipAndCopiesTheBytes) {
    const QString a = makeFile(QStringLiteral("vendas.pdf"), "pdf bytes");
    const QString b = makeFile(QStringLiteral("itens.csv"), "csv bytes");
    savePath = folder().file(QStringLiteral("destino.pdf"));
    auto response = ScreenTest::await(picker().askAndShare({a}, QStringLiteral("Relatório")));
    ASSERT_TRUE(response.has_value());
    EXPECT_EQ(response->text, savePath);
    EXPECT_EQ(response->mode, EnumSharingMode::SO);
    QFile saved(savePath);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), QByteArray("pdf bytes"));

    savePath = folder().file(QStringLiteral("destino.zip"));
    response = ScreenTest::await(picker().askAndShare({a, b}, QStringLiteral("Relatório")));
    EXPECT_EQ(proposals, QStringList({QStringLiteral("vendas.pdf"), QStringLiteral("Relatório.zip")}));
    EXPECT_EQ(captions.value(0), QStringLiteral("Selecione o local de destino"));
    EXPECT_TRUE(QFileInfo(savePath).size() > 0);
}

TEST_F(SharePluginTest, NothingToShareOrACancelledChoiceGivesNoPath) {
    const QString a = makeFile(QStringLiteral("a.txt"), "a");
    EXPECT_FALSE(ScreenTest::await(picker().askAndShare({}, QStringLiteral("t"))).has_value());
    chosenMode = std::nullopt;
    EXPECT_FALSE(ScreenTest::await(picker().askAndShare({a}, QStringLiteral("t"))).has_value());
    chosenMode = EnumSharingMode::SO;
    savePath.clear();  // save dialog cancelled
    const auto response = ScreenTest::await(picker().askAndShare({a}, QStringLiteral("t")));
    ASSERT_TRUE(response.has_value());
    EXPECT_TRUE(response->text.isEmpty());
}

TEST_F(SharePluginTest, CloudTargetsUploadAndShowTheLink) {
    const QString a = makeFile(QStringLiteral("a.txt"), "a");
    const auto response = picker().shareFiles({a}, QStringLiteral("t"), EnumSharingMode::AWS_SEM_COMPACTAR);
    ASSERT_TRUE(response.has_value());
    EXPECT_EQ(response->text, QStringLiteral("https://nuvem.exemplo/link"));
    EXPECT_EQ(uploadModes, QList<EnumSharingMode>({EnumSharingMode::AWS_SEM_COMPACTAR}));
    EXPECT_EQ(shownLinks, QStringList({QStringLiteral("https://nuvem.exemplo/link")}));
}

TEST_F(SharePluginTest, WithoutAScreenItCannotAsk) {
    const QString a = makeFile(QStringLiteral("a.txt"), "a");
    SharePluginFilePicker noScreen = picker();
    noScreen.environment().hasScreen = [] { return false; };
    try {
        ScreenTest::await(noScreen.askAndShare({a}, QStringLiteral("t")));
        FAIL();
    } catch (const AppException& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Não foi possível solicitar o modo de compartilhamento."));
    }
}

TEST(PluginManager, HandsOutTheSameAdaptersEveryTime) {
    PluginManager& first = PluginManager::getInstance();
    PluginManager& second = PluginManager::getInstance();
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(&first.share, &SharePlugin::instance());
    EXPECT_EQ(&first.autoUpdate, &second.autoUpdate);
}
