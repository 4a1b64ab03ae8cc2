#pragma once

#include <QString>
#include <optional>

#include "app/modules/administrativo/dados_empresa/dtos/dados_empresa_dto.h"

// The company-data record of a new installation: registered with the maker's public API, or
// brought over from an account that exists there.
class IPrimeiroCadastroService {
public:
    virtual ~IPrimeiroCadastroService() = default;
    virtual std::optional<DadosEmpresaDto> get() const = 0;
    // Registers the company and stores what the API answered, with the chosen city.
    virtual void cadastrarClienteServidor(const QString& cpfCnpj, const QString& nome, const QString& telefone,
                                          const QString& email, const CidadeDto& cidade) = 0;
    // Stores the account's company data, has the verification code e-mailed and keeps it
    // with the account's state in the settings.
    virtual void usarContaExistente(const QString& cpfCnpj) = 0;
};
