#pragma once

#include <QString>

class DetPag;

// The texts of one payment of the document (detPag) on a DANFE.
namespace FormaPagamento {

// The means of payment of its tPag code; "Outros" for any code not listed or none. The free
// description xPag is not used.
QString descricao(const DetPag& detPag);
// The card brand of its card group's tBand code; null when the code is not listed or there
// is no card group (no brand line is printed then).
QString bandeira(const DetPag& detPag);
// The paid amount vPag as money, zero when absent.
QString valor(const DetPag& detPag);

}  // namespace FormaPagamento
