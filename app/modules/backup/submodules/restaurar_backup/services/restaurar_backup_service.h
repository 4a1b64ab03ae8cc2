#pragma once

#include <QMap>
#include <QString>
#include <functional>
#include <memory>

#include "app/modules/administrativo/base_centralizada/repositories/base_centralizada_repository_local.h"
#include "app/modules/administrativo/dados_empresa/repositories/dados_empresa_repository_local.h"
#include "app/modules/backup/submodules/restaurar_backup/services/i_restaurar_backup_service.h"
#include "app/shared/sqflite/batch.h"

class DatabaseExecutor;

// What the restore needs of the centralised base; its feature supplies both.
struct RestaurarBackupBaseCentralizada {
    // Writes the new default (inactive) record into a file from another installation.
    std::shared_ptr<IBaseCentralizadaRepository> repository;
    // Rebuilds the application's centralised-base state from the stored record.
    std::function<void()> atualizarInstancia;
};

// Replaces the local database by a backup file. Everything is checked and done on a copy of
// our own first (integrity, schema version, company data, the migration and the adaptation of
// a file from another installation); only a copy that passed replaces the live file, and any
// failure after that puts the previous file back whole.
class RestaurarBackupService : public IRestaurarBackupService {
public:
    inline static const QString kMensagemSemEmpresa = QStringLiteral(
        "Não há registros da empresa no sistema. Por favor, cadastre os dados e tente novamente.");
    inline static const QString kMensagemBackupNaoAtualizado = QStringLiteral(
        "Não foi possível atualizar o backup para esta versão do aplicativo. O banco de dados atual foi mantido.");
    inline static const QString kMensagemRestauradoNaoAbre =
        QStringLiteral("O banco de dados restaurado não pôde ser aberto. O banco de dados anterior foi mantido.");

    RestaurarBackupService(std::shared_ptr<IDadosEmpresaRepositoryLocal> dadosEmpresaRepository,
                           RestaurarBackupBaseCentralizada baseCentralizada);

    void restaurarBackup(const QString& arquivo) override;

    // base name + "_deletado_" + ISO local time with "-" for ":" + extension.
    static QString nomeArquivoDeletado(const QString& dbPath, const QDateTime& momento);

private:
    static QString lerSerialAplicativo(DatabaseExecutor& db);
    static QString serialDoBancoAtual(const QString& dbPath);
    // The live rows of this device's own settings tables, by table.
    static QMap<QString, QList<SqlRow>> linhasDoDispositivo(const QString& dbPath);
    static void manterLinhasDoDispositivo(DatabaseExecutor& txn, const QMap<QString, QList<SqlRow>>& linhas);
    void prepararCopia(const QString& preparado, const QString& serialAtual, const QMap<QString, QList<SqlRow>>& doDispositivo);
    static void conferirEsquema(SqliteDatabase& copia);
    void adaptarDeOutraInstalacao(DatabaseExecutor& txn);
    void colocarNoLugar(const QString& preparado, const QString& dbPath);

    std::shared_ptr<IDadosEmpresaRepositoryLocal> dadosEmpresaRepository_;
    RestaurarBackupBaseCentralizada baseCentralizada_;
};
