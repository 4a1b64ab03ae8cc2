/*
 * Builds the bill of a sale from top to bottom, using shared blocks for the header, items,
 * subtotal, delivery data and footer, and writing the titles, totals and payments itself. One
 * flag, pedidoEntrega_, fixed at construction, turns the same sequence into the delivery order. A
 * second one, pafNfce, changes the tab's title and adds the cancelled lines. The sections depend
 * on the sale's data, so a missing client, discount, payment or fiscal note leaves out its section
 * together with its rule.
 */
#include "app/modules/comprovante/documentos/comprovante_conferencia.h"

#include "app/modules/comprovante/blocos/comprovante_cabecalho_bloco.h"
#include "app/modules/comprovante/blocos/comprovante_info_entrega_bloco.h"
#include "app/modules/comprovante/blocos/comprovante_item_bloco.h"
#include "app/modules/comprovante/blocos/comprovante_pagamento_entrega_bloco.h"
#include "app/modules/comprovante/blocos/comprovante_rodape_bloco.h"
#include "app/modules/comprovante/blocos/comprovante_subtotal_venda_bloco.h"
#include "app/modules/comprovante/documentos/comprovante_venda_nao_fiscal.h"
#include "pkg_utils/extensions/double_extension.h"

// The public constructor always yields the conference form; only a derived class can reach the
// overload that sets pedidoEntrega.
ComprovanteConferencia::ComprovanteConferencia(DadosEmpresaDto dadosEmpresa, ImpressoraConfigDto impressora,
                                               bool logoHabilitada, Dados dados)
    : ComprovanteConferencia(std::move(dadosEmpresa), std::move(impressora), logoHabilitada, std::move(dados), false) {}

ComprovanteConferencia::ComprovanteConferencia(DadosEmpresaDto dadosEmpresa, ImpressoraConfigDto impressora,
                                               bool logoHabilitada, Dados dados, bool pedidoEntrega)
    : ComprovanteDocumento(std::move(dadosEmpresa), std::move(impressora), logoHabilitada),
      dados_(std::move(dados)),
      pedidoEntrega_(pedidoEntrega) {}

