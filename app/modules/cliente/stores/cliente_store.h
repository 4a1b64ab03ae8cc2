#pragma once

#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "app/modules/cliente/dtos/cliente_dto.h"
#include "app/modules/cliente/stores/cliente_endereco_store.h"
#include "app/shared/stores/observable_store.h"

class VendaClienteStore;

// The customer being edited on a screen, as a whole: a search or a pick replaces it, the
// address cards edit its addresses in place. Every change of a field or of the list of
// addresses is told through `changed`, so the registration screen's RG field follows the
// document as it is typed.
class ClienteStore : public ObservableStore {
    Q_OBJECT

public:
    std::optional<BaseDtoFields> base;

    const QString& nome() const { return nome_; }
    const QString& email() const { return email_; }
    // The CNPJ when the record has one, else its CPF; as typed, mask included.
    const QString& cnpjOuCpf() const { return cnpjOuCpf_; }
    const QString& inscricaoEstadual() const { return inscricaoEstadual_; }
    const QString& rg() const { return rg_; }
    const QString& fone() const { return fone_; }
    // Each gives the value back, so it serves directly as a field's save handler.
    QString setNome(const QString& value) { return set(nome_, value); }
    QString setEmail(const QString& value) { return set(email_, value); }
    QString setCnpjOuCpf(const QString& value) { return set(cnpjOuCpf_, value); }
    QString setInscricaoEstadual(const QString& value) { return set(inscricaoEstadual_, value); }
    QString setRg(const QString& value) { return set(rg_, value); }
    QString setFone(const QString& value) { return set(fone_, value); }

    // A registered customer; empty for none.
    static std::shared_ptr<ClienteStore> fromDto(const std::optional<ClienteDto>& cliente);
    // A customer typed on a sale and never registered, with the sale's address as its one
    // address "Principal". Refuses a registered one with "Operação inválida para cliente já
    // cadastrado.".
    static std::shared_ptr<ClienteStore> fromNovoVendaClienteStore(const VendaClienteStore& cliente);

    // The document as typed, mask included, goes to the CNPJ when it is 18 characters long,
    // to the CPF when it is 14, else to neither.
    ClienteDto toDto() const;
    // The list's summary, the document split by the same rule.
    ClienteSimplesDto toSimpleDto() const { return toDto().toSimple(); }
    // At most 11 letters and digits typed (none too): the RG field applies.
    bool isPessoaFisica() const;
    // Read from the customer table (a creation time, or a row the first versions wrote
    // without one): deleting it deletes a row.
    bool armazenado() const { return armazenado_; }

    // Every address, those marked deleted included.
    const QList<std::shared_ptr<ClienteEnderecoStore>>& enderecosTodos() const { return enderecos_; }
    // The addresses not marked deleted, in list order.
    QList<std::shared_ptr<ClienteEnderecoStore>> enderecosVisiveis() const;
    // The first visible address marked `selecionado`; null when none is.
    std::shared_ptr<ClienteEnderecoStore> enderecoClienteSelecionado() const;
    void adicionarEndereco(std::shared_ptr<ClienteEnderecoStore> endereco);
    // A new address leaves the list; a stored one stays, marked deleted with the current time,
    // so the save soft-deletes its row. When it was the main one, the first visible address
    // becomes main (and selected, when it was the selected one).
    void deleteEndereco(const std::shared_ptr<ClienteEnderecoStore>& endereco);
    // Takes out of the list, without any deletion, the addresses `retirar` names.
    void retirarEnderecos(const std::function<bool(const ClienteEnderecoStore&)>& retirar);
    // The addresses' own flags (main, selected) changed in place.
    void enderecosAlterados() { notify(); }

private:
    QString nome_;
    QString email_;
    QString cnpjOuCpf_;
    QString inscricaoEstadual_;
    QString rg_;
    QString fone_;
    QList<std::shared_ptr<ClienteEnderecoStore>> enderecos_;
    bool armazenado_ = false;
};
