/*
 * Holds the kiosk settings being edited, the chosen POS, the digital account settings and the
 * kiosk products, and moves them between the services and the page. load() and save() call the
 * services on the thread they run on and replace the edited state through runOnThreadOf(). The
 * coroutines open another page, wait for it to close and, where needed, take in what it left.
 * Products are stored as soon as their page saves them, apart from save().
 */
#include "app/modules/administrativo/config_autoatendimento/controllers/config_autoatendimento_controller.h"

#include "app/modules/administrativo/config_autoatendimento/factories/config_autoatendimento_factory.h"
#include "app/modules/administrativo/config_conta_digital/enums/enum_config_conta_digital.h"
#include "app/shared/components/dialogs/off_ui_thread.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/router/routing.h"
#include "app/shared/router/modular.h"
#include "app/shared/stores/loading_scope.h"
#include "pkg_utils/exceptions/app_exception.h"

// The digital account service may be null, and each read of it is guarded; the other two services
// are called without a check. Both stores start out filled, so the page has something to read
// before load() runs.
ConfigAutoatendimentoController::ConfigAutoatendimentoController(std::shared_ptr<IConfigAutoatendimentoService> service,
                                                                 std::shared_ptr<IPagamentoIntegradoPOSService> pos,
                                                                 std::shared_ptr<IContaDigitalConfigService> contaDigital)
    : service_(std::move(service)),
      pos_(std::move(pos)),
      contaDigital_(std::move(contaDigital)),
      config_(ConfigAutoatendimentoFactory::newStore()),
      contaDigitalConfig_(ContaDigitalConfigStoreFactory::fromDto(std::nullopt)) {}

void ConfigAutoatendimentoController::setHabilitado(bool habilitado) {
    config_->setHabilitado(habilitado);
    setFormChanged(true);
    emit changed();
}

void ConfigAutoatendimentoController::setOpcoesEntregaHabilitadas(bool habilitadas) {
    config_->setOpcoesEntregaHabilitadas(habilitadas);
    setFormChanged(true);
    emit changed();
}

// Does not mark the form as changed, because load() also comes through here to show the stored
// POS; a caller acting for the user marks it itself. An empty id stands for no POS, which is what
// load() tests for.
void ConfigAutoatendimentoController::setPosSelecionado(const std::optional<PagamentoIntegradoPOSDto>& pos) {
    config_->setIdPos(pos ? pos->id : QString());
    posSelecionado_ = pos;
    emit changed();
}

QCoro::Task<> ConfigAutoatendimentoController::irParaConfiguracaoPOS() {
    // The controller may be destroyed while the other page is open, so it is watched by a QPointer
    // and tested after the wait, before any member is touched.
    QPointer<ConfigAutoatendimentoController> self(this);
    const QString rota = route()
                             .module(QStringLiteral("configuracoes"))
                             .page(QStringLiteral("pagamento_integrado_config"))
                             .page(QStringLiteral("selecionar"))
                             .to();
    // Named before they are awaited: GCC 12 mishandles temporaries of an awaited expression.
    const QVariantMap argumentos{{QStringLiteral("returnItem"), true}};
    const RouteResult escolha = Modular::instance().pushNamed(rota, argumentos);
    const RouteAnswer resposta = co_await escolha;
    // Closing the page without choosing a POS keeps the current selection and leaves the form's
    // changed state alone.
    if (!self || !resposta || !resposta->canConvert<PagamentoIntegradoPOSDto>()) co_return;
    setPosSelecionado(resposta->value<PagamentoIntegradoPOSDto>());
    setFormChanged(true);
}

QCoro::Task<> ConfigAutoatendimentoController::irParaConfiguracaoContaDigital() {
    QPointer<ConfigAutoatendimentoController> self(this);
    const QString rota = route().module(QStringLiteral("configuracoes")).page(QStringLiteral("pix_pdv_config")).to();
    const QVariantMap argumentos{{QStringLiteral("configDestino"), static_cast<int>(EnumConfigContaDigital::autoatendimento)}};
    const RouteResult fechada = Modular::instance().pushNamed(rota, argumentos);
    co_await fechada;
    if (!self) co_return;
    // Read again whatever the page answered, since its settings live in another service. The form
    // is not marked as changed, as none of its own fields were.
    recarregarContaDigital();
    emit changed();
}

