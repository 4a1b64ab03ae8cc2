/*
 * Holds one supplier's values while the form edits them and turns them into the record that is
 * saved.
 */
#include "app/modules/fornecedor/stores/fornecedor_store.h"

// endereco_ is never null after construction, so toDto and the address panel use it without a
// check. A model passed in is shared with the caller and not copied.
FornecedorStore::FornecedorStore(BaseStoreFields base, QString cpfCnpj, std::shared_ptr<EnderecoStore> endereco,
                                 QString fone, QString inscricaoEstadual, QString nomeFantasia, QString razaoSocial)
    : base(std::move(base)),
      razaoSocial(std::move(razaoSocial)),
      nomeFantasia(std::move(nomeFantasia)),
      inscricaoEstadual(std::move(inscricaoEstadual)),
      fone(std::move(fone)),
      cpfCnpj_(std::move(cpfCnpj)),
      endereco_(endereco ? std::move(endereco) : std::make_shared<EnderecoStore>()) {}

QString FornecedorStore::setCnpjOuCpf(const QString& texto) {
    return set(cpfCnpj_, texto.isNull() ? QStringLiteral("") : texto);
}

FornecedorDto FornecedorStore::toDto() const {
    FornecedorDto record;
    record.base = base.toBaseDtoFields();
    record.razaoSocial = razaoSocial;
    record.nomeFantasia = nomeFantasia;
    record.cpfCnpj = cpfCnpj_;
    record.inscricaoEstadual = inscricaoEstadual;
    record.fone = fone;
    // The record therefore has an address even when nothing was filled in.
    record.endereco = endereco_->toDto();
    return record;
}
