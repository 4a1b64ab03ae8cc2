#pragma once

#include <QString>

// The folder that holds this installation's files: logs/, temp/, the databases folder and
// device_guid.txt. It is the user's application data folder unless the command line
// (--data-dir) or the environment (OSKEL_DATA_DIR) names another, so that tests and several
// installations on one machine keep apart.
namespace WorkingFolder {

inline constexpr const char* kEnvironmentVariable = "OSKEL_DATA_DIR";
inline constexpr const char* kCommandLineOption = "--data-dir";

// The folder, created when missing. Resolved on first use and kept.
QString path();

// Replaces the folder for the rest of the process (start-up options and tests).
void setPath(const QString& folder);

// Reads --data-dir <folder> or --data-dir=<folder> from the program's arguments.
void applyCommandLine(int argc, char** argv);

}  // namespace WorkingFolder
