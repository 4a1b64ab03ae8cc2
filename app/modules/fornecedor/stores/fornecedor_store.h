#pragma once

#include <memory>

#include "app/modules/fornecedor/dtos/fornecedor_dto.h"
#include "app/shared/stores/base_store_fields.h"
#include "app/shared/stores/endereco_store.h"
#include "app/shared/stores/observable_store.h"

// The edit model of one supplier: its texts as the form hands them over, its CPF/CNPJ and
// its address, which the address panel edits in place.
class FornecedorStore : public ObservableStore {
    Q_OBJECT

public:
    // Without an address model the supplier gets an empty one.
    explicit FornecedorStore(BaseStoreFields base = BaseStoreFields(), QString cpfCnpj = QString(),
                             std::shared_ptr<EnderecoStore> endereco = nullptr, QString fone = QString(),
                             QString inscricaoEstadual = QString(), QString nomeFantasia = QString(),
                             QString razaoSocial = QString());

    BaseStoreFields base;
    QString razaoSocial;
    QString nomeFantasia;
    // Null while the supplier has none.
    QString inscricaoEstadual;
    QString fone;

    const QString& cpfCnpj() const { return cpfCnpj_; }
    EnderecoStore* endereco() const { return endereco_.get(); }

    // Gives the stored text back; null is kept as an empty text.
    QString setCnpjOuCpf(const QString& texto);
    void setRazaoSocial(const QString& texto) { razaoSocial = texto.isNull() ? QStringLiteral("") : texto; }
    void setNomeFantasia(const QString& texto) { nomeFantasia = texto.isNull() ? QStringLiteral("") : texto; }
    void setFone(const QString& texto) { fone = texto; }

    FornecedorDto toDto() const;

private:
    QString cpfCnpj_;
    std::shared_ptr<EnderecoStore> endereco_;
};
