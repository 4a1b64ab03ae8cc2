/*
 * Prints the parts that a sale's receipts have in common onto a ReceiptPagina: the customer lines,
 * the item table and the totals with the payments. The helpers in receipt_venda_blocos fix the
 * type sizes and print the small lines under an item, and the public functions in
 * ReceiptVendaBlocos build on them. A block is appended at the point where it is called, so the
 * caller sets the order of the receipt by the order of its calls. Nothing is kept between calls,
 * and the totals are printed as stored in the sale, not added up from the lines.
 */
#include "app/modules/comprovante_pdf/receipts/receipt_venda_blocos.h"

#include <QSet>

#include "app/modules/pdv/submodules/venda/enums/enum_forma_pagamento.h"
#include "app/modules/pdv/submodules/venda/utils/agrupar_itens.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/pag/enum_bandeira_cartao.h"
#include "pkg_utils/extensions/date_time_extension.h"
#include "pkg_utils/extensions/double_extension.h"

namespace receipt_venda_blocos {

constexpr double kNormal = 17;
constexpr double kPequeno = 14;
const ReceiptRecuo kLinhaTabela{8, 8, 3, 3};
const ReceiptRecuo kLinhaEspacada{10, 10, 3, 3};

// For labels that already carry R$ and for the table's amounts; add-on prices go through money
// instead and keep their symbol.
QString semSimbolo(double valor) { return DoubleExtension::moneyWithoutSymbol(valor); }

void pequena(ReceiptPagina& pagina, const QString& rotulo, const QString& valor = {}) {
    pagina.linha(rotulo, valor, kPequeno, false, kLinhaEspacada);
}

// The add-on price is per unit, so it is multiplied by the item's quantity: Bacon at 3 on 2
// burgers prints "+ Bacon (R$ 6,00)". One without a price prints its name alone, and deleted ones
// are skipped.
void complementos(ReceiptPagina& pagina, const QList<VendaItemComplementoItemDto>& lista, double qtd) {
    for (const VendaItemComplementoItemDto& c : lista) {
        if (c.base.isDeleted()) continue;
        QString rotulo = QStringLiteral("+ ") + c.descricao;
        if (c.preco > 0) rotulo += QStringLiteral(" (") + DoubleExtension::money(c.preco * qtd) + QStringLiteral(")");
        pequena(pagina, rotulo);
    }
}

void desconto(ReceiptPagina& pagina, double descontoReais) {
    if (descontoReais > 0) pequena(pagina, QStringLiteral(" Desconto"), QStringLiteral("- ") + semSimbolo(descontoReais));
}

// Trimming only decides whether there is a note; the text itself is printed as stored.
void observacao(ReceiptPagina& pagina, const QString& texto) {
    if (!texto.trimmed().isEmpty()) pequena(pagina, QStringLiteral("+ ") + texto);
}

}  // namespace receipt_venda_blocos

