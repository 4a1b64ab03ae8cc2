#pragma once

#include <QString>
#include <functional>
#include <memory>

#include "app/modules/administrativo/dados_empresa/repositories/dados_empresa_repository_local.h"
#include "app/modules/backup/submodules/restaurar_backup/services/i_restaurar_backup_service.h"

class DatabaseExecutor;

// What the restore needs of the centralised base; its feature supplies both.
struct RestaurarBackupBaseCentralizada {
    // Saves a new default (inactive) centralised-base record.
    std::function<void()> salvarNovoPadrao;
    // Rebuilds the application's centralised-base state from the stored record.
    std::function<void()> atualizarInstancia;
};

// Replaces the local database by a backup file. The file is checked and cleaned before the
// live database is touched; a file that fails leaves the live database as it was.
class RestaurarBackupService : public IRestaurarBackupService {
public:
    RestaurarBackupService(std::shared_ptr<IDadosEmpresaRepositoryLocal> dadosEmpresaRepository,
                           RestaurarBackupBaseCentralizada baseCentralizada);

    void restaurarBackup(const QString& arquivo) override;

    // base name + "_deletado_" + ISO local time with "-" for ":" + extension.
    static QString nomeArquivoDeletado(const QString& dbPath, const QDateTime& momento);

private:
    static QString lerSerialAplicativo(DatabaseExecutor& db);
    void adaptarDeOutraInstalacao();
    void atualizarInstancia();

    std::shared_ptr<IDadosEmpresaRepositoryLocal> dadosEmpresaRepository_;
    RestaurarBackupBaseCentralizada baseCentralizada_;
};
