#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "app/shared/enums/enum_sharing_mode.h"
#include "app/shared/sqflite/i_banco_dados_local.h"

class SharePlugin;

// Makes the backup file of the local database and hands it to its target. The screen's
// controller asks for the target and shows the outcome.
class BackupService {
public:
    BackupService(SharePlugin& share, std::shared_ptr<IBancoDadosLocal> banco);

    // This device's own settings (the fiscal ones with certificate, password and CSC, and
    // its printer): a backup carries these tables empty, and a restore keeps the device's rows.
    inline static const QStringList kTabelasDoDispositivo = {QStringLiteral("config_nfe"),
                                                             QStringLiteral("impressora_config")};

    // "backup_" + yyyyMMdd_HHmmss + ".db".
    static QString nomeArquivo(const QDateTime& momento);

    // The file to hand over: for SO and AWS a consistent copy of the live database in the
    // temporary folder with the fiscal settings (certificate, password, CSC) and this
    // device's printer removed; for AWS_SEM_COMPACTAR the live file itself.
    QString prepararArquivo(EnumSharingMode mode, const QDateTime& momento = QDateTime::currentDateTime());

    // Makes the file and hands it over; `mensagem` receives the loading texts. Throws
    // "Backup não efetuado." when the target gave nothing back (save cancelled, no link).
    // The database is locked only while the live file itself is handed over.
    void backup(EnumSharingMode mode, const std::function<void(const QString&)>& mensagem = {});

private:
    SharePlugin& share_;
    std::shared_ptr<IBancoDadosLocal> banco_;
};
