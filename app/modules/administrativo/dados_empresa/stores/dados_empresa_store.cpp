#include "app/modules/administrativo/dados_empresa/stores/dados_empresa_store.h"

#include "app/shared/dtos/uuid.h"

DadosEmpresaStore* DadosEmpresaStore::fromDto(const DadosEmpresaDto& record, QObject* parent) {
    auto* store = new DadosEmpresaStore(parent);
    store->record_ = record;
    return store;
}

DadosEmpresaDto DadosEmpresaStore::toDto() const {
    DadosEmpresaDto record = record_;
    // A record never saved gets its id here, as every new record does.
    if (!record.base) record.base = BaseDtoFields{Uuid::v1(), {}, {}, {}};
    if (!record.isPessoaJuridica()) {
        record.razaoSocial = QString();
        record.inscricaoEstadual = QString();
    }
    return record;
}

void DadosEmpresaStore::atualizarInstancia(const DadosEmpresaStore& other) { setDto(other.record_); }

void DadosEmpresaStore::setDto(const DadosEmpresaDto& record) {
    record_ = record;
    emit changed();
}

void DadosEmpresaStore::setRazaoSocial(const QString& value) { set(&DadosEmpresaDto::razaoSocial, value); }
void DadosEmpresaStore::setNome(const QString& value) { set(&DadosEmpresaDto::nome, value); }
void DadosEmpresaStore::setCpfCnpj(const QString& value) { set(&DadosEmpresaDto::cpfCnpj, value); }
void DadosEmpresaStore::setInscricaoEstadual(const QString& value) { set(&DadosEmpresaDto::inscricaoEstadual, value); }
void DadosEmpresaStore::setContato(const QString& value) { set(&DadosEmpresaDto::contato, value); }
void DadosEmpresaStore::setFone(const QString& value) { set(&DadosEmpresaDto::fone, value); }
void DadosEmpresaStore::setEmail(const QString& value) { set(&DadosEmpresaDto::email, value); }
void DadosEmpresaStore::setLogo(const QByteArray& value) { set(&DadosEmpresaDto::logoEmpresa, value); }

void DadosEmpresaStore::setEndereco(const EnderecoDto& value) {
    record_.endereco = value;
    emit changed();
}
