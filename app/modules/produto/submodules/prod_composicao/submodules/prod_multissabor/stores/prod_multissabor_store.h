#pragma once

#include <optional>

#include "app/modules/produto/submodules/prod_composicao/stores/prod_composicao_store.h"
#include "app/modules/produto/submodules/prod_composicao/submodules/prod_multissabor/dtos/prod_multissabor_dto.h"

// The multi-flavour settings of a product being edited: the flavours, the flavour limit and
// the pricing rule.
class ProdMultissaborStore : public ProdComposicaoStore {
    Q_OBJECT

public:
    // The limit is switched on exactly when one is given.
    ProdMultissaborStore(QString idProduto, QList<ProdComposicaoItemDto> produtosComposicao,
                         std::optional<EnumFormaCalculoMultissabor> formaCalculoMultissabor = std::nullopt,
                         std::optional<int> limiteSabores = std::nullopt, QObject* parent = nullptr);

    bool limitarSabores() const { return limitarSabores_; }
    std::optional<int> limiteSabores() const { return limiteSabores_; }
    EnumFormaCalculoMultissabor formaCalculoMultissabor() const { return formaCalculoMultissabor_; }

    void setFormaCalculoMultissabor(EnumFormaCalculoMultissabor forma);
    void setLimiteSabores(std::optional<int> limite);
    // Switching the limit off also clears it.
    void setLimitarSabores(bool limitar);

    // The record holds the flavours as they are now; a switched-off limit is already null.
    ProdMultissaborDto toDto() const;
    QString toString() const;

private:
    bool limitarSabores_;
    std::optional<int> limiteSabores_;
    EnumFormaCalculoMultissabor formaCalculoMultissabor_;
};
