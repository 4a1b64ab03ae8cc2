/*
 * Prints the instalments of a sale on account, choosing the layout by the printer's width. The
 * sale gives the customer and the closing note, while the documents, due dates and amounts come
 * from the instalment list alone. The total is added up before anything is written and printed
 * under the list in both layouts.
 */
#include "app/modules/comprovante/documentos/comprovante_crediario.h"

#include "app/modules/comprovante/blocos/comprovante_cabecalho_bloco.h"
#include "app/modules/comprovante/blocos/comprovante_cliente_bloco.h"
#include "app/modules/comprovante/blocos/comprovante_rodape_bloco.h"
#include "pkg_utils/extensions/date_time_extension.h"
#include "pkg_utils/extensions/double_extension.h"

ComprovanteCrediario::ComprovanteCrediario(DadosEmpresaDto dadosEmpresa, ImpressoraConfigDto impressora,
                                           bool logoHabilitada, VendaDto venda, QList<ContaPagarReceberDto> parcelas)
    : ComprovanteDocumento(std::move(dadosEmpresa), std::move(impressora), logoHabilitada),
      venda_(std::move(venda)),
      parcelas_(std::move(parcelas)) {}

void ComprovanteCrediario::build() {
    using DoubleExtension::moneyWithoutSymbol;
    IComprovante& c = comprovante();
    double total = 0;
    // The sum covers the instalments received, not the sale's own value: three of 50 give
    // "Parcelas" 3 and a total of 150, even if the sale was worth more. An empty list gives 0.
    for (const ContaPagarReceberDto& parcela : parcelas_) total += parcela.valor;
    // A null due date becomes an empty text, so the instalment is still listed and counted, only
    // without its date.
    const auto vencimento = [](const ContaPagarReceberDto& parcela) {
        return parcela.vencimento.isNull() ? QString() : DateTimeExtension::formattedOnlyDate(parcela.vencimento);
    };
    ComprovanteCabecalhoBloco(c, dadosEmpresa(), logoHabilitada()).build();
    c.hr(QStringLiteral("="));
    c.text(QStringLiteral("CARNÊ DE PAGAMENTO"), {.alignment = ComprovanteAlignment::center});
    c.hr();
    if (venda_.cliente) ComprovanteClienteBloco(c, venda_.cliente).build();
    // 48 columns is the limit for putting document, date and value on one line.
    if (numeroColunas() >= 48) {
        c.textLeftAndRight(QStringLiteral("Documento Vencimento"), QStringLiteral("Valor"));
        c.hr(QStringLiteral("="));
        for (const ContaPagarReceberDto& parcela : parcelas_)
            c.textLeftAndRight(parcela.documento + QStringLiteral("  ") + vencimento(parcela),
                               moneyWithoutSymbol(parcela.valor));
        // The column heading already ends in a rule, so with no instalments a second one would
        // follow it directly.
        if (!parcelas_.isEmpty()) c.hr();
    } else {
        for (const ContaPagarReceberDto& parcela : parcelas_) {
            c.text(QStringLiteral("Documento.: ") + parcela.documento);
            c.text(QStringLiteral("Vencimento: ") + vencimento(parcela));
            c.text(QStringLiteral("Valor.....: ") + moneyWithoutSymbol(parcela.valor));
            // Here the rule separates one three-line group from the next, and the last one also
            // closes the list before the count.
            c.hr();
        }
    }
    c.textLeftAndRight(QStringLiteral("Parcelas"), QString::number(parcelas_.size()));
    c.textLeftAndRight(QStringLiteral("TOTAL R$"), moneyWithoutSymbol(total));
    ComprovanteRodapeBloco(c, false, venda_.observacao, fonteAumentada(), true).build();
    imprimir();
}
