/*
 * Prints the transfers between tables handed over at construction, in the order of the list.
 * build() writes the company header and title, then one ruled section per transfer with its items,
 * and closes with the footer block before imprimir() sends the job. An empty list still yields a
 * printed document with header, title and footer.
 */
#include "app/modules/comprovante/documentos/comprovante_transferencias_entre_mesas_paf_nfce.h"

#include "app/modules/comprovante/blocos/comprovante_cabecalho_bloco.h"
#include "app/modules/comprovante/blocos/comprovante_rodape_bloco.h"
#include "pkg_utils/extensions/double_extension.h"

ComprovanteTransferenciasEntreMesasPAFNFCe::ComprovanteTransferenciasEntreMesasPAFNFCe(
    DadosEmpresaDto dadosEmpresa, ImpressoraConfigDto impressora, bool logoHabilitada,
    QList<RegistroTransferenciasEntreMesasPAFNFCeDto> transferencias)
    : ComprovanteDocumento(std::move(dadosEmpresa), std::move(impressora), logoHabilitada),
      transferencias_(std::move(transferencias)) {}

void ComprovanteTransferenciasEntreMesasPAFNFCe::build() {
    IComprovante& c = comprovante();
    const TextoOpcoes centro{.alignment = ComprovanteAlignment::center};
    // Below 48 columns, description and values may not fit side by side, so each item takes two
    // lines with the values aligned right. Exactly 48 columns still uses the single line.
    const bool duasLinhas = numeroColunas() < 48;
    ComprovanteCabecalhoBloco(c, dadosEmpresa(), logoHabilitada()).build();
    c.hr(QStringLiteral("="));
    c.text(QStringLiteral("TRANSFERÊNCIAS ENTRE MESAS"), centro);
    for (const RegistroTransferenciasEntreMesasPAFNFCeDto& transferencia : transferencias_) {
        c.hr();
        c.text(transferencia.titulo, centro);
        c.textLeftAndRight(QStringLiteral("Origem Descrição"), QStringLiteral("Qtd Un Vl Unit"));
        for (const RegistroItensTransferenciasEntreMesasPAFNFCeDto& item : transferencia.itens) {
            const QString esquerda = item.mesaContaClienteOrigemDisplay() + u' ' + item.descricaoProduto;
            // A negative number of decimal places is raised to 0 before formatting, so -1 prints
            // the quantity without decimals.
            const QString direita =
                DoubleExtension::numberFormat(item.quantidade, std::max(0, item.casasDecimaisQuantidade)).trimmed() +
                item.unidade + u' ' + DoubleExtension::moneyWithoutSymbol(item.valorUnitario);
            if (duasLinhas) {
                c.text(esquerda);
                c.text(direita, {.alignment = ComprovanteAlignment::right});
            } else {
                c.textLeftAndRight(esquerda, direita);
            }
        }
    }
    ComprovanteRodapeBloco(c, false, QString(), fonteAumentada(), true).build();
    imprimir();
}
