/*
 * Plays a geocoding service on a single GET route, turning an address into coordinates set by the
 * test. The handler records the request, checks the key, gives a scripted answer if there is one,
 * and then looks the address up in the tables filled by the setters. Handler and setters share
 * State under its mutex and put addresses into the same normal form.
 */
#include "testing/stand_ins/geocodificacao/geocodificacao_server.h"

#include <QHash>
#include <QMutex>
#include <nlohmann/json.hpp>

#include "testing/stand_ins/recording_double.h"

using json = nlohmann::ordered_json;

struct GeocodificacaoServer::State {
    mutable QMutex mutex;
    ScriptedAnswers answers;
    QString chave;
    QHash<QString, QList<Resultado>> resultados;
    // An empty status is a case of its own: the reply then has no "status" key.
    QHash<QString, QString> status;
    QList<Resultado> padrao;
    QList<Consulta> consultas;
};

namespace geocodificacao_server {
namespace {

// Setters and handler must both go through this, or lookups miss: " Rua A " and "rua a" are one
// entry.
QString chaveDe(const QString& endereco) { return endereco.trimmed().toLower(); }

// The request's address and key from its query, which the server gives decoded ("+" a blank):
// the address may then hold "&", so the key is what follows the last "&key=".
GeocodificacaoServer::Consulta consulta(const LoopbackRequest& request) {
    GeocodificacaoServer::Consulta c;
    // For "address=Rua A&B&key=k1" the last "&key=" splits the query into the address "Rua A&B"
    // and the key "k1"; 8 and 5 are the lengths of the two prefixes skipped.
    const qsizetype chave = request.query.lastIndexOf(QLatin1String("&key="));
    const QString endereco = chave >= 0 ? request.query.left(chave) : request.query;
    if (endereco.startsWith(QLatin1String("address="))) c.endereco = endereco.mid(8);
    if (chave >= 0) c.chave = request.query.mid(chave + 5);
    return c;
}

LoopbackResponse resposta(const std::optional<QString>& status, const QList<GeocodificacaoServer::Resultado>& resultados) {
    json corpo = json::object();
    if (status) corpo["status"] = status->toStdString();
    json lista = json::array();
    for (const GeocodificacaoServer::Resultado& r : resultados) {
        json geometria{{"location", {{"lat", r.latitude}, {"lng", r.longitude}}}};
        if (!r.tipo.isEmpty()) geometria["location_type"] = r.tipo.toStdString();
        lista.push_back({{"geometry", geometria}});
    }
    corpo["results"] = lista;
    return LoopbackResponse::of(200, QByteArray::fromStdString(corpo.dump()));
}

}  // namespace
}  // namespace geocodificacao_server

GeocodificacaoServer::GeocodificacaoServer(LoopbackHttpServer& server, QString chave, QString root)
    : state_(std::make_shared<State>()), server_(server), root_(std::move(root)) {
    state_->chave = std::move(chave);
    server.route(QStringLiteral("GET"), root_ + QLatin1String(kCaminho), [state = state_](const LoopbackRequest& request) {
        namespace g = geocodificacao_server;
        const QString caminho = QString::fromLatin1(kCaminho);
        state->answers.record(request, caminho);
        const Consulta c = g::consulta(request);
        QMutexLocker lock(&state->mutex);
        // Noted before the key is checked, so consultas and pedidos include denied requests.
        state->consultas << c;
        // An empty configured key accepts any. A denial comes before the scripts and uses none of
        // them up.
        if (!state->chave.isEmpty() && c.chave != state->chave) return g::resposta(QStringLiteral("REQUEST_DENIED"), {});
        // The mutex is let go while `answers` is asked and taken again before the tables are read.
        lock.unlock();
        if (std::optional<LoopbackResponse> scripted = state->answers.next(request.method, caminho)) return *scripted;
        lock.relock();
        const QString endereco = g::chaveDe(c.endereco);
        // The order sets the precedence: a status beats results for the same address, both beat
        // the built-in "brasil", and the default list serves only what is left.
        if (state->status.contains(endereco)) {
            const QString status = state->status.value(endereco);
            return g::resposta(status.isEmpty() ? std::nullopt : std::optional(status), {});
        }
        if (state->resultados.contains(endereco)) return g::resposta(QStringLiteral("OK"), state->resultados.value(endereco));
        if (endereco == QLatin1String("brasil"))
            return g::resposta(QStringLiteral("OK"), {{-14.235, -51.9253, QStringLiteral("APPROXIMATE")}});
        if (!state->padrao.isEmpty()) return g::resposta(QStringLiteral("OK"), state->padrao);
        return g::resposta(QStringLiteral("ZERO_RESULTS"), {});
    });
}

// An empty list still counts as an entry and answers "OK" with no results, unlike an unknown
// address, which gets the default or "ZERO_RESULTS".
void GeocodificacaoServer::resultados(const QString& endereco, const QList<Resultado>& resultados) {
    QMutexLocker lock(&state_->mutex);
    state_->resultados.insert(geocodificacao_server::chaveDe(endereco), resultados);
}

void GeocodificacaoServer::status(const QString& endereco, const QString& status) {
    QMutexLocker lock(&state_->mutex);
    state_->status.insert(geocodificacao_server::chaveDe(endereco), status);
}

void GeocodificacaoServer::padrao(const QList<Resultado>& resultados) {
    QMutexLocker lock(&state_->mutex);
    state_->padrao = resultados;
}

void GeocodificacaoServer::script(const QList<LoopbackResponse>& responses) {
    state_->answers.script(QStringLiteral("GET"), QString::fromLatin1(kCaminho), responses);
}

void GeocodificacaoServer::scriptOnce(const QList<LoopbackResponse>& responses) {
    state_->answers.scriptOnce(QStringLiteral("GET"), QString::fromLatin1(kCaminho), responses);
}

int GeocodificacaoServer::pedidos() const { return int(state_->answers.requestsTo(QString::fromLatin1(kCaminho)).size()); }

QList<GeocodificacaoServer::Consulta> GeocodificacaoServer::consultas() const {
    QMutexLocker lock(&state_->mutex);
    return state_->consultas;
}
