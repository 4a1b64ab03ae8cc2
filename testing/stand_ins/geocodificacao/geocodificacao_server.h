#pragma once

#include <QList>
#include <QString>
#include <memory>
#include <optional>

#include "testing/loopback_http_server.h"

// The maps geocoding service below its own root on a loopback stand-in, stateful as the service
// is. GET "<root>maps/api/geocode/json?address=<a>&key=<k>" (the address decoded, "+" as a
// blank, compared without case and outer blanks):
// - a key it does not know: {"status":"REQUEST_DENIED","results":[]} (built with no key: any);
// - an address given results: {"status":"OK","results":[{"geometry":{"location":{"lat","lng"},
//   "location_type"}}]} in the order given ("location_type" left out for a result without one);
// - an address given a status of its own ("ZERO_RESULTS", "OVER_QUERY_LIMIT", one the client
//   does not know; empty: an answer without "status"): that status, no results;
// - "Brasil" (the key check): OK at the country's centre, "APPROXIMATE";
// - any other address: the results given as the default (the sandbox's shop corner), else
//   ZERO_RESULTS.
// What the test scripted for the path comes first, after the key check: the faults (an answer
// wrong, late past the client's limit, huge; 500). Counts the requests and keeps each one's
// decoded address and key. Thread-safe.
class GeocodificacaoServer {
public:
    struct Resultado {
        double latitude = 0;
        double longitude = 0;
        // Empty: the result carries no "location_type".
        QString tipo;
    };
    struct Consulta {
        QString endereco;
        QString chave;
    };
    static constexpr const char* kCaminho = "maps/api/geocode/json";

    GeocodificacaoServer(LoopbackHttpServer& server, QString chave = {}, QString root = QStringLiteral("/geo/"));

    // "<the server's address><root>", the client's configured address.
    QString url() const { return server_.baseUrl() + root_; }

    void resultados(const QString& endereco, const QList<Resultado>& resultados);
    void status(const QString& endereco, const QString& status);
    void padrao(const QList<Resultado>& resultados);

    void script(const QList<LoopbackResponse>& responses);
    void scriptOnce(const QList<LoopbackResponse>& responses);
    // Requests that reached the path, answered or not.
    int pedidos() const;
    QList<Consulta> consultas() const;

    struct State;

private:
    std::shared_ptr<State> state_;
    const LoopbackHttpServer& server_;
    QString root_;
};
