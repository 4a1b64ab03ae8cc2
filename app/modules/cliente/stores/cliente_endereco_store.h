#pragma once

#include <QString>
#include <memory>
#include <optional>

#include "app/modules/cliente/dtos/cliente_endereco_dto.h"
#include "app/shared/stores/endereco_store.h"

// One address of the customer being edited: the cards show it, the operator picks it for the
// sale (`selecionado`) or drops it (`deletado`, written as a soft deletion when saved).
class ClienteEnderecoStore {
public:
    ClienteEnderecoStore(std::optional<BaseDtoFields> base, std::shared_ptr<EnderecoStore> endereco, QString idCliente,
                         QString nome, bool principal);
    static std::shared_ptr<ClienteEnderecoStore> fromDto(const ClienteEnderecoDto& dto);

    std::optional<BaseDtoFields> base;
    std::shared_ptr<EnderecoStore> endereco;
    QString idCliente;
    QString nome;
    bool principal = false;
    bool selecionado = false;
    bool deletado = false;

    QString id() const { return base ? base->id : QString(); }
    // It has a row: a creation time, or read from the table that the first versions filled
    // without one. Deleting it must then delete the row.
    bool armazenado() const { return base && (!base->dataHoraCriado.isNull() || lidoDaTabela_); }
    void setSelecionado(bool value) { selecionado = value; }
    // A deleted address carries its deletion time, so the save soft-deletes it.
    ClienteEnderecoDto toDto() const;

private:
    bool lidoDaTabela_ = false;
};
