/*
 * Turns a link from the service into the address to open, refusing whatever is not absolute https
 * before anything reaches the browser. Both the link and the configured public address pass
 * through the same check, which logs and throws on refusal.
 */
#include "app/modules/estoque/submodules/classificacao_fiscal_entrada/enums/tipo_acesso_fenmar.h"

#include "app/shared/utils/logger.h"
#include "app/shared/utils/open_url_utils.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/utils/deployment_settings.h"

namespace tipo_acesso_fenmar {

QUrl httpsAbsoluto(const QString& texto, const QString& origem) {
    const QUrl endereco(texto.trimmed(), QUrl::StrictMode);
    if (OpenUrlUtils::httpsAbsoluto(endereco)) return endereco;
    // Only where it came from and its scheme reach the log: the link may carry a token.
    Logger::saveLogFile(QStringLiteral("Endereço recusado (%1, esquema \"%2\").").arg(origem, endereco.scheme()));
    throw AppException(QStringLiteral("O endereço informado pelo Fenmar não é válido."));
}

}  // namespace tipo_acesso_fenmar

QUrl TipoAcessoFenmarHelper::getUrl(TipoAcessoFenmar tipo, const QString& link) {
    // Checked for both kinds, so `conhecer` also fails on a bad link although it uses only the
    // query.
    const QUrl endereco = tipo_acesso_fenmar::httpsAbsoluto(link, QStringLiteral("link do Fenmar"));
    if (tipo == TipoAcessoFenmar::acessar) return endereco;
    QUrl publico = tipo_acesso_fenmar::httpsAbsoluto(
        QString::fromUtf8(DeploymentSettings::required(kEnderecoPublicoSetting)), QString::fromLatin1(kEnderecoPublicoSetting));
    // The query is handed over still percent-encoded, so an encoded & inside a value does not
    // split it in two.
    publico.setQuery(endereco.query(QUrl::FullyEncoded), QUrl::StrictMode);
    return publico;
}

void TipoAcessoFenmarHelper::abrir(TipoAcessoFenmar tipo, const QString& link) { OpenUrlUtils::open(getUrl(tipo, link)); }
