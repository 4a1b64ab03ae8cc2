/*
 * Looks postcodes up in a table of ready responses, shared by the route handler and the methods
 * that tests call. The public setters either replace a postcode's whole response, adjust it in
 * place or set a delay common to them all. The handler counts the lookup, copies the response and
 * applies that delay, all under one mutex.
 */
#include "testing/stand_ins/cep/cep_server.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <nlohmann/json.hpp>

struct CepServer::State {
    mutable QMutex mutex;
    QHash<QString, LoopbackResponse> respostas;
    // A lower bound for each answer's delay, not an addition to it.
    int atrasoMs = 0;
    int consultas = 0;
};

CepServer::CepServer(LoopbackHttpServer& server) : state_(std::make_shared<State>()), server_(&server) {
    // The known addresses go in before the route is installed, so the first request already finds
    // them.
    conhecer(QStringLiteral("01001000"), QStringLiteral("Praça da Sé"), QStringLiteral("Sé"), QStringLiteral("São Paulo"),
             QStringLiteral("SP"), QStringLiteral("3550308"), QStringLiteral("lado ímpar"));
    conhecer(QStringLiteral("01310100"), QStringLiteral("Avenida Paulista"), QStringLiteral("Bela Vista"),
             QStringLiteral("São Paulo"), QStringLiteral("SP"), QStringLiteral("3550308"), QStringLiteral("lado par"));
    conhecer(QStringLiteral("88010400"), QStringLiteral("Rua Felipe Schmidt"), QStringLiteral("Centro"),
             QStringLiteral("Florianópolis"), QStringLiteral("SC"), QStringLiteral("4205407"), QString());
    // Paths without exactly eight digits do not match, so they are not counted as lookups. The
    // handler shares ownership of the state.
    server.routePattern(QStringLiteral("GET"), QStringLiteral("/cep/([0-9]{8})"), [state = state_](const LoopbackRequest& request) {
        QMutexLocker lock(&state->mutex);
        ++state->consultas;
        // A copy, so the delay set below does not stay in the table. Unknown postcodes have been
        // counted by now too.
        LoopbackResponse resposta = state->respostas.value(
            request.captures.value(0), LoopbackResponse::of(404, R"({"message":"CEP não encontrado."})"));
        resposta.delayMs = std::max(resposta.delayMs, state->atrasoMs);
        return resposta;
    });
}

QString CepServer::url() const { return server_->baseUrl() + QStringLiteral("/cep"); }

void CepServer::conhecer(const QString& cep, const QString& logradouro, const QString& bairro, const QString& cidade,
                         const QString& uf, const QString& ibge, const QString& complemento) {
    nlohmann::ordered_json endereco = {{"logradouro", logradouro.toStdString()}, {"complemento", complemento.toStdString()},
                                       {"bairro", bairro.toStdString()},         {"cidade", cidade.toStdString()},
                                       {"uf", uf.toStdString()},                 {"codigoIbge", ibge.toStdString()}};
    const nlohmann::ordered_json corpo = {{"data", endereco}};
    // responder() takes the lock, so it must not be held here.
    responder(cep, LoopbackResponse::of(200, QByteArray::fromStdString(corpo.dump())));
}

void CepServer::responder(const QString& cep, const LoopbackResponse& resposta) {
    QMutexLocker lock(&state_->mutex);
    // Replaces the whole entry, including a trickle set earlier; call gotejar() after this.
    state_->respostas.insert(cep, resposta);
}

void CepServer::gotejar(const QString& cep, int msPorByte) {
    QMutexLocker lock(&state_->mutex);
    LoopbackResponse& resposta = state_->respostas[cep];
    // An unknown postcode was just inserted empty and gets a small address. Any entry with no body
    // text, such as a scripted 204 or one from responderEnorme(), is replaced as well. At 50 ms a
    // byte, a body of 100 bytes takes about 5 seconds.
    if (resposta.body.isEmpty()) resposta = LoopbackResponse::of(200, R"({"data":{"logradouro":"Rua Lenta"}})");
    resposta.trickleMs = msPorByte;
}

void CepServer::responderEnorme(const QString& cep, qint64 bytes, bool emPartes) {
    LoopbackResponse enorme;
    // Only the size is stored, so the table holds no large body.
    enorme.generatedBodyBytes = bytes;
    enorme.chunked = emPartes;
    responder(cep, enorme);
}

void CepServer::atrasar(int ms) {
    QMutexLocker lock(&state_->mutex);
    state_->atrasoMs = ms;
}

int CepServer::consultas() const {
    QMutexLocker lock(&state_->mutex);
    return state_->consultas;
}
