/*
 * Creates sessions stamped by the replaceable clock and derives their sums, adding the method
 * totals here and leaving the movement lines to the operation factory.
 */
#include "app/modules/pdv/submodules/fechamento_caixa/dtos/fechamento_caixa_dto.h"

#include "app/modules/pdv/submodules/fechamento_caixa/factories/fechamento_caixa_operacao_factory.h"
#include "app/shared/time/clock.h"
#include "pkg_utils/extensions/double_extension.h"

FechamentoCaixaDto FechamentoCaixaDto::novo(const QString& idDispositivo) {
    FechamentoCaixaDto caixa;
    caixa.base = BaseDtoFields();
    caixa.dataAbertura = Clock::current().now();
    caixa.idDispositivo = idDispositivo;
    return caixa;
}

double FechamentoCaixaDto::valorTotal() const {
    qint64 centavos = 0;
    // Whole cents avoid binary rounding drift: 0.10 and 0.20 add up as 10 + 20 = 30 and give 0.30.
    // No methods give 0.
    for (const auto& forma : fechamentoCaixaFormaPagamentos) centavos += DoubleExtension::toCents(forma.valor);
    return double(centavos) / 100;
}

QList<FechamentoCaixaOperacaoItem> FechamentoCaixaDto::operacoesCartaoCreditoSomadas() const {
    return FechamentoCaixaOperacaoFactory::operacoesCartaoCreditoSomadas(operacoes);
}

QList<FechamentoCaixaOperacaoItem> FechamentoCaixaDto::operacoesEmDinheiroSomadas() const {
    return FechamentoCaixaOperacaoFactory::operacoesEmDinheiroSomadas(operacoes);
}
