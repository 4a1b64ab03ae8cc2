#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>
#include <memory>

#include "testing/loopback_http_server.h"

class FakeCentralizedBaseStore;

// The company's centralised base, played by routes below a root of its own on a loopback
// stand-in: the maker's cloud on the HTTPS one and, through serveAlsoOn, the shop's local
// server on a plain HTTP listener, both with one state. Every call below "v1/" must carry
// "Chave" = kChave (else 401); every call but the token request and a new company's own
// (registering it, asking whether it is) must carry a bearer token the double issued (else
// 401). The companies, devices and replication switches are kept (FakeCentralizedBaseEmpresas). POST "v1/usuarios/autenticar" hands out a token in the JWT form
// (nameid = the company's id, unique_name = the user's) for the company served; GET
// "v1/version" answers the local server's version. Any other route answers what the test
// scripted for it, else 404.
class FakeCentralizedBaseEmpresas;

class FakeCentralizedBase {
public:
    static constexpr const char* kChave = "9d4b7e1a2c3f5e6d8b0a1c2e3f4d5b6a7c8e9f0a1b2c3d4e5f6a7b8c9d0e1f2a";
    static constexpr const char* kIdEmpresa = "e3a1c9d2-7b4f-4e2a-9c1d-5f8b2a6e4d10";
    static constexpr const char* kIdUsuario = "u-1";

    // Installs the routes below `root` of `server`, whose address is `baseUrl`.
    FakeCentralizedBase(LoopbackHttpServer& server, QString baseUrl,
                        QString root = QStringLiteral("/base-centralizada/api/"));

    // The client's configured address, "<baseUrl><root>".
    QString url() const;
    // The same routes and state below "/api/" of `local`, as the local server is reached.
    void serveAlsoOn(LoopbackHttpServer& local);

    // The one company the token request knows: its CPF/CNPJ and the password it must send
    // (Encrypt of the CPF/CNPJ under the installation's key); an empty password takes any.
    void serveCompany(const QString& cpfCnpj, const QString& senha);
    // Marks the company served as registered (as a POST "empresas" would), its initial load
    // done or not.
    void registerCompany(const QString& cpfCnpj, bool cargaInicial);
    // What "sincronizacoes/ultimo" answers (204 while 0).
    void setLastFeedId(qint64 id);
    // Reads or changes the companies and devices under the double's lock.
    void withCompanies(const std::function<void(FakeCentralizedBaseEmpresas&)>& look) const;

    // The next `calls` calls that need a token are refused with 401, whatever they carry (an
    // expired token); the next `tokenRequests` token requests too.
    void expireTokens(int calls);
    void refuseTokenRequests(int tokenRequests);
    // What "v1/version" answers (an object; {"version":"2.0.17"} until told).
    void serveVersion(const QByteArray& body);

    // `method` "v1/<path>" answers `responses` in turn, the last one again after that.
    void script(const QString& method, const QString& path, const QList<LoopbackResponse>& responses);
    // As script, each answer once, then what the route would answer without it.
    void scriptOnce(const QString& method, const QString& path, const QList<LoopbackResponse>& responses);

    // What reached "v1/<path>" on any listener, in order; an empty path gives every call.
    QList<LoopbackRequest> requestsTo(const QString& path = {}) const;
    // Whether requestsTo keeps them (as LoopbackHttpServer::setRecordRequests).
    void setRecordRequests(bool record);
    // The tokens handed out, in order.
    QStringList issuedTokens() const;

    // Runs `action` on the entity records and the change feed (fake_centralized_base_store.h)
    // while no request is answered; what was scripted for a route is answered before them.
    void withStore(const std::function<void(FakeCentralizedBaseStore&)>& action);

private:
    struct State;
    std::shared_ptr<State> state_;
    QString baseUrl_;
    QString root_;

    void install(LoopbackHttpServer& server, const QString& root);
};
