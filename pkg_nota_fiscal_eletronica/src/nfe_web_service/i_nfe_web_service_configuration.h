#pragma once

#include <QString>
#include <optional>

// The addresses of one endpoint row (model, state, environment), as the SEFAZ client reads them.
// A NULL column is none, which the client sends as an empty address.
class INFeWebServiceConfiguration {
public:
    virtual ~INFeWebServiceConfiguration() = default;

    virtual std::optional<QString> enderecoNfeAutorizacao() const = 0;
    virtual std::optional<QString> enderecoNfeRetAutorizacao() const = 0;
    virtual std::optional<QString> enderecoNfeConsulta() const = 0;
    virtual std::optional<QString> enderecoNfeRecepcaoEvento() const = 0;
    virtual std::optional<QString> enderecoNfeRecepcaoEventoEconf() const = 0;
    virtual std::optional<QString> enderecoNfeInutilizacao() const = 0;
    virtual std::optional<QString> enderecoDfeConsulta() const = 0;
    virtual std::optional<QString> enderecoDfeRecepcao() const = 0;
    virtual std::optional<QString> proxyApi() const = 0;
    virtual QString versao() const = 0;
};
