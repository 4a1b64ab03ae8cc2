#pragma once

#include <QObject>

#include "app/modules/estoque/submodules/balanco_estoque/stores/balanco_estoque_store.h"

// The differences of a count: its live lines merged per product, losses first.
class BalancoEstoqueQuebraController : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    const BalancoEstoqueItemStores& linhas() const { return linhas_; }

    void load(const BalancoEstoqueStore& balanco);

signals:
    void changed();

private:
    BalancoEstoqueItemStores linhas_;
};
