/*
 * Takes a keyed cash amount and records it as a withdrawal or a deposit. The constructor builds
 * the panel for the base dialog, and atualizar refreshes it from the keyed valor() and the
 * counter's masking state. Confirming goes through salvar, which checks the limit, asks for a
 * note, has passos build the steps and runs them. The counter is reached through the functions in
 * Servicos, which doPdv binds to a PdvController that may be gone by the time they are called.
 */
#include "app/modules/pdv/components/sangria_suprimento/sangria_suprimento_dialog.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/app_controller.h"
#include "app/modules/pdv/pdv_controller.h"
#include "app/modules/pdv/submodules/fechamento_caixa/utils/visualizacao_totais_caixa.h"
#include "app/shared/components/app_bar/app_bar_widget.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/dialogs/off_ui_thread.h"
#include "app/shared/components/dialogs/observation_dialog.h"
#include "app/shared/components/dialogs/stepper_loading/step_impressora.h"
#include "app/shared/components/dialogs/stepper_loading/step_store.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/theme/app_theme.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/extensions/double_extension.h"

SangriaSuprimentoDialog::Servicos SangriaSuprimentoDialog::Servicos::doPdv(
    PdvController& pdv, std::shared_ptr<ComprovantesCaixaService> comprovantes, AppController* appController) {
    // The functions below hold a QPointer, which turns null when the controller is destroyed, so
    // they can outlive it. appController is kept as a plain pointer and has to outlive them.
    QPointer<PdvController> counter(&pdv);
    Servicos s;
    s.registrar = [counter](SangriaSuprimentoType tipo, const QString& observacao, double valor) {
        // Without a counter the operation can't be recorded, so this throws and lets the step
        // fail; the display functions below just answer false or do nothing.
        if (!counter) throw AppException(QStringLiteral("O PDV foi fechado."));
        if (tipo == SangriaSuprimentoType::Sangria)
            counter->realizarSangria(observacao, valor);
        else
            counter->realizarSuprimento(observacao, valor);
    };
    s.comprovantesCaixaService = std::move(comprovantes);
    s.totaisOcultos = [counter] { return counter && counter->hideTotaisSangriaSuprimento(); };
    s.alternarTotais = [counter] {
        if (counter) counter->toggleVisualizarTotaisSangriaSuprimento();
    };
    s.exibirBotaoVisualizar = [counter, appController] {
        // Administrators and managers don't get the eye button; for others it depends on the
        // permission flag, and permissions that aren't loaded count as no.
        if (!counter || !appController || appController->operadorAdmin() || appController->operadorGerente())
            return false;
        return counter->permissoes() && counter->permissoes()->validarVisualizacaoTotaisCaixa;
    };
    s.appController = appController;
    return s;
}

