#pragma once

#include "app/modules/pdv/enums/tipo_desconto.h"

// A discount asked for at the counter, on a line or on the whole sale: the amount it applies
// to, the discount in money and as a percentage of that amount (each setter derives the
// other), and which one was typed.
class DescontoDto {
public:
    DescontoDto(double valorTotal, double descontoReais, double descontoPercentual,
                TipoDesconto tipoDesconto = TipoDesconto::DescontoPercentual)
        : valorTotal_(valorTotal),
          descontoReais_(descontoReais),
          descontoPercentual_(descontoPercentual),
          tipoDesconto_(tipoDesconto) {}

    double valorTotal() const { return valorTotal_; }
    double descontoReais() const { return descontoReais_; }
    double descontoPercentual() const { return descontoPercentual_; }
    TipoDesconto tipoDesconto() const { return tipoDesconto_; }
    double valorTotalLiquido() const { return valorTotal_ - descontoReais_; }

    // The money amount, and its percentage of the total to 5 decimals.
    void setDescontoReais(double valor);
    // The percentage, and its money amount to 2 decimals.
    void setDescontoPercentual(double percentual);
    void setTipoDesconto(TipoDesconto tipo) { tipoDesconto_ = tipo; }

    // Throws the first rule the discount breaks: the money below the total and not negative,
    // the percentage from 0 to below 100, and at least one centavo for any percentage.
    void validar() const;

private:
    double valorTotal_;
    double descontoReais_;
    double descontoPercentual_;
    TipoDesconto tipoDesconto_;
};
