/*
 * Builds a production order from the lines and compositions it is given, which may differ from
 * those held by the sale, and prints it. The print point, when there is one, matters twice: the
 * constructor takes the printer settings from it, and build puts its description at the top. The
 * sale itself supplies the heading, the attendance number, the delivery details and the
 * observation.
 */
#include "app/modules/comprovante/documentos/comprovante_pedido_atendimento.h"

#include "app/modules/comprovante/blocos/cabecalho_pedido_atendimento_bloco.h"
#include "app/modules/comprovante/blocos/comprovante_info_entrega_bloco.h"
#include "app/modules/comprovante/blocos/comprovante_item_bloco.h"
#include "app/modules/comprovante/blocos/comprovante_rodape_bloco.h"

// The base is initialised before dados_, so the print point is read while `dados` still holds it;
// the move into the member comes afterwards.
ComprovantePedidoAtendimento::ComprovantePedidoAtendimento(DadosEmpresaDto dadosEmpresa,
                                                           const ImpressoraConfigDto& impressora, bool logoHabilitada,
                                                           Dados dados)
    : ComprovanteDocumento(std::move(dadosEmpresa),
                           dados.pontoImpressao ? dados.pontoImpressao->toImpressoraConfig() : impressora, logoHabilitada),
      dados_(std::move(dados)) {}

void ComprovantePedidoAtendimento::build() {
    IComprovante& c = comprovante();
    if (dados_.pontoImpressao) {
        c.text(dados_.pontoImpressao->descricao, {.alignment = ComprovanteAlignment::center});
        c.hr(QStringLiteral("="));
    }
    CabecalhoPedidoAtendimentoBloco(c, dados_.venda).build();
    // Lines are broken on rolls under 48 columns, so 40 breaks them and 48 does not. Grouping and
    // prices are the caller's choice, while attendants, bold and spacing are fixed on for this
    // document.
    ComprovanteItemBloco(c, dados_.itens, dados_.composicoes,
                         {.quebrarLinha = numeroColunas() < 48,
                          .dobroAltura = fonteAumentada(),
                          .numeroAtendimento = dados_.venda.numeroAtendimento,
                          .exibirValores = dados_.exibirValores,
                          .exibirAtendente = true,
                          .negrito = true,
                          .espacarItens = true,
                          .agruparItens = dados_.agruparItens})
        .build();
    // The rule belongs to the delivery details and is skipped along with them.
    if (ComprovanteInfoEntregaBloco::seAplica(dados_.venda)) {
        c.hr();
        ComprovanteInfoEntregaBloco(c, dados_.venda).build();
    }
    ComprovanteRodapeBloco(c, false, dados_.venda.observacao, fonteAumentada(), false).build();
    imprimir();
}
