#pragma once

// What a priced line (a sale line or a composed line) offers to its PrecoItem.
class IPrecoItemOwner {
public:
    virtual ~IPrecoItemOwner() = default;
    virtual double valorUnitario() const = 0;
    virtual double qtd() const = 0;
    // The selected, live add-ons' prices per unit of the line, rounded to cents.
    virtual double valorComplementosProdutoUnitario() const = 0;
    virtual double descontoPercentual() const = 0;
};
