/*
 * Keeps a three-session window over one device's history: load() puts the latest session in
 * current_, and the two browsing methods shift previous_, current_ and next_ by one, asking the
 * service only for the neighbour that came into reach. A change of the session shown goes through
 * mostrar(), which notifies; a second notify follows once the neighbours are right. Closing,
 * printing and the opening dialog work on the same state, with the closing steps hopping back to
 * the controller's thread to touch it. The receipt methods dereference current_, so load() must
 * have run before them.
 */
#include "app/modules/pdv/submodules/fechamento_caixa/controllers/fechamento_caixa_controller.h"

#include <QPointer>

#include "app/app_controller.h"
#include "app/modules/pdv/components/abertura_caixa/abertura_caixa_dialog.h"
#include "app/shared/components/dialogs/off_ui_thread.h"
#include "app/shared/components/dialogs/stepper_loading/step_impressora.h"
#include "app/shared/components/dialogs/stepper_loading/step_store.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/extensions/date_time_extension.h"

namespace fechamento_caixa_controller {

// Clears the loading flag however the work ends; a failure passes on.
class CarregandoCaixa {
public:
    explicit CarregandoCaixa(std::function<void(bool)> set) : set_(std::move(set)) { set_(true); }
    // Runs on early returns and during exception unwinding too. Callers declare the guard first,
    // so it is destroyed last and the flag falls only after their final notify.
    ~CarregandoCaixa() { set_(false); }

private:
    std::function<void(bool)> set_;
};

}  // namespace fechamento_caixa_controller

FechamentoCaixaController::FechamentoCaixaController(Servicos servicos, QObject* parent)
    : ObservableStore(parent), s_(std::move(servicos)) {}

FechamentoCaixaController::~FechamentoCaixaController() = default;

void FechamentoCaixaController::setDispositivo(const QString& idDispositivo, const QString& nomeDispositivo) {
    idDispositivo_ = idDispositivo;
    nomeDispositivo_ = nomeDispositivo;
}

QString FechamentoCaixaController::dispositivo() const {
    // Asked afresh on each call, not cached. A chosen device wins; without an app controller the
    // empty id itself is returned.
    if (!idDispositivo_.isEmpty() || !s_.appController) return idDispositivo_;
    return s_.appController->baseCentralizada().idDispositivo();
}

bool FechamentoCaixaController::caixaAberto() const {
    // The placeholder has no closing time either, so the opening time must be checked too, or a
    // device without a session would pass for an open one.
    return current_ && current_->dataFechamento().isNull() && !current_->dataAbertura().isNull();
}

bool FechamentoCaixaController::exibirBotaoVisualizarTotais() const {
    if (!s_.appController || s_.appController->operadorAdmin() || s_.appController->operadorGerente()) return false;
    // Permissions not read yet, or absent, count as no authorisation required.
    return permissoes_ && permissoes_->validarVisualizacaoTotaisCaixa;
}

bool FechamentoCaixaController::hideTotais() const {
    // True in enableVisualizacaoTotais_ means masked: it starts true, and the first toggle reveals
    // the totals.
    return exibirBotaoVisualizarTotais() && enableVisualizacaoTotais_;
}

void FechamentoCaixaController::mostrar(std::unique_ptr<FechamentoCaixaStore> caixa) {
    // The former store is destroyed here, so a pointer taken from current() must not be kept
    // across this call. Listeners are told only after the swap.
    current_ = std::move(caixa);
    notify();
}

// The eight payment methods proper at 0, as a live session carries them, and no opening time,
// so the page offers to open the register.
FechamentoCaixaDto FechamentoCaixaController::placeholder() const {
    FechamentoCaixaDto caixa = FechamentoCaixaDto::novo(dispositivo());
    // novo() stamps the present time; clearing it is what makes caixaAberto() false.
    caixa.dataAbertura = QDateTime();
    for (EnumFormaPagamento forma : EnumFormaPagamentoExtension::values()) {
        if (EnumFormaPagamentoExtension::isOperacao(forma)) continue;
        FechamentoCaixaFormaPagamentoDto total;
        total.base = BaseDtoFields();
        total.formaPagamento = forma;
        total.idDispositivo = dispositivo();
        caixa.fechamentoCaixaFormaPagamentos << total;
    }
    return caixa;
}

void FechamentoCaixaController::load() {
    fechamento_caixa_controller::CarregandoCaixa carregando([this](bool v) { set(isLoading_, v); });
    std::optional<FechamentoCaixaDto> atual = s_.fechamentoCaixaService->getCurrent(dispositivo());
    // Read before mostrar() notifies, so the listeners' first look at the session already has the
    // right masking.
    permissoes_ = s_.permissoesService ? s_.permissoesService->get() : std::nullopt;
    if (!atual) {
        // Cleared before mostrar(), so its notification cannot show neighbours beside the
        // placeholder.
        previous_.reset();
        next_.reset();
        mostrar(FechamentoCaixaStore::fromDto(placeholder()));
        return;
    }
    mostrar(FechamentoCaixaStore::fromDto(atual));
    previous_ = s_.fechamentoCaixaService->getPrevious(atual->base->id, dispositivo());
    notify();
}

void FechamentoCaixaController::sendToPrevious() {
    fechamento_caixa_controller::CarregandoCaixa carregando([this](bool v) { set(isLoading_, v); });
    if (!previous_) return;
    // Must be copied before mostrar() destroys the store. With c1, c2 and c3 stored and c3 shown,
    // this step leaves c3 in next_, c2 in current_ and c1 in previous_.
    next_ = current_->toDto();
    mostrar(FechamentoCaixaStore::fromDto(previous_));
    // Looks back from the session now shown, hence after mostrar(). Until this line previous_
    // still holds that same session, so a second notify is needed.
    previous_ = s_.fechamentoCaixaService->getPrevious(current_->base.id, dispositivo());
    notify();
}

