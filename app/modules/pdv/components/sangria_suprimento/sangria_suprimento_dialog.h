#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "app/modules/pdv/components/sangria_suprimento/sangria_suprimento_type.h"
#include "app/modules/pdv/components/teclado_valor_caixa/teclado_valor_caixa_dialog.h"
#include "app/modules/pdv/submodules/fechamento_caixa/services/comprovantes_caixa_service.h"

class AppController;
class PdvController;
class QToolButton;
class StepStore;

// "Sangria" or "Suprimento": records a withdrawal (stored negative, never above the cash
// available) or a deposit of the amount keyed, with an optional note, then opens the drawer
// and prints its receipt when the printer and that receipt are on. The cash available is
// masked as the counter masks it, with the eye button to reveal it. It closes after the run
// whatever its outcome; a limit refusal or a dropped note keeps it open with its amount.
class SangriaSuprimentoDialog : public TecladoValorCaixaDialog {
    Q_OBJECT
public:
    // What the dialog asks of the counter.
    struct Servicos {
        // Records the operation (the signed value); a failed save fails the recording step.
        std::function<void(SangriaSuprimentoType tipo, const QString& observacao, double valor)> registrar;
        std::shared_ptr<ComprovantesCaixaService> comprovantesCaixaService;
        std::function<bool()> totaisOcultos;
        std::function<void()> alternarTotais;
        // The eye button is offered (an operator who is neither administrator nor manager while
        // the store asks for authorisation to see totals).
        std::function<bool()> exibirBotaoVisualizar;
        AppController* appController = nullptr;

        // The counter's own actions.
        static Servicos doPdv(PdvController& pdv, std::shared_ptr<ComprovantesCaixaService> comprovantes,
                              AppController* appController);
    };

    SangriaSuprimentoDialog(QWidget* context, SangriaSuprimentoType tipo, double disponivel, Servicos servicos);

    static QCoro::Task<> show(QWidget* context, SangriaSuprimentoType tipo, double disponivel, Servicos servicos);

    bool isSangria() const { return tipo_ == SangriaSuprimentoType::Sangria; }
    // The amount with its sign: negative for a withdrawal.
    double valorComSinal() const { return isSangria() ? -valor() : valor(); }
    // Refuses a withdrawal above the cash available.
    void validarLimite() const;
    // The steps of recording the operation with `observacao`.
    QList<std::shared_ptr<StepStore>> passos(const std::optional<QString>& observacao) const;

protected:
    bool podeConfirmar() const override { return valor() != 0; }
    QCoro::Task<> salvar() override;
    void atualizar() override;

private:
    QString nome() const { return isSangria() ? QStringLiteral("Sangria") : QStringLiteral("Suprimento"); }

    SangriaSuprimentoType tipo_;
    double disponivel_;
    Servicos s_;
    QLabel* disponivelLabel_ = nullptr;
    QToolButton* olho_ = nullptr;
    QLabel* valor_ = nullptr;
};
