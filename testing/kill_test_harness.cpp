/*
 * Kills a process in the middle of its database commits, again and again, and checks the file
 * after each kill. run() starts this same executable with the name of a registered writer; in that
 * child, runChildIfAsked() finds the name and commits without end, writing a line to its standard
 * output after each commit. The parent collects the lines through a pipe, kills the child at a
 * random moment, drains the pipe, and hands the lines of all rounds so far to the test's own
 * check.
 */
#include "testing/kill_test_harness.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QMap>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>

#include "pkg_utils/utils/working_folder.h"

extern char** environ;

namespace {

constexpr const char* kWriterOption = "--oskel-kill-test-writer=";
// Tells the end of the writer's start-up. A commit must not return this same text, since run()
// leaves out lines equal to it.
const QByteArray kReadyLine = "ready";

// The map is built on first use, so a Registration made during static initialisation finds it
// ready, whatever the order of the source files.
QMap<QString, KillTestHarness::Writer>& killTestWriters() {
    static QMap<QString, KillTestHarness::Writer> writers;
    return writers;
}

void killTestWriteLine(const QByteArray& line) {
    // One write per line: a line shorter than the pipe's atomic size reaches the parent
    // whole or not at all, whenever the kill comes.
    const QByteArray whole = line + '\n';
    // A write may take only part of the line, so the rest is sent in turn. One that fails ends the
    // child at once, without destructors or exit handlers.
    qsizetype written = 0;
    while (written < whole.size()) {
        const ssize_t n = ::write(STDOUT_FILENO, whole.constData() + written, size_t(whole.size() - written));
        if (n <= 0) std::_Exit(3);
        written += n;
    }
}

// A writer child with its output pipe.
struct KillTestChild {
    // Above zero only while there is a child to kill and reap. run() puts it back to -1 after its
    // own waitpid, or the destructor would signal a number the system may have given to another
    // process.
    pid_t pid = -1;
    int output = -1;
    // The start of a line whose end has not been read yet: after "ready\nab", "ready" is handed
    // over and "ab" waits here. A tail still here when the output ends is never reported.
    QByteArray pending;

    // Covers the early returns of run(), which leave a child running or not yet reaped.
    ~KillTestChild() {
        if (pid > 0) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
        if (output >= 0) ::close(output);
    }

    // Reads what is there within timeoutMs, appending whole lines; false at the end of output.
    bool readLines(int timeoutMs, QList<QByteArray>& lines) {
        pollfd fd{output, POLLIN, 0};
        // Nothing to read in time counts as still alive; only a read that gives nothing or fails
        // ends the output.
        if (::poll(&fd, 1, timeoutMs) <= 0) return true;
        char buffer[4096];
        const ssize_t n = ::read(output, buffer, sizeof buffer);
        if (n <= 0) return false;
        pending.append(buffer, n);
        qsizetype end;
        while ((end = pending.indexOf('\n')) >= 0) {
            lines << pending.left(end);
            pending.remove(0, end + 1);
        }
        return true;
    }
};

bool killTestStart(KillTestChild& child, const QString& writer) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);
    // Running the same executable gives the child the same registered writers.
    const QByteArray program = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().toLocal8Bit();
    const QByteArray writerArgument = QByteArray(kWriterOption) + writer.toUtf8();
    // Puts the child in the parent's working folder; runChildIfAsked() applies it before the
    // writer runs.
    const QByteArray folderArgument =
        QByteArray(WorkingFolder::kCommandLineOption) + '=' + WorkingFolder::path().toLocal8Bit();
    char* argv[] = {const_cast<char*>(program.constData()), const_cast<char*>(writerArgument.constData()),
                    const_cast<char*>(folderArgument.constData()), nullptr};
    const int spawned = posix_spawn(&child.pid, program.constData(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[1]);
    // With the parent's write end closed, the child's death brings the end of output that
    // readLines() waits for.
    child.output = pipeEnds[0];
    // After a failed spawn the pid's content is not defined, and the destructor must not act on
    // it.
    if (spawned != 0) child.pid = -1;
    return spawned == 0;
}

// The answers of a checking pragma other than the one that means all is well.
QStringList killTestPragmaFindings(sqlite3* db, const char* pragma, const QString& ok) {
    QStringList findings;
    sqlite3_stmt* statement = nullptr;
    // A statement that cannot be prepared or run to its end is a finding too, so an empty list
    // means the check really ran.
    if (sqlite3_prepare_v2(db, pragma, -1, &statement, nullptr) != SQLITE_OK)
        return {QString::fromUtf8(sqlite3_errmsg(db))};
    int code;
    while ((code = sqlite3_step(statement)) == SQLITE_ROW) {
        QStringList columns;
        for (int c = 0; c < sqlite3_column_count(statement); ++c)
            columns << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, c)));
        // A foreign key violation in row 12 of a table "item" reads like "item 12 parent 0".
        const QString row = columns.join(QLatin1Char(' '));
        if (row != ok) findings << row;
    }
    if (code != SQLITE_DONE) findings << QString::fromUtf8(sqlite3_errmsg(db));
    sqlite3_finalize(statement);
    return findings;
}

