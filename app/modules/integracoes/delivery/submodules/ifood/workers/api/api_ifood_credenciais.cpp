/*
 * Keeps one process-wide choice, production or homologation, behind a mutex and turns it into the
 * client pair read from the deployment settings. The choice has three states: an empty optional
 * means nobody has chosen yet, and asking for the pair then throws. The settings are read again at
 * each call, so only the choice itself is shared between threads.
 */
#include "app/modules/integracoes/delivery/submodules/ifood/workers/api/api_ifood_credenciais.h"

#include <QMutex>
#include <QRegularExpression>

#include "app/modules/integracoes/delivery/submodules/ifood/workers/api/api_ifood_exceptions.h"
#include "pkg_utils/utils/deployment_settings.h"

namespace api_ifood_credenciais {

QMutex& mutex() {
    static QMutex instance;
    return instance;
}

std::optional<bool>& escolha() {
    static std::optional<bool> instance;
    return instance;
}

// Letters stay as well as digits: "99.888.777/0001-66" becomes "99888777000166", so masked and
// bare forms compare equal.
QString digitos(const QString& cnpj) {
    static const QRegularExpression naoAlfanumerico(QStringLiteral("[^0-9A-Za-z]"));
    return QString(cnpj).remove(naoAlfanumerico);
}

}  // namespace api_ifood_credenciais

void ApiIFoodCredenciais::definirPelaEmpresa(const QString& cnpj) {
    // Without the isEmpty() test, a company with no CNPJ would equal an unset setting and get the
    // homologation pair.
    const QString teste = api_ifood_credenciais::digitos(DeploymentSettings::keptOptionalText(kCnpjHomologacaoSetting));
    definir(teste.isEmpty() || api_ifood_credenciais::digitos(cnpj) != teste);
}

void ApiIFoodCredenciais::definir(bool producao) {
    QMutexLocker lock(&api_ifood_credenciais::mutex());
    api_ifood_credenciais::escolha() = producao;
}

void ApiIFoodCredenciais::limpar() {
    QMutexLocker lock(&api_ifood_credenciais::mutex());
    api_ifood_credenciais::escolha().reset();
}

std::optional<bool> ApiIFoodCredenciais::producao() {
    QMutexLocker lock(&api_ifood_credenciais::mutex());
    return api_ifood_credenciais::escolha();
}

ApiIFoodCredenciais::ParCliente ApiIFoodCredenciais::par() {
    // producao() locks and releases the mutex itself; it is not recursive, so this method must not
    // hold it here.
    const std::optional<bool> emProducao = producao();
    if (!emProducao) throw ApiIFoodCredenciaisNaoCarregadasException();
    if (*emProducao)
        return {DeploymentSettings::keptText(kClientIdProducaoSetting),
                DeploymentSettings::keptText(kClientSecretProducaoSetting)};
    return {DeploymentSettings::keptText(kClientIdHomologacaoSetting),
            DeploymentSettings::keptText(kClientSecretHomologacaoSetting)};
}

QString ApiIFoodCredenciais::apiUrl() {
    QString url = DeploymentSettings::keptText(kApiUrlSetting);
    while (url.endsWith(QLatin1Char('/'))) url.chop(1);
    return url;
}
