/*
 * Holds the listed sales and turns each into the title, value and texts that the delegate and the
 * display role use. The value kind chosen at construction decides both which amount is read and
 * whether the title names the sale's kind.
 */
#include "app/modules/relatorios/submodules/vendas/components/vendas_rel_model.h"

#include "pkg_utils/extensions/date_time_extension.h"
#include "pkg_utils/extensions/double_extension.h"

namespace vendas_rel_model {

// Kinds not named here, or no kind at all, leave the code alone.
QString codigoComTipo(const VendaSimpleDto& v) {
    QString codigo = QStringLiteral("Nº ") + v.codigoVendaDisplay();
    if (v.tipoVenda == EnumTipoVenda::atendimento) {
        codigo += QLatin1Char(' ') + v.tipoVendaDisplay();
    } else if (v.tipoVenda == EnumTipoVenda::delivery || v.tipoVenda == EnumTipoVenda::autoatendimento) {
        // An iFood id replaces the kind's name: code 12 reads "Nº 12 (iFood)".
        const QString tipo = v.idIFood().trimmed().isEmpty() ? EnumTipoVendaHelper::descricao(*v.tipoVenda).toLower()
                                                                  : QStringLiteral("iFood");
        codigo += QStringLiteral(" (") + tipo + QLatin1Char(')');
    }
    return codigo;
}

}  // namespace vendas_rel_model

void VendasRelModel::setVendas(const QList<VendaSimpleDto>& vendas) {
    // The whole list is replaced, so views drop their old indexes and selection.
    beginResetModel();
    vendas_ = vendas;
    endResetModel();
}

QString VendasRelModel::titulo(int row) const {
    const VendaSimpleDto& v = vendas_.at(row);
    return valor_ == Valor::devolucoes ? QStringLiteral("Nº ") + v.codigoVendaDisplay() : vendas_rel_model::codigoComTipo(v);
}

double VendasRelModel::valor(int row) const {
    const VendaSimpleDto& v = vendas_.at(row);
    // A sale without the amount shows zero.
    return (valor_ == Valor::devolucoes ? v.valorTotalDevolucoes : v.valorTotalLiquido).value_or(0);
}

QStringList VendasRelModel::linhas(int row) const {
    const VendaSimpleDto& v = vendas_.at(row);
    QStringList textos{titulo(row), DoubleExtension::money(valor(row))};
    if (v.vendaCancelada) textos << QStringLiteral("Cancelada");
    // An unknown time still adds an empty text, unlike a missing customer, which adds none.
    textos << (v.dataHoraCriado.isNull() ? QString() : DateTimeExtension::formatted(v.dataHoraCriado));
    if (!v.nomeCliente.trimmed().isEmpty()) textos << v.clienteDisplay();
    return textos;
}

QVariant VendasRelModel::data(const QModelIndex& index, int role) const {
    // Only the display role answers, with the row's texts joined by " | ".
    if (!index.isValid() || index.row() >= vendas_.size() || role != Qt::DisplayRole) return {};
    return linhas(index.row()).join(QStringLiteral(" | "));
}
