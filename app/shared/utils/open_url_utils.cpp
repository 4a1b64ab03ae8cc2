#include "app/shared/utils/open_url_utils.h"

#include <QDesktopServices>

#include "app/shared/utils/logger.h"
#include "pkg_utils/exceptions/app_exception.h"

bool OpenUrlUtils::httpsAbsoluto(const QUrl& endereco) {
    return endereco.isValid() && !endereco.isRelative() && endereco.scheme() == QLatin1String("https") &&
           !endereco.host().isEmpty();
}

void OpenUrlUtils::open(const QUrl& endereco) {
    // Only the scheme or the host reach the log: the address may carry a token in its query.
    if (!httpsAbsoluto(endereco)) {
        Logger::saveLogFile(QStringLiteral("Endereço recusado para o navegador (esquema \"%1\").").arg(endereco.scheme()));
        throw AppException(QStringLiteral("O endereço informado não é válido."));
    }
    if (QDesktopServices::openUrl(endereco)) return;
    Logger::saveLogFile(QStringLiteral("Nenhum aplicativo abriu o endereço de ") + endereco.host());
    throw AppException(QStringLiteral("Não foi possível abrir o endereço no navegador."));
}
