/*
 * Builds the lines offered for receipt, follows their ticks and checks the chosen ones. load()
 * reads the settings and instalments on a worker and turns them into stores back on the
 * controller's own thread. From then on a tick renews hashAtual_ and emits changed(), on which a
 * listener reads the totals again, summed afresh from the stores at each call. setVenda() has to
 * come before load(), which takes the customer and the receipts already in the sale from it.
 */
#include "app/modules/conta_pagar_receber/submodules/recebimento_pagamento/controllers/recebimento_pagamento_controller.h"

#include <QHashFunctions>
#include <QPointer>

#include "app/modules/administrativo/financeiro_config/services/financeiro_config_service.h"
#include "app/modules/conta_pagar_receber/factories/recebimento_pagamento_store_factory.h"
#include "app/modules/conta_pagar_receber/services/conta_pagar_receber_service.h"
#include "app/modules/pdv/submodules/fechamento_caixa/services/i_fechamento_caixa_service.h"
#include "app/shared/components/dialogs/off_ui_thread.h"

RecebimentoPagamentoController::RecebimentoPagamentoController(std::shared_ptr<ContaPagarReceberService> contas,
                                                               std::shared_ptr<FinanceiroConfigService> financeiro,
                                                               std::shared_ptr<IFechamentoCaixaService> caixa)
    : contas_(std::move(contas)), financeiro_(std::move(financeiro)), caixa_(std::move(caixa)) {}

RecebimentoPagamentoController::~RecebimentoPagamentoController() = default;

QCoro::Task<> RecebimentoPagamentoController::load() {
    QPointer<RecebimentoPagamentoController> self(this);
    isLoading_ = true;
    emit changed();
    const QString idCliente = venda_ ? venda_->idCliente() : QString();
    // Shared with the closure, so the worker has somewhere to write even if this controller goes
    // meanwhile.
    auto config = std::make_shared<std::optional<FinanceiroConfigDto>>();
    auto contas = std::make_shared<QList<ContaPagarReceberDto>>();
    // Named before it is awaited: GCC 12 destroys a function built inside the awaited call twice.
    std::function<void()> leitura = [financeiro = financeiro_, servico = contas_, idCliente, config, contas] {
        *config = financeiro->get().value_or(FinanceiroConfigDto());
        // Read after the settings: a failure there leaves both results empty, and a filled list
        // implies that config has a value. Without a customer no instalment is read.
        if (!idCliente.isEmpty()) *contas = servico->get(idCliente, QString());
    };
    const std::exception_ptr falha = co_await OffUiThread::outcomeOf(std::move(leitura));
    if (!self) co_return;
    // The lines are made here, where they live; without the settings nothing was read.
    QStringList naVenda;
    if (*config && venda_)
        for (const RecebimentoPagamentoDto& recebimento : venda_->recebimentosPagamentos) {
            auto linha = RecebimentoPagamentoStoreFactory::fromDto(recebimento);
            // Ticked before adicionar() connects the signal, so loading does not rehash and emit
            // for each line.
            linha->setSelecionado(true);
            if (recebimento.contaPagarReceber.base) naVenda << recebimento.contaPagarReceber.base->id;
            adicionar(std::move(linha));
        }
    // An instalment already in the sale is skipped by its id, or it would stand twice; one without
    // base has no id to compare and is kept.
    for (const ContaPagarReceberDto& conta : *contas)
        if (!conta.base || !naVenda.contains(conta.base->id)) adicionar(RecebimentoPagamentoStoreFactory::novo(conta, **config));
    // Both hashes start equal, so temAlteracao() is false until a tick changes, also after a
    // failed read.
    hashInicial_ = hashAtual_ = hashLinhas();
    isLoading_ = false;
    emit changed();
    // Rethrown last, once isLoading_ is cleared and listeners know it, so a failure does not leave
    // the page covered.
    if (falha) std::rethrow_exception(falha);
}

void RecebimentoPagamentoController::adicionar(std::shared_ptr<RecebimentoPagamentoStore> recebimento) {
    connect(recebimento.get(), &RecebimentoPagamentoStore::selecionadoChanged, this, [this] {
        hashAtual_ = hashLinhas();
        emit changed();
    });
    recebimentos_ << std::move(recebimento);
}

// Each line's hash is mixed into the result so far, so list order counts. An empty list gives 0;
// before load() both stored hashes are nullopt and compare equal.
std::optional<size_t> RecebimentoPagamentoController::hashLinhas() const {
    size_t hash = 0;
    for (const auto& recebimento : recebimentos_) hash = qHashMulti(hash, recebimento->hash());
    return hash;
}

// Adds what valor returns for the ticked lines: of 100.00 and 50.00 with only the first ticked,
// 100.00; with none ticked, 0.
template <typename Valor>
double RecebimentoPagamentoController::somaSelecionados(Valor valor) const {
    double soma = 0;
    for (const auto& recebimento : recebimentos_)
        if (recebimento->selecionado()) soma += valor(*recebimento);
    return soma;
}

bool RecebimentoPagamentoController::temSelecionados() const {
    return std::any_of(recebimentos_.begin(), recebimentos_.end(), [](const auto& r) { return r->selecionado(); });
}

double RecebimentoPagamentoController::totalRecebimentos() const {
    return somaSelecionados([](const RecebimentoPagamentoStore& r) { return r.valor; });
}

double RecebimentoPagamentoController::totalJuros() const {
    return somaSelecionados([](const RecebimentoPagamentoStore& r) { return r.jurosReais(); });
}

double RecebimentoPagamentoController::totalMulta() const {
    return somaSelecionados([](const RecebimentoPagamentoStore& r) { return r.multaReais(); });
}

// Sums each line's own valorLiquido() instead of adding up the three other totals.
double RecebimentoPagamentoController::totalRecebimentosComJurosMulta() const {
    return somaSelecionados([](const RecebimentoPagamentoStore& r) { return r.valorLiquido(); });
}

// all_of is true for an empty list, hence the check before it.
bool RecebimentoPagamentoController::selecionarTodos() const {
    return !recebimentos_.isEmpty() &&
           std::all_of(recebimentos_.begin(), recebimentos_.end(), [](const auto& r) { return r->selecionado(); });
}

// Goes through the stores, so each selecionadoChanged it causes renews the hash and emits
// changed().
void RecebimentoPagamentoController::setSelecionarTodos(bool selecionado) {
    for (const auto& recebimento : recebimentos_) recebimento->setSelecionado(selecionado);
}

RecebimentoPagamentoStores RecebimentoPagamentoController::selecionados() const {
    RecebimentoPagamentoStores escolhidos;
    for (const auto& recebimento : recebimentos_)
        if (recebimento->selecionado()) escolhidos << recebimento;
    return escolhidos;
}

// Works on the list it is given and not on recebimentos_, so the page can run it on a worker with
// a copy.
void RecebimentoPagamentoController::validar(const RecebimentoPagamentoStores& selecionados) const {
    // Comes before the register check: taking every receipt off the sale needs no open register.
    if (selecionados.isEmpty()) return;
    caixa_->validarCaixaAberto();
    QList<ContaPagarReceberDto> contas;
    for (const auto& recebimento : selecionados) contas << recebimento->contaPagarReceber;
    contas_->validarContasPagarReceberSelecionadas(contas);
}

RecebimentoPagamentoStores RecebimentoPagamentoController::confirmar() const {
    RecebimentoPagamentoStores escolhidos = selecionados();
    validar(escolhidos);
    return escolhidos;
}
