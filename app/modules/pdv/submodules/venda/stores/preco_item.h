#pragma once

class IPrecoItemOwner;

// The value of one priced line, computed on each read from its owner's fields. The owner
// creates it and outlives it.
class PrecoItem {
public:
    explicit PrecoItem(const IPrecoItemOwner& owner) : owner_(owner) {}

    // round2(valorUnitario × qtd).
    double valorTotalBruto() const;
    // round2(valorComplementosProdutoUnitario × qtd): the add-ons are priced per unit.
    double valorTotalAcrescimos() const;
    // The discount applies to the add-ons as well.
    double baseCalculoDesconto() const;
    double descontoReaisTotal() const;
    // Gross + add-ons − discount; each term has cents already, so it is not rounded again.
    double valorTotalLiquido() const;

private:
    const IPrecoItemOwner& owner_;
};
