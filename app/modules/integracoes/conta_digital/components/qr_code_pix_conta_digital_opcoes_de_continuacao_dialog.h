#pragma once

#include <QCoroTask>

class QWidget;
class QrCodePixContaDigitalController;

// "Escolha como finalizar o Pix": going on with the integrated terminal (when there is one) or
// without the automatic confirmation; each choice skips the charges, which closes this dialog
// and the charge dialog. "VOLTAR" closes only this one.
class QrCodePixContaDigitalOpcoesDeContinuacaoDialog {
public:
    static QCoro::Task<> show(QWidget* context, QrCodePixContaDigitalController* controller, bool possuiPagamentoIntegrado);
};
