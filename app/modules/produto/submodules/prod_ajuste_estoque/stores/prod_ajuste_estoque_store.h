/*
 * Holds the editable state of one stock adjustment between fromDto and toDto, with changes to
 * product, device and quantity passing through setters built on the observable base.
 */
#pragma once

#include "app/modules/produto/submodules/prod_ajuste_estoque/dtos/prod_ajuste_estoque_dto.h"
#include "app/shared/stores/base_store_fields.h"
#include "app/shared/stores/observable_store.h"

// The edit model of a stock adjustment saved together with its product.
class ProdAjusteEstoqueStore : public ObservableStore {
    Q_OBJECT

public:
    BaseStoreFields base;
    // Assigned directly and not through set, unlike the private fields, so a change to it alone
    // does not announce itself.
    QString idEntrada;

    const QString& idProduto() const { return idProduto_; }
    const QString& idDispositivo() const { return idDispositivo_; }
    double qtdAjuste() const { return qtdAjuste_; }
    void setIdProduto(const QString& id) { set(idProduto_, id); }
    void setIdDispositivo(const QString& id) { set(idDispositivo_, id); }
    void setQtdAjuste(double qtd) { set(qtdAjuste_, qtd); }

    void fromDto(const ProdAjusteEstoqueDto& record);
    ProdAjusteEstoqueDto toDto() const;

private:
    QString idProduto_ = QStringLiteral("");
    QString idDispositivo_ = QStringLiteral("");
    double qtdAjuste_ = 0;
};
