#pragma once

#include <QByteArray>
#include <QString>
#include <memory>

#include "testing/loopback_http_server.h"

// The postcode lookup played by a route of a loopback stand-in below its own root ("/cep/"):
// GET "<root>/<8 digits>" answers a known postcode's address inside {"data"}, any other with
// 404 and "CEP não encontrado.". It knows two addresses of São Paulo from the start (Praça da Sé,
// 01001-000, and Avenida Paulista, 01310-100) and one of Florianópolis (Rua Felipe Schmidt,
// 88010-400); tests add others or script a postcode's answer.
class CepServer {
public:
    // Installs the route on `server`, which outlives this object.
    explicit CepServer(LoopbackHttpServer& server);

    // "<server's address>/cep", the address the client is pointed at (the digits follow it).
    QString url() const;

    // The postcode (digits) becomes known with this address; `ibge` names its city.
    void conhecer(const QString& cep, const QString& logradouro, const QString& bairro, const QString& cidade,
                  const QString& uf, const QString& ibge, const QString& complemento = QString());
    // The postcode answers exactly this (a 204, a 500, an address of a city the device lacks).
    void responder(const QString& cep, const LoopbackResponse& resposta);
    // Every answer waits this long first (a slow service: the lookup's waiting layer shows).
    void atrasar(int ms);
    // The postcode's address comes one byte every `msPorByte` (a service that trickles it).
    void gotejar(const QString& cep, int msPorByte);
    // The postcode answers a JSON body of `bytes` bytes, declared or in chunks (a hostile one).
    void responderEnorme(const QString& cep, qint64 bytes, bool emPartes);
    // How many lookups reached the service.
    int consultas() const;

private:
    struct State;
    std::shared_ptr<State> state_;
    LoopbackHttpServer* server_;
};
