#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <thread>
#include <vector>

#include "app/shared/plugins/device_info_plugin_base.h"
#include "app/shared/utils/logger.h"
#include "app/shared/utils/logger_clock.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "testing/temp_folder.h"

namespace {

std::chrono::system_clock::time_point localInstant(QDate date, QTime time, int extraMicros = 0) {
    const qint64 ms = QDateTime(date, time).toMSecsSinceEpoch();
    return std::chrono::system_clock::time_point(std::chrono::microseconds(ms * 1000 + extraMicros));
}

const QString kDashes = QString(54, QLatin1Char('-'));

class LoggerTest : public WorkingFolderTest {
protected:
    void SetUp() override {
        WorkingFolderTest::SetUp();
        at(QDate(2026, 3, 7), QTime(14, 5, 9, 123));
    }
    void TearDown() override {
        LoggerClock::set({});
        WorkingFolderTest::TearDown();
    }
    void at(QDate date, QTime time, int extraMicros = 0) {
        const auto instant = localInstant(date, time, extraMicros);
        LoggerClock::set([instant] { return instant; });
    }
    QString logsFolder() const { return folder().file(QStringLiteral("logs")); }
    QString read(const QString& name) const {
        QFile file(logsFolder() + QLatin1Char('/') + name);
        if (!file.open(QIODevice::ReadOnly)) return QString();
        return QString::fromUtf8(file.readAll());
    }
    static QString entry(const QString& time, const QString& text) {
        return kDashes + QStringLiteral("\n\nHorário de registro: ") + time +
               QStringLiteral("\nVersão do aplicativo: ") +
               DeviceInfoPluginBase::instance().appVersion() + QLatin1Char('\n') + text +
               QStringLiteral("\n\n") + kDashes + QStringLiteral("\n\n");
    }
    static QString errorText(const QString& error, const QString& stack) {
        return QStringLiteral("Erro: ") + error +
               QStringLiteral("\n\n----------------StackTrace da exceção-----------------\n\n") +
               stack + QStringLiteral("\n-------------Fim do StackTrace da exceção-------------\n");
    }
    void touch(const QString& name) const {
        QFile file(logsFolder() + QLatin1Char('/') + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << name.toStdString();
    }
};

TEST_F(LoggerTest, TheFirstEntryCreatesFolderAndFileAndTheNextIsAppended) {
    ASSERT_FALSE(QDir(logsFolder()).exists());
    Logger::saveLogFile(QStringLiteral("Falha ao salvar venda"), QStringLiteral("#0 main"));
    at(QDate(2026, 3, 7), QTime(14, 6, 0, 0));
    Logger::saveLogFile(QStringLiteral("Outra falha"));
    EXPECT_EQ(read(QStringLiteral("2026-03-07-log.txt")),
              entry(QStringLiteral("2026-03-07 14:05:09.123"),
                    errorText(QStringLiteral("Falha ao salvar venda"), QStringLiteral("#0 main"))) +
                  entry(QStringLiteral("2026-03-07 14:06:00.000"),
                        errorText(QStringLiteral("Outra falha"), QStringLiteral("null"))));
    const QString content = read(QStringLiteral("2026-03-07-log.txt"));
    EXPECT_FALSE(content.contains(QLatin1Char('\r')));
    EXPECT_TRUE(content.contains(kDashes + QStringLiteral("\n\n") + kDashes + QStringLiteral("\n\nHor")));
}

TEST_F(LoggerTest, MicrosecondsAreWrittenOnlyWhenPresent) {
    const struct {
        QTime time;
        int extraMicros;
        const char* written;
    } cases[] = {
        {QTime(14, 5, 9, 123), 0, "2026-03-07 14:05:09.123"},
        {QTime(14, 5, 9, 123), 456, "2026-03-07 14:05:09.123456"},
        {QTime(14, 5, 9, 0), 5, "2026-03-07 14:05:09.000005"},
        {QTime(0, 0, 0, 0), 0, "2026-03-07 00:00:00.000"},
    };
    for (const auto& c : cases) {
        at(QDate(2026, 3, 7), c.time, c.extraMicros);
        Logger::saveConsultaDfeLogFile(QStringLiteral("x"));
    }
    const QString content = read(QStringLiteral("2026-03-07-dfe.txt"));
    QString expected;
    for (const auto& c : cases) expected += entry(QString::fromLatin1(c.written), QStringLiteral("x"));
    EXPECT_EQ(content, expected);
}

TEST_F(LoggerTest, AnEntryJustBeforeMidnightStaysOnItsDay) {
    at(QDate(2026, 3, 7), QTime(23, 59, 59, 999), 999);
    Logger::saveUpdateBancoDados(QStringLiteral("versão 144"));
    EXPECT_EQ(read(QStringLiteral("2026-03-07-update_banco.txt")),
              entry(QStringLiteral("2026-03-07 23:59:59.999999"), QStringLiteral("versão 144")));
    EXPECT_TRUE(read(QStringLiteral("2026-03-08-update_banco.txt")).isNull());
}

TEST_F(LoggerTest, EachKindHasItsFile) {
    Logger::saveLogFile(QStringLiteral("aviso"), QString(), true);
    Logger::saveUpdateBancoDados(QStringLiteral("passo 3"));
    Logger::saveBaseCentralizadaHabilitadaDesabilitada(QStringLiteral("habilitada"));
    Logger::saveConsultaDfeLogFile(QStringLiteral("consulta nsu 10"));
    const QString time = QStringLiteral("2026-03-07 14:05:09.123");
    const std::pair<const char*, QString> files[] = {
        {"2026-03-07-message.txt", entry(time, errorText(QStringLiteral("aviso"), QStringLiteral("null")))},
        {"2026-03-07-update_banco.txt", entry(time, QStringLiteral("passo 3"))},
        {"2026-03-07-base_centralizada.txt", entry(time, QStringLiteral("habilitada"))},
        {"2026-03-07-dfe.txt", entry(time, QStringLiteral("consulta nsu 10"))},
    };
    for (const auto& [name, expected] : files) EXPECT_EQ(read(QString::fromLatin1(name)), expected) << name;
    EXPECT_TRUE(read(QStringLiteral("2026-03-07-log.txt")).isNull());
}

class TextOverridingException : public AppException {
public:
    using AppException::AppException;
    QString text() const override { return QStringLiteral("texto próprio"); }
};

TEST_F(LoggerTest, AnExceptionIsWrittenWithTheTextAnOperatorWouldSee) {
    Logger::saveLogFile(TextOverridingException(QStringLiteral("mensagem")), QStringLiteral("pilha"));
    Logger::saveLogFile(std::runtime_error("falha padrão"));
    EXPECT_EQ(read(QStringLiteral("2026-03-07-log.txt")),
              entry(QStringLiteral("2026-03-07 14:05:09.123"),
                    errorText(QStringLiteral("texto próprio"), QStringLiteral("pilha"))) +
                  entry(QStringLiteral("2026-03-07 14:05:09.123"),
                        errorText(QStringLiteral("falha padrão"), QStringLiteral("null"))));
}

TEST_F(LoggerTest, MarketplaceRequestsWithAndWithoutAnswer) {
    const QString curl = QStringLiteral("curl -X GET 'https://merchant-api.example/orders'");
    Logger::saveIfoodLogFile(curl, std::nullopt);
    Logger::saveIfoodLogFile(curl, 500, QStringLiteral("{\"message\":\"erro\"}"));
    Logger::saveIfoodLogFile(curl, 404, QString());
    const QString time = QStringLiteral("2026-03-07 14:05:09.123");
    EXPECT_EQ(read(QStringLiteral("2026-03-07-ifood.txt")),
              entry(time, QStringLiteral("Status Code: Sem status code\ncURL: ") + curl +
                              QStringLiteral("\nData: Sem dados")) +
                  entry(time, QStringLiteral("Status Code: 500\ncURL: ") + curl +
                                  QStringLiteral("\nData: {\"message\":\"erro\"}")) +
                  entry(time, QStringLiteral("Status Code: 404\ncURL: ") + curl +
                                  QStringLiteral("\nData: Sem dados")));
}

TEST_F(LoggerTest, SecretsNeverReachTheFile) {
    Logger::saveIfoodLogFile(
        QStringLiteral("curl -X POST -H 'Authorization: Bearer eyJhbGciOi.secreto.assinatura' "
                       "-d 'grant_type=client_credentials&clientSecret=s3gr3d0' "
                       "'https://merchant-api.example/oauth/token'"),
        401, QStringLiteral("{\"accessToken\":\"tok-123\",\"type\":\"bearer\"}"));
    Logger::saveLogFile(QStringLiteral("Falha no login {\"usuario\":\"ana\",\"senha\":\"1234\"}"));
    const QString all = read(QStringLiteral("2026-03-07-ifood.txt")) + read(QStringLiteral("2026-03-07-log.txt"));
    for (const char* secret : {"eyJhbGciOi", "s3gr3d0", "tok-123", "\"1234\""}) {
        EXPECT_FALSE(all.contains(QString::fromLatin1(secret))) << secret;
    }
    EXPECT_TRUE(all.contains(QStringLiteral("\"usuario\":\"ana\"")));
    EXPECT_TRUE(all.contains(QStringLiteral("https://merchant-api.example/oauth/token")));
}

TEST_F(LoggerTest, EntriesFromManyThreadsNeverInterleave) {
    constexpr int kThreads = 8;
    constexpr int kEntries = 40;
    const QString body = QString(2000, QLatin1Char('x'));
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t, &body] {
            for (int i = 0; i < kEntries; ++i) {
                Logger::saveUpdateBancoDados(QStringLiteral("T%1-%2 ").arg(t).arg(i) + body);
            }
        });
    }
    for (auto& thread : threads) thread.join();
    const QString content = read(QStringLiteral("2026-03-07-update_banco.txt"));
    const QRegularExpression oneEntry(
        QStringLiteral("\\A(?:%1\n\nHorário de registro: [^\n]+\nVersão do aplicativo: [^\n]*\n"
                       "T\\d-\\d+ x{2000}\n\n%1\n\n)+\\z")
            .arg(kDashes));
    EXPECT_TRUE(oneEntry.match(content).hasMatch());
    EXPECT_EQ(content.count(QStringLiteral("Horário de registro: ")), kThreads * kEntries);
}

