/*
 * Builds a payment order in memory from a sale. The amount still open is settled first, because a
 * sale with nothing to pay ends in an exception before anything else is built. Then come the two
 * title lines, the customer, the lines and the fees, with the item factory turning each sale line
 * into an order line. No ids are set here, so the order and its parts carry empty ones.
 */
#include "app/modules/ordem_pagamento/factories/ordem_pagamento_factory.h"

#include "app/shared/time/clock.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/extensions/double_extension.h"

namespace OrdemPagamentoItemFactory {

namespace {

// A null name becomes an empty, non-null one; the id and idItem stay unset.
OrdemPagamentoSubItemDto subItem(const QString& nome, double valor) {
    OrdemPagamentoSubItemDto s;
    s.nome = nome.isNull() ? QStringLiteral("") : nome;
    s.valor = valor;
    return s;
}

}  // namespace

OrdemPagamentoItemDto fromVendaItemDto(const VendaItemDto& item) {
    OrdemPagamentoItemDto linha;
    linha.nome = item.descricao.isNull() ? QStringLiteral("") : item.descricao;
    linha.quantidade = item.qtd;
    linha.numeroCasasDecimais = item.casasDecimaisUnidade;
    linha.valorUnitario = item.valorUnitario;
    // Add-ons keep their own price as the sub-line's value, apart from the line's unit price.
    for (const VendaItemComplementoItemDto& complemento : item.vendaItemComplementoItems)
        linha.subitens.append(subItem(complemento.descricao, complemento.preco));
    linha.desconto = item.descontoReais;
    // Copied as it stands: fromVendaDto drops cancelled lines before calling, but a direct caller
    // gets the flag through.
    linha.cancelado = item.cancelado;
    linha.observacoes = item.observacao;
    return linha;
}

OrdemPagamentoItemDto fromVendaItemComposicaoDto(const VendaItemComposicaoDto& composicao) {
    OrdemPagamentoItemDto linha;
    linha.nome = composicao.descricao.isNull() ? QStringLiteral("") : composicao.descricao;
    linha.quantidade = composicao.qtd;
    linha.numeroCasasDecimais = composicao.casasDecimaisUnidade;
    linha.valorUnitario = composicao.valorUnitario;
    // The parts are priced in the composed line itself: on the POS they only say what it holds.
    for (const VendaItemDto& parte : composicao.itens)
        if (!parte.cancelado) linha.subitens.append(subItem(parte.descricao, 0));
    for (const VendaItemComplementoItemDto& complemento : composicao.complementosItens())
        linha.subitens.append(subItem(complemento.descricao, complemento.preco));
    linha.desconto = composicao.descontoReais;
    linha.cancelado = composicao.cancelado;
    linha.observacoes = composicao.observacao;
    return linha;
}

}  // namespace OrdemPagamentoItemFactory

