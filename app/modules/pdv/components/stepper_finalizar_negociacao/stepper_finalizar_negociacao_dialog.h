#pragma once

#include <QCoroTask>
#include <QList>
#include <memory>

#include "app/shared/components/dialogs/stepper_loading/stepper_loading_dialog.h"

class TeclasJanelaBloqueada;
class TeclasRetidas;

// The progress dialog of finishing a sale: runs the steps it is given (saving the sale first),
// closes by itself once all succeeded, and shows its close button ("VOLTAR" when the save
// failed, "OK" otherwise) except while the fiscal-document step is current, and in the kiosk
// while a printing step is. The caller reads the outcome from its own steps. Enter never
// presses its buttons (a scanner's burst ends in one); while the steps run, the keys of the
// counter's product input are held in `teclas` (when given) for the counter, and a failed step
// drops them; so are those still sent to the window beneath until the dialog has the keyboard.
class StepperFinalizarNegociacaoDialog : public StepperLoadingDialog {
    Q_OBJECT
public:
    StepperFinalizarNegociacaoDialog(QWidget* context, QList<std::shared_ptr<StepStore>> steps, bool autoatendimento,
                                     std::shared_ptr<TeclasRetidas> teclas = nullptr);
    ~StepperFinalizarNegociacaoDialog() override;

    // Ends once the dialog has closed and no step runs any more.
    static QCoro::Task<> show(QWidget* context, QList<std::shared_ptr<StepStore>> steps, bool autoatendimento,
                              std::shared_ptr<TeclasRetidas> teclas = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void setVisible(bool visible) override;

private:
    void atualizarBotao();
    bool falhou() const;
    // Holds `tecla` for the counter when it is one of its keys and no step failed.
    bool reterParaOCaixa(const QKeyEvent& tecla);

    const bool autoatendimento_;
    const std::shared_ptr<TeclasRetidas> teclas_;
    QPointer<DialogTextButton> fechar_;
    std::unique_ptr<TeclasJanelaBloqueada> janelaBloqueada_;
};
