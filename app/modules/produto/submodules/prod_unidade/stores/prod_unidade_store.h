#pragma once

#include <memory>

#include "app/modules/produto/submodules/prod_unidade/dtos/prod_unidade_dto.h"
#include "app/shared/stores/base_store_fields.h"
#include "app/shared/stores/observable_store.h"

// The edit model of a unit of measure.
class ProdUnidadeStore : public ObservableStore {
    Q_OBJECT

public:
    BaseStoreFields base;

    const QString& descricao() const { return descricao_; }
    std::optional<int> numeroCasasDecimais() const { return numeroCasasDecimais_; }
    bool pesadaNoCaixa() const { return pesadaNoCaixa_; }
    void setDescricao(const QString& descricao) { set(descricao_, descricao); }
    void setNumeroCasasDecimais(std::optional<int> casas) { set(numeroCasasDecimais_, casas); }
    void setPesadaNoCaixa(bool pesada) { set(pesadaNoCaixa_, pesada); }

    ProdUnidadeDto toDto() const;

private:
    QString descricao_;
    std::optional<int> numeroCasasDecimais_;
    bool pesadaNoCaixa_ = false;
};

namespace ProdUnidadeStoreFactory {
std::shared_ptr<ProdUnidadeStore> fromDto(const ProdUnidadeDto& record);
}