void FechamentoCaixaController::sendToNext() {
    fechamento_caixa_controller::CarregandoCaixa carregando([this](bool v) { set(isLoading_, v); });
    if (!next_) return;
    previous_ = current_->toDto();
    mostrar(FechamentoCaixaStore::fromDto(next_));
    // Empty when the session just shown is the latest, which triggers the fresh read below.
    next_ = s_.fechamentoCaixaService->getNext(current_->base.id, dispositivo());
    // The latest session again: an open one shows its totals of this moment, not the copy
    // kept when stepping back.
    if (!next_) mostrar(FechamentoCaixaStore::fromDto(s_.fechamentoCaixaService->getCurrent(dispositivo())));
    notify();
}

void FechamentoCaixaController::mostrarCaixaAtual() {
    std::optional<FechamentoCaixaDto> atual = s_.fechamentoCaixaService->getCurrent(dispositivo());
    // With the opening dialog cancelled on a device without sessions, the placeholder stays on the
    // page.
    if (!atual) return;
    mostrar(FechamentoCaixaStore::fromDto(atual));
    next_.reset();
    previous_ = s_.fechamentoCaixaService->getPrevious(atual->base->id, dispositivo());
    notify();
}

void FechamentoCaixaController::fecharCaixa(const QString& idDispositivo) {
    fechamento_caixa_controller::CarregandoCaixa carregando([this](bool v) { set(isLoading_, v); });
    // Checked before anything is written: the exception leaves the session open and the page as it
    // was.
    if (s_.fechamentoCaixaService->getPostDated(idDispositivo))
        throw AppException(QStringLiteral("Não é possível fechar o caixa.\nExistem ") + QStringLiteral("Negociações").toLower() +
                           QStringLiteral(" com data futura."));
    s_.fechamentoCaixaService->fecharCaixa(idDispositivo);
    mostrar(FechamentoCaixaStore::fromDto(s_.fechamentoCaixaService->getCurrent(idDispositivo)));
}

QList<std::shared_ptr<StepStore>> FechamentoCaixaController::passosFechamento() {
    // Both settings are read when the list is built, so changing them during the run does not add
    // or drop the receipt step.
    const bool impressora = s_.comprovantesCaixaService->impressoraHabilitada();
    const ConfigComprovantesDto config = s_.comprovantesCaixaService->configComprovantes();
    // Becomes null if the controller is destroyed while the steps still exist; the lambdas test it
    // before use.
    QPointer<FechamentoCaixaController> self(this);
    const QString id = dispositivo();
    QList<std::shared_ptr<StepStore>> passos;
    // The step runs on a worker; the store it changes lives on the interface thread.
    passos << std::make_shared<StepStore>(
        QStringLiteral("Fechar caixa"), QStringLiteral("Fechando caixa..."), StepStore::OnError{},
        [self, id](StepStore&, bool) {
            OffUiThread::runOnThreadOf(self.data(), [self, id] {
                if (self) self->fecharCaixa(id);
            });
        },
        false, QString(), QStringLiteral("Caixa fechado"));
    if (impressora && config.habilitadoFechamentoCaixa) {
        auto servico = s_.comprovantesCaixaService;
        passos << std::make_shared<StepImpressora>([self, servico] {
            std::optional<FechamentoCaixaDto> fechamento;
            QString nome;
            // The locals are captured by reference and read right after, so this relies on the
            // call returning only once the lambda has run.
            OffUiThread::runOnThreadOf(self.data(), [self, &fechamento, &nome] {
                if (!self || !self->current()) return;
                // Copied when the step runs, not when the list is built, so the receipt carries
                // the session as the closing step left it.
                fechamento = self->current()->toDto();
                nome = self->nomeDispositivo();
            });
            if (fechamento) servico->imprimirFechamentoCaixa(*fechamento, nome);
        });
    }
    return passos;
}

std::function<void()> FechamentoCaixaController::impressaoFechamento() const {
    // The captures are filled here, so the returned function needs nothing from the controller and
    // later browsing does not change what is printed.
    return [servico = s_.comprovantesCaixaService, fechamento = current_->toDto(), nome = nomeDispositivo_] {
        servico->imprimirFechamentoCaixa(fechamento, nome);
    };
}

QCoro::Task<> FechamentoCaixaController::abrirCaixaAction(QWidget* context) {
    QPointer<FechamentoCaixaController> self(this);
    AberturaCaixaDialog::Servicos servicos{s_.fechamentoCaixaService, s_.comprovantesCaixaService};
    QCoro::Task<> dialogo = AberturaCaixaDialog::show(context, std::move(servicos), dispositivo());
    co_await std::move(dialogo);
    // The controller may be gone by the time the dialog ends.
    if (self) self->mostrarCaixaAtual();
}

ReceiptFechamentoCaixa FechamentoCaixaController::comprovanteFechamento() const {
    // A missing service ends in the same refusal as a missing company.
    const std::optional<DadosEmpresaDto> empresa =
        s_.dadosEmpresaService ? s_.dadosEmpresaService->get() : std::nullopt;
    if (!empresa) throw AppException(QStringLiteral("Não foi possível carregar os dados da empresa."));
    return ReceiptFechamentoCaixa(*empresa, current_->toDto(), nomeDispositivo_);
}
