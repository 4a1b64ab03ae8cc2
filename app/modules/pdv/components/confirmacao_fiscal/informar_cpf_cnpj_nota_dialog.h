#pragma once

#include <QCoroTask>
#include <QString>

class PdvController;
class QWidget;

// "CPF/CNPJ na nota": the document printed on the counter sale's note, optional, applied to the
// sale through the counter's controller (which refuses the company's own and an empty one
// above the CPF limit, keeping the dialog open with the message).
class InformarCpfCnpjNotaDialog {
public:
    // True once the document went onto the sale; false when closed otherwise.
    static QCoro::Task<bool> show(QWidget* context, PdvController* controller, QString textoConfirmar = QString(),
                                  QString textoCancelar = QString());
};