namespace OrdemPagamentoFactory {

namespace {

// Gives a null text when the customer or the address is missing; the order then carries null as
// its address, and the title falls back to the kind of sale.
QString enderecoDe(const VendaDto& venda) {
    return venda.cliente && venda.cliente->endereco ? venda.cliente->endereco->enderecoCompleto() : QString();
}

QString nomeDe(const VendaDto& venda) { return venda.cliente ? venda.cliente->nomeCliente : QString(); }

// The first two lines the POS shows: who and where for a delivery, the table or tab for a
// service, else the kind of sale.
std::pair<QString, QString> tituloSubtitulo(const VendaDto& venda) {
    // A sale without a kind yields "", not null, so both title lines are still set.
    const QString tipo = venda.tipoVenda ? EnumTipoVendaHelper::descricao(*venda.tipoVenda) : QStringLiteral("");
    // Blankness is judged on the trimmed text, but the text itself is returned untrimmed, line
    // breaks included.
    const auto ou = [](const QString& valor, const QString& alternativa) {
        return valor.trimmed().isEmpty() ? alternativa : valor;
    };
    if (venda.tipoVenda == EnumTipoVenda::delivery) {
        // A delivery sale without delivery data counts as not going to an address and takes the
        // branch for pick-up, as eating in does.
        const bool noEndereco = venda.delivery && venda.delivery->tipoEntrega == EnumDeliveryTipoEntrega::entregaNoEndereco;
        // The address is the title and the name the subtitle. Without an address the title is the
        // kind of sale; without a name the subtitle is "" rather than null.
        if (noEndereco) return {ou(enderecoDe(venda), tipo), ou(nomeDe(venda), QStringLiteral(""))};
        return {ou(nomeDe(venda), tipo), QStringLiteral("Delivery - Retirada no local")};
    }
    // A service sale that lacks its service data falls through to the plain kind of sale.
    if (venda.tipoVenda == EnumTipoVenda::atendimento && venda.atendimento) {
        const VendaAtendimentoDto& a = *venda.atendimento;
        // The tab wins when both ids are filled. The ids only choose the word; the number shown is
        // identificador, so idMesa "m5" with identificador "5" gives "Mesa 5".
        const QString prefixo = !a.idComanda.trimmed().isEmpty() ? QStringLiteral("Comanda")
                                : !a.idMesa.trimmed().isEmpty() ? QStringLiteral("Mesa")
                                                                : QStringLiteral("Atendimento");
        return {prefixo + QLatin1Char(' ') + a.identificador, QStringLiteral("")};
    }
    return {tipo, QStringLiteral("")};
}

}  // namespace

OrdemPagamentoDto fromVendaDto(int idPos, const QString& serial, const VendaDto& venda) {
    // What is still open, on the cent: a difference of two binary amounts (30.3 - 10.1) would
    // otherwise reach the POS with a stray fraction of a cent.
    const double restante = std::max(0.0, DoubleExtension::toRound(venda.valorTotal - venda.valorPago, 2));
    // The clamp above has already turned an overpaid sale into 0: 10.0 less 12.5 is refused just
    // like a sale paid in full.
    if (restante <= 0)
        throw AppException(
            QStringLiteral("Não é possível gerar uma ordem de pagamento com valor total a pagar menor ou igual a zero."));
    OrdemPagamentoDto ordem;
    ordem.idPOS = idPos;
    ordem.serial = serial;
    ordem.dataHoraCriada = Clock::current().now();
    std::tie(ordem.titulo, ordem.subtitulo) = tituloSubtitulo(venda);
    if (venda.cliente) {
        const VendaClienteDto& cliente = *venda.cliente;
        ordem.nomeCliente = cliente.nomeCliente;
        // The CNPJ is taken only when the CPF is null.
        ordem.cpfCnpjCliente = !cliente.cpfCliente.isNull() ? cliente.cpfCliente : cliente.cnpjCliente;
        ordem.enderecoCliente = enderecoDe(venda);
        ordem.telefoneCliente = cliente.foneCliente;
    }
    ordem.observacoes = venda.observacao.isNull() ? QStringLiteral("") : venda.observacao;
    // Composed lines go first, and this order of insertion is the order in the JSON.
    for (const VendaItemComposicaoDto& composicao : venda.composicoes)
        if (!composicao.cancelado) ordem.itens.append(OrdemPagamentoItemFactory::fromVendaItemComposicaoDto(composicao));
    // Parts of a composed line can also stand in the sale's own list, marked by the composition's
    // id. They are skipped here because they already appear as sub-lines above.
    for (const VendaItemDto& item : venda.itens)
        if (item.idVendaItemComposicao.trimmed().isEmpty() && !item.cancelado)
            ordem.itens.append(OrdemPagamentoItemFactory::fromVendaItemDto(item));
    for (const VendaTaxaServicoDto& taxa : venda.taxasServico) {
        if (!taxa.selecionada) continue;
        OrdemPagamentoTaxaDto linha;
        linha.nome = taxa.nome;
        linha.valor = taxa.valorTotal;
        ordem.taxas.append(linha);
    }
    // The delivery fee has no selection flag: it is added whenever present, after the service
    // fees.
    if (venda.delivery && venda.delivery->taxaEntrega) {
        OrdemPagamentoTaxaDto entrega;
        entrega.nome = venda.delivery->taxaEntrega->nome;
        entrega.valor = venda.delivery->taxaEntrega->valor;
        ordem.taxas.append(entrega);
    }
    ordem.desconto = venda.descontoReais;
    // The total is the open balance, not a sum of the lines: a sale of 30.3 with 10.1 paid gives
    // 20.2 while still listing all its live lines.
    ordem.total = restante;
    return ordem;
}

}  // namespace OrdemPagamentoFactory
