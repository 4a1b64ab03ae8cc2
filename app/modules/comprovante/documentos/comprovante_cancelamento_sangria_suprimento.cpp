/*
 * Writes the cancellation voucher in one pass: header block, title, value, reason, footer block.
 * The signed value given to the constructor feeds both the title and the amount line, so the two
 * cannot disagree. Nothing reaches the receipt until build() runs, and imprimir() closes it.
 */
#include "app/modules/comprovante/documentos/comprovante_cancelamento_sangria_suprimento.h"

#include "app/modules/comprovante/blocos/comprovante_cabecalho_simplificado_nao_fiscal_bloco.h"
#include "app/modules/comprovante/blocos/comprovante_rodape_bloco.h"
#include "app/modules/comprovante/documentos/comprovante_sangria_suprimento.h"
#include "pkg_utils/extensions/double_extension.h"

ComprovanteCancelamentoSangriaSuprimento::ComprovanteCancelamentoSangriaSuprimento(DadosEmpresaDto dadosEmpresa,
                                                                                   ImpressoraConfigDto impressora,
                                                                                   bool logoHabilitada, double valor,
                                                                                   QString motivoExclusao)
    : ComprovanteDocumento(std::move(dadosEmpresa), std::move(impressora), logoHabilitada),
      valor_(valor),
      motivoExclusao_(std::move(motivoExclusao)) {}

void ComprovanteCancelamentoSangriaSuprimento::build() {
    IComprovante& c = comprovante();
    ComprovanteCabecalhoSimplificadoNaoFiscalBloco(c, dadosEmpresa(), logoHabilitada()).build();
    c.hr(QStringLiteral("="));
    // The sign of valor_ goes into titulo(), shared with the voucher being cancelled, so both use
    // the same wording. Upper-casing the joined text evens out the mixed case of the prefix.
    c.text((QStringLiteral("Cancelamento DE ") + ComprovanteSangriaSuprimento::titulo(valor_)).toUpper(),
           {.alignment = ComprovanteAlignment::center});
    c.hr();
    c.textLeftAndRight(QStringLiteral("Valor"), DoubleExtension::money(valor_));
    // An empty reason drops the whole line, so no bare "Motivo: " label is printed.
    if (!motivoExclusao_.isEmpty()) c.text(QStringLiteral("Motivo: ") + motivoExclusao_);
    ComprovanteRodapeBloco(c, false, QString(), fonteAumentada(), true).build();
    imprimir();
}
