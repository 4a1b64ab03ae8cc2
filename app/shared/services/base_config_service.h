#pragma once

#include "app/shared/services/base_service.h"

// The base of the services of single-row settings tables.
template <typename T, typename R>
class BaseConfigService : public BaseService<T, R> {
public:
    using BaseService<T, R>::BaseService;

    // The table's live record, or nothing; no row is created here.
    virtual std::optional<T> get() const { return this->repository().get(); }
};
