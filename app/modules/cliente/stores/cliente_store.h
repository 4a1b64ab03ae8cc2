#pragma once

#include <QList>
#include <QString>
#include <memory>
#include <optional>

#include "app/modules/cliente/dtos/cliente_dto.h"
#include "app/modules/cliente/stores/cliente_endereco_store.h"

class VendaClienteStore;

// The customer being edited on a screen, as a whole: a search or a pick replaces it, the
// address cards edit its addresses in place.
class ClienteStore {
public:
    std::optional<BaseDtoFields> base;
    QString nome;
    QString email;
    // The CNPJ when the record has one, else its CPF.
    QString cnpjOuCpf;
    QString inscricaoEstadual;
    QString rg;
    QString fone;
    // Every address, those marked deleted included.
    QList<std::shared_ptr<ClienteEnderecoStore>> enderecos;

    // A registered customer; empty for none.
    static std::shared_ptr<ClienteStore> fromDto(const std::optional<ClienteDto>& cliente);
    // A customer typed on a sale and never registered, with the sale's address as its one
    // address "Principal". Refuses a registered one with "Operação inválida para cliente já
    // cadastrado.".
    static std::shared_ptr<ClienteStore> fromNovoVendaClienteStore(const VendaClienteStore& cliente);

    // The document as typed, mask included, goes to the CNPJ when it is 18 characters long,
    // to the CPF when it is 14, else to neither.
    ClienteDto toDto() const;
    // At most 11 letters and digits typed (none too): the RG field applies.
    bool isPessoaFisica() const;
    // The first visible address marked `selecionado`; null when none is.
    std::shared_ptr<ClienteEnderecoStore> enderecoClienteSelecionado() const;
    void adicionarEndereco(std::shared_ptr<ClienteEnderecoStore> endereco) { enderecos << std::move(endereco); }
    // The addresses not marked deleted, in list order.
    QList<std::shared_ptr<ClienteEnderecoStore>> enderecosVisiveis() const;
    // A new address leaves the list; a stored one stays, marked deleted with the current time,
    // so the save soft-deletes its row. When it was the main one, the first visible address
    // becomes main (and selected, when it was the selected one).
    void deleteEndereco(const std::shared_ptr<ClienteEnderecoStore>& endereco);
};
