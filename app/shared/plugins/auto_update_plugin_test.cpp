/*
 * Runs the adapter against a local double of the version service, so lookup, download, check and
 * saving are exercised together. The fixture prepares what the service announces, builds adapters
 * that believe they are version 1.5.0 and keeps their stored minimum in `settings`. Each scenario
 * builds a new adapter after the service is set up, because an adapter keeps its first lookup,
 * good or bad. Outcomes are compared as messages, since update() ends by throwing even when it
 * succeeds.
 */
#include "app/shared/plugins/auto_update_plugin.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

#include "app/shared/api/testdata/oskel_api_stand_in.h"
#include "app/shared/utils/testdata/log_text.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/utils/working_folder.h"
#include "testing/loopback_http_server.h"
#include "testing/temp_folder.h"

class AutoUpdatePluginTest : public WorkingFolderTest {
protected:
    // A null sha256 leaves the field out of the answer altogether, which is how an unannounced
    // checksum is simulated. downloadStatus affects only the file; the version answer itself is
    // still served normally.
    void announce(const QByteArray& installer, const QString& name, const QString& sha256, int downloadStatus = 200) {
        nlohmann::ordered_json answer = {{"windows", "1.6.0"},
                                         {"minimum_version", "1.5.1"},
                                         {"windows_path_download", (api.baseUrl() + "/files/setup.exe").toStdString()},
                                         {"windows_app_name", name.toStdString()}};
        if (!sha256.isNull()) answer["windows_sha256"] = sha256.toStdString();
        LoopbackResponse version;
        version.body = QByteArray::fromStdString(answer.dump());
        api.answer(QStringLiteral("version/app"), version, QStringLiteral("GET"));
        LoopbackResponse file;
        file.status = downloadStatus;
        file.body = installer;
        file.contentType = "application/octet-stream";
        api.route(QStringLiteral("GET"), QStringLiteral("/files/setup.exe"), file);
    }

    // The adapter holds mutexes and so can be neither copied nor moved. Returning the constructor
    // expression directly builds it in the caller's variable; a named local returned here would
    // not compile.
    AutoUpdatePluginLinux plugin() {
        AutoUpdateEnvironment environment = AutoUpdatePluginLinux::defaultEnvironment();
        environment.appVersion = [] { return QStringLiteral("1.5.0"); };
        // Both functions work on the fixture's member, so a test can change `settings` between
        // calls and read back what the adapter stored. The adapter must not outlive the fixture.
        environment.readVersaoMinima = [this] { return settings; };
        environment.saveVersaoMinima = [this](const QString& value) { settings = value; };
        return AutoUpdatePluginLinux(environment);
    }

    qsizetype versionLookups() const { return api.requestsTo(QStringLiteral("version/app")).size(); }

    // Catches only AppException and its subclasses; an exception of another type escapes and fails
    // the test. The closing text marks an action that returned normally, so it cannot pass for an
    // expected message.
    static QString failureOf(const std::function<void()>& action) {
        try {
            action();
        } catch (const AppException& e) {
            return e.message();
        }
        return QStringLiteral("<no failure>");
    }

    OskelApiStandIn api;
    // Settings exist but hold no minimum: a null text inside the optional. An empty optional would
    // mean that there are no settings at all.
    std::optional<QString> settings = QString();
};

TEST_F(AutoUpdatePluginTest, AnUnreachableVersionServiceFallsBackToTheStoredMinimum) {
    api.stop();
    // Measured against the running 1.5.0, a stored 2.0.0 forces the update and 1.0.0 does not. The
    // null text and the absent settings both count as 0.0.0, so neither forces it.
    struct Case {
        std::optional<QString> stored;
        bool hasToUpdate;
    } cases[] = {{QStringLiteral("2.0.0"), true}, {QStringLiteral("1.0.0"), false}, {QString(), false}, {std::nullopt, false}};
    for (const Case& c : cases) {
        settings = c.stored;
        AutoUpdatePluginLinux updater = plugin();
        EXPECT_EQ(updater.latestVersionAvailable(), QStringLiteral("0.0.0"));
        EXPECT_FALSE(updater.needUpdate());
        EXPECT_EQ(updater.hasToUpdate(), c.hasToUpdate);
        EXPECT_EQ(settings, c.stored);  // nothing learnt, nothing overwritten
    }
}

TEST_F(AutoUpdatePluginTest, LooksTheVersionUpOnceAndStoresTheMinimum) {
    announce("x", QStringLiteral("setup.exe"), QString());
    settings = QStringLiteral("1.0.0");
    AutoUpdatePluginLinux updater = plugin();
    EXPECT_EQ(updater.latestVersionAvailable(), QStringLiteral("1.6.0"));
    EXPECT_TRUE(updater.needUpdate());
    EXPECT_EQ(updater.minimumVersionNeeded(), QStringLiteral("1.5.1"));
    EXPECT_EQ(settings, QStringLiteral("1.5.1"));
    // 1.5.0 is below the published 1.5.1; the 1.0.0 stored at the start would have given false.
    EXPECT_TRUE(updater.hasToUpdate());
    EXPECT_EQ(updater.pathDownload(), api.baseUrl() + QStringLiteral("/files/setup.exe"));
    // Five calls above read the record, yet the service was asked once.
    EXPECT_EQ(versionLookups(), 1);
    // Guards the index below, which needs at least one request in the list.
    ASSERT_FALSE(api.requestsTo(QStringLiteral("version/app")).isEmpty());
    EXPECT_EQ(api.requestsTo(QStringLiteral("version/app"))[0].query, QStringLiteral("appName=BELTRO"));
}

