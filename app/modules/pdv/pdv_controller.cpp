/*
 * Holds the sales counter's state around one current sale, whose kind (counter sale, delivery,
 * table or tab, kiosk) steers nearly every decision below. Loading sets that kind first, copies
 * settings from the services into fields, then installs either the given sale or a blank one
 * through a single replacement method. The boolean queries combine those fields with the sale's
 * live contents and are computed on each call, so they hold no cached answer to refresh. Changes
 * of the current sale and of the last-sale store are forwarded as this object's own notification,
 * which lets a screen observe the controller alone.
 */
#include "app/modules/pdv/pdv_controller.h"

#include <QCoroSignal>
#include <utility>

#include "app/app_controller.h"
#include "app/modules/administrativo/balanca_checkout_config/services/leitura_balanca_checkout.h"
#include "app/shared/dtos/base_centralizada_state.h"
#include "app/shared/components/dialogs/off_ui_thread.h"
#include "app/shared/time/clock.h"
#include "app/shared/utils/logger.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/utils/release_off_ui_thread.h"

PdvController::PdvController(Servicos servicos, QObject* parent) : PdvController(std::move(servicos), {}, parent) {}

// The sale is created in the initialiser list because the body connects to it and the kind queries
// dereference it without a null check.
PdvController::PdvController(Servicos servicos, ServicosAdicionais adicionais, QObject* parent)
    : ObservableStore(parent), s_(std::move(servicos)), a_(std::move(adicionais)), venda_(std::make_shared<VendaStore>()) {
    if (!s_.lerPeso) s_.lerPeso = lerPesoBalancaCheckout;
    if (!s_.lerCatalogo) s_.lerCatalogo = OffUiThread::outcomeOf;
    connect(venda_.get(), &ObservableStore::changed, this, &ObservableStore::changed);
    // Single shot with 300 ms: one timeout runs one text search, and nothing repeats until the
    // timer is started again.
    debounce_.setSingleShot(true);
    debounce_.setInterval(300);
    connect(&debounce_, &AppTimer::timeout, this, [this] { pesquisarTexto(); });
    connect(&ultimaVendaStore_, &ObservableStore::changed, this, &ObservableStore::changed);
    // The connection handle is kept so that dispose can cut this reaction alone; without an
    // application controller it stays empty.
    if (s_.appController)
        reacaoAlteracaoEstoque_ = connect(s_.appController, &AppController::dataHoraUltimaAlteracaoEstoqueChanged, this,
                                          [this] { recarregarProdutosAposAlteracaoEstoque(); });
}

PdvController::~PdvController() { dispose(); }

// Also run by the destructor, so it must tolerate a second call: disconnecting a dead handle,
// resetting an empty optional and stopping a stopped timer all do nothing.
void PdvController::dispose() {
    disconnect(reacaoAlteracaoEstoque_);
    configMesasComandas_.reset();
    debounce_.stop();
}

QString PdvController::idDispositivo() const { return BaseCentralizadaState::idDispositivo(); }

void PdvController::setVenda(std::shared_ptr<VendaStore> venda) {
    // Null is ignored rather than stored, which keeps the current sale non-null for the queries.
    // Passing the sale already in place returns before the pre-payment copy's data is dropped and
    // without notifying.
    if (venda_ == venda || !venda) return;
    // Cuts the old sale's connections to this controller; otherwise later edits of a replaced sale
    // still held elsewhere would keep notifying the screen.
    disconnect(venda_.get(), nullptr, this, nullptr);
    venda_ = std::move(venda);
    // A sale saved or read while the payment page was open is what is stored: the copy taken
    // before the page is older and must not be put back over it.
    antesPagamento_.reset();
    connect(venda_.get(), &ObservableStore::changed, this, &ObservableStore::changed);
    notify();
}

// Needs the company data loaded beforehand whenever settings exist, since the limit is looked up
// by the state in the company's address. Without settings the limit is switched off and no address
// is required.
void PdvController::carregarLimiteCpf(const std::optional<AppConfigDto>& config) {
    if (!config) {
        definirLimiteCpf_ = false;
        valorLimiteCpf_ = 0;
        return;
    }
    const auto& cidade = dadosEmpresa_ ? dadosEmpresa_->endereco.cidade : std::nullopt;
    if (!cidade || cidade->siglaEstado.trimmed().isEmpty())
        throw AppException(QStringLiteral("A cidade e o estado do endereço da empresa não foram cadastrados."));
    definirLimiteCpf_ = config->definirLimiteValorOrDefault(cidade->siglaEstado).value_or(false);
    valorLimiteCpf_ = config->valorLimiteCpfOrDefault(cidade->siglaEstado).value_or(0);
}

