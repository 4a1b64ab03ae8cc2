#pragma once

#include <QCoroTask>

#include "app/modules/pdv/submodules/venda/enums/enum_forma_pagamento.h"
#include "app/shared/stores/observable_store.h"

class PdvController;

// The kiosk's payment page state: the settings being read, and which ways to pay the kiosk's
// settings allow. Paying itself is the counter's: one payment of the chosen method for the
// whole sale, then the counter's finishing, which charges it.
class AutoatendimentoPagamentoController : public ObservableStore {
    Q_OBJECT
public:
    explicit AutoatendimentoPagamentoController(PdvController& pdv, QObject* parent = nullptr);

    bool isLoading() const { return isLoading_; }
    void setIsLoading(bool loading) { set(isLoading_, loading); }
    // The kiosk's settings name a POS.
    bool cartaoHabilitado() const;
    // The digital account takes PIX at the kiosk.
    bool pixHabilitado() const;

    // Reads the kiosk's and the digital account's settings again; failures reach the caller.
    void load();
    // The sale's payments become one payment of `forma` for its total, after the settings are
    // read again; refuses a method they no longer allow with "Forma de pagamento não cadastrada.".
    QCoro::Task<> prepararPagamento(EnumFormaPagamento forma);

private:
    PdvController& pdv_;
    bool isLoading_ = false;
};
