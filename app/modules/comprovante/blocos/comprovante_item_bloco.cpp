/*
 * Prints the items of a sale: an optional column heading, then the lines either in one run or
 * under a heading for each attendant. Both paths send each line through imprimirLinha, which
 * prints a plain item directly, or the composition it belongs to, once, in place of its separate
 * parts. The ids of the compositions already printed are shared by the whole block, so order
 * matters: a composition appears where its first part stands. The options decide the columns,
 * emphasis and spacing throughout.
 */
#include "app/modules/comprovante/blocos/comprovante_item_bloco.h"

#include <algorithm>

#include "app/modules/pdv/submodules/venda/utils/agrupar_itens.h"
#include "pkg_utils/extensions/double_extension.h"
#include "pkg_utils/extensions/generic_extension.h"

ComprovanteItemBloco::ComprovanteItemBloco(IComprovante& comprovante, QList<VendaItemDto> vendaItens,
                                           QList<VendaItemComposicaoDto> composicoes, Opcoes opcoes)
    : comprovante_(comprovante),
      vendaItens_(std::move(vendaItens)),
      composicoes_(std::move(composicoes)),
      opcoes_(std::move(opcoes)) {}

IComprovante& ComprovanteItemBloco::build() {
    if (opcoes_.exibirValores) {
        comprovante_.textLeftAndRight(QStringLiteral("Descrição"), QStringLiteral("Qtd Un Vl Unit Vl Tot"));
        comprovante_.hr(QStringLiteral("="));
    } else if (opcoes_.exibirCabecalho) {
        comprovante_.text(QStringLiteral("Descrição"));
        comprovante_.hr(QStringLiteral("="));
    }
    if (opcoes_.numeroAtendimento)
        comprovante_.text(QStringLiteral("Nro. atendimento %1").arg(*opcoes_.numeroAtendimento),
                          {.alignment = ComprovanteAlignment::center});
    if (opcoes_.exibirAtendente)
        caminhoAtendente();
    else
        caminhoSimples();
    return comprovante_;
}

// The cancelled lines are filtered out before grouping, so one that is not shown cannot be merged
// into a line that is. Grouping is unconditional here; the agruparItens option is read only on the
// attendant path.
void ComprovanteItemBloco::caminhoSimples() {
    QList<VendaItemDto> itens;
    for (const VendaItemDto& item : vendaItens_)
        if (!item.cancelado || opcoes_.exibirCancelados) itens.append(item);
    itens = AgruparItens::agruparItensVenda(itens);
    for (qsizetype i = 0; i < itens.size(); ++i) {
        const bool ultima = i == itens.size() - 1;
        // The blank line follows only a line that was really printed, so the skipped parts of a
        // composition add no gaps, and none is added after the last.
        if (imprimirLinha(itens[i], ultima) && opcoes_.espacarItens && !ultima) comprovante_.line();
    }
}

// Cancelled items are left out here whatever exibirCancelados says. Groups keep the order in which
// their attendants first appear: items of A, B, A give A with two items, then B with one.
void ComprovanteItemBloco::caminhoAtendente() {
    QList<QList<VendaItemDto>> grupos;
    QStringList atendentes;
    QList<VendaItemDto> semAtendente;
    for (const VendaItemDto& item : vendaItens_) {
        if (item.cancelado) continue;
        if (!item.operador) {
            semAtendente.append(item);
            continue;
        }
        // The position in atendentes is also the position in grupos, so the two lists must grow
        // together.
        const qsizetype indice = atendentes.indexOf(item.operador->idOperador);
        if (indice < 0) {
            atendentes.append(item.operador->idOperador);
            grupos.append({item});
        } else {
            grupos[indice].append(item);
        }
    }
    // Items without an attendant must come last: once their heading is printed, the flag below
    // suppresses every further heading.
    if (!semAtendente.isEmpty()) grupos.append(semAtendente);
    // Grouping runs inside each attendant's list, so equal items sold by different attendants stay
    // apart.
    if (opcoes_.agruparItens)
        for (QList<VendaItemDto>& grupo : grupos) grupo = AgruparItens::agruparItensVenda(grupo);

    std::optional<QString> ultimoAtendente;
    bool cabecalhoSemAtendente = false;
    for (const QList<VendaItemDto>& grupo : grupos) {
        for (qsizetype i = 0; i < grupo.size(); ++i) {
            const VendaItemDto& item = grupo[i];
            const bool mesmo = ultimoAtendente && item.operador && *ultimoAtendente == item.operador->idOperador;
            // A heading is due when the attendant changes. Items with no attendant never match the
            // last one, so the flag keeps "Não informado." from being repeated above each of them.
            if (!mesmo && !cabecalhoSemAtendente) {
                comprovante_.line();
                comprovante_.text(QStringLiteral("Atendente: ") +
                                      (item.operador ? item.operador->nome : QStringLiteral("Não informado.")),
                                  {.alignment = ComprovanteAlignment::center});
                comprovante_.line();
                if (item.operador)
                    ultimoAtendente = item.operador->idOperador;
                else
                    cabecalhoSemAtendente = true;
            }
            const bool ultima = i == grupo.size() - 1;
            if (imprimirLinha(item, ultima) && opcoes_.espacarItens && !ultima) comprovante_.line();
        }
    }
}

