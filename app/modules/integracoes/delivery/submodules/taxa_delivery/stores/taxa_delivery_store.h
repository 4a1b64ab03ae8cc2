#pragma once

#include <memory>
#include <optional>

#include "app/modules/integracoes/delivery/submodules/taxa_delivery/dtos/taxa_delivery_dto.h"
#include "app/shared/stores/base_store_fields.h"
#include "app/shared/stores/observable_store.h"

// The edit model of a delivery fee; its name may be absent while it is filled, and the record
// then gets the empty name.
class TaxaDeliveryStore : public ObservableStore {
    Q_OBJECT
public:
    explicit TaxaDeliveryStore(BaseStoreFields base = BaseStoreFields(), std::optional<QString> nome = std::nullopt,
                               double valor = 0)
        : base(std::move(base)), nome_(std::move(nome)), valor_(valor) {}

    BaseStoreFields base;

    const std::optional<QString>& nome() const { return nome_; }
    double valor() const { return valor_; }
    void setNome(const std::optional<QString>& nome) { set(nome_, nome); }
    void setValor(double valor) { set(valor_, valor); }

    TaxaDeliveryDto toDto() const {
        TaxaDeliveryDto dto;
        dto.base = base.toBaseDtoFields();
        dto.nome = nome_.value_or(QString(QLatin1String("")));
        dto.valor = valor_;
        return dto;
    }

private:
    std::optional<QString> nome_;
    double valor_;
};

namespace TaxaDeliveryStoreFactory {
inline std::shared_ptr<TaxaDeliveryStore> fromDto(const TaxaDeliveryDto& taxa) {
    BaseStoreFields base;
    base.fromBaseDtoFields(taxa.base);
    return std::make_shared<TaxaDeliveryStore>(base, taxa.nome, taxa.valor);
}
}  // namespace TaxaDeliveryStoreFactory
