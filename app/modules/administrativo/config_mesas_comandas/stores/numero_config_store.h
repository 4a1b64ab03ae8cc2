#pragma once

#include "app/shared/stores/base_store_fields.h"
#include "app/shared/stores/observable_store.h"

// What the edit models of a configured table and of a configured tab share: the number and
// whether the operator removed it on screen. A removed number carries its deletion time in
// its base fields until the list is saved.
class NumeroConfigStore : public ObservableStore {
    Q_OBJECT
public:
    NumeroConfigStore(BaseStoreFields base, int numero) : base(std::move(base)), numero_(numero) {}

    BaseStoreFields base;

    int numero() const { return numero_; }
    bool excluida() const { return excluida_; }
    bool setExcluida(bool excluida) { return set(excluida_, excluida); }

private:
    int numero_;
    bool excluida_ = false;
};
