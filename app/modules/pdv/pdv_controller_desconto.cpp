/*
 * Decides whether a discount on one line or on the whole sale stays within the operator's limit,
 * applies such discounts, and cancels lines. The two checks only answer and leave the sale as it
 * was; the setters apply what they are given without asking about the limit, so the check has to
 * come first. Amounts in reais serve the comparison, while only the percentage is stored.
 */
#include "app/app_controller.h"
#include "app/modules/pdv/pdv_controller.h"
#include "app/modules/pdv/submodules/venda/factories/venda_store_factory.h"
#include "app/modules/pdv/submodules/venda/submodules/pagamento_item/exceptions/pagamento_item_exception.h"

namespace {

// The operator's limit in percent, the permissions read again; 100 without a controller.
double limiteDescontoPdv(AppController* app) { return app ? app->descontoMaximoPorOperadorCaixa() : 100; }

// Without a controller the operator counts as an administrator, so both checks let the discount
// through.
bool operadorAdminPdv(AppController* app) { return !app || app->operadorAdmin(); }

}  // namespace

bool PdvController::verificaDescontoItem(const VendaItemStore& item, const DescontoDto& desconto) {
    // Tested before the administrator shortcut, so a line with a linked payment is refused for
    // everyone.
    if (item.temPagamentoVinculado()) throw PagamentoItemException::adicionarDescontoComPagamento();
    if (operadorAdminPdv(s_.appController)) return true;
    // Lowering or keeping a discount passes even above the limit, but both the amount and the
    // percentage must not rise.
    if (desconto.descontoReais() <= item.descontoReais() && desconto.descontoPercentual() <= item.descontoPercentual())
        return true;
    // The new discount tried on a copy of the sale, so the sale-wide discount it moves counts.
    const std::shared_ptr<VendaStore> copia = VendaStoreFactory::fromDto(venda_->toDto());
    // The copy has its own line objects, so the line is found by its id.
    for (const auto& linha : copia->itens())
        if (linha->base().id == item.base().id) linha->setDescontoPercentual(desconto.descontoPercentual());
    const double maximo = limiteDescontoPdv(s_.appController);
    const double limite = copia->valorMaximoDescontoReais(maximo);
    const double dado = copia->preco.valorTotalDescontoReaisItens() + copia->preco.descontoReaisTotal();
    // The percentage is compared too: with a limit of 10 % on lines of 10 and 990, 50 % on the
    // first is only 5 reais, yet it is refused.
    return !(dado > limite || desconto.descontoPercentual() > maximo);
}

void PdvController::setDescontoItem(const DescontoDto& desconto, VendaItemStore& item) {
    action([&] {
        if (item.composicao) {
            item.composicao->setDescontoPercentual(desconto.descontoPercentual());
            // The flavours' shares are worked out again so that the line keeps its exact total.
            if (item.composicao->tipoProdutoComposicao == EnumTipoProdutoComposicao::multissabor)
                recalcularItensMultissabor(*item.composicao);
        } else {
            item.setDescontoPercentual(desconto.descontoPercentual());
        }
        // Puts the line back into a single share, undoing an earlier split.
        item.dividirEmParcelas(1, item.casasDecimaisUnidade());
    });
}

bool PdvController::verificaDescontoVenda(const DescontoDto& desconto) {
    if (operadorAdminPdv(s_.appController)) return true;
    if (desconto.descontoReais() <= venda_->preco.descontoReaisTotal() &&
        desconto.descontoPercentual() <= venda_->descontoPercentual())
        return true;
    const double limite = venda_->valorMaximoDescontoReais(limiteDescontoPdv(s_.appController));
    // Line discounts already given use up the same limit as the sale-wide one.
    return !(desconto.descontoReais() + venda_->preco.valorTotalDescontoReaisItens() > limite);
}

void PdvController::setDescontoGlobal(const DescontoDto& desconto) {
    venda_->setDescontoPercentual(desconto.descontoPercentual());
}

void PdvController::cancelarItem(VendaItemStore& item) {
    const VendaItemStores linhas = item.composicao ? item.composicao->itens() : VendaItemStores{};
    action([&] {
        const auto cancelar = [](VendaItemStore& linha) {
            // A line cancelled earlier is skipped, so it is not marked for printing again.
            if (linha.cancelado()) return;
            linha.setCancelado(true);
            // Only a line with a valid creation date gets the cancellation print mark.
            if (linha.base().dataHoraCriado.isValid()) linha.setMarcadoParaImpressaoCancelamento(true);
        };
        // A composition is cancelled through all its lines; a plain item, or a composition without
        // lines, is cancelled by itself.
        if (linhas.isEmpty()) cancelar(item);
        for (const auto& linha : linhas) cancelar(*linha);
    });
}
