/*
 * Sums the lines of one payment method and passes them to FechamentoCaixaOperacaoFactory for the
 * summed cash and credit card lists.
 */
#include "app/modules/relatorios/submodules/totais_por_forma_pagamento/dtos/total_por_forma_pagamento_rel_dto.h"

#include "app/modules/pdv/submodules/fechamento_caixa/factories/fechamento_caixa_operacao_factory.h"
#include "pkg_utils/extensions/double_extension.h"

// Lines of 100,00, -50,00 and -30,00 become 10000 - 5000 - 3000 = 2000 cents, returned as 20; a
// group without lines gives 0.
double TotalPorFormaPagamentoRelDto::valorTotal() const {
    qint64 centavos = 0;
    for (const FechamentoCaixaOperacaoItem& o : operacoes) centavos += DoubleExtension::toCents(o.valor);
    return double(centavos) / 100;
}

QList<FechamentoCaixaOperacaoItem> TotalPorFormaPagamentoRelDto::operacoesEmDinheiroSomadas() const {
    return FechamentoCaixaOperacaoFactory::operacoesEmDinheiroSomadas(operacoes);
}

QList<FechamentoCaixaOperacaoItem> TotalPorFormaPagamentoRelDto::operacoesCartaoCreditoSomadas() const {
    return FechamentoCaixaOperacaoFactory::operacoesCartaoCreditoSomadas(operacoes);
}
