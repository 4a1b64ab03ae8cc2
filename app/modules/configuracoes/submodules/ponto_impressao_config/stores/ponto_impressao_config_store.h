#pragma once

#include <memory>

#include "app/modules/configuracoes/submodules/ponto_impressao_config/dtos/ponto_impressao_config_dto.h"
#include "app/shared/stores/base_store_fields.h"
#include "app/shared/stores/observable_store.h"

// The edit model of a print point, as a product refers to it.
class PontoImpressaoConfigStore : public ObservableStore {
    Q_OBJECT

public:
    BaseStoreFields base;
    // The print point's values; edited as a whole by its own screens.
    PontoImpressaoConfigDto valores;

    PontoImpressaoConfigDto toDto() const {
        PontoImpressaoConfigDto record = valores;
        record.base = base.toBaseDtoFields();
        return record;
    }
};

namespace PontoImpressaoConfigStoreFactory {
inline std::shared_ptr<PontoImpressaoConfigStore> fromDto(const PontoImpressaoConfigDto& record) {
    auto store = std::make_shared<PontoImpressaoConfigStore>();
    store->base.fromBaseDtoFields(record.base);
    store->valores = record;
    return store;
}
}  // namespace PontoImpressaoConfigStoreFactory
