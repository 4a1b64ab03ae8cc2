#include "app/modules/backup/submodules/restaurar_backup/controllers/restaurar_backup_controller.h"

#include <QFile>
#include <QFileInfo>

#include "app/shared/exceptions/operation_canceled_exception.h"
#include "app/shared/utils/zip_utils.h"

namespace restaurar_backup_controller {

// The text after the path's last ".", lower case; empty when there is no ".".
QString extensao(const QString& path) {
    const qsizetype ponto = path.lastIndexOf(QLatin1Char('.'));
    return ponto < 0 ? QString() : path.mid(ponto + 1).toLower();
}

}  // namespace restaurar_backup_controller

RestaurarBackupController::RestaurarBackupController(
    std::shared_ptr<IRestaurarBackupService> restaurarBackupService,
    std::shared_ptr<IImportFileDownloadService> importFileDownloadService,
    std::shared_ptr<DadosEmpresaService> dadosEmpresaService, SeletorArquivo seletorArquivo)
    : restaurarBackupService_(std::move(restaurarBackupService)),
      importFileDownloadService_(std::move(importFileDownloadService)),
      dadosEmpresaService_(std::move(dadosEmpresaService)),
      seletorArquivo_(std::move(seletorArquivo)) {}

void RestaurarBackupController::restaurarBackupDispositivo() {
    const std::optional<QString> arquivo = seletorArquivo_();
    if (!arquivo || arquivo->isEmpty()) throw OperationCanceledException();
    restaurarBackupService_->restaurarBackup(*arquivo);
}

void RestaurarBackupController::restaurarBackupDownload(const QString& link) {
    const std::optional<QString> baixado = importFileDownloadService_->download(link);
    if (!baixado) throw OperationCanceledException();
    QStringList arquivos{*baixado};
    const auto apagarTemporarios = [&arquivos] {
        for (const QString& arquivo : arquivos) {
            if (QFile::exists(arquivo)) QFile::remove(arquivo);
        }
    };
    try {
        const QString tipo = restaurar_backup_controller::extensao(*baixado);
        if (tipo.isEmpty()) throw AppException(QStringLiteral("Arquivo com formato inválido."));
        if (tipo == QStringLiteral("db")) {
            restaurarBackupService_->restaurarBackup(*baixado);
        } else if (tipo == QStringLiteral("zip")) {
            restaurarBackupService_->restaurarBackup(extrairDbEmArquivoZip(*baixado, arquivos));
        } else {
            throw AppException(QStringLiteral("Formato .") + tipo +
                               QStringLiteral(" não permitido para este tipo de operação."));
        }
    } catch (...) {
        apagarTemporarios();
        throw;
    }
    apagarTemporarios();
}

QString RestaurarBackupController::extrairDbEmArquivoZip(const QString& arquivo, QStringList& arquivos) const {
    const QStringList extraidos = ZipUtils::extract(arquivo);
    arquivos.append(extraidos);
    QStringList bancos;
    for (const QString& extraido : extraidos) {
        if (restaurar_backup_controller::extensao(extraido) == QStringLiteral("db")) bancos.append(extraido);
    }
    if (bancos.isEmpty()) throw AppException(QStringLiteral("Nenhum arquivo de backup encontrado no zip."));
    for (const QString& banco : bancos) {
        if (QFileInfo(banco).completeBaseName().startsWith(QStringLiteral("backup"))) return banco;
    }
    return bancos.first();
}

std::unique_ptr<DadosEmpresaStore> RestaurarBackupController::buscarDadosDaEmpresaDoBanco() const {
    const std::optional<DadosEmpresaDto> dados = dadosEmpresaService_->get();
    if (!dados) return nullptr;
    return std::unique_ptr<DadosEmpresaStore>(DadosEmpresaStore::fromDto(*dados));
}

void RestaurarBackupController::atualizarDadosDaEmpresa(DadosEmpresaStore& store) const {
    const std::unique_ptr<DadosEmpresaStore> atual = buscarDadosDaEmpresaDoBanco();
    if (atual) store.atualizarInstancia(*atual);
}
