/*
 * Builds the customer snapshot of a sale, either from a saved sale record or from the customer
 * register, and turns it back into a record. Both factory functions end in the same constructor
 * and copy the address into a store of its own, so editing it leaves the source untouched. The
 * register path also has to choose one address among the customer's.
 */
#include "app/modules/pdv/submodules/venda/stores/venda_cliente_store.h"

#include "app/modules/cliente/dtos/cliente_dto.h"
#include "pkg_utils/exceptions/app_exception.h"

VendaClienteStore::VendaClienteStore(QString idCliente, QString cpf, QString cnpj, QString inscricaoEstadual,
                                     QString nome, QString idEnderecoSelecionado,
                                     std::shared_ptr<EnderecoStore> endereco, QString fone, QString email)
    : idCliente(std::move(idCliente)),
      cpf_(std::move(cpf)),
      cnpj_(std::move(cnpj)),
      inscricaoEstadual_(std::move(inscricaoEstadual)),
      nome_(std::move(nome)),
      idEnderecoSelecionado_(std::move(idEnderecoSelecionado)),
      endereco_(std::move(endereco)),
      fone_(std::move(fone)),
      email_(std::move(email)) {}

void VendaClienteStore::setEndereco(std::shared_ptr<EnderecoStore> endereco, const QString& idEnderecoSelecionado) {
    action([&] {
        set(endereco_, std::move(endereco));
        set(idEnderecoSelecionado_, idEnderecoSelecionado);
    });
}

VendaClienteDto VendaClienteStore::toDto() const {
    VendaClienteDto record;
    record.idCliente = idCliente;
    record.cpfCliente = cpf_;
    record.cnpjCliente = cnpj_;
    record.inscricaoEstadualCliente = inscricaoEstadual_;
    record.nomeCliente = nome_;
    // Without an address store the record's address stays unset, which fromDto reads back as no
    // store.
    if (endereco_) record.endereco = endereco_->toDto();
    record.foneCliente = fone_;
    record.emailCliente = email_;
    record.idClienteEndereco = idEnderecoSelecionado_;
    return record;
}

namespace VendaClienteStoreFactory {

namespace {
// Each call returns a separate store, so two snapshots made from one address do not share edits.
std::shared_ptr<EnderecoStore> novoEndereco(const EnderecoDto& endereco) {
    auto store = std::make_shared<EnderecoStore>();
    store->fromDto(endereco);
    return store;
}
}  // namespace

std::shared_ptr<VendaClienteStore> fromDto(const std::optional<VendaClienteDto>& record) {
    if (!record) return nullptr;
    return std::make_shared<VendaClienteStore>(
        record->idCliente, record->cpfCliente, record->cnpjCliente, record->inscricaoEstadualCliente,
        record->nomeCliente, record->idClienteEndereco,
        record->endereco ? novoEndereco(*record->endereco) : nullptr, record->foneCliente, record->emailCliente);
}

std::shared_ptr<VendaClienteStore> fromClienteDto(const ClienteDto& cliente, const QString& idEndereco) {
    // Trimming makes a name of spaces count as missing too.
    if (cliente.nome.trimmed().isEmpty()) throw AppException(QStringLiteral("O cliente não possui nome."));
    const ClienteEnderecoDto* escolhido = nullptr;
    for (const ClienteEnderecoDto& endereco : cliente.clienteEnderecos) {
        // The null test is needed because Qt compares a null string equal to an empty one: without
        // it, asking for no address could match one whose id is empty.
        if (!idEndereco.isNull() && endereco.base && endereco.base->id == idEndereco) {
            escolhido = &endereco;
            break;
        }
    }
    // Reached when no id was asked for or none matched; an unknown id is not an error.
    if (!escolhido) {
        for (const ClienteEnderecoDto& endereco : cliente.clienteEnderecos) {
            // An address without base fields cannot be marked deleted, so it counts as live.
            if (endereco.principal && !(endereco.base && endereco.base->isDeleted())) {
                escolhido = &endereco;
                break;
            }
        }
    }
    // The id and the address come from the same choice; a chosen address without base fields is
    // still copied, but with a null id.
    return std::make_shared<VendaClienteStore>(
        cliente.base ? cliente.base->id : QString(), cliente.cpf, cliente.cnpj, cliente.inscricaoEstadual, cliente.nome,
        escolhido && escolhido->base ? escolhido->base->id : QString(),
        escolhido ? novoEndereco(escolhido->endereco) : nullptr, cliente.fone, cliente.email);
}

}  // namespace VendaClienteStoreFactory