void PdvController::load(EnumTipoVenda tipoVenda, std::shared_ptr<VendaStore> venda,
                         std::shared_ptr<VendaClienteStore> vendaCliente,
                         std::optional<EnumStatusMesaComanda> statusMesaComanda) {
    set(isLoading_, true);
    // Clears the loading flag in a destructor, so it also falls when a step below throws, such as
    // for missing company data or a finished sale.
    struct FimDoLoad {
        PdvController& c;
        ~FimDoLoad() { c.set(c.isLoading_, false); }
    } fim{*this};
    action([&] {
        // The kind goes onto the sale already in place before anything else, because the kiosk and
        // delivery tests below read it from there and limparOperacao copies it to the new sale.
        venda_->setTipoVenda(tipoVenda);
        const std::optional<AppConfigDto> config = s_.appConfigService->get();
        if (config) {
            apenasProdutosComEstoque_ = config->apenasProdutosComEstoque;
            exibirEstoque_ = config->exibirEstoque;
            solicitarCpf_ = config->solicitarCpf;
            set(exibirProdutosEmGrid_, config->exibirProdutosPdvEmGrid);
            paginaPrincipalPdv_ = config->paginaPrincipalPdv;
            set(formasPagamentoHabilitadas_, config->formasPagamentoPdvHabilitadas);
            set(formaPagamentoPadrao_, config->formaPagamentoPadrao);
        }
        permissoes_ = s_.permissoesService->get();
        notify();
        if (isAutoatendimento()) {
            setInicioAutoatendimento(true);
            if (s_.appController) s_.appController->setAutoatendimentoAtivo(true);
            carregarConfigAutoatendimento();
            // The kiosk runs whether or not the platform pinned its screen.
            if (configAutoatendimento_.fixarTelaAutomaticamente && a_.modoQuiosqueService) {
                // A failure to pin the screen is logged and swallowed here, so the rest of the
                // loading still runs.
                try {
                    a_.modoQuiosqueService->fixarTela();
                } catch (const std::exception& e) {
                    Logger::saveLogFile(e);
                }
            }
        }
        statusMesaComanda_ = statusMesaComanda;
        verificarCaixaAberto();
        // Must precede carregarLimiteCpf, which reads the address from this field.
        dadosEmpresa_ = s_.dadosEmpresaService->get();
        if (!dadosEmpresa_) throw AppException(QStringLiteral("Os dados da empresa não foram cadastrados."));
        carregarNfeConfig();
        carregarLimiteCpf(config);
        if (a_.configComprovantesService) configComprovantes_ = a_.configComprovantesService->get().value_or(ConfigComprovantesDto());
        if (a_.configMesasComandasService) configMesasComandas_ = a_.configMesasComandasService->get();
        if (a_.rovixService) rovix_ = a_.rovixService->get().value_or(RovixDto());
        carregarContaDigitalConfig();
        if (!venda) {
            limparOperacao();
            // Set after limparOperacao, which replaces the sale; a customer set earlier would stay
            // on the discarded one. For other kinds, or when a sale was given, the customer
            // argument is unused.
            if (isDelivery()) venda_->setCliente(vendaCliente);
        } else {
            // Checked before setVenda, so a refused sale is not installed.
            if (venda->vendaFinalizada()) throw AppException(QStringLiteral("Não é possível editar uma venda já finalizada."));
            venda->limparItensMarcadosParaImpressaoCancelamento();
            setVenda(venda);
        }
        // Only a customer with an id is counted; one merely typed on the sale has none to look up.
        const auto& cliente = venda_->cliente();
        if (cliente && !cliente->idCliente.isEmpty() && a_.vendaService)
            setQtdVendasCliente(a_.vendaService->getQtdVendasPorCliente(cliente->idCliente));
    });
}