QCoro::Task<> ConfigAutoatendimentoController::selecionarProdutosParaAutoatendimento() {
    QPointer<ConfigAutoatendimentoController> self(this);
    ProdutoSelecionarDto dto;
    dto.titulo = QStringLiteral("Autoatendimento");
    dto.subtitulo = QStringLiteral("Selecione os produtos que aparecerão no Autoatendimento.");
    for (const ProdutoDto& produto : produtos_) dto.produtosSelecionados << std::make_shared<ProdutoSelecionarStore>(produto, true, true);
    dto.incluirProdutosCompostos = true;
    dto.produtosIgnorados = QList<ProdutoDto>();
    // The callback holds the guarded pointer, so a save arriving after the controller is gone does
    // nothing.
    const ProdutoSelecionarOnSave onSave = [self](ProdutosSelecionar linhas) -> QCoro::Task<> {
        if (self) self->salvarProdutosSelecionados(linhas);
        co_return;
    };
    const QString rota = route().module(QStringLiteral("produto")).page(QStringLiteral("selecionar")).to();
    const QVariantMap argumentos{{QStringLiteral("dto"), QVariant::fromValue(dto)},
                                 {QStringLiteral("onSave"), QVariant::fromValue(onSave)}};
    const RouteResult fechada = Modular::instance().pushNamed(rota, argumentos);
    co_await fechada;
}

void ConfigAutoatendimentoController::salvarProdutosSelecionados(const ProdutosSelecionar& linhas) {
    // The lambda copies each line's tick into the product's kiosk flag. The list is then read back
    // from the service, so what is shown is what was stored.
    service_->salvarProdutosAutoatendimento(
        produtosModificados(linhas, [](ProdutoDto& produto, bool selecionado) { produto.exibidoNoAutoatendimento = selecionado; }));
    recarregarProdutos();
    emit changed();
}

void ConfigAutoatendimentoController::recarregarContaDigital() {
    contaDigitalConfig_ = ContaDigitalConfigStoreFactory::fromDto(contaDigital_ ? contaDigital_->get() : std::nullopt);
}

void ConfigAutoatendimentoController::recarregarProdutos() { produtos_ = service_->getProdutosAutoatendimento(); }

void ConfigAutoatendimentoController::load() {
    const LoadingScope carregando(*this);
    const std::optional<ConfigAutoatendimentoDto> config = service_->get();
    const std::optional<ContaDigitalConfigDto> contaDigital = contaDigital_ ? contaDigital_->get() : std::nullopt;
    // A link whose POS is gone (or unreadable here) is dropped from the edited settings.
    std::optional<PagamentoIntegradoPOSDto> pos;
    if (config && !config->idConfigPagamentoIntegradoPos.isEmpty())
        pos = pos_->getById(config->idConfigPagamentoIntegradoPos);
    const QList<ProdutoDto> produtos = service_->getProdutosAutoatendimento();
    // Everything was read beforehand, so a read that throws leaves the edited state untouched, and
    // the page sees the new values in one step.
    OffUiThread::runOnThreadOf(this, [&] {
        config_ = ConfigAutoatendimentoFactory::fromDto(config);
        contaDigitalConfig_ = ContaDigitalConfigStoreFactory::fromDto(contaDigital);
        setPosSelecionado(pos);
        produtos_ = produtos;
        emit changed();
    });
}

void ConfigAutoatendimentoController::save() {
    // Read again because the account may have changed since load(), and the payment rule below
    // depends on it.
    const std::optional<ContaDigitalConfigDto> contaDigital = contaDigital_ ? contaDigital_->get() : std::nullopt;
    ConfigAutoatendimentoDto config;
    bool semFormaPagamento = false;
    OffUiThread::runOnThreadOf(this, [&] {
        contaDigitalConfig_ = ContaDigitalConfigStoreFactory::fromDto(contaDigital);
        config = config_->toDto();
        // Only an enabled kiosk needs a way to pay: enabled with no POS and Pix off is refused,
        // while the same settings with the kiosk disabled are saved.
        semFormaPagamento = config_->habilitado() && !config_->posSelecionado() &&
                            !contaDigitalConfig_->pixAutoatendimentoHabilitado();
        emit changed();
    });
    // Both variables were filled by reference in the lambda above, so this relies on
    // runOnThreadOf() returning after it has run. Throwing here comes before the write, so nothing
    // is stored and the edits remain.
    if (semFormaPagamento) throw AppException(QStringLiteral("É necessário habilitar pelo menos uma forma de pagamento."));
    const ConfigAutoatendimentoDto salva = service_->saveOrUpdate(config);
    // The record returned by the service replaces the edited one, so a later save starts from what
    // was stored.
    OffUiThread::runOnThreadOf(this, [&] {
        config_ = ConfigAutoatendimentoFactory::fromDto(salva);
        emit changed();
    });
}

void ConfigAutoatendimentoController::deleteRecord() {
    throw AppException(QStringLiteral("Não é possível excluir a configuração do Autoatendimento."));
}

void ConfigAutoatendimentoController::afterSave() { Navigator::instance().popRoute(); }
