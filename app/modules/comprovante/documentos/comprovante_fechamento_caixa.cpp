/*
 * Writes the closing report of a register session from top to bottom and prints it. build follows
 * the payment methods in the order the DTO holds them, and calls detalhamento right after the cash
 * line and the credit-card line, so that each breakdown sits indented under its own total. The
 * amounts come from fechamentoCaixa_. The one sum made here decides whether the card breakdown
 * appears and is not itself printed.
 */
#include "app/modules/comprovante/documentos/comprovante_fechamento_caixa.h"

#include "app/modules/comprovante/blocos/comprovante_cabecalho_bloco.h"
#include "app/modules/comprovante/blocos/comprovante_rodape_bloco.h"
#include "pkg_utils/extensions/date_time_extension.h"
#include "pkg_utils/extensions/double_extension.h"

ComprovanteFechamentoCaixa::ComprovanteFechamentoCaixa(DadosEmpresaDto dadosEmpresa, ImpressoraConfigDto impressora,
                                                       bool logoHabilitada, FechamentoCaixaDto fechamentoCaixa,
                                                       QString nomeDispositivo)
    : ComprovanteDocumento(std::move(dadosEmpresa), std::move(impressora), logoHabilitada),
      fechamentoCaixa_(std::move(fechamentoCaixa)),
      nomeDispositivo_(std::move(nomeDispositivo)) {}

// Writes one indented line per summed entry, and nothing for an empty list. `cartao` selects the
// field that names the line: the instalment kind for cards, the operation kind otherwise.
void ComprovanteFechamentoCaixa::detalhamento(const QList<FechamentoCaixaOperacaoItem>& somadas, bool cartao) {
    for (const FechamentoCaixaOperacaoItem& soma : somadas) {
        // The instalment kind is optional and is read only when present; an entry without one
        // keeps its amount beside an empty label.
        const QString tipo = cartao ? (soma.tipoCartaoCredito ? EnumFormaPagamentoCartaoCreditoExtension::descricao(
                                                                    *soma.tipoCartaoCredito)
                                                              : QString())
                                    : TipoOperacaoFechamentoCaixaEnumExtension::descricao(soma.tipoOperacao);
        comprovante().textLeftAndRight(QStringLiteral("   ") + tipo, DoubleExtension::moneyWithoutSymbol(soma.valor));
    }
}

void ComprovanteFechamentoCaixa::build() {
    using DoubleExtension::moneyWithoutSymbol;
    IComprovante& c = comprovante();
    const TextoOpcoes centro{.alignment = ComprovanteAlignment::center};
    ComprovanteCabecalhoBloco(c, dadosEmpresa(), logoHabilitada()).build();
    c.hr(QStringLiteral("="));
    c.text(QStringLiteral("FECHAMENTO DE CAIXA"), centro);
    c.hr();
    c.text(QStringLiteral("Abertura: ") + DateTimeExtension::formatted(fechamentoCaixa_.dataAbertura));
    c.text(QStringLiteral("Fechamento: ") + DateTimeExtension::formatted(fechamentoCaixa_.dataFechamento));
    c.line();
    // A name made of blanks counts as no name, and the line is left out.
    if (!nomeDispositivo_.trimmed().isEmpty()) c.text(QStringLiteral("Dispositivo: ") + nomeDispositivo_);
    c.hr();
    c.text(QStringLiteral("Totais em caixa"), centro);
    for (const FechamentoCaixaFormaPagamentoDto& forma : fechamentoCaixa_.fechamentoCaixaFormaPagamentos) {
        c.textLeftAndRight(EnumFormaPagamentoExtension::descricao(forma.formaPagamento), moneyWithoutSymbol(forma.valor));
        // Cash goes to its breakdown without a test on the amounts, unlike credit card below.
        if (forma.formaPagamento == EnumFormaPagamento::dinheiro)
            detalhamento(fechamentoCaixa_.operacoesEmDinheiroSomadas(), false);
        if (forma.formaPagamento == EnumFormaPagamento::cartaoCredito) {
            const QList<FechamentoCaixaOperacaoItem> somadas = fechamentoCaixa_.operacoesCartaoCreditoSomadas();
            // Adds up the card entries to see whether there is anything to detail. Entries of
            // 50.00 and 30.00 give 80, so both are listed; entries that add up to 0 leave the
            // method's own line standing alone.
            double credito = 0;
            for (const FechamentoCaixaOperacaoItem& soma : somadas) credito += soma.valor;
            if (credito > 0) detalhamento(somadas, true);
        }
    }
    c.line();
    // Summed in cents, as the register stores and shows it.
    c.textLeftAndRight(QStringLiteral("TOTAL R$"), moneyWithoutSymbol(fechamentoCaixa_.valorTotal()));
    ComprovanteRodapeBloco(c, false, QString(), fonteAumentada(), true).build();
    imprimir();
}
