/*
 * Opens a register with the amount typed on the keypad its base class provides. The constructor
 * adds the label that shows the amount, atualizar() keeps it current, and salvar() turns the
 * amount into steps and runs them. The opening and the drawer share the first step; the receipt is
 * a separate one after it. Building the steps changes nothing in the register: the work sits in
 * functions that run later.
 */
#include "app/modules/pdv/components/abertura_caixa/abertura_caixa_dialog.h"

#include <QLabel>
#include <QVBoxLayout>

#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/dialogs/stepper_loading/step_impressora.h"
#include "app/shared/components/dialogs/stepper_loading/step_store.h"
#include "app/shared/dtos/base_centralizada_state.h"
#include "app/shared/time/clock.h"
#include "pkg_utils/extensions/double_extension.h"

namespace abertura_caixa_dialog {
const QString kTitulo = QStringLiteral("Abertura de caixa");
}  // namespace abertura_caixa_dialog

AberturaCaixaDialog::AberturaCaixaDialog(QWidget* context, Servicos servicos, QString idDispositivo)
    : TecladoValorCaixaDialog(context, abertura_caixa_dialog::kTitulo, QStringLiteral("ABRIR CAIXA"),
                              QStringLiteral("AberturaCaixaDialog")),
      s_(std::move(servicos)),
      idDispositivo_(idDispositivo.isEmpty() ? BaseCentralizadaState::idDispositivo() : std::move(idDispositivo)) {
    auto* painel = new QWidget;
    auto* coluna = new QVBoxLayout(painel);
    coluna->setContentsMargins(0, 0, 0, 0);
    // atualizar() writes to this label, so it is created before the panel is handed to montar().
    valor_ = new QLabel(painel);
    valor_->setObjectName(QStringLiteral("Valor Abertura"));
    valor_->setAlignment(Qt::AlignCenter);
    valor_->setStyleSheet(QStringLiteral("font-size: 25px; font-weight: 700;"));
    coluna->addWidget(valor_);
    montar(painel);
}

QCoro::Task<> AberturaCaixaDialog::show(QWidget* context, Servicos servicos, QString idDispositivo) {
    co_await launch(new AberturaCaixaDialog(context, std::move(servicos), std::move(idDispositivo)));
}

void AberturaCaixaDialog::atualizar() { valor_->setText(DoubleExtension::money(valor())); }

// The steps run after this method has returned, so they capture copies of the services, the id and
// the amount rather than the dialog.
QList<std::shared_ptr<StepStore>> AberturaCaixaDialog::passos(double valor) const {
    const Servicos s = s_;
    const QString id = idDispositivo_;
    QList<std::shared_ptr<StepStore>> passos;
    passos << std::make_shared<StepStore>(
        QStringLiteral("Confirmar suprimento"),
        QStringLiteral("Confirmando ") + abertura_caixa_dialog::kTitulo.toLower() + QStringLiteral("..."),
        StepStore::OnError{},
        [s, id, valor](StepStore&, bool) {
            // The clock is read when the step runs, not when it is built. If opening throws, the
            // next line is not reached and the drawer stays shut.
            s.fechamentoCaixaService->abrirCaixa(id, Clock::current().now(), valor);
            s.comprovantesCaixaService->abrirGavetaSemExibirErro();
        },
        false, QString(),
        valor != 0 ? QStringLiteral("Suprimento confirmado") : QStringLiteral("Caixa aberto sem suprimento."));
    // The printer and receipt settings are read while the list is being built. An amount of 50
    // with both on gives two steps; 0 gives only the opening, with the message that there was no
    // deposit.
    if (valor > 0 && s.comprovantesCaixaService->impressoraHabilitada() &&
        s.comprovantesCaixaService->configComprovantes().habilitadoSuprimento)
        passos << std::make_shared<StepImpressora>(
            [s, valor] { s.comprovantesCaixaService->imprimirSangriaSuprimento(false, QString(), valor); });
    return passos;
}

QCoro::Task<> AberturaCaixaDialog::salvar() {
    QList<std::shared_ptr<StepStore>> etapas;
    // C++ does not allow co_await inside a catch handler, so the exception is kept here and shown
    // after the block.
    std::exception_ptr falha;
    try {
        etapas = passos(valor());
    } catch (...) {
        falha = std::current_exception();
    }
    if (falha) {
        // A failure at this point comes from building the steps. None of them has run, so the
        // register has not been opened.
        co_await ErrorDialog::show(this, falha);
        co_return;
    }
    co_await executarPassos(std::move(etapas));
}
