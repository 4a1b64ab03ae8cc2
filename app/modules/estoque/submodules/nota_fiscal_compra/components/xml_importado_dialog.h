#pragma once

#include <QCoroTask>

class QWidget;

// "XML importado com sucesso!" under a green check, with "FAZER ENTRADA" and "OK".
namespace XmlImportadoDialog {

// True when the operator chose to make the invoice's stock entry now; false on "OK" or when
// the dialog was dismissed.
QCoro::Task<bool> show(QWidget* context);

}  // namespace XmlImportadoDialog
