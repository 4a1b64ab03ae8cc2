#pragma once

#include <QDateTime>

#include "app/modules/produto/submodules/prod_cod_barras/dtos/prod_cod_barras_dto.h"
#include "app/shared/stores/base_store_fields.h"
#include "app/shared/stores/observable_store.h"

// The edit model of one barcode. Setting its deletion time removes it from its product at
// the product's next save.
class ProdCodBarrasStore : public ObservableStore {
    Q_OBJECT

public:
    explicit ProdCodBarrasStore(std::optional<BaseStoreFields> base = std::nullopt, QString codigoBarra = QString(),
                                QString idProduto = QString());

    BaseStoreFields base;

    const QString& codigoBarra() const { return codigoBarra_; }
    const QString& idProduto() const { return idProduto_; }
    const QDateTime& dataHoraDeletado() const { return dataHoraDeletado_; }
    void setCodigoBarra(const QString& codigo) { set(codigoBarra_, codigo); }
    void setIdProduto(const QString& id) { set(idProduto_, id); }
    void setDataHoraDeletado(const QDateTime& momento) { set(dataHoraDeletado_, momento); }

    void fromDto(const ProdCodBarrasDto& record);
    // Carries the deletion time into the base fields first.
    ProdCodBarrasDto toDto();

private:
    QString codigoBarra_;
    QString idProduto_;
    QDateTime dataHoraDeletado_;
};
