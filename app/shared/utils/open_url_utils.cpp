#include "app/shared/utils/open_url_utils.h"

#include <QDesktopServices>

#include "app/shared/utils/logger.h"
#include "pkg_utils/exceptions/app_exception.h"

void OpenUrlUtils::open(const QUrl& endereco) {
    if (QDesktopServices::openUrl(endereco)) return;
    Logger::saveLogFile(QStringLiteral("Nenhum aplicativo abriu o endereço ") + endereco.toString());
    throw AppException(QStringLiteral("Não foi possível abrir o endereço no navegador."));
}
