#include "app/modules/administrativo/dados_empresa/stores/dados_empresa_store.h"

DadosEmpresaStore* DadosEmpresaStore::fromDto(const DadosEmpresaDto& record, QObject* parent) {
    auto* store = new DadosEmpresaStore(parent);
    store->record_ = record;
    return store;
}

void DadosEmpresaStore::atualizarInstancia(const DadosEmpresaStore& other) { setDto(other.record_); }

void DadosEmpresaStore::setDto(const DadosEmpresaDto& record) {
    record_ = record;
    emit changed();
}
