#include "testing/stand_ins/base_centralizada/fake_centralized_base.h"

#include "testing/stand_ins/base_centralizada/fake_centralized_base_empresas.h"
#include "testing/stand_ins/base_centralizada/fake_centralized_base_store.h"
#include "testing/stand_ins/recording_double.h"

#include <QRegularExpression>
#include <QHash>
#include <QUrl>
#include <mutex>
#include <nlohmann/json.hpp>

namespace fake_centralized_base {
namespace {

using json = nlohmann::ordered_json;

LoopbackResponse jsonAnswer(int status, const json& body) { return FakeCentralizedBaseStore::jsonAnswer(status, body); }

QByteArray base64Url(const QByteArray& bytes) {
    return bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

std::string member(const json& body, const char* key) {
    const auto found = body.is_object() ? body.find(key) : body.end();
    return found != body.end() && found->is_string() ? found->get<std::string>() : std::string();
}

}  // namespace
}  // namespace fake_centralized_base

struct FakeCentralizedBase::State {
    mutable std::mutex mutex;
    int expiredCalls = 0;
    int refusedTokenRequests = 0;
    QByteArray version = R"({"version":"2.0.17"})";
    QStringList tokens;
    // The company each token was handed out for.
    QHash<QString, QString> empresaDoToken;
    ScriptedAnswers answers;
    FakeCentralizedBaseEmpresas empresas;
    FakeCentralizedBaseStore store;

    State() {
        empresas.emitirToken = [this](const QString& idEmpresa) { return issueToken(idEmpresa); };
    }

    QString issueToken(const QString& idEmpresa = QString::fromLatin1(kIdEmpresa)) {
        const QByteArray header = fake_centralized_base::base64Url(R"({"alg":"HS256","typ":"JWT"})");
        const nlohmann::ordered_json claims{{"nameid", idEmpresa.toStdString()},
                                            {"unique_name", idEmpresa == QLatin1String(kIdEmpresa) ? std::string(kIdUsuario)
                                                                                                   : "usuario-" + idEmpresa.toStdString()},
                                            {"jti", tokens.size() + 1}};
        const QByteArray payload = fake_centralized_base::base64Url(QByteArray::fromStdString(claims.dump()));
        const QString token = QString::fromLatin1(header + '.' + payload + '.' +
                                                  fake_centralized_base::base64Url("stand-in-" + QByteArray::number(tokens.size())));
        tokens.append(token);
        empresaDoToken.insert(token, idEmpresa);
        return token;
    }

