#include "app/shared/utils/calculo_utils.h"

#include <cmath>

#include "pkg_utils/extensions/double_extension.h"
#include "pkg_utils/utils/date_time_utils.h"

namespace calculo_utils_cpp {

// Late counts by calendar days, as an instalment's overdue mark does: paid on the due day or
// within the grace days, at whatever hour, is on time.
bool emAtraso(const QDateTime& vencimento, const QDateTime& pagamento, int diasCarencia) {
    return pagamento.toLocalTime().date() > vencimento.toLocalTime().date().addDays(diasCarencia);
}

}  // namespace calculo_utils_cpp

double CalculoUtils::calcularValorMulta(const QDateTime& vencimento, const QDateTime& pagamento, int diasCarencia,
                                        double valor, double percentualMulta) {
    if (!calculo_utils_cpp::emAtraso(vencimento, pagamento, diasCarencia)) return 0;
    return DoubleExtension::toRound(valor * percentualMulta / 100, 2);
}

double CalculoUtils::calcularValorJuros(bool jurosSimples, const QDateTime& vencimento, const QDateTime& pagamento,
                                        int diasCarencia, double valor, double percentualJurosMensal) {
    if (!calculo_utils_cpp::emAtraso(vencimento, pagamento, diasCarencia)) return 0;
    const qint64 dias = (pagamento.toMSecsSinceEpoch() - vencimento.toMSecsSinceEpoch()) / DateTimeUtils::kMsecsPerDay;
    const double meses = static_cast<double>(dias) / 30;
    const double taxa = percentualJurosMensal / 100;
    const double juros = jurosSimples ? valor * taxa * meses : valor * std::pow(1 + taxa, meses) - valor;
    return DoubleExtension::toRound(juros, 2);
}
