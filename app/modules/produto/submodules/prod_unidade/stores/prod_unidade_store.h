#pragma once

#include <memory>

#include "app/modules/produto/submodules/prod_unidade/dtos/prod_unidade_dto.h"
#include "app/shared/stores/base_store_fields.h"
#include "app/shared/stores/observable_store.h"

// The edit model of a unit of measure. Weighing at the checkout follows the decimal places
// (a fractional unit is weighed) until the operator touches the switch; a unit without
// decimal places is never weighed.
class ProdUnidadeStore : public ObservableStore {
    Q_OBJECT

public:
    // Sets the fields as they are, so a stored unit keeps its weighing flag.
    explicit ProdUnidadeStore(BaseStoreFields base = BaseStoreFields(), QString descricao = QString(),
                              std::optional<int> numeroCasasDecimais = std::nullopt, bool pesadaNoCaixa = false);

    BaseStoreFields base;

    const QString& descricao() const { return descricao_; }
    int numeroCasasDecimais() const { return numeroCasasDecimais_; }
    bool pesadaNoCaixa() const { return pesadaNoCaixa_; }
    bool pesadaNoCaixaAlteradoPeloUsuario() const { return pesadaNoCaixaAlteradoPeloUsuario_; }
    bool habilitarPesadaNoCaixa() const { return numeroCasasDecimais_ > 0; }
    QString numeroCasasDecimaisDisplay() const { return ProdUnidadeDto::display(numeroCasasDecimais_); }

    void setDescricao(const QString& descricao) { set(descricao_, descricao); }
    void setNumeroCasasDecimais(int casasDecimais);
    void setPesadaNoCaixa(bool pesada) { set(pesadaNoCaixa_, pesada); }
    void setPesadaNoCaixaAlteradoPeloUsuario(bool alterado) { set(pesadaNoCaixaAlteradoPeloUsuario_, alterado); }

    ProdUnidadeDto toDto() const;

private:
    QString descricao_;
    int numeroCasasDecimais_ = 0;
    bool pesadaNoCaixa_ = false;
    bool pesadaNoCaixaAlteradoPeloUsuario_ = false;
};

namespace ProdUnidadeStoreFactory {
std::shared_ptr<ProdUnidadeStore> fromDto(const ProdUnidadeDto& record);
// A unit not stored yet: a fresh id, no name, no decimal places, not weighed.
std::shared_ptr<ProdUnidadeStore> novo();
}  // namespace ProdUnidadeStoreFactory
