/*
 * Condenses a session's movement lines into one sum per kind for cash and one per card type for
 * credit, both added in whole cents. Groups without movements still appear at 0, except cash
 * refunds, which show only when there are some.
 */
#include "app/modules/pdv/submodules/fechamento_caixa/factories/fechamento_caixa_operacao_factory.h"

#include <QStringList>

#include "pkg_utils/extensions/double_extension.h"

namespace FechamentoCaixaOperacaoFactory {

QList<FechamentoCaixaOperacaoItem> operacoesEmDinheiroSomadas(const QList<FechamentoCaixaOperacaoItem>& operacoes) {
    QList<FechamentoCaixaOperacaoItem> linhas = operacoes;
    for (auto tipo : {TipoOperacaoFechamentoCaixaEnum::venda, TipoOperacaoFechamentoCaixaEnum::suprimento,
                      TipoOperacaoFechamentoCaixaEnum::sangria}) {
        // The default payment method is cash, so these zero lines pass the filter below. They come
        // last and leave real sums unchanged.
        FechamentoCaixaOperacaoItem zero;
        zero.tipoOperacao = tipo;
        linhas.append(zero);
    }
    // Parallel lists: centavos[i] belongs to chaves[i], in order of first appearance. Cash
    // deposits of 100 and 25 alone give Suprimento 125, then Negociação 0 and Sangria 0.
    QStringList chaves;
    QList<qint64> centavos;
    for (const auto& linha : linhas) {
        if (linha.formaPagamento != EnumFormaPagamento::dinheiro) continue;
        const QString chave = TipoOperacaoFechamentoCaixaEnumExtension::descricao(linha.tipoOperacao);
        const qsizetype i = chaves.indexOf(chave);
        if (i < 0) {
            chaves << chave;
            centavos << DoubleExtension::toCents(linha.valor);
        } else {
            centavos[i] += DoubleExtension::toCents(linha.valor);
        }
    }
    QList<FechamentoCaixaOperacaoItem> resultado;
    for (qsizetype i = 0; i < chaves.size(); ++i) {
        FechamentoCaixaOperacaoItem soma;
        // Has a value because the key came from descricao() of a listed kind.
        soma.tipoOperacao = *TipoOperacaoFechamentoCaixaEnumExtension::getByDescription(chaves[i]);
        soma.valor = double(centavos[i]) / 100;
        resultado << soma;
    }
    return resultado;
}

QList<FechamentoCaixaOperacaoItem> operacoesCartaoCreditoSomadas(const QList<FechamentoCaixaOperacaoItem>& operacoes) {
    QList<FechamentoCaixaOperacaoItem> resultado;
    for (auto tipo : {EnumFormaPagamentoCartaoCredito::aVista, EnumFormaPagamentoCartaoCredito::parcelado,
                      EnumFormaPagamentoCartaoCredito::indefinido}) {
        FechamentoCaixaOperacaoItem soma;
        soma.formaPagamento = EnumFormaPagamento::cartaoCredito;
        soma.tipoCartaoCredito = tipo;
        qint64 centavos = 0;
        // A credit line without a card type equals none of the three, so it enters no sum.
        for (const auto& linha : operacoes)
            if (linha.formaPagamento == EnumFormaPagamento::cartaoCredito && linha.tipoCartaoCredito == tipo)
                centavos += DoubleExtension::toCents(linha.valor);
        soma.valor = double(centavos) / 100;
        resultado << soma;
    }
    return resultado;
}

}  // namespace FechamentoCaixaOperacaoFactory
