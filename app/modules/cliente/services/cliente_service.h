#pragma once

#include <memory>

#include "app/modules/administrativo/sincronizacao/submodules/cliente/services/i_cliente_sinc_service.h"
#include "app/modules/cliente/repositories/cliente_repository_local.h"
#include "app/modules/cliente/services/i_cliente_service.h"
#include "app/modules/conta_pagar_receber/services/conta_pagar_receber_service.h"
#include "app/shared/services/base_service.h"

// The customers of this device's database. While the centralised base is active a customer
// travels there with its addresses before it is written here.
class ClienteService : public IClienteService, public BaseService<ClienteDto, ClienteRepositoryLocal> {
public:
    static constexpr int kLimiteBuscaTelefone = 200;

    explicit ClienteService(std::shared_ptr<ClienteRepositoryLocal> repository = std::make_shared<ClienteRepositoryLocal>(),
                            std::shared_ptr<IClienteSincService> sinc = nullptr,
                            std::shared_ptr<ContaPagarReceberService> contas = std::make_shared<ContaPagarReceberService>(
                                std::make_shared<ContaPagarReceberRepositoryLocal>()))
        : BaseService(std::move(repository)), sinc_(std::move(sinc)), contas_(std::move(contas)) {}

    std::optional<ClienteDto> getById(const QString& id, bool deleted = false) const override;
    ClienteDto saveOrUpdate(const ClienteDto& cliente) override;
    void deleteCliente(const ClienteDto& cliente) override;
    QList<ClienteDto> getByTelefone(const QString& texto) const override;
    std::optional<ClienteDto> getByCpfCnpj(const QString& documento) const override;
    QList<ClienteSimplesDto> getAllSimple() const override { return repository().getAllSimple(); }
    std::shared_ptr<VendaClienteStore> atualizarCnpjCpfCliente(const QString& cpfCnpj,
                                                               std::shared_ptr<VendaClienteStore> cliente) override;

protected:
    std::optional<ClienteDto> onPostBaseCentralizada(const ClienteDto& cliente) override;
    std::optional<ClienteDto> onPutBaseCentralizada(const ClienteDto& cliente, DatabaseExecutor* txn) override;
    // The addresses take the customer's deletion time, so the cloud deletes them with it.
    std::optional<ClienteDto> onDeleteBaseCentralizada(const ClienteDto& cliente) override;

private:
    // Refuses the deletion while the database holds an open receivable of the customer.
    void recusarComContasAReceber(const ClienteDto& cliente, DatabaseExecutor* txn) const;

    std::shared_ptr<IClienteSincService> sinc_;
    std::shared_ptr<ContaPagarReceberService> contas_;
};
