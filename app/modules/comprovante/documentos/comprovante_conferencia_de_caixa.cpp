/*
 * Prints a cash-register session as seen through one payment method. build() first looks up that
 * method's total among the session's totals, then writes the period, the operations and finally
 * the total it found. The total is taken from the session and not summed from the printed
 * operations, so the two agree only if the session's data does. descricaoOperacao() supplies the
 * text under the date and value of an operation and, being static, works without a document.
 */
#include "app/modules/comprovante/documentos/comprovante_conferencia_de_caixa.h"

#include <algorithm>

#include "app/modules/comprovante/blocos/comprovante_cabecalho_bloco.h"
#include "app/modules/comprovante/blocos/comprovante_rodape_bloco.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/extensions/date_time_extension.h"
#include "pkg_utils/extensions/double_extension.h"

ComprovanteConferenciaDeCaixa::ComprovanteConferenciaDeCaixa(DadosEmpresaDto dadosEmpresa, ImpressoraConfigDto impressora,
                                                             bool logoHabilitada, FechamentoCaixaDto fechamentoCaixa,
                                                             QString nomeDispositivo, EnumFormaPagamento formaPagamento)
    : ComprovanteDocumento(std::move(dadosEmpresa), std::move(impressora), logoHabilitada),
      fechamentoCaixa_(std::move(fechamentoCaixa)),
      nomeDispositivo_(std::move(nomeDispositivo)),
      formaPagamento_(formaPagamento) {}

// Builds the text in up to three parts: prefix, kind, sale. The prefix needs both a negative value
// and the sale kind, so a negative operation of another kind is named by its kind alone. Without a
// sale identifier the colon goes too.
QString ComprovanteConferenciaDeCaixa::descricaoOperacao(const FechamentoCaixaOperacaoItem& operacao) {
    QString texto;
    if (operacao.valor < 0 && operacao.tipoOperacao == TipoOperacaoFechamentoCaixaEnum::venda)
        texto = QStringLiteral("Troco/Saída da ");
    texto += TipoOperacaoFechamentoCaixaEnumExtension::descricao(operacao.tipoOperacao);
    if (!operacao.identificadorVenda.isEmpty()) texto += QStringLiteral(": ") + operacao.identificadorVenda;
    return texto;
}

void ComprovanteConferenciaDeCaixa::build() {
    using DoubleExtension::moneyWithoutSymbol;
    const auto& totais = fechamentoCaixa_.fechamentoCaixaFormaPagamentos;
    // The search runs before comprovante() is touched, so a failure leaves no half-written
    // receipt. The iterator points into fechamentoCaixa_ and is read again at the total line; the
    // list must not be changed in between.
    const auto total = std::find_if(totais.cbegin(), totais.cend(),
                                    [this](const auto& forma) { return forma.formaPagamento == formaPagamento_; });
    if (total == totais.cend())
        throw AppException(QStringLiteral("Nenhum total de ") + EnumFormaPagamentoExtension::descricao(formaPagamento_) +
                           QStringLiteral(" no caixa."));
    IComprovante& c = comprovante();
    const TextoOpcoes centro{.alignment = ComprovanteAlignment::center};
    ComprovanteCabecalhoBloco(c, dadosEmpresa(), logoHabilitada()).build();
    c.hr(QStringLiteral("="));
    c.text(QStringLiteral("CONFERÊNCIA DE CAIXA"), centro);
    c.hr();
    c.text(QStringLiteral("Início: ") + DateTimeExtension::formatted(fechamentoCaixa_.dataAbertura));
    // An open session has no closing time to show, so a dash takes its place.
    c.text(QStringLiteral("Final: ") + (fechamentoCaixa_.aberto() ? QStringLiteral("-")
                                                                   : DateTimeExtension::formatted(fechamentoCaixa_.dataFechamento)));
    c.text(QStringLiteral("Forma de pagamento: ") + EnumFormaPagamentoExtension::descricao(formaPagamento_));
    c.line();
    if (!nomeDispositivo_.trimmed().isEmpty()) c.text(QStringLiteral("Dispositivo: ") + nomeDispositivo_);
    c.hr();
    c.text(QStringLiteral("Operações"), centro);
    c.hr();
    // The list is printed as it comes, without comparing an operation's method with
    // formaPagamento_. An empty list leaves the heading followed directly by the total.
    for (const FechamentoCaixaOperacaoItem& operacao : fechamentoCaixa_.operacoes) {
        c.textLeftAndRight(DateTimeExtension::formatted(operacao.dataHoraCriado), moneyWithoutSymbol(operacao.valor));
        c.text(descricaoOperacao(operacao));
        // The tests run left to right, so the optional card type is read only once it is known to
        // be there.
        if (operacao.formaPagamento == EnumFormaPagamento::cartaoCredito && operacao.tipoCartaoCredito &&
            *operacao.tipoCartaoCredito != EnumFormaPagamentoCartaoCredito::indefinido) {
            // A missing instalment count becomes 0. Only 2 or more is spelled out: 3 adds "em 3X",
            // while 0 or 1 leaves just the card type.
            const int parcelas = operacao.parcela.value_or(0);
            c.text(EnumFormaPagamentoCartaoCreditoExtension::descricao(*operacao.tipoCartaoCredito) + u' ' +
                   (parcelas >= 2 ? QStringLiteral("em %1X").arg(parcelas) : QString()));
        }
        c.hr();
    }
    c.line();
    c.textLeftAndRight(QStringLiteral("TOTAL R$"), moneyWithoutSymbol(total->valor));
    ComprovanteRodapeBloco(c, false, QString(), fonteAumentada(), true).build();
    imprimir();
}
