#pragma once

#include <QPointer>
#include <QWidget>

class InputCpfCnpjComTeclado;
class PdvController;

// The kiosk's CPF/CNPJ for the sale's fiscal document: typed on the keypad and checked by
// "CONTINUAR", or skipped by "Não informar" where the amount allows it. Either way the payment
// page takes this page's place; back clears the document and the customer first.
class AutoatendimentoInserirCpfCnpjPage : public QWidget {
    Q_OBJECT
public:
    explicit AutoatendimentoInserirCpfCnpjPage(PdvController& controller, QWidget* parent = nullptr);

    InputCpfCnpjComTeclado* input() const { return input_; }

    // The message under the field for `documento` (without mask), null when it is valid.
    static QString validar(const QString& documento);

private:
    void continuar();
    void naoInformar();
    void voltar();
    void irParaPagamento();

    QPointer<PdvController> controller_;
    InputCpfCnpjComTeclado* input_;
    bool substituida_ = false;
};
