/*
 * Prints tickets for a sale's item, or for the compositions of a multi-flavour one. Each print job
 * follows the same order: recomecar empties the builder, then each ticket is written as cabecalho,
 * descricao and rodape, and imprimir sends the job. build makes one ticket for an item measured in
 * fractions and one per unit for the others, split into several jobs when there are many.
 * buildMultissabor puts all its tickets in one job and does not use item_.
 */
#include "app/modules/comprovante/documentos/comprovante_ticket.h"

#include <algorithm>
#include <cmath>

#include "app/modules/comprovante/blocos/comprovante_cabecalho_simplificado_nao_fiscal_bloco.h"
#include "app/shared/time/clock.h"
#include "pkg_utils/extensions/date_time_extension.h"
#include "pkg_utils/extensions/double_extension.h"

ComprovanteTicket::ComprovanteTicket(DadosEmpresaDto dadosEmpresa, ImpressoraConfigDto impressora, bool logoHabilitada,
                                     std::optional<VendaItemDto> item, QString codigoVenda)
    : ComprovanteDocumento(std::move(dadosEmpresa), std::move(impressora), logoHabilitada),
      item_(std::move(item)),
      codigoVenda_(std::move(codigoVenda)) {}

void ComprovanteTicket::cabecalho() {
    IComprovante& c = comprovante();
    ComprovanteCabecalhoSimplificadoNaoFiscalBloco(c, dadosEmpresa(), logoHabilitada()).build();
    c.hr(QStringLiteral("="));
    c.text(QStringLiteral("TICKET - VENDA ") + codigoVenda_,
           {.alignment = ComprovanteAlignment::center, .dobroAltura = fonteAumentada()});
}

// Ends each ticket with its own cut, so the tickets of one job come apart. The clock is read again
// for every ticket.
void ComprovanteTicket::rodape() {
    IComprovante& c = comprovante();
    c.hr(QStringLiteral("="));
    c.text(QStringLiteral("Data/Hora: ") + DateTimeExtension::formatted(Clock::current().now()),
           {.alignment = ComprovanteAlignment::center});
    c.cut();
}

// A null text is replaced by an empty one, so the builder does not receive a null string here.
void ComprovanteTicket::descricao(const QString& texto) {
    comprovante().text(texto.isNull() ? QStringLiteral("") : texto, {.alignment = ComprovanteAlignment::center,
                                                                     .bold = true,
                                                                     .dobroAltura = true,
                                                                     .dobroLargura = true});
}

// Each job starts over from the printer's initialisation, holding only its own tickets.
void ComprovanteTicket::recomecar() {
    comprovante().clear();
    comprovante().initialize();
}

void ComprovanteTicket::build() {
    IComprovante& c = comprovante();
    // A unit with decimal places gets one ticket stating the quantity, whether that is 0.5 or 12,
    // because such a quantity is no count of pieces.
    if (item_ && item_->casasDecimaisUnidade > 0) {
        recomecar();
        cabecalho();
        descricao(item_->descricao);
        c.text(DoubleExtension::numberFormat(item_->qtd, item_->casasDecimaisUnidade).trimmed() + u' ' + item_->unidade,
               {.alignment = ComprovanteAlignment::center, .bold = true, .dobroAltura = true, .dobroLargura = true});
        rodape();
        imprimir();
        return;
    }
    // A part of a unit still gets its ticket, so the count ends on a whole number.
    int restantes = item_ && item_->qtd > 0 ? int(std::ceil(item_->qtd)) : 0;
    // Without an item, or with a quantity of zero or less, the count is 0 and nothing prints. This
    // also makes it sound to read item_ inside the loop.
    while (restantes > 0) {
        // Each job takes at most ticketsPorImpressao tickets and the last takes what is left. A
        // quantity of 2.5 starts the count at 3, and the loop ends once the jobs have used up all
        // three.
        const int lote = std::min(restantes, ticketsPorImpressao);
        recomecar();
        for (int i = 0; i < lote; ++i) {
            cabecalho();
            descricao(item_->descricao);
            rodape();
        }
        imprimir();
        restantes -= lote;
    }
}

// An empty list returns before the builder is touched, so no blank job is sent.
void ComprovanteTicket::buildMultissabor(const QList<VendaItemComposicaoDto>& composicoes) {
    if (composicoes.isEmpty()) return;
    IComprovante& c = comprovante();
    recomecar();
    QStringList impressas;
    for (const VendaItemComposicaoDto& composicao : composicoes) {
        // Compositions that repeat an id get one ticket, made from the first of them: ids A, B, A
        // give two tickets. The later one is skipped whole, with its flavours.
        if (impressas.contains(composicao.base.id)) continue;
        impressas.append(composicao.base.id);
        cabecalho();
        descricao(composicao.descricao);
        for (const VendaItemDto& sabor : composicao.itens)
            c.text(QStringLiteral("  ") + sabor.descricao, {.alignment = ComprovanteAlignment::center});
        rodape();
    }
    imprimir();
}
