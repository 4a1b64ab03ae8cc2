#pragma once

#include <memory>

#include "app/modules/administrativo/sincronizacao/services/write_through_service.h"
#include "app/shared/services/base_config_service.h"

// The service of the configured tables or tabs (records T in repository R, exchanged with the
// centralised base through sync service S): a new number goes as POST, a changed one and a
// deleted one (carrying its deletion time) as PUT.
template <typename T, typename R, typename S>
class NumeroConfigService : public WriteThroughService<T, R, BaseConfigService, S> {
public:
    using WriteThroughService<T, R, BaseConfigService, S>::WriteThroughService;

    // The live row of that number, or none.
    std::optional<T> getByNumero(int numero) const { return this->repository().getByNumero(numero); }
};
