#pragma once

#include <QByteArray>
#include <QDateTime>
#include <memory>

#include "app/modules/produto/submodules/prod_foto/dtos/prod_foto_dto.h"
#include "app/shared/stores/base_store_fields.h"
#include "app/shared/stores/observable_store.h"

// The edit model of one product photo; the product page saves it in the product's
// transaction, and a deleted one loses its bytes there.
class ProdFotoStore : public ObservableStore {
    Q_OBJECT

public:
    ProdFotoStore(std::shared_ptr<BaseStoreFields> base, QByteArray foto, QString idProduto, bool principal);

    // Shared with the copies the product's model makes.
    const std::shared_ptr<BaseStoreFields>& base() const { return base_; }
    const QByteArray& foto() const { return foto_; }
    const QString& idProduto() const { return idProduto_; }
    bool principal() const { return principal_; }
    const QDateTime& dataHoraDeletado() const { return dataHoraDeletado_; }

    QByteArray setFoto(const QByteArray& foto) { return set(foto_, foto); }
    bool setPrincipal(bool principal) { return set(principal_, principal); }
    void setDataHoraDeletado(const QDateTime& momento) { set(dataHoraDeletado_, momento); }
    // Marks the photo removed now, also in its base fields, so the next save deletes it.
    void deletar();

    ProdFotoDto toDto() const;

private:
    std::shared_ptr<BaseStoreFields> base_;
    QByteArray foto_;
    QString idProduto_;
    bool principal_;
    QDateTime dataHoraDeletado_;
};

namespace ProdFotoStoreFactory {
// The record must carry its bytes; records read by the photo queries always do.
std::unique_ptr<ProdFotoStore> fromDto(const ProdFotoDto& record);
}  // namespace ProdFotoStoreFactory
