#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

#include "app/modules/administrativo/dados_empresa/services/dados_empresa_service.h"
#include "app/modules/administrativo/dados_empresa/stores/dados_empresa_store.h"
#include "app/modules/backup/submodules/restaurar_backup/services/i_restaurar_backup_service.h"
#include "app/shared/services/i_import_file_download_service.h"

// What the restore screen's two buttons run: a backup picked on this computer or downloaded
// from a link, a database file or a zip holding one. Nothing to do (no file picked, nothing
// downloaded) ends in OperationCanceledException, which the screen ignores.
class RestaurarBackupController {
public:
    // The system's file picker for one ".db" file titled "Selecione o arquivo"; none when the
    // operator closed it.
    using SeletorArquivo = std::function<std::optional<QString>()>;

    RestaurarBackupController(std::shared_ptr<IRestaurarBackupService> restaurarBackupService,
                              std::shared_ptr<IImportFileDownloadService> importFileDownloadService,
                              std::shared_ptr<DadosEmpresaService> dadosEmpresaService,
                              SeletorArquivo seletorArquivo);

    void restaurarBackupDispositivo();
    // The downloaded file and everything taken out of it are deleted at the end, whatever
    // the outcome.
    void restaurarBackupDownload(const QString& link);
    // Extracts the zip into the temporary folder, adds every extracted file to `arquivos` and
    // answers the database file to restore: the first whose name starts with "backup", else
    // the first one.
    QString extrairDbEmArquivoZip(const QString& arquivo, QStringList& arquivos) const;

    // The company data that came with the restored database, for the operator to confirm;
    // null when the database has none.
    std::unique_ptr<DadosEmpresaStore> buscarDadosDaEmpresaDoBanco() const;
    // Reads the company data again into `store` (after the operator edited it); a store with no
    // stored data behind it keeps what it shows.
    void atualizarDadosDaEmpresa(DadosEmpresaStore& store) const;

private:
    std::shared_ptr<IRestaurarBackupService> restaurarBackupService_;
    std::shared_ptr<IImportFileDownloadService> importFileDownloadService_;
    std::shared_ptr<DadosEmpresaService> dadosEmpresaService_;
    SeletorArquivo seletorArquivo_;
};
