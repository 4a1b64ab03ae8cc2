#include "app/modules/backup/submodules/restaurar_backup/services/restaurar_backup_service.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include "app/shared/dtos/uuid.h"
#include "app/shared/plugins/device_info_plugin_base.h"
#include "app/shared/sqflite/sqflite_helper.h"
#include "app/shared/sqflite/sqflite_utils.h"
#include "app/shared/sqflite/sqlite_file_copy.h"
#include "app/shared/sqflite/sqlite_untrusted_copy.h"
#include "pkg_utils/utils/custom_temporary_directory.h"

namespace {

void restaurarDescartar(const QString& path) {
    if (QFile::exists(path)) QFile::remove(path);
}

// Puts the set-aside database back in place of whatever the restore left there.
void restaurarDevolverAnterior(const QString& dbPath, const QString& deletado) {
    SQFLiteHelper::closeDb();
    restaurarDescartar(dbPath);
    QFile::rename(deletado, dbPath);
}

}  // namespace

RestaurarBackupService::RestaurarBackupService(std::shared_ptr<IDadosEmpresaRepositoryLocal> dadosEmpresaRepository,
                                               RestaurarBackupBaseCentralizada baseCentralizada)
    : dadosEmpresaRepository_(std::move(dadosEmpresaRepository)), baseCentralizada_(std::move(baseCentralizada)) {}

QString RestaurarBackupService::nomeArquivoDeletado(const QString& dbPath, const QDateTime& momento) {
    const QFileInfo info(dbPath);
    QString stamp = momento.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
    stamp.replace(QLatin1Char(':'), QLatin1Char('-'));
    return info.absolutePath() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral("_deletado_") + stamp +
           QLatin1Char('.') + info.suffix();
}

QString RestaurarBackupService::lerSerialAplicativo(DatabaseExecutor& db) {
    if (!SQFliteUtils::tableExists(db, QStringLiteral("app_config"))) return QString();
    const QList<SqlRow> rows = db.rawQuery(
        QStringLiteral("SELECT serial_aplicativo FROM app_config WHERE data_hora_deletado IS NULL LIMIT 1"));
    return rows.isEmpty() ? QString() : rows.first().value(QStringLiteral("serial_aplicativo")).toString();
}

void RestaurarBackupService::restaurarBackup(const QString& arquivo) {
    if (!arquivo.endsWith(QStringLiteral(".db"))) throw AppException(QStringLiteral("O arquivo é inválido."));

    // Checked and cleaned on a copy of our own before anything of the live database changes.
    const QString preparado = getCustomTemporaryDirectory() + QStringLiteral("restaurar_") + Uuid::v1() +
                              QStringLiteral(".db");
    SqliteUntrustedCopy::prepare(arquivo, preparado);

    SQFLiteHelper helper;
    const QString dbPath = helper.getPath();
    QString serialAtual;
    try {
        if (QFile::exists(dbPath)) {
            auto simples = helper.getDbSimple();
            serialAtual = lerSerialAplicativo(*simples);
            simples->close();
        }
    } catch (...) {
        restaurarDescartar(preparado);
        throw;
    }
    SQFLiteHelper::closeDb();

    const QString deletado = nomeArquivoDeletado(dbPath, QDateTime::currentDateTime());
    const bool haviaBanco = QFile::exists(dbPath);
    if (haviaBanco && !QFile::rename(dbPath, deletado)) {
        restaurarDescartar(preparado);
        throw AppException(QStringLiteral("Não foi possível separar o banco de dados atual."));
    }
    try {
        SqliteFileCopy::copy(preparado, dbPath);
    } catch (...) {
        restaurarDescartar(preparado);
        if (haviaBanco)
            restaurarDevolverAnterior(dbPath, deletado);
        else
            restaurarDescartar(dbPath);
        throw;
    }
    restaurarDescartar(preparado);

    // The first open migrates an older file; then our own triggers replace the set the
    // cleaning removed. A file that cannot be brought up is not left in place.
    try {
        auto db = helper.getDb();
        Batch batch;
        SQFliteUtils::removerTodasTiggersInBatch(batch, *db);
        SQFLiteHelper::habilitarTriggers(batch);
        db->commit(batch);
        SQFLiteHelper::habilitarTriggerAuditoria(*db);
    } catch (...) {
        if (haviaBanco) restaurarDevolverAnterior(dbPath, deletado);
        throw;
    }

    if (!dadosEmpresaRepository_->get())
        throw AppException(QStringLiteral(
            "Não há registros da empresa no sistema. Por favor, cadastre os dados e tente novamente."));

    const QString serialRestaurado = lerSerialAplicativo(*helper.getDb());
    if (!serialAtual.isEmpty() && serialAtual == serialRestaurado) {
        atualizarInstancia();
        return;
    }
    adaptarDeOutraInstalacao();
}

void RestaurarBackupService::adaptarDeOutraInstalacao() {
    auto db = SQFLiteHelper().getDb();
    if (SQFliteUtils::tableExists(*db, QStringLiteral("base_centralizada")))
        db->execute(QStringLiteral("DELETE FROM base_centralizada"));
    if (SQFliteUtils::tableExists(*db, QStringLiteral("config_catalogo")))
        db->execute(QStringLiteral("UPDATE config_catalogo SET catalogo_habilitado = 0, menu_digital_habilitado = 0"));
    db->execute(QStringLiteral("UPDATE app_config SET serial_aplicativo = ?, serial_hardware = ?, "
                               "email_verificado = 0, conta_ativada = 1, codigo_email_verificado = NULL, "
                               "qtd_reenvio_email_ativacao = 0, migracao_serial_realizada = 0"),
                {Uuid::v1(), DeviceInfoPluginBase::instance().serial()});
    if (baseCentralizada_.salvarNovoPadrao) baseCentralizada_.salvarNovoPadrao();
    atualizarInstancia();
}

void RestaurarBackupService::atualizarInstancia() {
    if (baseCentralizada_.atualizarInstancia) baseCentralizada_.atualizarInstancia();
}
