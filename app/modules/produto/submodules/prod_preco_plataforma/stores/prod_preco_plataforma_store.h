#pragma once

#include <memory>

#include "app/modules/produto/submodules/prod_preco_plataforma/dtos/prod_preco_plataforma_dto.h"
#include "app/shared/stores/base_store_fields.h"
#include "app/shared/stores/observable_store.h"

// The edit model of a product's own price on one platform.
class ProdPrecoPlataformaStore : public ObservableStore {
    Q_OBJECT

public:
    ProdPrecoPlataformaStore(std::shared_ptr<BaseStoreFields> base, QString idProduto,
                             EnumPlataformaVenda plataformaVenda, double precoVenda);

    // Shared with the copies made by clone.
    const std::shared_ptr<BaseStoreFields>& base() const { return base_; }
    void setBase(std::shared_ptr<BaseStoreFields> base);
    EnumPlataformaVenda plataformaVenda() const { return plataformaVenda_; }
    double precoVenda() const { return precoVenda_; }
    void setPrecoVenda(double preco) { set(precoVenda_, preco); }
    const QString& idProduto() const { return idProduto_; }

    // Whether the product uses its own price on this platform; never stored.
    bool usarPrecoDiferente() const { return usarPrecoDiferente_; }
    bool setUsarPrecoDiferente(bool usar) { return set(usarPrecoDiferente_, usar); }

    // The platform, when the price is not deleted.
    bool isCatalogo() const { return vivoEm(EnumPlataformaVenda::catalogoOnline); }
    bool isMenuDigital() const { return vivoEm(EnumPlataformaVenda::menuDigital); }
    bool isIFood() const { return vivoEm(EnumPlataformaVenda::iFood); }

    ProdPrecoPlataformaDto toDto() const;
    std::unique_ptr<ProdPrecoPlataformaStore> clone() const;

private:
    bool vivoEm(EnumPlataformaVenda plataforma) const {
        return plataformaVenda_ == plataforma && !base_->isDeleted();
    }

    std::shared_ptr<BaseStoreFields> base_;
    QString idProduto_;
    EnumPlataformaVenda plataformaVenda_;
    double precoVenda_;
    bool usarPrecoDiferente_ = false;
};

namespace ProdPrecoPlataformaStoreFactory {
// A store with new base fields filled from the record's; the flag starts off.
std::unique_ptr<ProdPrecoPlataformaStore> fromDto(const ProdPrecoPlataformaDto& record);
}  // namespace ProdPrecoPlataformaStoreFactory
