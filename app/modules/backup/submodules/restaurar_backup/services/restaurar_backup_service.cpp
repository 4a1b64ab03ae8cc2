#include "app/modules/backup/submodules/restaurar_backup/services/restaurar_backup_service.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include "app/modules/administrativo/base_centralizada/factories/base_centralizada_factory.h"
#include "app/modules/backup/services/backup_service.h"
#include "app/shared/dtos/uuid.h"
#include "app/shared/plugins/device_info_plugin_base.h"
#include "app/shared/sqflite/sqflite_helper.h"
#include "app/shared/sqflite/sqflite_hot_path_indexes.h"
#include "app/shared/sqflite/sqflite_utils.h"
#include "app/shared/sqflite/sqlite_file_copy.h"
#include "app/shared/sqflite/sqlite_schema_comparison.h"
#include "app/shared/sqflite/sqlite_untrusted_copy.h"
#include "app/shared/utils/logger.h"
#include "pkg_utils/utils/custom_temporary_directory.h"

namespace {

// A database file travels with its write-ahead log and rollback journal: a committed change
// may still live there. The shared-memory index is rebuilt by SQLite and is not moved.
const char* const kArquivosAcompanhantes[] = {"-wal", "-journal"};

void restaurarDescartar(const QString& path) {
    if (QFile::exists(path)) QFile::remove(path);
}

void restaurarDescartarBanco(const QString& path) {
    restaurarDescartar(path);
    for (const char* side : kArquivosAcompanhantes) restaurarDescartar(path + QLatin1String(side));
    restaurarDescartar(path + QStringLiteral("-shm"));
}

bool restaurarMoverBanco(const QString& from, const QString& to) {
    if (!QFile::rename(from, to)) return false;
    for (const char* side : kArquivosAcompanhantes)
        if (QFile::exists(from + QLatin1String(side))) QFile::rename(from + QLatin1String(side), to + QLatin1String(side));
    restaurarDescartar(from + QStringLiteral("-shm"));
    return true;
}

// Gives the operator a Portuguese message and the log SQLite's English.
[[noreturn]] void restaurarFalhaDoBanco(const DatabaseException& e, const QString& mensagem) {
    Logger::saveLogFile(QStringLiteral("Restauração de backup:\n") + e.fullText(), QString());
    throw AppException(mensagem);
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

QString RestaurarBackupService::serialDoBancoAtual(const QString& dbPath) {
    if (!QFile::exists(dbPath)) return QString();
    auto simples = SQFLiteHelper().getDbSimple();
    const QString serial = lerSerialAplicativo(*simples);
    simples->close();
    return serial;
}

QMap<QString, QList<SqlRow>> RestaurarBackupService::linhasDoDispositivo(const QString& dbPath) {
    QMap<QString, QList<SqlRow>> linhas;
    if (!QFile::exists(dbPath)) return linhas;
    auto simples = SQFLiteHelper().getDbSimple();
    for (const QString& tabela : BackupService::kTabelasDoDispositivo)
        if (SQFliteUtils::tableExists(*simples, tabela))
            linhas.insert(tabela, simples->rawQuery(QStringLiteral("SELECT * FROM ") + tabela));
    simples->close();
    return linhas;
}

// A backup leaves the device's settings behind, so restoring one (this installation's own
// included) would leave the device unable to issue NFC-e or print: the device keeps its rows
// unless the backup brings rows of its own.
void RestaurarBackupService::manterLinhasDoDispositivo(DatabaseExecutor& txn, const QMap<QString, QList<SqlRow>>& linhas) {
    for (auto it = linhas.cbegin(); it != linhas.cend(); ++it) {
        const QString& tabela = it.key();
        if (!SQFliteUtils::tableExists(txn, tabela)) continue;
        if (txn.rawQuery(QStringLiteral("SELECT COUNT(*) FROM ") + tabela).first().first().toInt() > 0) continue;
        QSet<QString> colunas;
        for (const SqlRow& coluna : txn.rawQuery(QStringLiteral("SELECT name FROM pragma_table_info(?)"), {tabela}))
            colunas.insert(coluna.value(QStringLiteral("name")).toString());
        for (const SqlRow& linha : it.value()) {
            ColumnMap valores;
            for (auto c = linha.cbegin(); c != linha.cend(); ++c)
                if (colunas.contains(c.key())) valores.insert(c.key(), c.value());
            txn.insert(tabela, valores);
        }
    }
}

void RestaurarBackupService::restaurarBackup(const QString& arquivo) {
    if (!arquivo.endsWith(QStringLiteral(".db"))) throw AppException(QStringLiteral("O arquivo é inválido."));

    // Checked, migrated and adapted on a copy of our own before anything of the live database
    // changes.
    const QString preparado = getCustomTemporaryDirectory() + QStringLiteral("restaurar_") + Uuid::v1() +
                              QStringLiteral(".db");
    SqliteUntrustedCopy::prepare(arquivo, preparado);
    try {
        const QString dbPath = SQFLiteHelper().getPath();
        prepararCopia(preparado, serialDoBancoAtual(dbPath), linhasDoDispositivo(dbPath));
        colocarNoLugar(preparado, dbPath);
    } catch (...) {
        restaurarDescartarBanco(preparado);
        throw;
    }
    restaurarDescartarBanco(preparado);
}

void RestaurarBackupService::prepararCopia(const QString& preparado, const QString& serialAtual,
                                           const QMap<QString, QList<SqlRow>>& doDispositivo) {
    // A 0-byte file or another program's database has no company table at all; it is not
    // given a schema of ours.
    {
        auto bruto = SqliteDatabase::open(preparado);
        const bool temEmpresa =
            SQFliteUtils::tableExists(*bruto, QStringLiteral("dados_empresa")) &&
            bruto->rawQuery(QStringLiteral("SELECT COUNT(*) FROM dados_empresa")).first().first().toInt() > 0;
        bruto->close();
        if (!temEmpresa) throw AppException(kMensagemSemEmpresa);
    }
    std::shared_ptr<SqliteDatabase> copia;
    try {
        copia = SQFLiteHelper::abrirArquivoAvulso(preparado);
    } catch (const DatabaseException& e) {
        restaurarFalhaDoBanco(e, RestaurarBackupService::kMensagemBackupNaoAtualizado);
    }
    try {
        conferirEsquema(*copia);
        if (copia->rawQuery(QStringLiteral("SELECT COUNT(*) FROM dados_empresa WHERE data_hora_deletado IS NULL"))
                .first().first().toInt() == 0)
            throw AppException(kMensagemSemEmpresa);
        const QString serialRestaurado = lerSerialAplicativo(*copia);
        copia->transaction([&](Transaction& txn) {
            if (serialAtual.isEmpty() || serialAtual != serialRestaurado) adaptarDeOutraInstalacao(txn);
            manterLinhasDoDispositivo(txn, doDispositivo);
        });
        copia->close();
    } catch (const DatabaseException& e) {
        copia->close();
        restaurarFalhaDoBanco(e, RestaurarBackupService::kMensagemBackupNaoAtualizado);
    } catch (...) {
        copia->close();
        throw;
    }
}

// A file whose tables or indexes were altered (a CHECK that refuses every sale, an index of
// its own) is refused before it can replace the live one.
void RestaurarBackupService::conferirEsquema(SqliteDatabase& copia) {
    SqfliteHotPathIndexes::criar(copia);
    const QString caminho = getCustomTemporaryDirectory() + QStringLiteral("referencia_") + Uuid::v1() + QStringLiteral(".db");
    QStringList diferencas;
    {
        const auto referencia = SQFLiteHelper::criarArquivoDeReferencia(caminho);
        try {
            diferencas = SqliteSchemaComparison::diferencas(copia, *referencia, SQFLiteHelper::formasHerdadas());
        } catch (...) {
            referencia->close();
            restaurarDescartarBanco(caminho);
            throw;
        }
        referencia->close();
    }
    restaurarDescartarBanco(caminho);
    if (diferencas.isEmpty()) return;
    Logger::saveLogFile(QStringLiteral("Arquivo de backup recusado, esquema diferente do aplicativo:\n") + diferencas.join(u'\n'),
                        QString());
    throw AppException(SqliteUntrustedCopy::kMensagemArquivoInvalido);
}

void RestaurarBackupService::adaptarDeOutraInstalacao(DatabaseExecutor& txn) {
    txn.execute(QStringLiteral("DELETE FROM base_centralizada"));
    if (SQFliteUtils::tableExists(txn, QStringLiteral("config_catalogo")))
        txn.execute(QStringLiteral("UPDATE config_catalogo SET catalogo_habilitado = 0, menu_digital_habilitado = 0"));
    txn.execute(QStringLiteral("UPDATE app_config SET serial_aplicativo = ?, serial_hardware = ?, "
                               "email_verificado = 0, conta_ativada = 1, codigo_email_verificado = NULL, "
                               "qtd_reenvio_email_ativacao = 0, migracao_serial_realizada = 0"),
                {Uuid::v1(), DeviceInfoPluginBase::instance().serial()});
    // Written straight into the restored file: it belongs to no centralised base yet, so
    // nothing goes to a server.
    BaseCentralizadaDto novo = BaseCentralizadaFactory::newDto();
    baseCentralizada_.repository->saveInTransaction(novo, txn, false);
}

void RestaurarBackupService::colocarNoLugar(const QString& preparado, const QString& dbPath) {
    SQFLiteHelper::closeDb();
    const QString deletado = nomeArquivoDeletado(dbPath, QDateTime::currentDateTime());
    const bool haviaBanco = QFile::exists(dbPath);
    if (haviaBanco && !restaurarMoverBanco(dbPath, deletado))
        throw AppException(QStringLiteral("Não foi possível separar o banco de dados atual."));
    const auto devolverAnterior = [&] {
        SQFLiteHelper::closeDb();
        restaurarDescartarBanco(dbPath);
        if (haviaBanco) restaurarMoverBanco(deletado, dbPath);
    };
    try {
        SqliteFileCopy::copy(preparado, dbPath);
        // The restored file must open as the live database before it is kept.
        if (!dadosEmpresaRepository_->get()) throw AppException(kMensagemSemEmpresa);
        if (baseCentralizada_.atualizarInstancia) baseCentralizada_.atualizarInstancia();
    } catch (const DatabaseException& e) {
        devolverAnterior();
        restaurarFalhaDoBanco(e, RestaurarBackupService::kMensagemRestauradoNaoAbre);
    } catch (...) {
        devolverAnterior();
        throw;
    }
}
