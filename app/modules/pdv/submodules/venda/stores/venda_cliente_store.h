#pragma once

#include <memory>

#include "app/modules/pdv/submodules/venda/dtos/venda_cliente_dto.h"
#include "app/shared/stores/endereco_store.h"
#include "app/shared/stores/observable_store.h"

class ClienteDto;

// The customer snapshot of a sale being edited. It has no identity of its own and does not
// follow later edits of the customer register.
class VendaClienteStore : public ObservableStore {
    Q_OBJECT

public:
    VendaClienteStore(QString idCliente, QString cpf, QString cnpj, QString inscricaoEstadual, QString nome,
                      QString idEnderecoSelecionado, std::shared_ptr<EnderecoStore> endereco, QString fone,
                      QString email);

    // The registered customer; none for one named only by CPF or CNPJ.
    QString idCliente;

    const QString& cpf() const { return cpf_; }
    const QString& cnpj() const { return cnpj_; }
    const QString& inscricaoEstadual() const { return inscricaoEstadual_; }
    const QString& nome() const { return nome_; }
    const QString& idEnderecoSelecionado() const { return idEnderecoSelecionado_; }
    const std::shared_ptr<EnderecoStore>& endereco() const { return endereco_; }
    const QString& fone() const { return fone_; }
    const QString& email() const { return email_; }
    // The CPF when there is one, else the CNPJ (which may be absent).
    QString cpfCnpj() const { return cpf_.isEmpty() ? cnpj_ : cpf_; }

    void setCpf(const QString& cpf) { set(cpf_, cpf); }
    void setCnpj(const QString& cnpj) { set(cnpj_, cnpj); }
    void setInscricaoEstadual(const QString& ie) { set(inscricaoEstadual_, ie); }
    void setNome(const QString& nome) { set(nome_, nome); }
    void setIdEnderecoSelecionado(const QString& id) { set(idEnderecoSelecionado_, id); }
    void setFone(const QString& fone) { set(fone_, fone); }
    void setEmail(const QString& email) { set(email_, email); }
    // The address and the registered address it came from change together: one notice.
    void setEndereco(std::shared_ptr<EnderecoStore> endereco, const QString& idEnderecoSelecionado);

    VendaClienteDto toDto() const;

private:
    QString cpf_;
    QString cnpj_;
    QString inscricaoEstadual_;
    QString nome_;
    QString idEnderecoSelecionado_;
    std::shared_ptr<EnderecoStore> endereco_;
    QString fone_;
    QString email_;
};

namespace VendaClienteStoreFactory {
// No record gives no store; the address is copied into a new address store.
std::shared_ptr<VendaClienteStore> fromDto(const std::optional<VendaClienteDto>& record);
// The snapshot of a registered customer with the address whose id is `idEndereco` (even a
// deleted one), else its live main address, else none. Throws when the customer has no name.
std::shared_ptr<VendaClienteStore> fromClienteDto(const ClienteDto& cliente, const QString& idEndereco);
}  // namespace VendaClienteStoreFactory
