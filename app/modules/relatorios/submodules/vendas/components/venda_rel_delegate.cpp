/*
 * Draws a sale as two or three lines of text straight from the sales model, and reserves the row
 * height to match. Both methods need the view to use that model directly: behind a proxy model the
 * cast fails, nothing is painted and the shorter height is returned.
 */
#include "app/modules/relatorios/submodules/vendas/components/venda_rel_delegate.h"

#include <QPainter>

#include "app/modules/pdv/components/listagem_filtrada/badge_cancelada.h"
#include "app/modules/pdv/submodules/venda/dtos/venda_simple_dto.h"
#include "app/modules/relatorios/submodules/vendas/components/vendas_rel_model.h"
#include "app/shared/components/theme/app_theme.h"
#include "pkg_utils/extensions/date_time_extension.h"
#include "pkg_utils/extensions/double_extension.h"

namespace venda_rel_delegate {

// Left and right margin of the texts, in pixels; the separator ignores it.
constexpr int kMargem = 16;

}  // namespace venda_rel_delegate

void VendaRelDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    using venda_rel_delegate::kMargem;
    const auto* model = qobject_cast<const VendasRelModel*>(index.model());
    // Returns before painter->save(), so the save and restore calls stay paired.
    if (!model) return;
    const VendaSimpleDto& v = model->venda(index.row());
    painter->save();
    const QRect r = option.rect.adjusted(kMargem, 8, -kMargem, -8);
    const QColor vermelho(0xE5, 0x39, 0x35);
    QFont titulo = option.font;
    titulo.setPixelSize(15);
    titulo.setStrikeOut(v.vendaCancelada);
    painter->setFont(titulo);
    painter->setPen(v.vendaCancelada ? vermelho : AppTheme::onSurface());
    const QString total = DoubleExtension::money(model->valor(index.row()));
    const QFontMetrics fm(titulo);
    const int larguraTotal = fm.horizontalAdvance(total);
    const QRect linha1(r.left(), r.top(), r.width(), fm.height());
    painter->drawText(linha1, Qt::AlignRight | Qt::AlignVCenter, total);
    // The code gets what the total leaves, less 110 pixels that keep room for the badge: with 400
    // available and a total of 80 wide, 210. On a very narrow row the result would be negative,
    // hence the floor of zero.
    const QString codigo = fm.elidedText(model->titulo(index.row()), Qt::ElideRight,
                                         std::max(0, r.width() - larguraTotal - 110));
    painter->drawText(linha1, Qt::AlignLeft | Qt::AlignVCenter, codigo);
    if (v.vendaCancelada) {
        // Placed after the elided code, measured with the same font it was drawn in, so the badge
        // follows the visible text.
        BadgeCancelada::desenhar(painter, QPoint(r.left() + fm.horizontalAdvance(codigo) + 5, linha1.top() + 1),
                                 linha1.height() - 2, option.font, vermelho);
    }
    QFont sub = option.font;
    sub.setPixelSize(12);
    painter->setFont(sub);
    painter->setPen(AppTheme::muted());
    const QFontMetrics fsub(sub);
    int y = linha1.bottom() + 4;
    for (const QString& texto : {v.dataHoraCriado.isNull() ? QString() : DateTimeExtension::formatted(v.dataHoraCriado),
                                 v.nomeCliente.trimmed().isEmpty() ? QString() : v.clienteDisplay()}) {
        // An empty customer is skipped, but an empty time, the first text, still takes its line.
        // The customer therefore stays on the third line even when the time is unknown.
        if (texto.isEmpty() && y != linha1.bottom() + 4) continue;
        painter->drawText(QRect(r.left(), y, r.width(), fsub.height()), Qt::AlignLeft | Qt::AlignVCenter,
                          fsub.elidedText(texto, Qt::ElideRight, r.width()));
        y += fsub.height() + 2;
    }
    painter->setPen(AppTheme::lightGrey());
    // Uses the full row rectangle, so the line runs from edge to edge.
    painter->drawLine(option.rect.left(), option.rect.bottom(), option.rect.right(), option.rect.bottom());
    painter->restore();
}

QSize VendaRelDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const auto* model = qobject_cast<const VendasRelModel*>(index.model());
    // The same test as in paint(): a customer's name of blanks counts as none. The third line adds
    // 18 pixels.
    const bool comCliente = model && !model->venda(index.row()).nomeCliente.trimmed().isEmpty();
    return {option.rect.width(), comCliente ? 76 : 58};
}