void PdvController::limparOperacao() {
    action([&] {
        venda_->limparItensMarcadosParaImpressaoCancelamento();
        if (isAutoatendimento()) {
            // The kiosk restarts from a known view: grid layout, first group when there is one,
            // and the configured main page.
            alterarLayoutProdutos(true);
            if (!grupos_.isEmpty()) selecionarGrupo(grupos_.first());
            setPageViewItemActive(PaginasPdvEnumExtension::value(paginaPrincipalPdv_));
        }
        setQtdVendasCliente(std::nullopt);
        statusQrCodePixContaDigital_.reset();
        setQuantidadeItemAInserir(1);
        setTextoPesquisa(QString());
        setShowTextFieldBuscaProduto(false);
        emit removerFocoBusca();
        // The new sale is filled completely before setVenda installs it, so observers never see it
        // without its kind, device or delivery data. The kind is read from the outgoing sale,
        // which is still current here.
        auto nova = std::make_shared<VendaStore>();
        nova->setTipoVenda(venda_->tipoVenda());
        // Made on this device: every save of it, finished or not, carries the device.
        nova->setIdDispositivo(idDispositivo());
        nova->setCodigoDispositivo(static_cast<int>(BaseCentralizadaState::codigoDispositivo()));
        if (isDelivery()) {
            auto delivery = std::make_shared<VendaDeliveryStore>();
            delivery->setStatus(EnumDeliveryPedidoStatus::aberto);
            delivery->setStatusDataHora(Clock::current().now());
            delivery->setPagamento(std::make_shared<VendaDeliveryPagamentoStore>());
            nova->setDelivery(delivery);
        } else if (isAutoatendimento()) {
            // The kiosk gets bare delivery data, with no status, time or payment set, unlike a
            // delivery; counter sales and tables get none.
            nova->setDelivery(std::make_shared<VendaDeliveryStore>());
        }
        setVenda(nova);
    });
}

std::optional<NfeConfigDto> PdvController::carregarNfeConfig() {
    nfeConfig_ = s_.nfeConfigService->get();
    notify();
    return nfeConfig_;
}

// Without the service the current value is returned and nobody is notified. Otherwise a new store
// is built on every read, so a holder of the previous store does not see the new settings.
std::optional<ContaDigitalConfigDto> PdvController::carregarContaDigitalConfig() {
    if (!a_.contaDigitalConfigService) return contaDigitalConfig_;
    contaDigitalConfig_ = a_.contaDigitalConfigService->get();
    contaDigitalConfigStore_ = ContaDigitalConfigStoreFactory::fromDto(contaDigitalConfig_);
    notify();
    return contaDigitalConfig_;
}

// Returns a reference to the member, so a later reload changes what an earlier caller still holds;
// copy it to keep a snapshot.
const ConfigAutoatendimentoDto& PdvController::carregarConfigAutoatendimento() {
    if (!a_.configAutoatendimentoService) return configAutoatendimento_;
    configAutoatendimento_ = a_.configAutoatendimentoService->get().value_or(ConfigAutoatendimentoDto());
    notify();
    return configAutoatendimento_;
}

// Unlike load, absent settings here reset the fields to defaults instead of leaving the previous
// values.
void PdvController::carregarCustomizacaoPDV() {
    const std::optional<AppConfigDto> config = s_.appConfigService->get();
    action([&] {
        exibirEstoque_ = config && config->exibirEstoque;
        paginaPrincipalPdv_ = config ? config->paginaPrincipalPdv : PaginasPdvEnum::produtos;
        solicitarCpf_ = config && config->solicitarCpf;
        carregarLimiteCpf(config);
        if (config) {
            set(formasPagamentoHabilitadas_, config->formasPagamentoPdvHabilitadas);
        } else {
            // Without settings, every method is enabled except operations and the "outros" one.
            QList<EnumFormaPagamento> padrao;
            for (EnumFormaPagamento forma : EnumFormaPagamentoExtension::values())
                if (!EnumFormaPagamentoExtension::isOperacao(forma) && forma != EnumFormaPagamento::outros) padrao << forma;
            set(formasPagamentoHabilitadas_, padrao);
        }
        set(formaPagamentoPadrao_, config ? config->formaPagamentoPadrao : std::nullopt);
        const bool apenasComEstoque = config && config->apenasProdutosComEstoque;
        if (apenasComEstoque != apenasProdutosComEstoque_) {
            apenasProdutosComEstoque_ = apenasComEstoque;
            // The loaded list depends on the stock setting, so a change of it empties the list,
            // which makes filtrarProdutos below read the products again. The exchange leaves the
            // member empty at once and hands the old list over for release away from the interface
            // thread.
            releaseOffUiThread(std::exchange(produtos_, {}));
        }
        filtrarProdutos();
    });
}

bool PdvController::voltaDoResumoAosProdutos() const {
    return isAutoatendimento() && pageViewItemActive_ == PaginasPdvEnumExtension::value(PaginasPdvEnum::resumo) &&
           paginaPrincipalPdv_ == PaginasPdvEnum::produtos;
}

