#pragma once

#include <memory>

#include "app/modules/cliente/repositories/cliente_repository_local.h"
#include "app/modules/cliente/services/i_cliente_service.h"
#include "app/shared/services/base_service.h"

// The customers of this device's database.
class ClienteService : public IClienteService, public BaseService<ClienteDto, ClienteRepositoryLocal> {
public:
    static constexpr int kLimiteBuscaTelefone = 200;

    explicit ClienteService(std::shared_ptr<ClienteRepositoryLocal> repository = std::make_shared<ClienteRepositoryLocal>())
        : BaseService(std::move(repository)) {}

    std::optional<ClienteDto> getById(const QString& id, bool deleted = false) const override;
    ClienteDto saveOrUpdate(const ClienteDto& cliente) override;
    QList<ClienteDto> getByTelefone(const QString& texto) const override;
    std::optional<ClienteDto> getByCpfCnpj(const QString& documento) const override;
    void atualizarCnpjCpfCliente(const QString& documento, const QString& idCliente) override;
};