    LoopbackResponse answer(const LoopbackRequest& request, const QString& path) {
        namespace f = fake_centralized_base;
        const std::lock_guard lock(mutex);
        answers.record(request, path);
        if (request.header("Chave") != kChave) return f::jsonAnswer(401, {{"message", "Chave inválida."}});
        if (request.method == QLatin1String("POST") && path == QLatin1String("usuarios/autenticar")) {
            if (refusedTokenRequests > 0) {
                --refusedTokenRequests;
                return f::jsonAnswer(401, {{"message", "Usuário ou senha inválidos."}});
            }
            const f::json body = f::json::parse(request.body.constData(), request.body.constData() + request.body.size(),
                                                nullptr, false);
            const QString pedido = QString::fromStdString(f::member(body, "cpfCnpj"));
            const FakeCentralizedBaseEmpresas::Empresa* empresa = empresas.porCpfCnpj(pedido);
            const bool known = !pedido.isEmpty() && empresa &&
                               (empresa->senha.isEmpty() || QString::fromStdString(f::member(body, "senha")) == empresa->senha) &&
                               !f::member(body, "dispositivo").empty();
            if (!known) return f::jsonAnswer(401, {{"message", "Usuário ou senha inválidos."}});
            return f::jsonAnswer(200, {{"accessToken", issueToken(empresa->id).toStdString()}});
        }
        if (FakeCentralizedBaseEmpresas::semToken(request.method, path)) {
            if (std::optional<LoopbackResponse> scripted = answers.next(request.method, path)) return *scripted;
            if (std::optional<LoopbackResponse> own = empresas.answer(request, path, QString())) return *own;
        }
        const QByteArray authorization = request.header("Authorization");
        const bool issued = authorization.startsWith("Bearer ") && tokens.contains(QString::fromLatin1(authorization.mid(7)));
        if (!issued) return f::jsonAnswer(401, {{"message", "Token inválido."}});
        if (expiredCalls > 0) {
            --expiredCalls;
            return f::jsonAnswer(401, {{"message", "Token expirado."}});
        }
        if (request.method == QLatin1String("GET") && path == QLatin1String("version")) {
            LoopbackResponse response;
            response.body = version;
            return response;
        }
        if (std::optional<LoopbackResponse> scripted = answers.next(request.method, path)) return *scripted;
        const QString idEmpresa = empresaDoToken.value(QString::fromLatin1(authorization.mid(7)));
        if (std::optional<LoopbackResponse> own = empresas.answer(request, path, idEmpresa)) return *own;
        return store.answer(request, path).value_or(f::jsonAnswer(404, {{"message", "Não encontrado."}}));
    }
};

FakeCentralizedBase::FakeCentralizedBase(LoopbackHttpServer& server, QString baseUrl, QString root)
    : state_(std::make_shared<State>()), baseUrl_(std::move(baseUrl)), root_(std::move(root)) {
    install(server, root_);
}

void FakeCentralizedBase::install(LoopbackHttpServer& server, const QString& root) {
    const QString pattern = QRegularExpression::escape(root + QStringLiteral("v1/")) + QStringLiteral("(.*)");
    for (const char* method : {"GET", "POST", "PUT", "PATCH", "DELETE"}) {
        server.routePattern(QString::fromLatin1(method), pattern, [state = state_](const LoopbackRequest& request) {
            return state->answer(request, QUrl::fromPercentEncoding(request.captures.value(0).toUtf8()));
        });
    }
}

QString FakeCentralizedBase::url() const { return baseUrl_ + root_; }

void FakeCentralizedBase::serveAlsoOn(LoopbackHttpServer& local) {
    install(local, QStringLiteral("/api/"));
    // What a device's connection test reaches: the server's own address.
    local.route(QStringLiteral("GET"), QStringLiteral("/"), LoopbackResponse::of(200, R"({"status":"ok"})"));
}

void FakeCentralizedBase::serveCompany(const QString& cpfCnpj, const QString& senha) {
    const std::lock_guard lock(state_->mutex);
    state_->empresas.conhecer(cpfCnpj, senha, QString::fromLatin1(kIdEmpresa));
}

void FakeCentralizedBase::expireTokens(int calls) {
    const std::lock_guard lock(state_->mutex);
    state_->expiredCalls = calls;
}

void FakeCentralizedBase::refuseTokenRequests(int tokenRequests) {
    const std::lock_guard lock(state_->mutex);
    state_->refusedTokenRequests = tokenRequests;
}

void FakeCentralizedBase::serveVersion(const QByteArray& body) {
    const std::lock_guard lock(state_->mutex);
    state_->version = body;
}

void FakeCentralizedBase::script(const QString& method, const QString& path, const QList<LoopbackResponse>& responses) {
    state_->answers.script(method, path, responses);
}

void FakeCentralizedBase::scriptOnce(const QString& method, const QString& path, const QList<LoopbackResponse>& responses) {
    state_->answers.scriptOnce(method, path, responses);
}

QList<LoopbackRequest> FakeCentralizedBase::requestsTo(const QString& path) const { return state_->answers.requestsTo(path); }

void FakeCentralizedBase::setRecordRequests(bool record) { state_->answers.setRecordRequests(record); }

QStringList FakeCentralizedBase::issuedTokens() const {
    const std::lock_guard lock(state_->mutex);
    return state_->tokens;
}

void FakeCentralizedBase::withStore(const std::function<void(FakeCentralizedBaseStore&)>& action) {
    const std::lock_guard lock(state_->mutex);
    action(state_->store);
}

void FakeCentralizedBase::registerCompany(const QString& cpfCnpj, bool cargaInicial) {
    const std::lock_guard lock(state_->mutex);
    state_->empresas.registrar(cpfCnpj);
    if (FakeCentralizedBaseEmpresas::Empresa* empresa = state_->empresas.porCpfCnpj(cpfCnpj))
        empresa->cargaInicial = cargaInicial;
}

void FakeCentralizedBase::setLastFeedId(qint64 id) {
    const std::lock_guard lock(state_->mutex);
    state_->empresas.ultimoIdFeed = id;
}

void FakeCentralizedBase::withCompanies(const std::function<void(FakeCentralizedBaseEmpresas&)>& look) const {
    const std::lock_guard lock(state_->mutex);
    look(state_->empresas);
}
