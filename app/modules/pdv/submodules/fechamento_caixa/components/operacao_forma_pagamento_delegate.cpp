/*
 * Feeds and paints the list of movement lines. The model holds a copy of the lines and replaces
 * them as a whole, and the delegate reads each line from the model by row instead of through
 * data(), whose text serves only the display and accessibility roles. sizeHint and paint share the
 * same row height and margin and the same credit-card condition, so a change to the layout in one
 * has to be made in the other.
 */
#include "app/modules/pdv/submodules/fechamento_caixa/components/operacao_forma_pagamento_delegate.h"

#include <QPainter>

#include "app/modules/pdv/submodules/fechamento_caixa/controllers/conferencia_fechamento_caixa_controller.h"
#include "app/modules/pdv/submodules/venda/enums/enum_forma_pagamento_cartao_credito.h"
#include "app/shared/components/theme/app_theme.h"
#include "pkg_utils/extensions/date_time_extension.h"
#include "pkg_utils/extensions/double_extension.h"

// The list is swapped between the two reset calls so that attached views drop their old indexes
// and read the row count again; outside that pair they could keep rows that no longer exist.
void OperacoesFormaPagamentoModel::setOperacoes(QList<FechamentoCaixaOperacaoItem> operacoes) {
    beginResetModel();
    operacoes_ = std::move(operacoes);
    endResetModel();
}

QVariant OperacoesFormaPagamentoModel::data(const QModelIndex& index, int role) const {
    // operacao() does no bounds check, so the row is tested here before the list is indexed.
    if (!index.isValid() || index.row() >= operacoes_.size()) return {};
    const FechamentoCaixaOperacaoItem& o = operacoes_[index.row()];
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
        return DateTimeExtension::formatted(o.dataHoraCriado) + QLatin1Char(' ') +
               ConferenciaFechamentoCaixaController::descricao(o) + QLatin1Char(' ') + DoubleExtension::money(o.valor);
    return {};
}

namespace operacao_forma_pagamento_delegate {
constexpr int kLinha = 22;
constexpr int kMargem = 8;
}  // namespace operacao_forma_pagamento_delegate

// Two text rows need 2 * 22 + 2 * 8 = 60 pixels; a credit-card line has a third row and needs 3 *
// 22 + 2 * 8 = 82. A model of another class gets the two-row height.
QSize OperacaoFormaPagamentoDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const auto* model = qobject_cast<const OperacoesFormaPagamentoModel*>(index.model());
    const bool cartao = model && model->operacao(index.row()).formaPagamento == EnumFormaPagamento::cartaoCredito;
    return {option.rect.width(), operacao_forma_pagamento_delegate::kLinha * (cartao ? 3 : 2) +
                                     2 * operacao_forma_pagamento_delegate::kMargem};
}

void OperacaoFormaPagamentoDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                           const QModelIndex& index) const {
    using namespace operacao_forma_pagamento_delegate;
    // The cast yields null for any other model class, a proxy included, and the row then stays
    // blank. Returning before save() keeps the painter's save and restore calls paired.
    const auto* model = qobject_cast<const OperacoesFormaPagamentoModel*>(index.model());
    if (!model) return;
    const FechamentoCaixaOperacaoItem& o = model->operacao(index.row());
    painter->save();
    const QColor cor = o.valor < 0 ? AppTheme::error() : AppTheme::onSurface();
    QFont fonte = option.font;
    fonte.setPixelSize(16);
    fonte.setWeight(QFont::Light);
    painter->setFont(fonte);
    painter->setPen(cor);
    QRect linha(option.rect.left() + kMargem, option.rect.top() + kMargem, option.rect.width() - 2 * kMargem, kLinha);
    painter->drawText(linha, Qt::AlignLeft | Qt::AlignVCenter, DateTimeExtension::formatted(o.dataHoraCriado));
    linha.translate(0, kLinha);
    const QString valor = DoubleExtension::money(o.valor);
    // Measured with the font set above, so the font has to be set first. The extra 8 pixels keep a
    // gap between the value and the description, which is cut with an ellipsis to fit what
    // remains.
    const int larguraValor = painter->fontMetrics().horizontalAdvance(valor) + 8;
    painter->drawText(linha.adjusted(0, 0, -larguraValor, 0), Qt::AlignLeft | Qt::AlignVCenter,
                      painter->fontMetrics().elidedText(ConferenciaFechamentoCaixaController::descricao(o), Qt::ElideRight,
                                                        linha.width() - larguraValor));
    painter->drawText(linha, Qt::AlignRight | Qt::AlignVCenter, valor);
    if (o.formaPagamento == EnumFormaPagamento::cartaoCredito) {
        linha.translate(0, kLinha);
        fonte.setPixelSize(13);
        fonte.setWeight(QFont::Normal);
        painter->setFont(fonte);
        painter->setPen(AppTheme::muted());
        // The card mark is 16 pixels wide and centred on the row; the text starts at 22, which
        // leaves a gap of 6.
        painter->drawRoundedRect(QRect(linha.left(), linha.center().y() - 5, 16, 11), 2, 2);
        // A line without a card kind is described as undefined, and one with fewer than two
        // instalments adds no instalment text.
        painter->drawText(linha.adjusted(22, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                          EnumFormaPagamentoCartaoCreditoExtension::descricao(
                              o.tipoCartaoCredito.value_or(EnumFormaPagamentoCartaoCredito::indefinido)) +
                              QLatin1Char(' ') + ConferenciaFechamentoCaixaController::parcelasToDisplay(o));
    }
    painter->setPen(AppTheme::lightGrey());
    painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
    painter->restore();
}