bool PdvController::notaFiscalConfigurada() const {
    return nfeConfig_ && nfeConfig_->certificadoDigital && !nfeConfig_->certificadoDigital->certificadoDigitalArquivo.isEmpty();
}

bool PdvController::notaFiscalHabilitada() const { return notaFiscalConfigurada() && nfeConfig_->nfcHabilitada.value_or(false); }

bool PdvController::atendimentoComCaixaAberto() const {
    return isAtendimento() && !venda_->finalizacaoAtendimentos && temCaixaAberto_;
}

// Offered only in tabs mode; a configuration for another type of service hides it even when
// enabled.
bool PdvController::visibleFinalizarAtendimentos() const {
    return configMesasComandas_ && configMesasComandas_->habilitado &&
           configMesasComandas_->tipoAtendimento == EnumTipoAtendimentoConfig::comandas &&
           !venda_->finalizacaoAtendimentos;
}

bool PdvController::enableOpcaoImprimir() const {
    return isAtendimento() && venda_->dataHoraCriado().isValid() && !venda_->finalizacaoAtendimentos;
}

bool PdvController::visibleCaixaFechadoNegociacao() const {
    return !temCaixaAberto_ && (isNegociacao() || isAutoatendimento());
}

bool PdvController::visibleCaixaFechadoMesasDelivery() const {
    const bool atendente = s_.appController && s_.appController->operadorAtendente();
    return !atendente && !temCaixaAberto_ && !isNegociacao();
}

// An attendant is refused outside the kiosk. For the others only a counter sale needs an open
// register: with it closed, a delivery gives true and a counter sale false.
bool PdvController::visibleCaixaAbertoMesasDelivery() const {
    const bool atendente = s_.appController && s_.appController->operadorAtendente();
    if (atendente && !isAutoatendimento()) return false;
    return temCaixaAberto_ || !isNegociacao();
}

bool PdvController::ultimaVendaVisible() const {
    if (!ultimaVendaStore_.temVenda() || ultimaVendaStore_.isDelivery() || venda_->temAlgumaOperacaoComValor() ||
        isAutoatendimento())
        return false;
    // A cancelled line hides the banner too: the operation may hold no value and still not be a
    // fresh one.
    for (const auto& item : venda_->itens())
        if (item->cancelado()) return false;
    return true;
}

// The button gives way only to the last-sale banner. In the kiosk that banner is never visible, so
// the button always is.
bool PdvController::botaoConcluirVisible() const { return venda_->temAlgumaOperacaoComValor() || !ultimaVendaVisible(); }

bool PdvController::servidorOffline() const {
    if (!s_.appController) return false;
    BaseCentralizadaStore& base = s_.appController->baseCentralizada();
    if (!base.ativada()) return false;
    // An error message made only of spaces counts as none.
    return !base.toDto().mensagemErro.trimmed().isEmpty() || s_.appController->sincInfo().modoNuvemReadOnly();
}

bool PdvController::podeAvancarPagamentoPdv() const {
    // A closed register lifts the button condition but not the register rules: a closed delivery
    // can pass for a non-attendant, while a closed counter sale or kiosk is stopped by the last
    // test.
    if (isLoading_ || !(botaoConcluirVisible() || !temCaixaAberto_) || !visibleCaixaAbertoMesasDelivery() ||
        visibleCaixaFechadoNegociacao())
        return false;
    // Finishing several services together is exempt from the offline block.
    if (servidorOffline() && isAtendimento() && !venda_->finalizacaoAtendimentos) return false;
    bool taxaSelecionada = false;
    for (const auto& taxa : venda_->taxasServico())
        if (taxa->selecionada() && (taxa->isPercentual() || taxa->isValor())) taxaSelecionada = true;
    // A sale without live lines can still go on: a selected fee, a receipt taken or a returned
    // item is enough.
    return !venda_->itensNaoCancelados().isEmpty() || taxaSelecionada || !venda_->recebimentos().isEmpty() ||
           !venda_->itensDevolvidos().isEmpty();
}

bool PdvController::hideTotaisSangriaSuprimento() const {
    // Administrators and managers see the totals whatever the toggle says. For anyone else,
    // missing permissions also leave them shown.
    if (!s_.appController || s_.appController->operadorAdmin() || s_.appController->operadorGerente()) return false;
    return enableTotaisSangriaSuprimento_ && permissoes_ && permissoes_->validarVisualizacaoTotaisCaixa;
}