TEST_F(AutoUpdatePluginTest, WithoutSettingsTheMinimumCannotBeTold) {
    announce("x", QStringLiteral("setup.exe"), QString());
    settings = std::nullopt;
    AutoUpdatePluginLinux updater = plugin();
    EXPECT_EQ(failureOf([&] { updater.minimumVersionNeeded(); }), QStringLiteral("Configurações do aplicativo não encontradas."));
    // The same exception is caught inside hasToUpdate, which then falls back to 0.0.0 and forces
    // nothing, although the published 1.5.1 is above the running version.
    EXPECT_FALSE(updater.hasToUpdate());
}

TEST_F(AutoUpdatePluginTest, AChecksummedInstallerIsKeptUnderASafeNameAndNeverStarted) {
    const QByteArray installer(250000, 'i');
    const QString sha = QString::fromLatin1(QCryptographicHash::hash(installer, QCryptographicHash::Sha256).toHex());
    // Two traps in one announcement: a name that would climb out of the updates folder, and a
    // checksum in capitals that must still match the lower-case one computed from the download.
    announce(installer, QStringLiteral("../../setup 1.6.0.exe"), sha.toUpper());
    AutoUpdatePluginLinux updater = plugin();
    QList<QVariantMap> reports;
    bool closed = false;
    const QString message = failureOf([&] {
        // The braces fill UpdateProgressStream in order: add first, then close.
        updater.update({[&reports](const QVariantMap& m) { reports.append(m); }, [&closed] { closed = true; }});
    });
    // The separators of the announced name have become underscores and its leading dots are gone,
    // so the file lands directly inside updates.
    const QString saved = WorkingFolder::path() + QStringLiteral("/updates/_.._setup 1.6.0.exe");
    EXPECT_EQ(message, QStringLiteral("A instalação automática não está disponível neste sistema. "
                                      "O instalador verificado foi salvo em ") + saved + QLatin1Char('.'));
    QFile file(saved);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), installer);
    EXPECT_TRUE(closed);
    ASSERT_FALSE(reports.isEmpty());
    // Only the last report is pinned, as the number of reports depends on how the bytes arrive. At
    // the end 250000 of 250000 bytes gives exactly 1.
    EXPECT_EQ(reports.last().value(QStringLiteral("downloaded")).toLongLong(), 250000);
    EXPECT_EQ(reports.last().value(QStringLiteral("size")).toLongLong(), 250000);
    EXPECT_DOUBLE_EQ(reports.last().value(QStringLiteral("progress")).toDouble(), 1.0);
}

TEST_F(AutoUpdatePluginTest, RefusesAnInstallerThatFailsOrLacksItsCheck) {
    // "00" can never equal a SHA-256 text of 64 digits, and the null text means no checksum is
    // announced. Both must end in the same refusal with no file left behind.
    for (const QString& announced : {QStringLiteral("00"), QString()}) {
        SCOPED_TRACE(announced.toStdString());
        announce("malicioso", QStringLiteral("setup.exe"), announced);
        AutoUpdatePluginLinux updater = plugin();
        // The empty braces leave both callbacks unset, which update() has to tolerate.
        EXPECT_EQ(failureOf([&] { updater.update({}); }),
                  QStringLiteral("O instalador baixado não confere com a assinatura publicada e não será executado."));
        EXPECT_FALSE(QFile::exists(WorkingFolder::path() + QStringLiteral("/updates/setup.exe")));
    }
}

