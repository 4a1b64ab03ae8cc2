/*
 * Fetches a link into memory, tells its kind from the first bytes and stores it in the temporary
 * folder under a name not yet taken. `download` checks the connection, the status and the content
 * in that order and touches the disk only after all three pass, so a refused download leaves no
 * file. Failures it recognises become an AppException with a text for the operator.
 */
#include "app/shared/services/import_file_download_service.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryFile>
#include <cerrno>
#include <unistd.h>

#include "app/shared/utils/logger.h"
#include "pkg_utils/connectivity/connectivity_utils.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/http/http_client.h"
#include "pkg_utils/http/http_network_exception.h"
#include "pkg_utils/utils/custom_temporary_directory.h"

// An empty `std::function` would throw when called, so a missing check is replaced here by the
// real one.
ImportFileDownloadService::ImportFileDownloadService(OnlineCheck online)
    : online_(online ? std::move(online) : OnlineCheck([] { return ConnectivityUtils::isOnline(); })) {}

QString ImportFileDownloadService::tipoPeloConteudo(const QByteArray& inicio) {
    // The length is given because the signature ends in a zero byte, which a plain C string would
    // drop.
    if (inicio.startsWith(QByteArray("SQLite format 3\0", 16))) return QStringLiteral("db");
    // Fewer than four bytes is no file of any kind, whatever its first bytes say.
    if (inicio.size() < 4) return {};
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
    request.maxBodyBytes = kMaxBytes;
    request.timeoutMs = kTimeoutMs;
    HttpResponse response;
    try {
        response = HttpClient::send(request);
    } catch (const HttpNetworkException& e) {
        // The exception thrown next carries only the operator's text, so the network error's own
        // details survive in the log alone.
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
    // Any other status, such as 503, gives no file and no exception, so callers must test the
    // result.
    default: return std::nullopt;
    }

    if (response.body.isEmpty()) throw AppException(QStringLiteral("Arquivo inválido vazio."));
    // Sixteen bytes cover the longest signature, the database's.
    const QString tipo = tipoPeloConteudo(response.body.left(16));
    if (tipo.isEmpty())
        throw AppException(QStringLiteral("Falha ao realizar o download do arquivo. Verifique o link de download."));
    // Written to a file made for it alone in the application's own temporary folder (never an
    // existing file or link someone else prepared), then given its name without replacing any.
    const QString base = QDir::cleanPath(getCustomTemporaryDirectory()) + QStringLiteral("/download_") +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_HHmmss"));
    // Qt replaces the XXXXXX to make a unique name and removes the file when `parcial` is
    // destroyed. The partial name thus goes on every way out, while a hard link made below keeps
    // the content.
    QTemporaryFile parcial(base + QStringLiteral("_XXXXXX.part"));
    // Without the flush, bytes could still sit in the buffer when the file gets its final name,
    // and a write error such as a full disk would go unseen.
    if (!parcial.open() || parcial.write(response.body) != response.body.size() || !parcial.flush())
        throw AppException(QStringLiteral("Não foi possível gravar o arquivo baixado."));
    // The plain name is tried first, then "_1" to "_99". A second PNG in the same second becomes
    // "download_20240102_030405_1.png".
    for (int n = 0; n < 100; ++n) {
        const QString destino = (n == 0 ? base : QStringLiteral("%1_%2").arg(base).arg(n)) + QLatin1Char('.') + tipo;
        // A hard link fails when the name is taken, so two downloads of one second keep apart.
        if (::link(QFile::encodeName(parcial.fileName()).constData(), QFile::encodeName(destino).constData()) == 0)
            return destino;
        // Only a taken name is worth another number; other errors end in the exception below.
        if (errno != EEXIST) break;
    }
    throw AppException(QStringLiteral("Não foi possível gravar o arquivo baixado."));
}
