#include "app/modules/ordem_pagamento/factories/ordem_pagamento_factory.h"

namespace OrdemPagamentoFactory {

OrdemPagamentoDto fromVendaDto(int idPos, const QString& serial, const VendaDto& venda) {
    OrdemPagamentoDto ordem;
    ordem.idPOS = idPos;
    ordem.serial = serial;
    if (venda.base) ordem.idVenda = venda.base->id;
    ordem.titulo = venda.atendimento ? venda.atendimento->identificador : QString();
    ordem.subtitulo = venda.codigoVenda ? QStringLiteral("Venda %1").arg(*venda.codigoVenda) : QString();
    if (venda.cliente) ordem.nomeCliente = venda.cliente->nomeCliente;
    ordem.observacoes = venda.observacao;
    for (const VendaItemDto& item : venda.itens) {
        if (item.cancelado) continue;
        OrdemPagamentoItemDto linha;
        linha.nome = item.descricao;
        linha.quantidade = item.qtd;
        linha.valorUnitario = item.valorUnitario;
        linha.desconto = item.valorTotalBruto - item.valorTotalLiquido;
        linha.observacoes = item.observacao;
        ordem.itens.append(linha);
    }
    for (const VendaTaxaServicoDto& taxa : venda.taxasServico) {
        if (!taxa.selecionada) continue;
        OrdemPagamentoTaxaDto linha;
        linha.nome = taxa.nome;
        linha.valor = taxa.valorTotal;
        ordem.taxas.append(linha);
    }
    ordem.desconto = venda.descontoReais;
    ordem.total = venda.valorTotal - venda.valorPago;
    return ordem;
}

}  // namespace OrdemPagamentoFactory
