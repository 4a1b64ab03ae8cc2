#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>

#include "testing/loopback_http_server.h"

// The companies, devices and replication switches of the centralised-base double: what a
// registration, an activation and an initial load ask of the server. Not thread-safe: the
// double calls it under its own lock.
class FakeCentralizedBaseEmpresas {
public:
    struct Empresa {
        QString id;
        QString cpfCnpj;
        QString senha;  // empty: any password is taken
        QString email;
        bool cargaInicial = false;
        bool ativa = false;
        // The device sending the initial load, while it does.
        QString dispositivoInicial;
        bool replicacao = false;
    };
    struct Dispositivo {
        QString id;
        qint64 codigo = 0;
        QString serial;
        QString idEmpresa;
        nlohmann::ordered_json corpo;
    };

    // A company the token request knows, registered or not.
    Empresa& conhecer(const QString& cpfCnpj, const QString& senha, const QString& id);
    Empresa* porCpfCnpj(const QString& cpfCnpj);
    Empresa* porId(const QString& id);
    // Whether the company was registered (POST empresas or `registrar`).
    bool registrada(const QString& cpfCnpj) const { return registradas_.contains(cpfCnpj); }
    void registrar(const QString& cpfCnpj) {
        if (!registradas_.contains(cpfCnpj)) registradas_.append(cpfCnpj);
    }
    const QList<Dispositivo>& dispositivos() const { return dispositivos_; }
    Dispositivo& adicionarDispositivo(const QString& idEmpresa, const QString& serial);

    // The feed's last id, as the entity store knows it (0 until told).
    qint64 ultimoIdFeed = 0;
    // Hands out a token of the company (the double's own).
    std::function<QString(const QString& idEmpresa)> emitirToken;
    // Local servers that already carry another company refuse a registration.
    bool podeCadastrar = true;

    // Answers the company, device and replication routes; none for any other. `idEmpresa` is
    // the company the call's token names (empty for calls without one).
    std::optional<LoopbackResponse> answer(const LoopbackRequest& request, const QString& path, const QString& idEmpresa);
    // The routes a company not yet registered may call without a token.
    static bool semToken(const QString& method, const QString& path);

private:
    QList<Empresa> empresas_;
    QStringList registradas_;
    QList<Dispositivo> dispositivos_;
};
