/*
 * Prints a coupon that lets one line of a sale be exchanged. The coupon carries only the id of its
 * line, so build() finds the description in the sale and then prints it with the coupon's code.
 * The same code appears as text and as bars.
 */
#include "app/modules/comprovante/documentos/comprovante_cupom_troca.h"

#include <algorithm>

#include "app/modules/comprovante/blocos/comprovante_cabecalho_bloco.h"
#include "app/modules/comprovante/blocos/comprovante_rodape_bloco.h"
#include "pkg_utils/exceptions/app_exception.h"

ComprovanteCupomTroca::ComprovanteCupomTroca(DadosEmpresaDto dadosEmpresa, ImpressoraConfigDto impressora,
                                             bool logoHabilitada, VendaDto venda, CupomTrocaDto cupom)
    : ComprovanteDocumento(std::move(dadosEmpresa), std::move(impressora), logoHabilitada),
      venda_(std::move(venda)),
      cupom_(std::move(cupom)) {}

void ComprovanteCupomTroca::build() {
    // The lookup comes before the first write because a mismatched sale and coupon must end in the
    // exception, not in a partly written receipt. Past the check, the iterator can be
    // dereferenced.
    const auto item = std::find_if(venda_.itens.cbegin(), venda_.itens.cend(), [this](const VendaItemDto& linha) {
        return linha.base.id == cupom_.idVendaItem;
    });
    if (item == venda_.itens.cend())
        throw AppException(QStringLiteral("Item do cupom de troca não encontrado na venda."));
    IComprovante& c = comprovante();
    const TextoOpcoes centro{.alignment = ComprovanteAlignment::center};
    ComprovanteCabecalhoBloco(c, dadosEmpresa(), logoHabilitada()).build();
    c.hr(QStringLiteral("="));
    c.text(QStringLiteral("CUPOM DE TROCA ") + venda_.codigoVendaDisplay(), centro);
    c.hr(QStringLiteral("-"));
    c.text(item->descricao, {.dobroAltura = fonteAumentada()});
    // The readable code lets it be typed in when the bars cannot be scanned.
    c.text(QStringLiteral("Código do cupom: ") + cupom_.codigoBarras, centro);
    c.barCode128(cupom_.codigoBarras);
    ComprovanteRodapeBloco(c, false, venda_.observacao, fonteAumentada(), true).build();
    imprimir();
}
