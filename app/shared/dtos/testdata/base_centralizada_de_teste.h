#pragma once

#include "app/shared/dtos/base_centralizada_state.h"
#include "app/shared/dtos/i_base_centralizada.h"

// A centralised base a test sets by hand, registered for as long as it lives, so a test that
// stops early never leaves it registered behind; the store registered before (the application
// controller's, when a test made it) comes back when it goes.
class BaseCentralizadaDeTeste : public IBaseCentralizada {
public:
    BaseCentralizadaDeTeste() : anterior_(BaseCentralizadaState::setStore(this)) {}
    ~BaseCentralizadaDeTeste() override { BaseCentralizadaState::setStore(anterior_); }
    BaseCentralizadaDeTeste(const BaseCentralizadaDeTeste&) = delete;
    BaseCentralizadaDeTeste& operator=(const BaseCentralizadaDeTeste&) = delete;

    bool ativada() const override { return ativada_; }
    QString idDispositivo() const override { return idDispositivo_; }
    qint64 codigoDispositivo() const override { return 1; }
    void setAtivada(bool ativada) { ativada_ = ativada; }
    void setIdDispositivo(const QString& id) { idDispositivo_ = id; }

private:
    const IBaseCentralizada* anterior_;
    bool ativada_ = false;
    QString idDispositivo_ = kIdDispositivoZero;
};
