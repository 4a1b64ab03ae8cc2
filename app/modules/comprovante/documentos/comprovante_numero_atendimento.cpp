/*
 * Prints a short slip with the sale's attendance number and the current date and time. It uses
 * neither the header nor the footer block, so build makes the cut itself before printing.
 */
#include "app/modules/comprovante/documentos/comprovante_numero_atendimento.h"

#include "app/shared/time/clock.h"

ComprovanteNumeroAtendimento::ComprovanteNumeroAtendimento(DadosEmpresaDto dadosEmpresa, ImpressoraConfigDto impressora,
                                                           bool logoHabilitada, VendaDto venda)
    : ComprovanteDocumento(std::move(dadosEmpresa), std::move(impressora), logoHabilitada), venda_(std::move(venda)) {}

void ComprovanteNumeroAtendimento::build() {
    IComprovante& c = comprovante();
    c.text(QStringLiteral("NRO. ATENDIMENTO"), {.alignment = ComprovanteAlignment::center});
    c.hr(QStringLiteral("-"));
    // A sale without a number passes an empty text here, and the rest of the slip prints as usual.
    c.text(venda_.numeroAtendimento ? QString::number(*venda_.numeroAtendimento) : QString(),
           {.alignment = ComprovanteAlignment::center, .bold = true, .dobroAltura = true});
    c.hr(QStringLiteral("="));
    c.text(QStringLiteral("Data/Hora: ") + Clock::current().now().toString(QStringLiteral("dd/MM/yy HH:mm:ss")));
    c.cut();
    imprimir();
}
