#pragma once

#include <QCoroTask>
#include <QString>

class ContaDigitalConfigController;
class QWidget;

// "Ativar Conta Digital": the platform's registration address (as a link and a QR code) and the
// 6-character code the platform gives back. "CONCLUIR" registers this application with it and,
// for a token that is not blank, enables the account; a failure is shown and the dialog stays.
// A tap outside does not close it.
class ContaDigitalAtivacaoDialog {
public:
    static QCoro::Task<> show(QWidget* context, ContaDigitalConfigController& controller);

    // What the code field keeps of a text typed or pasted: its letters A to Z and digits, in
    // upper case, 6 at most.
    static QString codigoDe(const QString& texto);
};
