/*
 * Turns the local database into a file and passes it to the share plugin. One timestamp, taken at
 * the start of backup(), names both the temporary copy and the shared title, so the two agree.
 */
#include "app/modules/backup/services/backup_service.h"

#include <QFile>

#include "app/shared/plugins/share_plugin.h"
#include "app/shared/sqflite/sqflite_utils.h"
#include "app/shared/sqflite/sqlite_database.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/utils/custom_temporary_directory.h"

BackupService::BackupService(SharePlugin& share, std::shared_ptr<IBancoDadosLocal> banco)
    : share_(share), banco_(std::move(banco)) {}

QString BackupService::nomeArquivo(const QDateTime& momento) {
    return QStringLiteral("backup_") + momento.toString(QStringLiteral("yyyyMMdd_HHmmss")) + QStringLiteral(".db");
}

QString BackupService::prepararArquivo(EnumSharingMode mode, const QDateTime& momento) {
    if (mode == EnumSharingMode::AWS_SEM_COMPACTAR) return banco_->caminho();

    const QString path = getCustomTemporaryDirectory() + nomeArquivo(momento);
    // Names go down to the second, so two backups within the same second share a path; the older
    // file is removed before the new copy is written.
    if (QFile::exists(path)) QFile::remove(path);
    banco_->copiarCompactado(path);
    auto copia = SqliteDatabase::open(path);
    try {
        // The cleared rows must not stay readable in the copy's free pages.
        copia->execute(QStringLiteral("PRAGMA secure_delete = ON"));
        for (const QString& table : kTabelasDoDispositivo)
            if (SQFliteUtils::tableExists(*copia, table))
                copia->execute(QStringLiteral("DELETE FROM ") + table + QStringLiteral(";"));
    } catch (...) {
        // A copy whose clearing failed may still hold the device's settings, so it is deleted. It
        // is closed first because some platforms refuse to remove an open file.
        copia->close();
        QFile::remove(path);
        throw;
    }
    copia->close();
    return path;
}

void BackupService::backup(EnumSharingMode mode, const std::function<void(const QString&)>& mensagem) {
    const QDateTime momento = QDateTime::currentDateTime();
    const QString path = prepararArquivo(mode, momento);
    if (path.trimmed().isEmpty()) throw AppException(QStringLiteral("Backup não efetuado."));
    if (mensagem)
        mensagem(mode == EnumSharingMode::SO ? QStringLiteral("Compartilhando backup...")
                                             : QStringLiteral("Gerando link..."));
    const bool bloquear = mode == EnumSharingMode::AWS_SEM_COMPACTAR;
    if (bloquear) banco_->bloquear();
    std::optional<SharePluginResponse> response;
    try {
        response = share_.shareFiles({path}, nomeArquivo(momento), mode);
    } catch (...) {
        // The lock has no guard object, so it is released by hand both here and after a normal
        // return.
        if (bloquear) banco_->desbloquear();
        throw;
    }
    if (bloquear) banco_->desbloquear();
    if (!response || response->text.trimmed().isEmpty())
        throw AppException(QStringLiteral("Backup não efetuado."));
}