TEST_F(LoggerTest, GetFilesPrunesDatedFilesAtThirtyDaysAndIgnoresOthers) {
    ASSERT_TRUE(QDir().mkpath(logsFolder()));
    const QStringList dated = {
        QStringLiteral("2026-03-07-log.txt"),      // 31 days
        QStringLiteral("2026-03-08-message.txt"),  // 30 days
        QStringLiteral("2026-03-09-log.txt"),      // 29 days
        QStringLiteral("2026-04-07-dfe.txt"),      // today
        QStringLiteral("2026-04-20-log.txt"),      // in the future
    };
    const QStringList foreign = {
        QStringLiteral("notas.txt"),       QStringLiteral("2026-01-01.log"),
        QStringLiteral("abc.txt"),         QStringLiteral("2026-13-45-log.txt"),
        QStringLiteral("leia-me-2026.txt"),
    };
    for (const QString& name : dated + foreign) touch(name);
    ASSERT_TRUE(QDir(logsFolder()).mkdir(QStringLiteral("2026-01-01-pasta.txt")));

    at(QDate(2026, 4, 7), QTime(10, 0));
    const QStringList kept = Logger::getFiles();

    QStringList expected;
    for (const QString& name : dated.mid(2)) expected << logsFolder() + QLatin1Char('/') + name;
    EXPECT_EQ(kept, expected);
    for (const QString& name : dated.mid(0, 2)) EXPECT_FALSE(QFile::exists(logsFolder() + QLatin1Char('/') + name)) << name.toStdString();
    for (const QString& name : foreign) EXPECT_TRUE(QFile::exists(logsFolder() + QLatin1Char('/') + name)) << name.toStdString();
    EXPECT_TRUE(QDir(logsFolder() + QStringLiteral("/2026-01-01-pasta.txt")).exists());
}

TEST_F(LoggerTest, AgeIsCountedFromTheFilesLocalMidnight) {
    const struct {
        QDate today;
        QTime now;
        bool kept;
    } cases[] = {
        {QDate(2026, 4, 6), QTime(23, 59, 59, 999), true},  // 29 days and almost a whole day
        {QDate(2026, 4, 7), QTime(0, 0), false},             // exactly 30 days
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(QDir().mkpath(logsFolder()));
        touch(QStringLiteral("2026-03-08-log.txt"));
        at(c.today, c.now);
        EXPECT_EQ(Logger::getFiles().size(), c.kept ? 1 : 0) << c.now.toString().toStdString();
        EXPECT_EQ(QFile::exists(logsFolder() + QStringLiteral("/2026-03-08-log.txt")), c.kept);
    }
}

TEST_F(LoggerTest, WritingNeverPrunes) {
    ASSERT_TRUE(QDir().mkpath(logsFolder()));
    touch(QStringLiteral("2025-01-01-log.txt"));
    Logger::saveLogFile(QStringLiteral("x"));
    EXPECT_TRUE(QFile::exists(logsFolder() + QStringLiteral("/2025-01-01-log.txt")));
}

}  // namespace
