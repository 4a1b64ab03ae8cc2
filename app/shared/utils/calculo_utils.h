#pragma once

#include <QDateTime>

// Fine and interest owed on an overdue instalment of a customer's account. Rates are
// percentages (2 means 2 %), interest rates per month of 30 days; results in money, 2 decimals.
class CalculoUtils {
public:
    // Zero unless paid on a day after the due day plus the grace days.
    static double calcularValorMulta(const QDateTime& vencimento, const QDateTime& pagamento, int diasCarencia,
                                     double valor, double percentualMulta);

    // Zero unless paid on a day after the due day plus the grace days; then counted in whole
    // days from the due moment itself, not from the end of the grace period.
    static double calcularValorJuros(bool jurosSimples, const QDateTime& vencimento, const QDateTime& pagamento,
                                     int diasCarencia, double valor, double percentualJurosMensal);
};
