/*
 * Lets the operator tick and clear a sale's service fees on clones, so the sale stays untouched
 * until `save` hands the clones over. `load` has to come first: it sets the sale, the paid-shares
 * flag and the clones that the other methods read. `toggle` checks a clearing against the sale's
 * present line, may wait on up to two dialogs, and changes the clone only after they have all let
 * it through.
 */
#include "app/modules/pdv/submodules/venda/submodules/taxa/controllers/venda_taxa_servico_controller.h"

#include <QPointer>

#include "app/app_controller.h"
#include "app/modules/administrativo/operadores/components/dialogs/solicitar_permissao_admin_dialog.h"
#include "app/modules/pdv/submodules/venda/stores/venda_store.h"
#include "app/modules/pdv/submodules/venda/submodules/taxa/exceptions/pagamento_taxa_exception.h"
#include "app/shared/components/dialogs/confirm_dialog.h"
#include "pkg_utils/extensions/double_extension.h"

VendaTaxaServicoController::VendaTaxaServicoController(AppController* app, QObject* parent)
    : ObservableStore(parent), app_(app) {}

void VendaTaxaServicoController::load(std::shared_ptr<VendaStore> venda, bool possuiParcelasPagas) {
    set(isLoading_, true);
    // Its destructor runs on a normal return and when cloning throws, so the loading state ends
    // either way and a fresh load starts with no pending change.
    struct Fim {
        VendaTaxaServicoController& c;
        ~Fim() {
            c.set(c.isLoading_, false);
            c.set(c.formChanged_, false);
        }
    } fim{*this};
    venda_ = std::move(venda);
    possuiParcelasPagas_ = possuiParcelasPagas;
    VendaTaxaServicoStores copias;
    if (venda_)
        for (const auto& linha : venda_->taxasServico()) copias << linha->clone();
    // The list is replaced only after each clone has been made, so a throw on the way leaves the
    // former one whole. The assignment bypasses `set`, hence the explicit `notify`.
    taxas_ = std::move(copias);
    notify();
}

void VendaTaxaServicoController::save() {
    if (!venda_) return;
    venda_->setTaxasServico(taxas_);
}

std::shared_ptr<VendaTaxaServicoStore> VendaTaxaServicoController::linhaDaVenda(const VendaTaxaServicoStore& copia) const {
    // By the line's own id: a sale merged from two tables holds two lines of one configured fee.
    if (!venda_) return nullptr;
    for (const auto& linha : venda_->taxasServico())
        if (linha->base.id == copia.base.id) return linha;
    return nullptr;
}

// Without a sale there are no items to take a percentage of, so the configured number itself comes
// back: 10 for a 10 % fee.
double VendaTaxaServicoController::valorDaTaxa(const VendaTaxaServicoStore& linha) const {
    if (!linha.isPercentual() || !venda_) return linha.valor;
    return venda_->preco.valorTaxaServicoPercentual(linha);
}

// `copia` is taken by value so that the clone outlives the dialogs this coroutine waits on. A
// refusal thrown here reaches the caller when it awaits the task.
QCoro::Task<> VendaTaxaServicoController::toggle(QWidget* context, std::shared_ptr<VendaTaxaServicoStore> copia,
                                                 std::optional<bool> selecionada) {
    QPointer<VendaTaxaServicoController> self(this);
    // The page may close while a question is open; the next dialog then has nothing to sit on.
    QPointer<QWidget> contexto(context);
    // A missing value counts as a clearing. Ticking skips all the checks below.
    const bool marcar = selecionada.value_or(false);
    if (!marcar) {
        // Payments are looked up on the sale's line, which may have gained one since the clone was
        // made. The line is null when the sale no longer holds that id.
        const std::shared_ptr<VendaTaxaServicoStore> linha = linhaDaVenda(*copia);
        if (linha && linha->temPagamento()) throw PagamentoTaxaException::removerTaxaComPagamento();
        if (copia->isPercentual() && possuiParcelasPagas_) {
            const bool continuar = co_await ConfirmDialog::confirm(
                context, QStringLiteral("Cancelar Taxa"),
                QStringLiteral("A taxa não será descontada dos pagamentos já realizados.\nDeseja continuar mesmo assim ?"));
            if (!self || !contexto || !continuar) co_return;
        }
        // Runs after the percentage question, so a mandatory percentage fee of a sale with paid
        // shares can need both answers.
        if (copia->obrigatoria && app_ && !app_->operadorAdmin()) {
            SolicitacaoPermissaoAdmin pedido;
            pedido.context = contexto;
            pedido.mensagem = QStringLiteral("Usuário sem permissão para remover taxa obrigatória.");
            pedido.textoPermissao = QStringLiteral("Permissão concedida para remover a taxa ") + copia->nome +
                                    QStringLiteral(" com valor total de ") +
                                    DoubleExtension::money(valorDaTaxa(linha ? *linha : *copia));
            pedido.tipo = EnumTipoAutenticacao::cancelamentoTaxaObrigatoria;
            // No further dialog opens after this one, so from here on the controller alone has to
            // be still alive.
            const std::optional<OperadorDto> autorizado = co_await SolicitarPermissaoAdminDialog::show(pedido);
            if (!self || !autorizado) co_return;
        }
    }
    // Reached only when nothing refused. The flag stays up even if a later click restores the
    // first state.
    setFormChanged();
    copia->setSelecionada(marcar);
}