TEST_F(AutoUpdatePluginTest, DownloadFailuresReachTheCallerWithTheirTexts) {
    // A dropAfter of -1 serves the file whole; 100 breaks the connection after that many of the
    // 5000 bytes.
    struct Case {
        const char* name;
        QString fileName;
        int status;
        int dropAfter;
        QString expected;
    } cases[] = {
        {"empty name", QString(), 200, -1, QStringLiteral("Não foi possível carregar o nome do arquivo de download.")},
        {"not found", QStringLiteral("setup.exe"), 404, -1,
         QStringLiteral("Não foi possível baixar a atualização: Não encontrado")},
        {"connection lost", QStringLiteral("setup.exe"), 200, 100,
         QStringLiteral("Erro de conexão durante o download da atualização, tente novamente.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The checksum is deliberately wrong: were a case to get as far as the check, it would
        // show the refusal text instead of the expected one.
        announce(QByteArray(5000, 'z'), c.fileName, QStringLiteral("00"), c.status);
        if (c.dropAfter >= 0) {
            LoopbackResponse dropped;
            dropped.body = QByteArray(5000, 'z');
            dropped.dropAfterBytes = c.dropAfter;
            api.route(QStringLiteral("GET"), QStringLiteral("/files/setup.exe"), dropped);
        }
        // Forgets the requests of the previous case, so the download looked for below belongs to
        // this one.
        api.clearRequests();
        AutoUpdatePluginLinux updater = plugin();
        EXPECT_EQ(failureOf([&] { updater.update({}); }), c.expected);
        bool downloaded = false;
        // Holds for the empty name too, because the name is examined only after the file has been
        // received.
        for (const LoopbackRequest& r : api.requests()) downloaded |= r.path == QStringLiteral("/files/setup.exe");
        EXPECT_TRUE(downloaded);
    }
    // The server's English reason phrase is kept for the developers.
    EXPECT_TRUE(logText().contains("Response error: 404 Not Found")) << logText().toStdString();
}

// The API double's update: a newer version than the minimum one, the installer at its address,
// and each way its download can end.
TEST_F(AutoUpdatePluginTest, TheDoublesUpdateTellsVersionsApartAndEachEndOfTheDownload) {
    // With 1.6.0 published and 1.5.0 running an update is on offer in each case, but it is
    // compulsory only where the minimum is 1.5.5, not where it is 1.4.0.
    struct Case {
        const char* name;
        QString minimum;
        OskelApiServer::InstallerFault fault;
        bool hasToUpdate;
        QString expected;
    } cases[] = {
        {"checked", QStringLiteral("1.4.0"), OskelApiServer::InstallerFault::none, false,
         QStringLiteral("O instalador verificado foi salvo em")},
        {"below the minimum, cut", QStringLiteral("1.5.5"), OskelApiServer::InstallerFault::cut, true,
         QStringLiteral("Erro de conexão durante o download da atualização, tente novamente.")},
        {"another file", QStringLiteral("1.4.0"), OskelApiServer::InstallerFault::shaMismatch, false,
         QStringLiteral("O instalador baixado não confere com a assinatura publicada e não será executado.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        api.serveUpdate(QStringLiteral("1.6.0"), c.minimum, QByteArray(4000, 'i'), QStringLiteral("setup.exe"), c.fault);
        AutoUpdatePluginLinux updater = plugin();
        EXPECT_TRUE(updater.needUpdate());
        EXPECT_EQ(updater.hasToUpdate(), c.hasToUpdate);
        // The streamed text is evaluated only when the expectation fails, so a passing case
        // downloads once.
        EXPECT_TRUE(failureOf([&] { updater.update({}); }).contains(c.expected)) << failureOf([&] { updater.update({}); }).toStdString();
    }
}

// The double's up-to-date answer is one the adapter accepts whole: its minimum is learnt over
// a higher one kept from before.
TEST_F(AutoUpdatePluginTest, TheDoublesUpToDateAnswerReplacesAHigherStoredMinimum) {
    api.serveLatestVersion(QStringLiteral("1.5.0"));
    // Had this value stayed in force, 1.5.0 would be below it and the update compulsory.
    settings = QStringLiteral("20.4.0");
    AutoUpdatePluginLinux updater = plugin();
    EXPECT_FALSE(updater.needUpdate());
    // This call is what stores the published minimum; needUpdate does not touch the settings.
    // Equal versions satisfy both questions, so neither asks for an update.
    EXPECT_FALSE(updater.hasToUpdate());
    EXPECT_EQ(settings, std::optional<QString>(QStringLiteral("1.5.0")));
}

// The shell gives the settings after the adapter was made: from then on a published minimum is
// kept there, and holds while the service cannot be reached.
TEST_F(AutoUpdatePluginTest, SettingsGivenLaterKeepTheMinimumForWhenTheServiceIsAway) {
    AutoUpdateEnvironment environment = AutoUpdatePluginLinux::defaultEnvironment();
    environment.appVersion = [] { return QStringLiteral("1.5.0"); };
    // The constructor takes the environment by value, so the second adapter below starts from the
    // same one, still without settings.
    AutoUpdatePluginLinux semConfiguracoes(environment);
    std::optional<QString> guardada = QString();
    semConfiguracoes.setVersaoMinimaStorage([&guardada] { return guardada; },
                                            [&guardada](const QString& v) { guardada = v; });
    api.serveUpdate(QStringLiteral("1.6.0"), QStringLiteral("1.5.5"), QByteArray(10, 'i'));
    // Answers from the published minimum, 1.5.0 being below 1.5.5, and stores it on the way
    // through the function given above.
    EXPECT_TRUE(semConfiguracoes.hasToUpdate());
    EXPECT_EQ(guardada, std::optional<QString>(QStringLiteral("1.5.5")));

    // A new adapter is needed because the first would go on answering from the record it already
    // holds.
    AutoUpdatePluginLinux foraDoAr(environment);
    // The save function does nothing, so the minimum this adapter uses can only come from what the
    // first one kept.
    foraDoAr.setVersaoMinimaStorage([&guardada] { return guardada; }, [](const QString&) {});
    api.answer(QStringLiteral("version/app"), QByteArray("{}"), 500);
    EXPECT_TRUE(foraDoAr.hasToUpdate()) << "the kept minimum";
}
