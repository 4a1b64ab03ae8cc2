/*
 * Draws a row by walking its text lines downwards, and measures it by the same walk. Both passes
 * ask the model for the row again and must agree on font, line step and padding, or the text would
 * overrun the row or leave a gap. Each line is laid out either in weighted columns or as a left
 * and a right text, chosen by how many texts it has.
 */
#include "app/modules/relatorios/components/linha_relatorio_delegate.h"

#include <QPainter>
#include <numeric>

#include "app/modules/relatorios/components/linhas_relatorio_model.h"
#include "app/shared/components/theme/app_theme.h"

namespace linha_relatorio_delegate {

constexpr int kMargem = 16;
// Kept clear after a column's text, and between the left text and what stands on the right.
constexpr int kEspaco = 8;
// The inner margin of a badge, beside its text.
constexpr int kMargemSelo = 7;

// Only the pixel size changes; the rest comes from the view's font. Measuring and painting both go
// through here so that their heights match.
QFont fonte(const QFont& base, bool destaque) {
    QFont f = base;
    f.setPixelSize(destaque ? 15 : 12);
    return f;
}

}  // namespace linha_relatorio_delegate

LinhaRelatorioDelegate::LinhaRelatorioDelegate(QList<int> partes, QObject* parent)
    : QStyledItemDelegate(parent), partes_(std::move(partes)) {}

void LinhaRelatorioDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    using linha_relatorio_delegate::fonte;
    using linha_relatorio_delegate::kEspaco;
    using linha_relatorio_delegate::kMargem;
    using linha_relatorio_delegate::kMargemSelo;
    const auto* model = qobject_cast<const LinhasRelatorioModel*>(index.model());
    // Behind a proxy model the cast gives null: nothing is painted, and sizeHint returns the bare
    // padding.
    if (!model) return;
    painter->save();
    // The 8 above and the 8 below are the 16 that sizeHint starts from.
    const QRect r = option.rect.adjusted(kMargem, 8, -kMargem, -8);
    int y = r.top();
    for (const LinhaRelatorioTexto& linha : model->linha(index.row())) {
        const QFont f = fonte(option.font, linha.destaque);
        const QFontMetrics fm(f);
        painter->setFont(f);
        painter->setPen(linha.cor.isValid() ? linha.cor : linha.destaque ? AppTheme::onSurface() : AppTheme::muted());
        const QRect faixa(r.left(), y, r.width(), fm.height());
        const qsizetype n = linha.textos.size();
        // Columns need exactly one share per text; any other count takes the two-sided layout. A
        // line without texts draws nothing but still takes its height.
        if (n > 0 && partes_.size() == n) {
            // At least 1, so shares that add up to zero do not divide by zero.
            const int total = std::max(1, std::accumulate(partes_.begin(), partes_.end(), 0));
            int x = faixa.left();
            for (qsizetype i = 0; i < n; ++i) {
                // Shares of 2, 1 and 1 over 400 pixels give 200, 100 and 100. The division drops
                // fractions, so the columns may end a few pixels before the right edge.
                const int largura = faixa.width() * partes_.at(i) / total;
                const QRect celula(x, faixa.top(), largura, faixa.height());
                painter->drawText(celula, (i == 0 ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignVCenter,
                                  fm.elidedText(linha.textos.at(i), Qt::ElideRight, std::max(0, largura - kEspaco)));
                x += largura;
            }
        } else if (n > 0) {
            // Only the first and the last text are drawn in this layout, and a single text counts
            // as the left one.
            const QString direita = n > 1 ? linha.textos.last() : QString();
            const int margemSelo = linha.selo && !direita.isEmpty() ? kMargemSelo : 0;
            // A badge text 40 wide reserves 40 + 14 + 8 = 62: the box takes 54 and the left text
            // is cut to the line's width less 62.
            const int larguraDireita = direita.isEmpty() ? 0 : fm.horizontalAdvance(direita) + 2 * margemSelo + kEspaco;
            painter->save();
            if (linha.corDireita.isValid()) painter->setPen(linha.corDireita);
            if (margemSelo) {
                const QRect caixa(faixa.right() - larguraDireita + kEspaco, faixa.top() - 1, larguraDireita - kEspaco,
                                  faixa.height() + 2);
                // Read while the pen still holds the text's colour; NoPen then keeps the box
                // without an outline, and the pen is set again for the text.
                QColor fundo = painter->pen().color();
                fundo.setAlphaF(0.1);
                painter->setRenderHint(QPainter::Antialiasing);
                painter->setBrush(fundo);
                painter->setPen(Qt::NoPen);
                painter->drawRoundedRect(caixa, 6, 6);
                painter->setPen(linha.corDireita.isValid() ? linha.corDireita : AppTheme::onSurface());
            }
            painter->drawText(faixa.adjusted(0, 0, -margemSelo, 0), Qt::AlignRight | Qt::AlignVCenter, direita);
            // Gives the left text the line's own colour back, and drops the badge's brush.
            painter->restore();
            painter->drawText(faixa, Qt::AlignLeft | Qt::AlignVCenter,
                              fm.elidedText(linha.textos.first(), Qt::ElideRight, std::max(0, faixa.width() - larguraDireita)));
        }
        // The same step as in sizeHint, the 3 after the last line included.
        y += fm.height() + 3;
    }
    painter->setPen(AppTheme::lightGrey());
    painter->drawLine(option.rect.left(), option.rect.bottom(), option.rect.right(), option.rect.bottom());
    painter->restore();
}

QSize LinhaRelatorioDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    using linha_relatorio_delegate::fonte;
    const auto* model = qobject_cast<const LinhasRelatorioModel*>(index.model());
    int altura = 16;
    if (model) {
        for (const LinhaRelatorioTexto& linha : model->linha(index.row()))
            altura += QFontMetrics(fonte(option.font, linha.destaque)).height() + 3;
    }
    // Two lines with fonts 18 and 15 high give 16 + 21 + 18 = 55.
    return {option.rect.width(), altura};
}
