#pragma once

#include "app/shared/repositories/single_table_repository_local.h"

// The repository of a settings table that holds one live row.
template <typename T>
class BaseConfigRepositoryLocal : public SingleTableRepositoryLocal<T> {
public:
    std::optional<T> get(DatabaseExecutor* txn = nullptr) const {
        ReadOptions<T> options;
        options.limit = 1;
        options.txn = txn;
        const QList<T> found = this->getFull(options);
        if (found.isEmpty()) return std::nullopt;
        return found.first();
    }
};
