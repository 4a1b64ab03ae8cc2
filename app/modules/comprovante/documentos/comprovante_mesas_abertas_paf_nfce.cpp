/*
 * Prints a list of open tables and accounts, two lines for each record: its display number and its
 * opening time. The records keep the order in which the caller passed them, as build neither sorts
 * nor filters.
 */
#include "app/modules/comprovante/documentos/comprovante_mesas_abertas_paf_nfce.h"

#include "app/modules/comprovante/blocos/comprovante_cabecalho_bloco.h"
#include "app/modules/comprovante/blocos/comprovante_rodape_bloco.h"
#include "pkg_utils/extensions/date_time_extension.h"

ComprovanteMesasAbertasPAFNFCe::ComprovanteMesasAbertasPAFNFCe(
    DadosEmpresaDto dadosEmpresa, ImpressoraConfigDto impressora, bool logoHabilitada,
    QList<RegistroS2MesaContaDeClienteAbertasPAFNFCeDto> mesasAbertas)
    : ComprovanteDocumento(std::move(dadosEmpresa), std::move(impressora), logoHabilitada),
      mesasAbertas_(std::move(mesasAbertas)) {}

void ComprovanteMesasAbertasPAFNFCe::build() {
    IComprovante& c = comprovante();
    ComprovanteCabecalhoBloco(c, dadosEmpresa(), logoHabilitada()).build();
    c.hr(QStringLiteral("="));
    c.text(QStringLiteral("MESAS ABERTAS"), {.alignment = ComprovanteAlignment::center});
    for (const RegistroS2MesaContaDeClienteAbertasPAFNFCeDto& registro : mesasAbertas_) {
        // The rule goes before each record, so the first one is also parted from the title. With
        // an empty list, the title is followed directly by the footer.
        c.hr();
        c.text(registro.numeroDaMesaOuContaClienteDisplay());
        c.text(QStringLiteral("Abertura: ") + DateTimeExtension::formatted(registro.dataHoraCriado));
    }
    ComprovanteRodapeBloco(c, false, QString(), fonteAumentada(), true).build();
    imprimir();
}
