#pragma once

#include "app/modules/pdv/submodules/venda/interfaces/i_pdv_operacao.h"

// A plain operation for the apportionment, such as the return of the items taken back.
class VendaOperacaoStore : public IPdvOperacao {
public:
    VendaOperacaoStore(TipoPdvOperacao tipo, double valor) : tipo_(tipo), valor_(valor) {}

    TipoPdvOperacao tipoOperacao() const override { return tipo_; }
    double valorOperacao() const override { return valor_; }
    std::optional<double> valorLiquidado() const override { return valorLiquidado_; }
    void setValorLiquidado(double valor) override { valorLiquidado_ = valor; }

private:
    TipoPdvOperacao tipo_;
    double valor_;
    std::optional<double> valorLiquidado_;
};
