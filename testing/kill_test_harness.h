#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// Durability under a killed process. A child process (the test executable started again as a
// writer) commits records in a loop through the application's own code and prints one line
// for each commit once it has returned; the parent kills it with SIGKILL at a random moment,
// opens the file, runs integrity_check and foreign_key_check, and hands every line reported so
// far to the test's own check, which looks for each reported record whole and for anything
// half-written. The same file carries on from kill to kill, as a shop's database does.
//
// A test registers its writer once at namespace scope:
//   const KillTestHarness::Registration writer("sales", [] { return [] { return commitOneSale(); }; });
// and runs the kills from a test whose working folder (WorkingFolder::path()) the child also uses.
class KillTestHarness {
public:
    // Commits one record and returns the line that reports it: its id and whatever the check
    // needs to find it whole. Must not contain a line break.
    using Commit = std::function<QString()>;
    // Runs once in the child before the first commit (opening the database, building the
    // services) and gives the commit to repeat.
    using Writer = std::function<Commit()>;

    struct Registration {
        Registration(const char* name, Writer writer);
    };

    // The test executables' main calls this first: in a process started as a writer child it
    // runs that writer until the process is killed and gives the exit code to return.
    static std::optional<int> runChildIfAsked(int argc, char** argv);

    struct Options {
        QString writer;        // a registered name
        QString databasePath;  // the file the child writes, checked after every kill
        int kills = 100;
        // Each kill lands at a random moment between 0 and this long after the child is ready.
        int maxDelayMs = 60;
        // Every other round starts its random delay only once the child has reported a commit,
        // so a writer whose commit can outlast maxDelayMs on a loaded machine (one that waits on
        // the network) is still killed after commits were answered, not only during its first.
        bool everyOtherRoundAfterAReport = false;
        // Called after every kill once the file has passed the database checks, with every line
        // the children reported so far (in order); reports its findings through gtest.
        std::function<void(const QStringList& reported)> check;
    };

    struct Result {
        int kills = 0;
        int reported = 0;
    };

    // Runs the kills; stops early on the first round whose checks fail.
    static Result run(const Options& options);
};
