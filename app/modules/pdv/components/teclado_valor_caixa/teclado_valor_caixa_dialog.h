#pragma once

#include <QCoroTask>
#include <QList>
#include <QString>
#include <functional>
#include <memory>

#include "app/shared/components/dialogs/dialog_action.h"
#include "app/shared/components/dialogs/dialog_route.h"

class NumericKeyboardWidget;
class QBoxLayout;
class QLabel;
class ShortcutButton;
class StepStore;

// The frame of the counter's cash dialogs: an amount keyed on the keypad as a string of digits
// counting cents (1, 2, 3, 4 is 12,34), an amount panel beside it (landscape) or above it
// (portrait), the confirmation button also pressed by Enter while it may confirm, and the
// standard "CANCELAR". A repeated confirmation while one is being processed does nothing.
class TecladoValorCaixaDialog : public DialogRoute {
    Q_OBJECT
public:
    static constexpr double kValorMaximo = 9999999999.99;

    const QString& digitos() const { return digitos_; }
    // The amount the digits give; 0 while none is typed.
    double valor() const;
    // A keypad key: a digit, or none for erase. A digit that would pass the maximum is refused
    // with the maximum-value error and not added.
    void teclar(const std::optional<QString>& tecla);
    bool processando() const { return processando_; }

    // The confirmation, as the button and Enter run it.
    QCoro::Task<> confirmar();

protected:
    TecladoValorCaixaDialog(QWidget* context, const QString& titulo, const QString& textoConfirmar,
                            const QString& chave);

    // Lays out `painel` beside the keypad; called once by the subclass's constructor.
    void montar(QWidget* painel);
    virtual bool podeConfirmar() const { return true; }
    // The work of the confirmation; runs while `processando` holds.
    virtual QCoro::Task<> salvar() = 0;
    // Redraws the amount panel after a change.
    virtual void atualizar() = 0;
    void atualizarBotoes();
    // Runs the confirmation's steps under the stepper, then closes this dialog whatever their
    // outcome. Steps that all succeeded close the stepper by themselves and leave the first
    // step's outcome in a notice that takes no key: the cashier's next act is scanning an item,
    // and a scanner's digits and Enter pressed on the outcome's OK would lose that code. A
    // failure stays in the stepper until the cashier has read it and closed it.
    QCoro::Task<> executarPassos(QList<std::shared_ptr<StepStore>> passos);

private:
    QCoro::Task<> aoTeclar(std::optional<QString> tecla);

    QString digitos_;
    bool erroExibido_ = false;
    bool processando_ = false;
    DialogAction confirm_;
    NumericKeyboardWidget* teclado_ = nullptr;
    ShortcutButton* enter_ = nullptr;
    QString titulo_;
    bool retrato_ = false;
};
