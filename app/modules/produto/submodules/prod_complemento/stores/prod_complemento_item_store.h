/*
 * Declares an editable add-on item as a QObject whose private values are read through getters and
 * changed through setters, with one signal for all of them.
 */
#pragma once

#include <QObject>
#include <optional>

#include "app/modules/produto/submodules/prod_complemento/dtos/prod_complemento_item_dto.h"
#include "app/shared/stores/base_store_fields.h"

// An add-on item being edited. Setters emit `changed` only when the value really changes.
class ProdComplementoItemStore : public QObject {
    Q_OBJECT

public:
    // A QObject parent deletes its children, so an item that is also held by a shared_ptr needs a
    // null parent, or it would have two owners.
    explicit ProdComplementoItemStore(BaseStoreFields base = BaseStoreFields(), QString idProdComplemento = QString(),
                                      QString descricao = QString(), std::optional<double> preco = std::nullopt,
                                      QString idProdComplementoItemIFood = QString(), QObject* parent = nullptr);

    // Plain public fields: assigning them emits nothing.
    BaseStoreFields base;
    QString idProdComplemento;

    const QString& descricao() const { return descricao_; }
    std::optional<double> preco() const { return preco_; }
    const QString& idProdComplementoItemIFood() const { return idProdComplementoItemIFood_; }

    void setDescricao(const QString& descricao);
    void setPreco(std::optional<double> preco);
    void setIdProdComplementoItemIFood(const QString& id);

    // A missing price is written as 0.
    ProdComplementoItemDto toDto() const;
    QString toString() const;

signals:
    // Carries no value, so a listener reads the getters again.
    void changed();

private:
    QString descricao_;
    // nullopt means no price and is distinct from a price of 0 while editing.
    std::optional<double> preco_;
    QString idProdComplementoItemIFood_;
};
