#pragma once

#include <QDateTime>
#include <QList>
#include <memory>
#include <optional>

#include "app/modules/estoque/submodules/balanco_estoque/stores/balanco_estoque_item_store.h"
#include "app/modules/produto/submodules/prod_grupo/dtos/prod_grupo_dto.h"

// One product group of a count; an unticked group stays in the count's record.
class GrupoBalancoEstoqueStore : public ObservableStore {
    Q_OBJECT

public:
    GrupoBalancoEstoqueStore(QString id, QString descricao, bool selecionado)
        : id_(std::move(id)), descricao_(std::move(descricao)), selecionado_(selecionado) {}

    const QString& id() const { return id_; }
    const QString& descricao() const { return descricao_; }
    bool selecionado() const { return selecionado_; }
    void setSelecionado(bool selecionado) { action([&] { set(selecionado_, selecionado); }); }

    GrupoBalancoEstoqueDto toDto() const { return {id_, descricao_}; }
    // The group as the group picker takes it: only its id and description.
    ProdGrupoDto toProdGrupoDto() const;
    std::unique_ptr<GrupoBalancoEstoqueStore> clone() const {
        return std::make_unique<GrupoBalancoEstoqueStore>(id_, descricao_, selecionado_);
    }

private:
    QString id_;
    QString descricao_;
    bool selecionado_;
};

using BalancoEstoqueItemStores = QList<std::shared_ptr<BalancoEstoqueItemStore>>;
using GrupoBalancoEstoqueStores = QList<std::shared_ptr<GrupoBalancoEstoqueStore>>;

// A count's live lines of one product merged, as the summary lists them: a plain value, so
// merging the lines of a count of tens of thousands of products makes no object per line.
struct BalancoEstoqueItemAgrupado {
    // Shared with the count's first line of the product, which neither changes.
    std::shared_ptr<ProdutoStore> produto;
    // The quantities of the product's live lines summed.
    double qtdEstoque = 0;
    // The first line's previous stock.
    double estoqueAnterior = 0;
    // The first line's creation time: a line added when the count was saved again is dated by
    // that save, not by the count.
    QDateTime dataHoraCriado;

    // Negative when fewer were counted than the system held.
    double quebraEstoque() const { return qtdEstoque - estoqueAnterior; }
};
using BalancoEstoqueItensAgrupados = QList<BalancoEstoqueItemAgrupado>;

// A count being edited: its lines (deleted ones kept until the count is saved) and groups.
class BalancoEstoqueStore : public ObservableStore {
    Q_OBJECT

public:
    BalancoEstoqueStore(BaseStoreFields base, EnumStatusBalancoEstoque status, BalancoEstoqueItemStores itens,
                        GrupoBalancoEstoqueStores grupos, std::optional<OperadorSimple> operador);

    const BaseStoreFields& base() const { return base_; }
    EnumStatusBalancoEstoque status() const { return status_; }
    const BalancoEstoqueItemStores& itens() const { return itens_; }
    const GrupoBalancoEstoqueStores& grupos() const { return grupos_; }
    const std::optional<OperadorSimple>& operador() const { return operador_; }

    void setBase(BaseStoreFields base) { action([&] { set(base_, std::move(base)); }); }
    void setStatus(EnumStatusBalancoEstoque status) { action([&] { set(status_, status); }); }
    void setOperador(std::optional<OperadorSimple> operador);
    void adicionarItem(std::shared_ptr<BalancoEstoqueItemStore> item);
    // Takes a line out of the count, as if it had never been added: for a line never stored.
    void removerItem(const BalancoEstoqueItemStore& item);
    void setGrupos(GrupoBalancoEstoqueStores grupos);
    // What storing the count gave it: the creation time, on the count and on each line that
    // had none, so that removing such a line afterwards marks it deleted.
    void marcarGravado(const QDateTime& dataHoraCriado);

    // The creation time, or now for a count never stored.
    QDateTime dataCriacao() const;
    // "Todos os grupos selecionados" without groups, else the ticked groups' descriptions.
    QString gruposDisplay() const;
    // The live lines merged per product (the quantities summed, the first line's previous
    // stock kept), the largest shortage first, then the largest surplus, then those without
    // difference. The merged lines are copies: changing them leaves the count as it is.
    BalancoEstoqueItensAgrupados itensAgrupados() const;

    // Every line (deleted ones with their deletion time) and every group, ticked or not.
    BalancoEstoqueDto toDto() const;
    std::unique_ptr<BalancoEstoqueStore> clone() const;
    // Takes the saved record's fields, lines and groups.
    void atualizarInstanciaByDto(const BalancoEstoqueDto& balanco);

private:
    BaseStoreFields base_;
    EnumStatusBalancoEstoque status_;
    BalancoEstoqueItemStores itens_;
    GrupoBalancoEstoqueStores grupos_;
    std::optional<OperadorSimple> operador_;
};
