/*
 * Writes the voucher of a POS card transaction from the payment taken over at construction.
 * build() reads the transaction inside that payment, fills the comprovante held by the base class
 * from top to bottom, cuts the paper and then calls imprimir(). A cancelled transaction takes the
 * same path, with an extra heading, a plainer amount line and the deletion time in place of the
 * transaction time.
 */
#include "app/modules/comprovante/documentos/comprovante_transacao_pos.h"

#include "app/modules/comprovante/blocos/comprovante_cabecalho_simplificado_nao_fiscal_bloco.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/extensions/date_time_extension.h"
#include "pkg_utils/extensions/double_extension.h"

ComprovanteTransacaoPOS::ComprovanteTransacaoPOS(DadosEmpresaDto dadosEmpresa, ImpressoraConfigDto impressora,
                                                 bool logoHabilitada, VendaFormaPagamentoDto pagamento)
    : ComprovanteDocumento(std::move(dadosEmpresa), std::move(impressora), logoHabilitada),
      pagamento_(std::move(pagamento)) {}

void ComprovanteTransacaoPOS::build() {
    // Must stay ahead of the dereference below, which needs a transaction to be present.
    if (!pagamento_.transacao) throw AppException(QStringLiteral("Transação não informada"));
    const VendaFormaPagamentoTransacaoDto& transacao = *pagamento_.transacao;
    IComprovante& c = comprovante();
    const TextoOpcoes centro{.alignment = ComprovanteAlignment::center};
    const bool cancelada = transacao.cancelada();
    ComprovanteCabecalhoSimplificadoNaoFiscalBloco(c, dadosEmpresa(), logoHabilitada()).build();
    c.text(dadosEmpresa().cpfCnpj.isNull() ? QStringLiteral("") : dadosEmpresa().cpfCnpj, centro);
    if (cancelada) {
        c.hr(QStringLiteral("="));
        c.text(QStringLiteral("CANCELAMENTO"), centro);
    }
    c.hr();
    const QString forma =
        pagamento_.formaPagamento ? EnumFormaPagamentoExtension::descricao(*pagamento_.formaPagamento) : QString();
    // A payment of 90.00 in 3 instalments gives "3x " followed by 30.00 as money. A count below 1
    // leaves the text empty, which avoids a division by zero and drops the line further down.
    const QString parcelas = transacao.parcelas >= 1 ? QString::number(transacao.parcelas) + QStringLiteral("x ") +
                                                           DoubleExtension::money(pagamento_.valor / transacao.parcelas)
                                                     : QString();
    const QString valor = DoubleExtension::money(pagamento_.valor);
    if (cancelada)
        c.text(forma + u' ' + valor, {.bold = true});
    else
        c.textLeftAndRight(forma, valor, {.bold = true});
    if (!parcelas.trimmed().isEmpty()) c.text(parcelas);
    if (!cancelada) c.hr();
    c.textLeftAndRight(QStringLiteral("AUT ") + transacao.codigoAutorizacao,
                       pagamento_.bandeiraCartao ? EnumBandeiraCartaoHelper::descricao(*pagamento_.bandeiraCartao)
                                                 : QString());
    QDateTime quando = cancelada ? transacao.base->dataHoraDeletado : transacao.dataHoraTransacao;
    // When the chosen time is null, the creation time of the payment stands in; if that is null
    // too, only the label "Data/Hora " is printed.
    if (quando.isNull() && pagamento_.base) quando = pagamento_.base->dataHoraCriado;
    c.text(QStringLiteral("Data/Hora ") + (quando.isNull() ? QString() : DateTimeExtension::formattedOnlyShortDateTime(quando)));
    if (!transacao.serialPagamentoIntegradoAplicativo.isNull())
        c.text(QStringLiteral("ID ") + transacao.serialPagamentoIntegradoAplicativo);
    c.cut();
    imprimir();
}
