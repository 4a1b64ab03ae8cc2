/*
 * Builds the editable customer from a stored record or from one typed on a sale, and turns it back
 * into a record for saving. CPF and CNPJ share a single field here, merged on the way in and split
 * again by length on the way out. Addresses marked deleted stay in the list, hidden from the
 * screens' view but still part of the record.
 */
#include "app/modules/cliente/stores/cliente_store.h"

#include "app/modules/pdv/submodules/venda/stores/venda_cliente_store.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/extensions/string_extension.h"

std::shared_ptr<ClienteStore> ClienteStore::fromDto(const std::optional<ClienteDto>& cliente) {
    auto store = std::make_shared<ClienteStore>();
    if (!cliente) return store;
    store->base = cliente->base;
    store->armazenado_ = cliente->base && !cliente->base->id.isEmpty();
    store->nome_ = cliente->nome;
    store->email_ = cliente->email;
    // The CNPJ wins when both are filled; one made only of spaces counts as missing.
    store->cnpjOuCpf_ = cliente->cnpj.trimmed().isEmpty() ? cliente->cpf : cliente->cnpj;
    store->inscricaoEstadual_ = cliente->inscricaoEstadual;
    store->rg_ = cliente->rg;
    store->fone_ = cliente->fone;
    for (const ClienteEnderecoDto& endereco : cliente->clienteEnderecos)
        store->enderecos_ << ClienteEnderecoStore::fromDto(endereco);
    return store;
}

std::shared_ptr<ClienteStore> ClienteStore::fromNovoVendaClienteStore(const VendaClienteStore& cliente) {
    if (!cliente.idCliente.isEmpty()) throw AppException(QStringLiteral("Operação inválida para cliente já cadastrado."));
    auto store = std::make_shared<ClienteStore>();
    store->nome_ = cliente.nome();
    store->cnpjOuCpf_ = cliente.cnpj().trimmed().isEmpty() ? cliente.cpf() : cliente.cnpj();
    store->fone_ = cliente.fone();
    store->email_ = cliente.email();
    store->inscricaoEstadual_ = cliente.inscricaoEstadual();
    if (cliente.endereco()) {
        // The address is copied through its DTO, so later edits here leave the sale's own address
        // object alone.
        auto endereco = std::make_shared<EnderecoStore>();
        endereco->fromDto(cliente.endereco()->toDto());
        store->enderecos_ << std::make_shared<ClienteEnderecoStore>(BaseDtoFields{}, std::move(endereco), QString(),
                                                                    QStringLiteral("Principal"), true);
    }
    return store;
}

ClienteDto ClienteStore::toDto() const {
    ClienteDto dto;
    dto.base = base;
    dto.nome = nome_;
    dto.email = email_;
    // The mask makes a complete CNPJ 18 characters and a complete CPF 14: an incomplete
    // number is stored as no number at all.
    if (cnpjOuCpf_.size() == 18) dto.cnpj = cnpjOuCpf_;
    if (cnpjOuCpf_.size() == 14) dto.cpf = cnpjOuCpf_;
    dto.inscricaoEstadual = inscricaoEstadual_;
    dto.rg = rg_;
    dto.fone = fone_;
    // Deleted addresses must go out too, since their deletion time is what tells the save to
    // delete the rows.
    for (const auto& endereco : enderecos_) dto.clienteEnderecos << endereco->toDto();
    return dto;
}

// For example, "123.456.789-09" leaves 11 characters and counts as a person; a twelfth one turns
// the answer to false.
bool ClienteStore::isPessoaFisica() const { return StringExtension::removerMaskCpfCnpj(cnpjOuCpf_).size() <= 11; }

std::shared_ptr<ClienteEnderecoStore> ClienteStore::enderecoClienteSelecionado() const {
    for (const auto& endereco : enderecos_)
        if (endereco->selecionado && !endereco->deletado) return endereco;
    return nullptr;
}

QList<std::shared_ptr<ClienteEnderecoStore>> ClienteStore::enderecosVisiveis() const {
    QList<std::shared_ptr<ClienteEnderecoStore>> visiveis;
    for (const auto& endereco : enderecos_)
        if (!endereco->deletado) visiveis << endereco;
    return visiveis;
}

void ClienteStore::adicionarEndereco(std::shared_ptr<ClienteEnderecoStore> endereco) {
    // The pointer must not be null: the loops over this list dereference every entry unchecked.
    enderecos_ << std::move(endereco);
    notify();
}

void ClienteStore::deleteEndereco(const std::shared_ptr<ClienteEnderecoStore>& aExcluir) {
    // A copy of its own: the caller may hand the list's own entry, which the removal below frees.
    const std::shared_ptr<ClienteEnderecoStore> endereco = aExcluir;
    // armazenado() is true only when `base` is set, which the dereference below relies on.
    if (endereco->armazenado()) {
        endereco->deletado = true;
        endereco->base->dataHoraDeletado = BaseDtoTime::now();
    } else {
        enderecos_.removeAll(endereco);
    }
    // Taken after the mark or removal, so the address being deleted can't be chosen as its own
    // successor.
    const QList<std::shared_ptr<ClienteEnderecoStore>> visiveis = enderecosVisiveis();
    // With A main and selected, then B, deleting A makes B both; deleting a selected address that
    // isn't main leaves none selected.
    if (!visiveis.isEmpty() && endereco->principal) {
        visiveis.first()->principal = true;
        if (endereco->selecionado) visiveis.first()->setSelecionado(true);
    }
    // Cleared last, because the hand-over above still reads both flags.
    endereco->principal = false;
    endereco->selecionado = false;
    notify();
}

void ClienteStore::retirarEnderecos(const std::function<bool(const ClienteEnderecoStore&)>& retirar) {
    // Listeners are told only when at least one address was taken out.
    if (enderecos_.removeIf([&](const auto& e) { return retirar(*e); }) > 0) notify();
}