// Returns whether anything was printed, which the callers use for the spacing. A line with no
// composition id is a plain item; any other stands for its whole composition.
bool ComprovanteItemBloco::imprimirLinha(const VendaItemDto& linha, bool ultima) {
    if (linha.idVendaItemComposicao.isEmpty()) {
        // The gross total is shown, and the discount follows on a line of its own.
        item(linha.descricao, linha.unidade, linha.casasDecimaisUnidade, linha.qtd, linha.valorUnitario,
             linha.valorTotalBruto);
        complementos(linha.vendaItemComplementoItems, linha.qtd);
        observacao(linha.observacao, QStringLiteral("  "));
        desconto(linha.descontoReais);
        // A rule sets the note apart from the next item, so the last item needs none.
        if (!linha.observacao.trimmed().isEmpty() && !ultima) comprovante_.hr();
        return true;
    }
    // Every part of a composition leads here, but only the first prints it; the later ones report
    // false.
    if (composicoesImpressas_.contains(linha.idVendaItemComposicao)) return false;
    const auto composicao = std::find_if(composicoes_.cbegin(), composicoes_.cend(), [&linha](const auto& c) {
        return c.base.id == linha.idVendaItemComposicao;
    });
    // A part whose composition is not in the given list prints nothing.
    if (composicao == composicoes_.cend()) return false;
    const VendaItemComposicaoDto& c = *composicao;
    item(c.descricao, c.unidade, c.casasDecimaisUnidade, c.qtd, c.valorUnitario, c.valorTotalBruto);
    const QString separador = opcoes_.quebrarLinha ? QStringLiteral("  ") : QStringLiteral(" ");
    // Each part is shown as an equal share of the whole: with three parts, every line starts with
    // " 1/3".
    for (const VendaItemDto& sabor : c.itens)
        comprovante_.text(QStringLiteral(" 1/%1").arg(c.itens.size()) + separador + sabor.descricao,
                          {.dobroAltura = opcoes_.dobroAltura});
    complementos(c.complementosItens(), c.qtd);
    observacao(c.observacao, QStringLiteral("   "));
    composicoesImpressas_.append(c.base.id);
    return true;
}

// The cancelled mark depends on the option alone, not on the item, so it goes on every item and
// composition line of the block.
void ComprovanteItemBloco::item(const QString& descricao, const QString& unidade, int casasDecimais, double qtd,
                                double valorUnitario, double valorTotalBruto) {
    using DoubleExtension::moneyWithoutSymbol;
    const QString texto = descricao + (opcoes_.marcarCancelados ? QStringLiteral(" - CANCELADO") : QString());
    const QString quantidade = DoubleExtension::numberFormat(qtd, casasDecimais).trimmed();
    if (!opcoes_.exibirValores) {
        comprovante_.text(quantidade + unidade + u' ' + texto, {.bold = opcoes_.negrito, .dobroAltura = opcoes_.dobroAltura});
        return;
    }
    // A quantity formatted as 2 with unit UN, a unit price of 5,00 and a total of 10,00 reads "2UN
    // X 5,00 10,00".
    const QString valores =
        quantidade + unidade + QStringLiteral(" X ") + moneyWithoutSymbol(valorUnitario) + u' ' + moneyWithoutSymbol(valorTotalBruto);
    // With line breaking on, the description takes its own line and the values go right-aligned
    // below it; otherwise both share one line.
    if (opcoes_.quebrarLinha) {
        comprovante_.text(texto, {.dobroAltura = opcoes_.dobroAltura});
        comprovante_.text(valores, {.alignment = ComprovanteAlignment::right, .bold = opcoes_.negrito,
                                    .dobroAltura = opcoes_.dobroAltura});
    } else {
        comprovante_.textLeftAndRight(texto, valores, {.bold = opcoes_.negrito, .dobroAltura = opcoes_.dobroAltura});
    }
}

void ComprovanteItemBloco::complementos(const QList<VendaItemComplementoItemDto>& complementos, double qtd) {
    // Sorting works on a copy, since the caller's list is const. The order is by complement group,
    // then by description, ignoring case, and the stable sort keeps equal entries in the order
    // they came.
    QList<VendaItemComplementoItemDto> ordenados = complementos;
    std::stable_sort(ordenados.begin(), ordenados.end(), [](const auto& a, const auto& b) {
        const int grupo = compareToWithNullable(a.descricaoComplemento.isNull() ? QString() : a.descricaoComplemento.toLower(),
                                                b.descricaoComplemento.isNull() ? QString() : b.descricaoComplemento.toLower());
        if (grupo != 0) return grupo < 0;
        return compareToWithNullable(a.descricao.isNull() ? QString() : a.descricao.toLower(),
                                     b.descricao.isNull() ? QString() : b.descricao.toLower()) < 0;
    });
    for (const VendaItemComplementoItemDto& complemento : ordenados) {
        if (complemento.base.isDeleted()) continue;
        QString texto = QStringLiteral("+ ") + complemento.descricao;
        // The price shown covers the whole line: a complement of 2.50 on a quantity of 3 shows
        // 7.50. A free complement shows no price.
        if (opcoes_.exibirValores && complemento.preco > 0)
            texto += QStringLiteral(" (R$ ") + DoubleExtension::moneyWithoutSymbol(complemento.preco * qtd) + u')';
        comprovante_.text(texto, {.dobroAltura = opcoes_.dobroAltura});
    }
}

void ComprovanteItemBloco::observacao(const QString& observacao, const QString& recuo) {
    if (observacao.trimmed().isEmpty()) return;
    // The note starts on the line below its label, indented by the width the caller chose.
    comprovante_.text(QStringLiteral("Obs.: \n") + recuo + observacao, {.dobroAltura = opcoes_.dobroAltura});
}

void ComprovanteItemBloco::desconto(double desconto) {
    // The discount is an amount in money, so it is hidden along with the other values, and zero
    // prints nothing.
    if (!opcoes_.exibirValores || desconto <= 0) return;
    comprovante_.textLeftAndRight(QStringLiteral(" desconto R$"), DoubleExtension::moneyWithoutSymbol(desconto),
                                  {.dobroAltura = opcoes_.dobroAltura});
}