// Opens the file as the application would after the crash (recovering the log) and checks it.
void killTestCheckFile(const QString& path) {
    sqlite3* db = nullptr;
    // Without SQLITE_OPEN_CREATE a missing file fails here, instead of passing the checks as a
    // new, empty database.
    ASSERT_EQ(sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK)
        << sqlite3_errmsg(db);
    EXPECT_EQ(killTestPragmaFindings(db, "PRAGMA integrity_check", QStringLiteral("ok")), QStringList());
    EXPECT_EQ(killTestPragmaFindings(db, "PRAGMA foreign_key_check", QString()), QStringList());
    sqlite3_close_v2(db);
}

}  // namespace

KillTestHarness::Registration::Registration(const char* name, Writer writer) {
    killTestWriters().insert(QString::fromUtf8(name), std::move(writer));
}

// Gives nothing when the option is absent, so that the caller goes on with its normal start.
// Otherwise the value is the child's exit code: 2 for an unknown name, 1 for a writer that threw.
// A writer that works never returns from here.
std::optional<int> KillTestHarness::runChildIfAsked(int argc, char** argv) {
    QString name;
    for (int i = 1; i < argc; ++i)
        if (QByteArray(argv[i]).startsWith(kWriterOption))
            name = QString::fromUtf8(argv[i] + qstrlen(kWriterOption));
    if (name.isNull()) return std::nullopt;
    QCoreApplication app(argc, argv);
    WorkingFolder::applyCommandLine(argc, argv);
    const auto writer = killTestWriters().constFind(name);
    if (writer == killTestWriters().constEnd()) {
        std::fprintf(stderr, "no kill-test writer named %s\n", qPrintable(name));
        return 2;
    }
    try {
        const Commit commit = (*writer)();
        killTestWriteLine(kReadyLine);
        // The line is written after commit() returns, so a reported commit had finished. A kill
        // between the two leaves a commit in the file that was not reported, which a check has to
        // accept.
        for (;;) killTestWriteLine(commit().toUtf8());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "kill-test writer %s failed: %s\n", qPrintable(name), e.what());
        return 1;
    }
}

KillTestHarness::Result KillTestHarness::run(const Options& options) {
    Result result;
    // Kept across rounds, as the database is not reset between them: a later kill must not lose
    // what an earlier child reported.
    QStringList reported;
    std::random_device seedSource;
    const unsigned seed = seedSource();
    SCOPED_TRACE(QStringLiteral("kill-test seed %1").arg(seed).toStdString());
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delayMs(0, options.maxDelayMs);
    for (int round = 0; round < options.kills; ++round) {
        SCOPED_TRACE(QStringLiteral("kill %1").arg(round + 1).toStdString());
        QList<QByteArray> lines;
        {
            KillTestChild child;
            if (!killTestStart(child, options.writer)) {
                ADD_FAILURE() << "the writer child did not start";
                return result;
            }
            // The child is ready once it has opened the database; a start-up that fails ends
            // its output.
            bool alive = true;
            while (alive && !lines.contains(kReadyLine)) alive = child.readLines(1000, lines);
            if (!alive) {
                ADD_FAILURE() << "the writer child ended before it was ready";
                return result;
            }
            // With four kills, rounds 1 and 3 (traced as "kill 2" and "kill 4") wait for a first
            // commit, while 0 and 2 may die before any.
            if (options.everyOtherRoundAfterAReport && round % 2 == 1) {
                const auto aCommitReported = [&] {
                    return std::any_of(lines.cbegin(), lines.cend(), [](const QByteArray& l) { return l != kReadyLine; });
                };
                while (alive && !aCommitReported()) alive = child.readLines(1000, lines);
                if (!alive) {
                    ADD_FAILURE() << "the writer child ended before its first commit";
                    return result;
                }
            }
            const auto killAt = std::chrono::steady_clock::now() + std::chrono::milliseconds(delayMs(random));
            // Reading while waiting keeps the pipe from filling up, which would block the child in
            // its write.
            while (alive) {
                const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                    killAt - std::chrono::steady_clock::now());
                // Also keeps a negative time from poll(), which would take it as no limit.
                if (left.count() <= 0) break;
                alive = child.readLines(int(left.count()), lines);
            }
            if (!alive) {
                ADD_FAILURE() << "the writer child ended by itself";
                return result;
            }
            ::kill(child.pid, SIGKILL);
            ::waitpid(child.pid, nullptr, 0);
            child.pid = -1;
            // Whatever the child had reported before it died is still in the pipe.
            while (child.readLines(1000, lines)) {
            }
        }
        for (const QByteArray& line : std::as_const(lines))
            if (line != kReadyLine) reported << QString::fromUtf8(line);
        ++result.kills;
        result.reported = int(reported.size());
        killTestCheckFile(options.databasePath);
        // An ASSERT in killTestCheckFile() leaves only that function, so the failure is asked for
        // here, before the test's check meets a damaged file. A failure recorded before run() also
        // stops it after the first kill.
        if (::testing::Test::HasFailure()) return result;
        if (options.check) options.check(reported);
        if (::testing::Test::HasFailure()) return result;
    }
    return result;
}