void ComprovanteConferencia::build() {
    using DoubleExtension::moneyWithoutSymbol;
    IComprovante& c = comprovante();
    const VendaDto& venda = dados_.venda;
    const TextoOpcoes centro{.alignment = ComprovanteAlignment::center};
    ComprovanteCabecalhoBloco(c, dadosEmpresa(), logoHabilitada(), true).build();
    c.hr(QStringLiteral("="));
    c.text((pedidoEntrega_ ? QStringLiteral("ENTREGA") : QStringLiteral("CONFERÊNCIA")) + QStringLiteral(" - VENDA ") +
               venda.codigoVendaDisplay(),
           centro);
    c.hr();
    if (!pedidoEntrega_ && venda.numeroAtendimento) {
        c.text(QStringLiteral("Nro. atendimento %1").arg(*venda.numeroAtendimento), centro);
        c.hr();
    }
    // Depends on the type of sale, not on the flag: a tab's title is also printed on a delivery
    // order, while its table is not.
    if (venda.tipoVenda == EnumTipoVenda::atendimento) {
        c.text(dados_.pafNfce ? venda.tituloVendaPAFDisplay() : venda.tituloVendaDisplay(), centro);
        if (!pedidoEntrega_ && venda.atendimento && !venda.atendimento->localizacao.isEmpty())
            c.text(QStringLiteral("Mesa ") + venda.atendimento->localizacao, centro);
        c.hr();
    }
    if (venda.cliente && !venda.cliente->nomeCliente.trimmed().isEmpty()) {
        const VendaClienteDto& cliente = *venda.cliente;
        c.text(QStringLiteral("Cliente: ") + cliente.nomeCliente);
        c.line();
        // The address needs both a delivery of the to-the-address type and a filled address. The
        // phone below has no such condition, so a sale that is picked up still shows it.
        const bool entrega = venda.delivery && venda.delivery->tipoEntrega == EnumDeliveryTipoEntrega::entregaNoEndereco;
        if (entrega && cliente.endereco && cliente.endereco->notIsEmpty()) c.text(cliente.endereco->enderecoCompleto());
        if (!cliente.foneCliente.trimmed().isEmpty()) c.text(QStringLiteral("Fone: ") + cliente.foneCliente);
        c.hr();
    }
    // Active lines come first and cancelled ones are appended after them, whatever their order in
    // the sale. With lines A, B (cancelled) and C, the list becomes A, C, "B (CANCELADO)". The
    // loop takes each item by value, so the suffix stays out of dados_ and a second build() would
    // not add it twice.
    QList<VendaItemDto> itens = venda.itensNaoCancelados();
    if (dados_.pafNfce)
        for (VendaItemDto item : venda.itens)
            if (item.cancelado) {
                item.descricao += QStringLiteral(" (CANCELADO)");
                itens.append(item);
            }
    // Below 48 columns the block is told to break lines. exibirCancelados follows the same flag
    // that appended the cancelled lines, so change the two together.
    ComprovanteItemBloco(c, itens, venda.composicoes,
                         {.quebrarLinha = numeroColunas() < 48,
                          .dobroAltura = fonteAumentada(),
                          .exibirCabecalho = true,
                          .exibirValores = true,
                          .exibirCancelados = dados_.pafNfce,
                          .espacarItens = true})
        .build();
    c.hr();
    ComprovanteSubtotalVendaBloco(c, venda, !pedidoEntrega_).build();
    // The coupon line sits inside the discount test: a coupon on a sale with no discount in reais
    // is not mentioned.
    if (venda.descontoReais > 0) {
        c.textLeftAndRight(QStringLiteral("Desconto R$"), moneyWithoutSymbol(venda.descontoReais));
        if (venda.delivery && !venda.delivery->idConfigCupomDesconto.isEmpty())
            c.text(QStringLiteral(" (Cupom ") + venda.delivery->codigoCupom + QStringLiteral(" aplicado)"));
    }
    c.textLeftAndRight(QStringLiteral("TOTAL"), moneyWithoutSymbol(venda.valorTotal));
    // With nothing paid the whole section is skipped, including "FALTA", so an unpaid bill shows
    // just its total.
    if (venda.pagamento.valorTotalPago() > 0) {
        c.line();
        c.textLeftAndRight(QStringLiteral("Forma de Pagamento"), QStringLiteral("Valor Pago"));
        for (const VendaFormaPagamentoDto& pagamento : venda.pagamento.formasPagamento()) {
            // A removed payment was never paid.
            if (pagamento.base && pagamento.base->isDeleted()) continue;
            c.textLeftAndRight(pagamento.formaPagamento ? EnumFormaPagamentoExtension::descricao(*pagamento.formaPagamento)
                                                        : QString(),
                               moneyWithoutSymbol(pagamento.valor));
        }
        // The sign of valorTroco picks the label: 5 prints as "Troco" 5, -5 as "FALTA" 5 with the
        // sign removed, and 0 prints neither.
        if (venda.valorTroco > 0)
            c.textLeftAndRight(QStringLiteral("Troco"), moneyWithoutSymbol(venda.valorTroco));
        else if (venda.valorTroco < 0)
            c.textLeftAndRight(QStringLiteral("FALTA"), moneyWithoutSymbol(-venda.valorTroco));
    }
    if (venda.tipoVenda == EnumTipoVenda::delivery) {
        c.hr();
        ComprovanteInfoEntregaBloco(c, venda).build();
        ComprovantePagamentoEntregaBloco(c, venda).build();
    }
    if (dados_.notaFiscal) {
        c.hr();
        c.text(ComprovanteVendaNaoFiscal::linhaNotaFiscal(*dados_.notaFiscal));
    }
    if (!pedidoEntrega_ && !dados_.observacaoConferencia.trimmed().isEmpty()) {
        c.hr();
        c.text(dados_.observacaoConferencia);
    }
    ComprovanteRodapeBloco(c, false, venda.observacao, fonteAumentada(), true).build();
    imprimir();
}
