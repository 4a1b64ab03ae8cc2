#pragma once

#include <optional>

#include "app/modules/pdv/submodules/venda/enums/tipo_pdv_operacao.h"

// An operation a sale's payments are apportioned to: the sale itself, a return, a customer
// instalment received with the sale.
class IPdvOperacao {
public:
    virtual ~IPdvOperacao() = default;

    virtual TipoPdvOperacao tipoOperacao() const = 0;
    virtual double valorOperacao() const = 0;
    // The part that payments other than deferred ones settled; an operation without one
    // (the sale) never receives one.
    virtual std::optional<double> valorLiquidado() const = 0;
    virtual void setValorLiquidado(double valor) = 0;
};
