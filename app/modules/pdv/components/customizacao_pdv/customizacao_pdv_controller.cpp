/*
 * Holds an editable copy of the device's PDV settings between a read and a write of the settings
 * record. `load` keeps the whole record in `config_` and spreads the edited values over the
 * fields; the setters change those fields and raise `alterado_`; `save` lays them back over the
 * kept record. Saving therefore needs an earlier successful load.
 */
#include "app/modules/pdv/components/customizacao_pdv/customizacao_pdv_controller.h"

#include "pkg_utils/exceptions/app_exception.h"

CustomizacaoPdvController::CustomizacaoPdvController(std::shared_ptr<IAppConfigService> appConfigService, QString uf,
                                                     QObject* parent)
    : ObservableStore(parent), service_(std::move(appConfigService)), uf_(std::move(uf)) {}

void CustomizacaoPdvController::load() {
    set(isLoading_, true);
    try {
        config_ = service_->get();
        if (!config_) throw AppException(QStringLiteral("AppConfig não cadastrado."));
        // The fields are assigned directly, not through the setters, so loading leaves `alterado_`
        // as it was; one `notify` announces them together.
        action([this] {
            apenasProdutosComEstoque_ = config_->apenasProdutosComEstoque;
            exibirEstoque_ = config_->exibirEstoque;
            solicitarCpf_ = config_->solicitarCpf;
            // The device's own values, each falling back to the state's row by itself; a
            // company without a state, or a state without a row, gets no default.
            std::optional<bool> definir;
            std::optional<double> valor;
            // If either lookup throws, both values come from the device's record, even when the
            // first lookup had succeeded. A record with a limit of 300 and no flag then gives
            // false and 300.
            try {
                definir = config_->definirLimiteValorOrDefault(uf_);
                valor = config_->valorLimiteCpfOrDefault(uf_);
            } catch (const std::exception&) {
                definir = config_->definirLimiteCpf;
                valor = config_->valorLimiteCpf;
            }
            definirLimiteCpf_ = definir.value_or(false);
            valorLimiteCpf_ = valor.value_or(0);
            paginaPrincipalPdv_ = config_->paginaPrincipalPdv;
            formasPagamentoHabilitadas_ = config_->formasPagamentoPdvHabilitadas;
            formaPagamentoPadrao_ = config_->formaPagamentoPadrao;
            notify();
        });
    } catch (...) {
        set(isLoading_, false);
        throw;
    }
    set(isLoading_, false);
}

AppConfigDto CustomizacaoPdvController::save() {
    if (!config_) throw AppException(QStringLiteral("AppConfig não cadastrado."));
    // Starts from the loaded record, so settings not edited here go back unchanged.
    AppConfigDto config = *config_;
    config.exibirEstoque = exibirEstoque_;
    config.apenasProdutosComEstoque = apenasProdutosComEstoque_;
    config.solicitarCpf = solicitarCpf_;
    config.definirLimiteCpf = definirLimiteCpf_;
    config.valorLimiteCpf = valorLimiteCpf_;
    config.paginaPrincipalPdv = paginaPrincipalPdv_;
    config.formasPagamentoPdvHabilitadas = formasPagamentoHabilitadas_;
    config.formaPagamentoPadrao = formaPagamentoPadrao_;
    // `config_` is replaced by what the service answers; if the service throws, the earlier record
    // stays.
    config_ = service_->saveOrUpdate(config);
    return *config_;
}

QList<EnumFormaPagamento> CustomizacaoPdvController::formasElegiveis() {
    QList<EnumFormaPagamento> formas;
    for (EnumFormaPagamento f : EnumFormaPagamentoExtension::values())
        if (f != EnumFormaPagamento::outros && !EnumFormaPagamentoExtension::isOperacao(f)) formas << f;
    return formas;
}

QList<EnumFormaPagamento> CustomizacaoPdvController::formasDisponiveis() const {
    QList<EnumFormaPagamento> formas;
    // Walks the eligible list rather than the enabled one: with pix enabled before dinheiro,
    // dinheiro still comes first.
    for (EnumFormaPagamento f : formasElegiveis())
        if (formasPagamentoHabilitadas_.contains(f)) formas << f;
    return formas;
}

void CustomizacaoPdvController::setFormaPagamentoPadrao(std::optional<EnumFormaPagamento> forma) {
    // A method that is not on offer is ignored without an error, and the current default stays;
    // none passes the check.
    if (forma && !formasDisponiveis().contains(*forma)) return;
    marcar(formaPagamentoPadrao_, forma);
}

void CustomizacaoPdvController::habilitarFormasPagamentoPDV(EnumFormaPagamento forma, bool habilitar) {
    // An empty default equals no method, so with none pre-selected any method can be disabled.
    if (!habilitar && formaPagamentoPadrao_ == forma)
        throw AppException(QStringLiteral("A forma de pagamento padrão não pode ser desabilitada."));
    // Works on a copy so that `set` receives the old and the new list. Disabling and re-enabling
    // dinheiro in [dinheiro, pix] gives [pix, dinheiro].
    QList<EnumFormaPagamento> formas = formasPagamentoHabilitadas_;
    if (habilitar && !formas.contains(forma)) formas << forma;
    if (!habilitar) formas.removeAll(forma);
    alterado_ = true;
    set(formasPagamentoHabilitadas_, formas);
}
