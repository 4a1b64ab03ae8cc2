#pragma once

#include <memory>

#include "app/modules/pdv/components/teclado_valor_caixa/teclado_valor_caixa_dialog.h"
#include "app/modules/pdv/submodules/fechamento_caixa/services/comprovantes_caixa_service.h"
#include "app/modules/pdv/submodules/fechamento_caixa/services/i_fechamento_caixa_service.h"

class StepStore;

// "Abertura de caixa": opens a device's register with the amount keyed, which becomes the
// session's first deposit, then opens the drawer and, for an amount above 0 with the printer
// and the deposit receipt on, prints it. It closes after the run whatever its outcome;
// callers read the session again afterwards.
class AberturaCaixaDialog : public TecladoValorCaixaDialog {
    Q_OBJECT
public:
    struct Servicos {
        std::shared_ptr<IFechamentoCaixaService> fechamentoCaixaService;
        std::shared_ptr<ComprovantesCaixaService> comprovantesCaixaService;
    };

    // `idDispositivo` empty: this device.
    AberturaCaixaDialog(QWidget* context, Servicos servicos, QString idDispositivo);

    static QCoro::Task<> show(QWidget* context, Servicos servicos, QString idDispositivo = QString());

    // The steps of the opening of `valor`.
    QList<std::shared_ptr<StepStore>> passos(double valor) const;

protected:
    QCoro::Task<> salvar() override;
    void atualizar() override;

private:
    Servicos s_;
    QString idDispositivo_;
    QLabel* valor_ = nullptr;
};
