#pragma once

#include <QString>
#include <nlohmann/json.hpp>
#include <optional>

// What a companion app's linking request tells the app-linking service about this company and
// about where the app reaches its data, read from the application's state when the link is made.
struct ContextoVinculacaoAplicativo {
    struct Empresa {
        QString cpfCnpj;
        QString nome;
    };
    // None while the application holds no company data.
    std::optional<Empresa> empresa;
    // The company's customer id with the maker; 0 when none is held.
    qint64 idCliente = 0;
    // The application's display name.
    QString nomeAplicativo;
    // The centralised base runs on a server of the shop's network, at that address.
    bool redeLocal = false;
    QString hostServidorLocal;
};

// The parts both companion apps' linking requests share.
namespace VinculacaoAplicativo {

// The refusals before any request, in this order: a blank code, the centralised base off, no
// company data.
void verificar(const QString& codigo, const ContextoVinculacaoAplicativo& contexto);
// The members that say where the app reaches the data: the local server's address and port
// when the centralised base runs on the shop's network, else null.
nlohmann::ordered_json host(const ContextoVinculacaoAplicativo& contexto);
nlohmann::ordered_json porta(const ContextoVinculacaoAplicativo& contexto);
nlohmann::ordered_json texto(const QString& text);
// The link id of the service's answer; an answer without one as text is a failure.
QString idVinculacao(const nlohmann::ordered_json& resposta);

}  // namespace VinculacaoAplicativo
