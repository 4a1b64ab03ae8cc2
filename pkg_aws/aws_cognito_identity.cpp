#include "pkg_aws/aws_cognito_identity.h"

#include "pkg_aws/aws_exception.h"
#include "pkg_utils/http/http_client.h"

namespace aws_cognito_identity {
namespace {

using Json = nlohmann::ordered_json;

Json postJson(const QString& endpoint, const QByteArray& target, const Json& body, const QString& failure) {
    HttpRequest request;
    request.method = "POST";
    request.url = endpoint;
    request.headers = {{"Content-Type", "application/x-amz-json-1.1"}, {"X-Amz-Target", target}};
    request.body = QByteArray::fromStdString(body.dump());
    const HttpResponse response = HttpClient::send(request);
    if (response.status != 200) throw AwsCognitoException(failure, response.status, QString::fromUtf8(response.body));
    Json answer = Json::parse(response.body.constData(), response.body.constData() + response.body.size(), nullptr, false);
    if (!answer.is_object())
        throw AwsCognitoException(failure, response.status, QString::fromUtf8(response.body));
    return answer;
}

QString textOf(const Json& object, const char* key, const QString& failure) {
    const auto value = object.find(key);
    if (value == object.end() || !value->is_string()) throw AwsCognitoException(failure, 200, QString::fromStdString(object.dump()));
    return QString::fromStdString(value->get<std::string>());
}

}  // namespace
}  // namespace aws_cognito_identity

AwsCredentials AwsCredentials::fromJson(const nlohmann::ordered_json& credentials) {
    const QString failure = QStringLiteral("Falha ao obter credenciais temporárias");
    if (!credentials.is_object()) throw AwsCognitoException(failure, 200, QString::fromStdString(credentials.dump()));
    using aws_cognito_identity::textOf;
    return {textOf(credentials, "AccessKeyId", failure), textOf(credentials, "SecretKey", failure),
            textOf(credentials, "SessionToken", failure)};
}

AwsCognitoIdentity::AwsCognitoIdentity(QString identityPoolId, QString region, QString endpoint)
    : identityPoolId_(std::move(identityPoolId)), region_(std::move(region)),
      endpoint_(endpoint.isEmpty() ? QStringLiteral("https://cognito-identity.%1.amazonaws.com/").arg(region_)
                                   : std::move(endpoint)) {}

AwsCredentials AwsCognitoIdentity::getCredentials() const { return getCredentialsForIdentity(getId()); }

QString AwsCognitoIdentity::getId() const {
    const QString failure = QStringLiteral("Falha ao obter IdentityId");
    const auto answer = aws_cognito_identity::postJson(endpoint_, "AWSCognitoIdentityService.GetId",
                                                       {{"IdentityPoolId", identityPoolId_.toStdString()}}, failure);
    return aws_cognito_identity::textOf(answer, "IdentityId", failure);
}

AwsCredentials AwsCognitoIdentity::getCredentialsForIdentity(const QString& identityId) const {
    const QString failure = QStringLiteral("Falha ao obter credenciais temporárias");
    const auto answer =
        aws_cognito_identity::postJson(endpoint_, "AWSCognitoIdentityService.GetCredentialsForIdentity",
                                       {{"IdentityId", identityId.toStdString()}}, failure);
    const auto credentials = answer.find("Credentials");
    if (credentials == answer.end()) throw AwsCognitoException(failure, 200, QString::fromStdString(answer.dump()));
    return AwsCredentials::fromJson(*credentials);
}
