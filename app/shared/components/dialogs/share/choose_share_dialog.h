#pragma once

#include <QCoroTask>

#include <optional>

#include "app/shared/enums/enum_sharing_mode.h"

class QWidget;
struct ShareEnvironment;

// Asks where a shared file goes: saved through the operating system, or uploaded for a
// download link (and, for backups, uploaded as a stream of the live database file).
class ChooseShareDialog {
public:
    // The chosen target, none when the sheet was dismissed.
    static QCoro::Task<std::optional<EnumSharingMode>> show(QWidget* context,
                                                            bool mostrarOpcaoBackupReduzido = false);

    // Lets the share adapter ask with this sheet and announce saved files with the file-saved
    // notice; the start-up calls it once the main window exists.
    static void install(ShareEnvironment& environment);
};
