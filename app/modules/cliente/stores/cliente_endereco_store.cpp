/*
 * Converts one customer address between its DTO and the object the screens edit, carrying a
 * deletion both ways: as the flag `deletado` here, as a deletion time in the DTO.
 */
#include "app/modules/cliente/stores/cliente_endereco_store.h"

// A null address is replaced by an empty one, because toDto dereferences `endereco` without a
// check.
ClienteEnderecoStore::ClienteEnderecoStore(std::optional<BaseDtoFields> base_, std::shared_ptr<EnderecoStore> endereco_,
                                           QString idCliente_, QString nome_, bool principal_)
    : base(std::move(base_)),
      endereco(endereco_ ? std::move(endereco_) : std::make_shared<EnderecoStore>()),
      idCliente(std::move(idCliente_)),
      nome(std::move(nome_)),
      principal(principal_) {}

std::shared_ptr<ClienteEnderecoStore> ClienteEnderecoStore::fromDto(const ClienteEnderecoDto& dto) {
    auto endereco = std::make_shared<EnderecoStore>();
    endereco->fromDto(dto.endereco);
    auto store = std::make_shared<ClienteEnderecoStore>(dto.base, std::move(endereco), dto.idCliente, dto.nome, dto.principal);
    store->deletado = dto.base && dto.base->isDeleted();
    store->lidoDaTabela_ = dto.base && !dto.base->id.isEmpty();
    return store;
}

ClienteEnderecoDto ClienteEnderecoStore::toDto() const {
    ClienteEnderecoDto dto;
    // This is a copy, so the id and deletion time changed below never reach the store.
    dto.base = base;
    // An id that names no stored address (the sale's own address) is a new one.
    if (dto.base && dto.base->id.isEmpty()) dto.base->id = QString();
    // A deletion time already present is kept, so saving again doesn't move it.
    if (deletado) {
        if (!dto.base) dto.base = BaseDtoFields{};
        if (dto.base->dataHoraDeletado.isNull()) dto.base->dataHoraDeletado = BaseDtoTime::now();
    }
    dto.endereco = endereco->toDto();
    dto.idCliente = idCliente;
    dto.nome = nome;
    dto.principal = principal;
    return dto;
}
