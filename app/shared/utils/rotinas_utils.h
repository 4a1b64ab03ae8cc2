#pragma once

#include <QString>
#include <functional>

// Start-up housekeeping of the application's files.
class RotinasUtils {
public:
    inline static const QString kPastaPontosRestauracao = QStringLiteral("backup_ativacao_cloud");

    // Deletes old temporary files, temporary backup copies, databases set aside as deleted
    // (but the newest three and any of the last 7 days: a damaged original set aside before
    // a reset is what a technician may still rescue), database backups (all but the newest)
    // and restore points (all but the largest of the last 10 days and the newest of the
    // others), telling its
    // progress in words. The live database is never deleted. Never fails: its own failures
    // only reach the debug console.
    static void limparArquivosTemporarios(const std::function<void(const QString&)>& onStatus);
};