namespace ReceiptVendaBlocos {

// An empty id counts as no id and falls through to the sale code.
QString idOuCodigo(const VendaDto& venda) {
    if (venda.base && !venda.base->id.isEmpty()) return venda.base->id;
    return venda.codigoVenda ? QString::number(*venda.codigoVenda) : QString();
}

QString data(const QDateTime& dataHora) { return dataHora.isNull() ? QString() : DateTimeExtension::formattedOnlyDate(dataHora); }

void linhaValor(ReceiptPagina& pagina, const QString& rotulo, const QString& valor) {
    pagina.linha(rotulo, valor, receipt_venda_blocos::kNormal, false, receipt_venda_blocos::kLinhaEspacada);
}

void linhaTresCelulas(ReceiptPagina& pagina, const QString& documento, const QString& data, const QString& valor) {
    pagina.colunas(documento, 150, data, valor, receipt_venda_blocos::kNormal, receipt_venda_blocos::kLinhaEspacada);
}

// Six fixed decimals guarantee a point in the text, and that point stops the loop: 10 becomes
// "10.000000", then "10.", then "10". Without it the loop would go on to eat the zero of 10.
// Decimals beyond the sixth are rounded away.
QString quantidade(double qtd) {
    QString texto = QString::number(qtd, 'f', 6);
    while (texto.endsWith(u'0')) texto.chop(1);
    if (texto.endsWith(u'.')) texto.chop(1);
    return texto.replace(u'.', u',');
}

void cliente(ReceiptPagina& pagina, const VendaClienteDto& c, bool mostrarEndereco) {
    const ReceiptRecuo recuo{8, 8, 3, 3};
    // A blank value drops the whole line, label included.
    const auto linha = [&](const QString& rotulo, const QString& valor) {
        if (!valor.trimmed().isEmpty()) pagina.texto(rotulo + valor, Qt::AlignLeft, 17, false, recuo);
    };
    linha(QStringLiteral("CPF: "), c.cpfCliente);
    linha(QStringLiteral("Cliente: "), c.nomeCliente);
    if (mostrarEndereco && c.endereco) linha(QStringLiteral("Endereço: "), c.endereco->enderecoCompleto());
    linha(QStringLiteral("Fone: "), c.foneCliente);
}

void cabecalhoItens(ReceiptPagina& pagina) {
    pagina.linha(QStringLiteral("Descrição"), QStringLiteral("Qtd   Un   Vl Unit   Vl Total"), receipt_venda_blocos::kNormal,
                 false, receipt_venda_blocos::kLinhaTabela);
    pagina.divisor();
}

// Quantity, unit and prices travel as one right-hand string, such as "2   UN  X   20,00   40,00",
// so they line up with the heading only by their spacing. The total is printed as given, not
// multiplied out here.
void item(ReceiptPagina& pagina, const QString& descricao, double qtd, const QString& unidade, double valorUnitario,
          double valorTotal) {
    using namespace receipt_venda_blocos;
    pagina.linha(descricao,
                 quantidade(qtd) + QStringLiteral("   ") + unidade + QStringLiteral("  X   ") + semSimbolo(valorUnitario) +
                     QStringLiteral("   ") + semSimbolo(valorTotal),
                 kNormal, false, kLinhaTabela);
}

// A flavour of a composition arrives as a line of its own that carries the composition's id. The
// first such line prints the whole composition from venda.composicoes, and the set makes the later
// ones print nothing.
void itens(ReceiptPagina& pagina, const VendaDto& venda) {
    using namespace receipt_venda_blocos;
    cabecalhoItens(pagina);
    QSet<QString> composicoesImpressas;
    for (const VendaItemDto& i : AgruparItens::agruparItensVenda(venda.itens)) {
        // This comes before the composition check, so a cancelled flavour does not mark its
        // composition as printed and a live one can still bring it out.
        if (i.cancelado) continue;
        if (i.idVendaItemComposicao.isEmpty()) {
            item(pagina, i.descricao, i.qtd, i.unidade, i.valorUnitario, i.valorTotalBruto);
            desconto(pagina, i.descontoReais);
            complementos(pagina, i.vendaItemComplementoItems, i.qtd);
            observacao(pagina, i.observacao);
            continue;
        }
        if (composicoesImpressas.contains(i.idVendaItemComposicao)) continue;
        // Marked before the lookup, so an id that is not found, or whose composition is cancelled,
        // is searched for once and prints nothing.
        composicoesImpressas.insert(i.idVendaItemComposicao);
        const auto composicao =
            std::find_if(venda.composicoes.cbegin(), venda.composicoes.cend(), [&](const VendaItemComposicaoDto& c) {
                return c.base.id == i.idVendaItemComposicao;
            });
        if (composicao == venda.composicoes.cend() || composicao->cancelado) continue;
        item(pagina, composicao->descricao, composicao->qtd, composicao->unidade, composicao->valorUnitario,
             composicao->valorTotalBruto);
        desconto(pagina, composicao->descontoReais);
        // The share comes from the number of flavours, not from their quantities: two flavours
        // give "1/2" before each name.
        const QString fracao = QStringLiteral("    1/") + QString::number(composicao->itens.size()) + u' ';
        for (const VendaItemDto& sabor : composicao->itens) pequena(pagina, fracao + sabor.descricao);
        complementos(pagina, composicao->complementosItens(), composicao->qtd);
        observacao(pagina, composicao->observacao);
    }
    pagina.divisor();
}

void totais(ReceiptPagina& pagina, const VendaDto& venda, bool mostrarCupom) {
    using namespace receipt_venda_blocos;
    const auto linha = [&](const QString& rotulo, const QString& valor, bool negrito = false) {
        pagina.linha(rotulo, valor, kNormal, negrito, kLinhaEspacada);
    };
    // Compared in cents: sums of the same amounts may differ in their last binary digits.
    if (qRound64(venda.valorTotalLiquidoItens * 100) != qRound64(venda.valorTotal * 100))
        linha(QStringLiteral("Sub Total R$"), semSimbolo(venda.valorTotalLiquidoItens));
    if (venda.delivery && venda.delivery->taxaEntrega && venda.delivery->taxaEntrega->valor > 0)
        linha(QStringLiteral("Taxa de entrega R$"), semSimbolo(venda.delivery->taxaEntrega->valor));
    for (const VendaTaxaServicoDto& taxa : venda.taxasServicoSelecionadas())
        linha(taxa.nome, semSimbolo(taxa.valorTotal));
    if (venda.descontoReais > 0) linha(QStringLiteral("Desconto R$"), semSimbolo(venda.descontoReais));
    // The coupon is a label without an amount.
    if (mostrarCupom && venda.delivery && !venda.delivery->codigoCupom.isEmpty())
        linha(QStringLiteral(" (Cupom ") + venda.delivery->codigoCupom + QStringLiteral(" aplicado)"), QString());
    linha(QStringLiteral("TOTAL R$"), semSimbolo(venda.valorTotalLiquido), true);
    pagina.espaco(10);
    // Gathered before printing because the heading goes above the rows and must not appear when no
    // payment qualifies. A payment without base fields counts as not deleted.
    QList<VendaFormaPagamentoDto> pagos;
    for (const VendaFormaPagamentoDto& f : venda.pagamento.todas())
        if (f.valorVenda > 0 && !(f.base && f.base->isDeleted())) pagos << f;
    if (!pagos.isEmpty()) linha(QStringLiteral("Forma pagamento"), QStringLiteral("Valor pago"));
    for (const VendaFormaPagamentoDto& f : pagos) {
        // A payment without a method still prints its amount, with an empty label.
        const QString forma = !f.formaPagamento ? QString()
                              : EnumFormaPagamentoExtension::isOperacao(*f.formaPagamento)
                                  ? QStringLiteral("Outros")
                                  : EnumFormaPagamentoExtension::descricao(*f.formaPagamento);
        // The card brand goes on a smaller line of its own under the payment; without a brand the
        // text passed is empty.
        const QString bandeira = f.bandeiraCartao ? EnumBandeiraCartaoHelper::descricao(*f.bandeiraCartao) : QString();
        pagina.linha(forma, semSimbolo(f.valorVenda), kNormal, false, kLinhaEspacada);
        pagina.texto(bandeira, Qt::AlignLeft, 10, false, {10, 10, 0, 3});
    }
    if (venda.valorTroco > 0) linha(QStringLiteral("Troco R$"), semSimbolo(venda.valorTroco));
}

}  // namespace ReceiptVendaBlocos