// The base class is built before tipo_ is set, so the titles here test the parameter; isSangria()
// and nome() can be used from the body on.
SangriaSuprimentoDialog::SangriaSuprimentoDialog(QWidget* context, SangriaSuprimentoType tipo, double disponivel,
                                                 Servicos servicos)
    : TecladoValorCaixaDialog(context,
                              tipo == SangriaSuprimentoType::Sangria ? QStringLiteral("Sangria")
                                                                     : QStringLiteral("Suprimento"),
                              QStringLiteral("CONFIRMAR ") +
                                  (tipo == SangriaSuprimentoType::Sangria ? QStringLiteral("SANGRIA")
                                                                          : QStringLiteral("SUPRIMENTO")),
                              QStringLiteral("SangriaSuprimentoDialog")),
      tipo_(tipo),
      disponivel_(disponivel),
      s_(std::move(servicos)) {
    auto* painel = new QWidget;
    auto* coluna = new QVBoxLayout(painel);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(0);
    auto* caixa = new QFrame(painel);
    caixa->setObjectName(QStringLiteral("DisponivelEmCaixa"));
    // The id selector keeps the background on the frame itself; a rule without a selector would
    // also reach the labels inside it.
    caixa->setStyleSheet(QStringLiteral("#DisponivelEmCaixa { background: %1; border-radius: 8px; }")
                             .arg(AppTheme::lightGrey().name()));
    auto* caixaColuna = new QVBoxLayout(caixa);
    caixaColuna->setContentsMargins(10, 8, 10, 8);
    auto* rotulo = new QLabel(QStringLiteral("Disponível em caixa:"), caixa);
    rotulo->setStyleSheet(QStringLiteral("font-size: 12px;"));
    caixaColuna->addWidget(rotulo);
    auto* linha = new QHBoxLayout;
    disponivelLabel_ = new QLabel(caixa);
    disponivelLabel_->setObjectName(QStringLiteral("Valor Disponivel"));
    disponivelLabel_->setStyleSheet(QStringLiteral("font-weight: 500; font-size: 16px;"));
    olho_ = AppBarWidget::iconButton(AppIcons::visibilityOff(20, AppTheme::onSurface()),
                                     QStringLiteral("Visualizar totais"), QStringLiteral("IconBtnVisualizarTotaisCaixa"),
                                     caixa);
    // Without a focus policy, a click on the eye leaves the keyboard focus where it was.
    olho_->setFocusPolicy(Qt::NoFocus);
    connect(olho_, &QToolButton::clicked, this, [this] {
        // The permission check reports through a callback that may come after the dialog is gone,
        // hence the guarded pointer.
        QPointer<SangriaSuprimentoDialog> self(this);
        VisualizacaoTotaisCaixa::validaPermissaoUsuarioVerTotais(
            this, s_.appController, s_.totaisOcultos(),
            QStringLiteral("Permissão concedida ao acessar valores para Sangria/Suprimento."), [self] {
                if (!self) return;
                self->s_.alternarTotais();
                // Toggling changes the counter's state and not the labels, so the panel is
                // refreshed by hand.
                self->atualizar();
            });
    });
    linha->addStretch(1);
    linha->addWidget(disponivelLabel_);
    linha->addWidget(olho_);
    linha->addStretch(1);
    caixaColuna->addLayout(linha);
    coluna->addWidget(caixa);
    coluna->addSpacing(15);
    auto* tipoLabel = new QLabel(nome(), painel);
    tipoLabel->setAlignment(Qt::AlignCenter);
    tipoLabel->setStyleSheet(QStringLiteral("font-size: 12px;"));
    coluna->addWidget(tipoLabel);
    valor_ = new QLabel(painel);
    valor_->setObjectName(QStringLiteral("Valor Operacao"));
    valor_->setAlignment(Qt::AlignCenter);
    valor_->setStyleSheet(QStringLiteral("font-size: 25px; font-weight: 700;"));
    coluna->addWidget(valor_);
    coluna->addStretch(1);
    // Comes last because atualizar writes to disponivelLabel_, olho_ and valor_ without null
    // tests, so all three must exist before the base class takes the panel.
    montar(painel);
}

QCoro::Task<> SangriaSuprimentoDialog::show(QWidget* context, SangriaSuprimentoType tipo, double disponivel,
                                            Servicos servicos) {
    co_await launch(new SangriaSuprimentoDialog(context, tipo, disponivel, std::move(servicos)));
}

// Rereads everything shown: the masking state, whether the eye is offered, and the keyed amount.
// An unset function counts as "not hidden" for the first and "not offered" for the second.
void SangriaSuprimentoDialog::atualizar() {
    const bool oculto = s_.totaisOcultos && s_.totaisOcultos();
    // The mask has a fixed length, so it gives no hint of how large the amount is.
    disponivelLabel_->setText(oculto ? QStringLiteral("R$ •••••") : DoubleExtension::money(disponivel_));
    olho_->setVisible(s_.exibirBotaoVisualizar && s_.exibirBotaoVisualizar());
    olho_->setIcon(oculto ? AppIcons::visibilityOff(20, AppTheme::onSurface())
                          : AppIcons::visibility(20, AppTheme::onSurface()));
    // valor() carries no sign of its own, so the minus of a withdrawal is put in front of the text
    // here.
    valor_->setText((isSangria() ? QStringLiteral("-") : QString()) + DoubleExtension::money(valor()));
}

void SangriaSuprimentoDialog::validarLimite() const {
    // The available cash is rounded to cents first, so a sum held as 149.99999999999997 still
    // allows a withdrawal of 150.00, while 150.01 is refused. Taking out exactly what is there is
    // allowed, and deposits have no limit.
    if (isSangria() && valor() > DoubleExtension::toRound(disponivel_, 2))
        throw AppException(QStringLiteral("O valor da sangria não pode ultrapassar o valor disponível em caixa."));
}

