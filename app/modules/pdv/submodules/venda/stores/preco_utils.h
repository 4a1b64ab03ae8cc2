#pragma once

// Discount and fee arithmetic shared by the lines and the sale. Binary64 throughout, rounded
// with DoubleExtension::toRound (halves away from zero on the binary product), because
// stored totals and fiscal documents depend on these exact results.
class PrecoUtils {
public:
    // round2(base × percentual / 100).
    static double calcularDescontoReais(double base, double percentual);
    // A discount typed in currency as a percentage of `base`, to 5 decimals; 0 on a base of
    // 0, where no percentage gives the amount back.
    static double calcularDescontoPercentual(double base, double valor);
    // A percentage fee's cut on one line, on decimal cents: valor × percentual / 100 taken to
    // 6 decimals, then cut toward zero to whole cents, so 10 % of 23.00 is 2.30 (the binary
    // product 229.99999999999997 cents would cut to 2.29).
    static double calcularCorteTaxaPercentual(double valor, double percentual);
};
