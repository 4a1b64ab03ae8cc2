#pragma once

#include <QCoroTask>

class QWidget;

// The dialogs of the fiscal menu that show records: each opens with a fresh controller, loads
// at once (progress, then the failure with "Tentar novamente", the records or the empty text)
// and ends when it has closed.
namespace MesasAbertasPAFNFCeDialog {
// "Mesas abertas", with "IMPRIMIR" while there is something to print.
QCoro::Task<> show(QWidget* context);
}  // namespace MesasAbertasPAFNFCeDialog

namespace TransferenciaEntreMesasPAFNFCeDialog {
// "Transferências entre mesas", grouped by the table or account that received the items.
QCoro::Task<> show(QWidget* context);
}  // namespace TransferenciaEntreMesasPAFNFCeDialog

namespace IdentificacaoPAFNFCeDialog {
// "Identificação do PAF-NFC-e": the developer company and the application.
QCoro::Task<> show(QWidget* context);
}  // namespace IdentificacaoPAFNFCeDialog