// The steps work on copies of the services, type, note and signed value, never on the dialog, so
// they don't depend on its lifetime. A withdrawal of 50 is passed on as -50 to both the recording
// and the receipt; a missing note becomes an empty string.
QList<std::shared_ptr<StepStore>> SangriaSuprimentoDialog::passos(const std::optional<QString>& observacao) const {
    const Servicos s = s_;
    const SangriaSuprimentoType tipo = tipo_;
    const double valor = valorComSinal();
    const QString nota = observacao.value_or(QString());
    QList<std::shared_ptr<StepStore>> passos;
    // A save that fails fails this step: nothing is confirmed, no drawer, no receipt.
    passos << std::make_shared<StepStore>(
        QStringLiteral("Confirmar ") + nome().toLower(),
        QStringLiteral("Confirmando ") + nome().toLower() + QStringLiteral("..."), StepStore::OnError{},
        [s, tipo, nota, valor](StepStore&, bool) {
            // Recording is handed to the thread of qApp, where the counter's controller is to be
            // used. The inner lambda captures by reference, so the call has to finish before this
            // step goes on.
            OffUiThread::runOnThreadOf(qApp, [&] { s.registrar(tipo, nota, valor); });
            s.comprovantesCaixaService->abrirGavetaSemExibirErro();
        },
        false, QString(), isSangria() ? QStringLiteral("Sangria confirmada") : QStringLiteral("Suprimento confirmado"));
    // The receipt settings are read while the list is built, not when the steps run; an exception
    // from here reaches the caller, which shows it.
    const ConfigComprovantesDto config = s.comprovantesCaixaService->configComprovantes();
    if (s.comprovantesCaixaService->impressoraHabilitada() &&
        (isSangria() ? config.habilitadoSangria : config.habilitadoSuprimento))
        passos << std::make_shared<StepImpressora>([s, tipo, nota, valor] {
            s.comprovantesCaixaService->imprimirSangriaSuprimento(tipo == SangriaSuprimentoType::Sangria, nota, valor);
        });
    return passos;
}

QCoro::Task<> SangriaSuprimentoDialog::salvar() {
    QPointer<SangriaSuprimentoDialog> self(this);
    // C++ doesn't allow co_await inside a catch block, so the exception is stored here and shown
    // after the block ends.
    std::exception_ptr falha;
    try {
        validarLimite();
    } catch (...) {
        falha = std::current_exception();
    }
    if (falha) {
        co_await ErrorDialog::show(this, falha);
        co_return;
    }
    std::optional<QString> observacao;
    const QString mensagem = QStringLiteral("Você está fazendo ") +
                             (isSangria() ? QStringLiteral("uma sangria") : QStringLiteral("um suprimento")) +
                             QStringLiteral(" de ") + DoubleExtension::money(valor()) + QStringLiteral(".");
    // Writes into a local of this coroutine by reference, which stays valid while the note dialog
    // is awaited because the frame is kept. Blank notes count as none: "  troco " is kept as
    // "troco", and "   " leaves the optional empty.
    std::function<void(const QString&)> aoSalvar = [&observacao](const QString& texto) {
        const QString limpo = texto.trimmed();
        observacao = limpo.isEmpty() ? std::nullopt : std::optional<QString>(limpo);
    };
    const std::optional<bool> confirmada = co_await ObservationDialog::show(this, mensagem, std::move(aoSalvar), nome());
    // The dialog may have been destroyed during the wait, so self is tested before any member is
    // used again. Closing the note without an answer stops the operation just as a refusal does.
    if (!self || !confirmada.value_or(false)) co_return;
    QList<std::shared_ptr<StepStore>> etapas;
    try {
        // Building the steps reads the receipt settings and may throw; nothing has been recorded
        // at this point.
        etapas = passos(observacao);
    } catch (...) {
        falha = std::current_exception();
    }
    if (falha) {
        co_await ErrorDialog::show(this, falha);
        co_return;
    }
    co_await executarPassos(std::move(etapas));
}
