/*
 * Composes and prints the notice that tells a production point not to make items already cancelled
 * from an order. The constructor picks the printer, and build() then writes the title, the order's
 * heading, the warning, the items, the delivery details when they apply, and the footer, before
 * printing. No values are asked for, as the notice is about what to stop making.
 */
#include "app/modules/comprovante/documentos/comprovante_cancelamento_pedido_atendimento.h"

#include "app/modules/comprovante/blocos/cabecalho_pedido_atendimento_bloco.h"
#include "app/modules/comprovante/blocos/comprovante_info_entrega_bloco.h"
#include "app/modules/comprovante/blocos/comprovante_item_bloco.h"
#include "app/modules/comprovante/blocos/comprovante_rodape_bloco.h"

ComprovanteCancelamentoPedidoAtendimento::ComprovanteCancelamentoPedidoAtendimento(
    DadosEmpresaDto dadosEmpresa, const ImpressoraConfigDto& impressora, bool logoHabilitada, Dados dados)
    : ComprovanteDocumento(std::move(dadosEmpresa),
                           dados.pontoImpressao ? dados.pontoImpressao->toImpressoraConfig() : impressora, logoHabilitada),
      dados_(std::move(dados)) {}

void ComprovanteCancelamentoPedidoAtendimento::build() {
    IComprovante& c = comprovante();
    const TextoOpcoes centro{.alignment = ComprovanteAlignment::center};
    c.hr(QStringLiteral("="));
    c.text(QStringLiteral("CANCELAMENTO"), centro);
    if (dados_.pontoImpressao) c.text(dados_.pontoImpressao->descricao, centro);
    c.hr(QStringLiteral("="));
    CabecalhoPedidoAtendimentoBloco(c, dados_.venda).build();
    c.line();
    c.hr(QStringLiteral("="));
    c.text(QStringLiteral("NÃO PRODUZIR"), centro);
    c.text(QStringLiteral("ITEM JÁ CANCELADO"), centro);
    c.hr(QStringLiteral("="));
    c.line();
    // A 42-column printer breaks the line and a 48-column one does not. Cancelled lines have to be
    // both shown and marked, since they are the subject of this notice.
    ComprovanteItemBloco(c, dados_.itens, dados_.composicoes,
                         {.quebrarLinha = numeroColunas() < 48,
                          .dobroAltura = fonteAumentada(),
                          .numeroAtendimento = dados_.venda.numeroAtendimento,
                          .exibirCancelados = true,
                          .negrito = true,
                          .espacarItens = true,
                          .marcarCancelados = true})
        .build();
    // The block itself decides whether the sale calls for delivery details; asking first avoids a
    // rule with nothing under it.
    if (ComprovanteInfoEntregaBloco::seAplica(dados_.venda)) {
        c.hr();
        ComprovanteInfoEntregaBloco(c, dados_.venda).build();
    }
    // The order's observation is repeated in the footer, without the thank-you, and the cut comes
    // with it, so printing is all that may follow.
    ComprovanteRodapeBloco(c, false, dados_.venda.observacao, fonteAumentada(), false).build();
    imprimir();
}
