#include "app/shared/services/import_file_download_service.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

#include "app/shared/utils/logger.h"
#include "pkg_utils/connectivity/connectivity_utils.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/http/http_client.h"
#include "pkg_utils/http/http_network_exception.h"

ImportFileDownloadService::ImportFileDownloadService(OnlineCheck online)
    : online_(online ? std::move(online) : OnlineCheck([] { return ConnectivityUtils::isOnline(); })) {}

QString ImportFileDownloadService::tipoPeloConteudo(const QByteArray& inicio) {
    if (inicio.startsWith(QByteArray("SQLite format 3\0", 16))) return QStringLiteral("db");
    if (inicio.startsWith(QByteArray("\x89PNG\r\n\x1a\n", 8))) return QStringLiteral("png");
    if (inicio.startsWith(QByteArray("\xff\xd8\xff", 3))) return QStringLiteral("jpeg");
    if (inicio.startsWith("PK")) return QStringLiteral("zip");
    if (inicio.startsWith("<?xml")) return QStringLiteral("xml");
    return {};
}

std::optional<QString> ImportFileDownloadService::download(const QString& url) {
    if (!online_())
        throw AppException(QStringLiteral("Sem conexão com a internet.\nDevido a sincronização com a nuvem estar "
                                          "ativa, esta operação não pode ser realizada no momento."));
    HttpRequest request;
    request.url = url;
    HttpResponse response;
    try {
        response = HttpClient::send(request);
    } catch (const HttpNetworkException& e) {
        Logger::saveLogFile(e);
        throw AppException(QStringLiteral("Não foi possível realizar o download. Verifique sua conexão com a internet."));
    }
    switch (response.status) {
    case 200: break;
    case 401:
    case 403: throw AppException(QStringLiteral("Sem permissão para realizar o download do arquivo."));
    case 404: throw AppException(QStringLiteral("Link de download inválido ou inexistente."));
    case 500:
        throw AppException(
            QStringLiteral("O download não pode ser concluído no momento devido a um problema com o servidor."));
    default: return std::nullopt;
    }

    const QString base = QDir::tempPath() + QStringLiteral("/download_") +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_HHmmss"));
    const QString parcial = base + QStringLiteral(".part");
    try {
        QFile file(parcial);
        if (!file.open(QIODevice::WriteOnly) || file.write(response.body) != response.body.size())
            throw AppException(QStringLiteral("Não foi possível gravar o arquivo baixado."));
        file.close();
        if (response.body.isEmpty()) throw AppException(QStringLiteral("Arquivo inválido vazio."));
        const QString tipo = tipoPeloConteudo(response.body.left(16));
        if (tipo.isEmpty())
            throw AppException(
                QStringLiteral("Falha ao realizar o download do arquivo. Verifique o link de download."));
        const QString destino = base + QLatin1Char('.') + tipo;
        QFile::remove(destino);
        if (!QFile::rename(parcial, destino))
            throw AppException(QStringLiteral("Não foi possível gravar o arquivo baixado."));
        return destino;
    } catch (...) {
        QFile::remove(parcial);
        throw;
    }
}
