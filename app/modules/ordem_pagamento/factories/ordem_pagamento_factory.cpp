#include "app/modules/ordem_pagamento/factories/ordem_pagamento_factory.h"

#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/extensions/double_extension.h"

namespace OrdemPagamentoFactory {

OrdemPagamentoDto fromVendaDto(int idPos, const QString& serial, const VendaDto& venda) {
    // What is still open, on the cent: a difference of two binary amounts (30.3 - 10.1) would
    // otherwise reach the POS with a stray fraction of a cent.
    const double restante = std::max(0.0, DoubleExtension::toRound(venda.valorTotal - venda.valorPago, 2));
    if (restante <= 0)
        throw AppException(
            QStringLiteral("Não é possível gerar uma ordem de pagamento com valor total a pagar menor ou igual a zero."));
    OrdemPagamentoDto ordem;
    ordem.idPOS = idPos;
    ordem.serial = serial;
    if (venda.base) ordem.idVenda = venda.base->id;
    if (venda.atendimento) {
        const VendaAtendimentoDto& a = *venda.atendimento;
        const QString prefixo = !a.idComanda.trimmed().isEmpty() ? QStringLiteral("Comanda")
                                : !a.idMesa.trimmed().isEmpty() ? QStringLiteral("Mesa")
                                                                : QStringLiteral("Atendimento");
        ordem.titulo = prefixo + QLatin1Char(' ') + a.identificador;
    }
    if (venda.cliente) ordem.nomeCliente = venda.cliente->nomeCliente;
    ordem.observacoes = venda.observacao;
    for (const VendaItemDto& item : venda.itens) {
        if (item.cancelado) continue;
        OrdemPagamentoItemDto linha;
        linha.nome = item.descricao;
        linha.quantidade = item.qtd;
        linha.valorUnitario = item.valorUnitario;
        linha.desconto = item.descontoReais;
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
    ordem.total = restante;
    return ordem;
}

}  // namespace OrdemPagamentoFactory
