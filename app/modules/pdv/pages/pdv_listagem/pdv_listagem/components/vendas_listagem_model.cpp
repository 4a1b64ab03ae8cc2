/*
 * Holds the rows of the sales list and turns a sale into the texts shown for it. The static tipo()
 * and linhas() are the common source: the delegate paints from them, and data() joins the same
 * pieces into one string. Because the delegate counts lines by itself for the row height, the
 * conditions in linhas() are mirrored there. Replaced and remaining rows are handed to
 * releaseOffUiThread(), so freeing a long list doesn't hold up the interface.
 */
#include "app/modules/pdv/pages/pdv_listagem/pdv_listagem/components/vendas_listagem_model.h"

#include <utility>

#include "app/modules/pdv/pages/pdv_listagem/pdv_listagem/controllers/pdv_listagem_controller.h"
#include "pkg_utils/extensions/date_time_extension.h"
#include "pkg_utils/extensions/double_extension.h"
#include "pkg_utils/utils/release_off_ui_thread.h"

namespace vendas_listagem_model {

// Number 15 of series 1 ends in "Núm/Série: 15/1"; without a model the text simply lacks the
// description in front.
QString documento(std::optional<EnumModelo> modelo, int numero, int serie) {
    return (modelo ? EnumModeloHelper::descricao(*modelo) : QString()) + QStringLiteral(" Núm/Série: ") +
           QString::number(numero) + QLatin1Char('/') + QString::number(serie);
}
}  // namespace vendas_listagem_model

VendasListagemModel::~VendasListagemModel() { releaseOffUiThread(std::move(vendas_)); }

void VendasListagemModel::setVendas(QList<VendaSimpleDto> vendas) {
    // The swap has to stay between the begin and end calls, since views drop their old indexes and
    // read the new row count on the reset.
    beginResetModel();
    // The rows replaced are freed on a worker, as the controller frees its own share of them.
    releaseOffUiThread(std::exchange(vendas_, std::move(vendas)));
    endResetModel();
}

QString VendasListagemModel::tipo(const VendaSimpleDto& v) {
    // A comparison with an empty optional is false, so the dereference below is reached only with
    // a kind present. A non-blank iFood id replaces the kind's name, giving "(iFood)".
    if (v.tipoVenda == EnumTipoVenda::delivery || v.tipoVenda == EnumTipoVenda::autoatendimento)
        return QLatin1Char('(') +
               (v.idIFood().trimmed().isEmpty() ? EnumTipoVendaHelper::descricao(*v.tipoVenda).toLower()
                                              : QStringLiteral("iFood")) +
               QLatin1Char(')');
    if (v.tipoVenda == EnumTipoVenda::atendimento) return v.tipoVendaDisplay();
    // Other kinds, and a sale without one, give an empty text, which the delegate and data() both
    // leave out.
    return {};
}

VendasListagemModel::Linhas VendasListagemModel::linhas(const VendaSimpleDto& v) {
    using namespace vendas_listagem_model;
    Linhas l;
    // Added even without a date, with an empty text, which is why the delegate's count starts at
    // 1.
    l.esquerda << qMakePair(QStringLiteral("calendario"),
                            v.dataHoraCriado.isNull() ? QString() : DateTimeExtension::formatted(v.dataHoraCriado));
    if (!v.nomeCliente.isEmpty()) l.esquerda << qMakePair(QStringLiteral("cliente"), v.clienteDisplay());
    if (!v.observacao().trimmed().isEmpty()) l.esquerda << qMakePair(QStringLiteral("observacao"), v.observacao());
    if (v.valorTotal.value_or(0) > 0)
        l.esquerda << qMakePair(QStringLiteral("pagamento"),
                                PdvListagemController::resumoPagamentos(v).join(QStringLiteral(" + ")));
    if (v.notaFiscalNumero > 0)
        l.esquerda << qMakePair(QStringLiteral("documento"),
                                documento(v.notaFiscalModelo, v.notaFiscalNumero, v.notaFiscalSerie));
    if (v.notaFiscalSubstitutaNumero > 0)
        l.esquerda << qMakePair(QStringLiteral("documento"), documento(v.notaFiscalSubstitutaModelo,
                                                                       v.notaFiscalSubstitutaNumero,
                                                                       v.notaFiscalSubstitutaSerie));
    // value_or(0) treats a missing amount as zero, so the dereference happens only when there is a
    // value; zero and negative amounts add no line.
    if (v.valorTotalLiquido.value_or(0) > 0)
        l.direita << QStringLiteral("Venda: ") + DoubleExtension::money(*v.valorTotalLiquido);
    if (v.valorTotalDevolucoes.value_or(0) > 0)
        l.direita << QStringLiteral("Devolução: -") + DoubleExtension::money(*v.valorTotalDevolucoes);
    return l;
}

QVariant VendasListagemModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= vendas_.size()) return {};
    const VendaSimpleDto& v = vendas_[index.row()];
    // Other roles get nothing, as fonts and colours are the delegate's work.
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole) return {};
    QStringList partes{QStringLiteral("Nº ") + v.codigoVendaDisplay()};
    if (!tipo(v).isEmpty()) partes << tipo(v);
    if (v.vendaCancelada) partes << QStringLiteral("Cancelada");
    partes << DoubleExtension::money(v.valorTotal.value_or(0));
    const Linhas l = linhas(v);
    // Only the text is taken, as the icon's key means nothing to a reader. A cancelled iFood sale
    // numbered 12 starts "Nº 12 | (iFood) | Cancelada | ", followed by its total and lines.
    for (const auto& [icone, texto] : l.esquerda) partes << texto;
    partes << l.direita;
    return partes.join(QStringLiteral(" | "));
}
