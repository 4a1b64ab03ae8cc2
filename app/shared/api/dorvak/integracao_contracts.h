#pragma once

#include <QString>
#include <nlohmann/json.hpp>

#include "app/shared/api/dorvak/enum_regime_tributario_dorvak.h"

// What the store tells the service when the operator confirms the link in its web front end.
struct ConfirmacaoVinculoContract {
    QString idClientePortal;
    QString cpfCnpj;
    QString nome;
    EnumRegimeTributarioDorvak regimeTributario = EnumRegimeTributarioDorvak::simplesNacional;
    QString cidade;
    QString uf;

    nlohmann::ordered_json toJson() const {
        return {{"idClientePortal", idClientePortal.toStdString()},
                {"cpfCnpj", cpfCnpj.toStdString()},
                {"nome", nome.toStdString()},
                {"regimeTributario", EnumRegimeTributarioDorvakHelper::value(regimeTributario).toStdString()},
                {"cidade", cidade.toStdString()},
                {"uf", uf.toStdString()}};
    }
};

// The signed pair that opens the service's web front end: "sso" is Base64 of a JSON object,
// "sig" the client's signature of exactly that text.
struct SsoIntegracaoContract {
    QString sso;
    QString sig;
};

// A quote for the service, sent Base64-encoded in a link to its web site.
struct SolicitarOrcamentoContract {
    qint64 idClientePortal = 0;
    int quantidadeProdutos = 0;

    nlohmann::ordered_json toJson() const {
        return {{"idClientePortal", idClientePortal}, {"quantidadeProdutos", quantidadeProdutos}};
    }
};
