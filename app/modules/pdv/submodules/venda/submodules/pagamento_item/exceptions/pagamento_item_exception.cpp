/*
 * Builds the refusals of the bill-split rules, each with the Portuguese text the operator reads.
 * The functions only return the exception, so nothing is refused until the caller throws it. Some
 * texts concern a discount that clashes with dividing or selecting, the others a change to a
 * product that already has payments.
 */
#include "app/modules/pdv/submodules/venda/submodules/pagamento_item/exceptions/pagamento_item_exception.h"

PagamentoItemException PagamentoItemException::dividirComDesconto() {
    return PagamentoItemException(QStringLiteral("Não é possível dividir um produto quando a venda possui desconto."));
}
PagamentoItemException PagamentoItemException::selecionarComDesconto() {
    return PagamentoItemException(
        QStringLiteral("Não é possível selecionar um item quando a venda possui desconto."));
}
// Concerns shares that are selected but not yet paid, so the text offers two ways out: pay them or
// unselect them. Once a payment exists, adicionarDescontoComPagamento applies.
PagamentoItemException PagamentoItemException::adicionarDescontoComPagamentoParcialSelecionado() {
    return PagamentoItemException(
        QStringLiteral("Não é possível utilizar desconto com um pagamento parcial selecionado.\n"
                       "Faça o pagamento parcial ou desmarque os itens."));
}
PagamentoItemException PagamentoItemException::excluirComPagamento() {
    return PagamentoItemException(QStringLiteral(
        "Já existem pagamentos para este produto. Remova os pagamentos para poder excluir o produto."));
}
// One text serves both adding and removing complements.
PagamentoItemException PagamentoItemException::editarOuRemoverComplementoComPagamento() {
    return PagamentoItemException(QStringLiteral("Já existem pagamentos para este produto. Remova os pagamentos "
                                                 "para poder adicionar ou excluir complementos."));
}
PagamentoItemException PagamentoItemException::adicionarDescontoComPagamento() {
    return PagamentoItemException(QStringLiteral(
        "Já existem pagamentos para este produto. Remova os pagamentos para poder adicionar um desconto."));
}
PagamentoItemException PagamentoItemException::alterarDivisaoComPagamento() {
    return PagamentoItemException(QStringLiteral(
        "Já existem pagamentos para este produto. Remova os pagamentos para poder alterar a divisão do produto."));
}
