#pragma once

#include "app/shared/repositories/base_config_repository_local.h"

// The reads shared by the configured tables and tabs: rows always in ascending number, and
// the lookup of a live number.
template <typename T>
class NumeroConfigRepositoryLocal : public BaseConfigRepositoryLocal<T> {
public:
    // By ascending number, whatever order the caller asks for.
    QList<T> getFull(const ReadOptions<T>& options = {}) const override {
        ReadOptions<T> ordenado = options;
        ordenado.orderBy = QStringLiteral("numero ASC");
        return this->queryRecords(ordenado);
    }

    // The live row of that number (the first by number order when there are two), or none.
    std::optional<T> getByNumero(int numero) const {
        ReadOptions<T> options;
        options.where = QStringLiteral("numero = ?");
        options.whereArgs = {numero};
        const QList<T> found = getFull(options);
        if (found.isEmpty()) return std::nullopt;
        return found.first();
    }
};
