/*
 * Builds a channel's public address by cleaning and checking the sub-domain first and reading the
 * channel's domain afterwards, so a bad sub-domain is reported even when the domain setting is
 * missing too.
 */
#include "app/shared/utils/endereco_loja_online_utils.h"

#include <QRegularExpression>

#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/utils/deployment_settings.h"

namespace EnderecoLojaOnlineUtils {

QString nomeCanal(bool catalogo) {
    return catalogo ? QStringLiteral("Catálogo Online") : QStringLiteral("Menu Digital");
}

QString dominio(bool catalogo) {
    return QString::fromLatin1(
               DeploymentSettings::required(catalogo ? kDominioCatalogoOnlineSetting : kDominioMenuDigitalSetting))
        .trimmed();
}

QString rotulo(const QString& subdominio, bool catalogo) {
    // One character, up to 61 inner ones and a last one make the limit of 63; the optional group
    // admits a single character such as "a". The $ would also match before a final line break, but
    // trimmed() has already removed it.
    static const QRegularExpression umRotulo(QStringLiteral("^[a-z0-9]([a-z0-9-]{0,61}[a-z0-9])?$"));
    const QString texto = subdominio.trimmed().toLower();
    if (texto.isEmpty()) throw AppException(QStringLiteral("Informe o subdomínio do ") + nomeCanal(catalogo) + '.');
    if (!umRotulo.match(texto).hasMatch())
        throw AppException(QStringLiteral("O subdomínio do ") + nomeCanal(catalogo) +
                           QStringLiteral(" é inválido: use apenas letras, números e hífen."));
    return texto;
}

QString endereco(const QString& subdominio, bool catalogo) {
    const QString sub = rotulo(subdominio, catalogo);
    return QStringLiteral("https://") + sub + QLatin1Char('.') + dominio(catalogo);
}

}  // namespace EnderecoLojaOnlineUtils
