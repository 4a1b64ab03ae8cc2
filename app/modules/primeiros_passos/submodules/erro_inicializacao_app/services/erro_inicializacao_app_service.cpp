#include "app/modules/primeiros_passos/submodules/erro_inicializacao_app/services/erro_inicializacao_app_service.h"

#include <QUrl>
#include <nlohmann/json.hpp>

#include "app/shared/api/api_answer.h"
#include "app/shared/api/api_exception.h"
#include "app/shared/api/oskel_api.h"
#include "app/shared/utils/logger.h"
#include "pkg_utils/http/http_client.h"
#include "pkg_utils/utils/deployment_settings.h"

namespace erro_inicializacao_app_service {

constexpr int kTimeoutMs = 60000;

// POST <API>/<path>?<query> with a JSON body; error statuses fail as the client's failures do,
// with the service's own message when it gave one. Transport failures pass unchanged.
std::pair<int, nlohmann::ordered_json> post(const QString& path, const QList<QPair<QString, QString>>& query,
                                            const QByteArray& body, const QByteArray& token = {}) {
    const QString base = OskelApi::baseUrl();
    if (base.isEmpty())
        throw ApiException(QStringLiteral("Endereço da API do aplicativo não configurado (%1).")
                               .arg(QString::fromLatin1(OskelApi::kBaseUrlSetting)));
    QByteArray queryText;
    for (const auto& [name, value] : query) {
        queryText += queryText.isEmpty() ? '?' : '&';
        queryText += QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value);
    }
    HttpRequest request;
    request.method = "POST";
    request.url = (base.endsWith(QLatin1Char('/')) ? base : base + QLatin1Char('/')) + path +
                  QString::fromLatin1(queryText);
    request.body = body;
    request.timeoutMs = kTimeoutMs;
    request.headers.append({QByteArrayLiteral("Accept"), QByteArrayLiteral("application/json")});
    if (!body.isEmpty()) request.headers.append({QByteArrayLiteral("Content-Type"), QByteArrayLiteral("application/json")});
    if (!token.isEmpty()) request.headers.append({QByteArrayLiteral("token"), token});
    const HttpResponse response = HttpClient::send(request);

    nlohmann::ordered_json json = nlohmann::ordered_json::parse(response.body.constData(),
                                                                response.body.constData() + response.body.size(),
                                                                nullptr, /*allow_exceptions=*/false);
    if (response.status < 200 || response.status >= 300) {
        Logger::saveLogFile(QStringLiteral("%1: HTTP %2 %3").arg(path).arg(response.status).arg(response.reasonPhrase));
        throw ApiException(ApiAnswer::errorMessage(response), response.status);
    }
    return {response.status, json};
}

// The member as text: a string as it is, a number written out; none otherwise.
std::optional<QString> texto(const nlohmann::ordered_json& object, const char* key) {
    if (!object.is_object()) return std::nullopt;
    const auto it = object.find(key);
    if (it == object.end()) return std::nullopt;
    if (it->is_string()) return QString::fromStdString(it->get<std::string>());
    if (it->is_number_integer()) return QString::number(it->get<long long>());
    return std::nullopt;
}

}  // namespace erro_inicializacao_app_service

ErroInicializacaoAppService::ErroInicializacaoAppService(std::shared_ptr<IErroInicializacaoAppRepositoryLocal> repository)
    : repository_(std::move(repository)) {}

IErroInicializacaoAppRepositoryLocal::InfoReenvioEmail ErroInicializacaoAppService::getInfoReenvioEmailRestauracaoBackup() {
    return repository_->getInfoReenvioEmailRestauracaoBackup();
}

IErroInicializacaoAppRepositoryLocal::CpfCnpjEmail ErroInicializacaoAppService::getCpfCnpjEmail() {
    return repository_->getCpfCnpjEmail();
}

int ErroInicializacaoAppService::getDadosSincronizacao() { return repository_->getDadosSincronizacao(); }

void ErroInicializacaoAppService::updateInfoReenvioEmailRestauracaoBackup(const std::optional<QDateTime>& dataHora,
                                                                          int quantidade) {
    repository_->updateInfoReenvioEmailRestauracaoBackup(dataHora, quantidade);
}

void ErroInicializacaoAppService::restaurarBancoDeDadosCorrompido() { repository_->restaurarBancoDeDadosCorrompido(); }

QString ErroInicializacaoAppService::gerarToken() const {
    const QByteArray secret = DeploymentSettings::required(DeploymentSettings::kPublicApiTokenSecret);
    const nlohmann::ordered_json body{{"secret", secret.toStdString()}};
    const auto [status, answer] =
        erro_inicializacao_app_service::post(QStringLiteral("v1/token/generate"), {}, QByteArray::fromStdString(body.dump()));
    if (status != 200) throw ApiException(QStringLiteral("Não foi possível completar a requisição."), status);
    const std::optional<QString> token = erro_inicializacao_app_service::texto(answer, "token");
    if (!token || token->isEmpty()) throw ApiException(QStringLiteral("Token inválido"));
    return *token;
}

std::optional<QString> ErroInicializacaoAppService::enviarEmail(const QString& cpfCnpj, const QString& assunto) {
    if (token_.isEmpty()) token_ = gerarToken();
    const auto [status, answer] = erro_inicializacao_app_service::post(
        QStringLiteral("v1/email/confirmar_email"),
        {{QStringLiteral("cnpj"), cpfCnpj}, {QStringLiteral("assunto"), assunto}, {QStringLiteral("appName"), QStringLiteral("BELTRO")}},
        {}, token_.toUtf8());
    if (status != 200) throw ApiException(QStringLiteral("Erro ao enviar e-mail"), status);
    const auto data = answer.is_object() ? answer.find("data") : answer.end();
    if (!answer.is_object() || data == answer.end()) return std::nullopt;
    return erro_inicializacao_app_service::texto(*data, "code");
}
