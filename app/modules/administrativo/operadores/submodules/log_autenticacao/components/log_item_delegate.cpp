/*
 * Draws a log row straight from the model's roles. `linhas` turns an index into six texts and
 * `paint` spreads them over four lines: the first two have a line each, the other four share the
 * last two in pairs. `sizeHint` works from the same constants as `paint`, so the height asked for
 * matches what is drawn.
 */
#include "app/modules/administrativo/operadores/submodules/log_autenticacao/components/log_item_delegate.h"

#include <QPainter>

#include "app/modules/administrativo/operadores/submodules/log_autenticacao/components/log_autenticacao_model.h"
#include "app/shared/components/theme/app_theme.h"

namespace log_item_delegate {
// In pixels, the side margin and the height of a line, then the lines per row. `kLinhas` also
// bounds the loop in `paint`, which reads two texts per line from the third on: a fifth line needs
// two more texts in `linhas`.
constexpr int kMargem = 16;
constexpr int kLinha = 22;
constexpr int kLinhas = 4;
}  // namespace log_item_delegate

QStringList LogItemDelegate::linhas(const QModelIndex& index) {
    using M = LogAutenticacaoModel;
    const QString autorizador = index.data(M::autorizador).toString();
    return {index.data(M::titulo).toString(),
            index.data(M::detalhes).toString(),
            QStringLiteral("Operador: ") + index.data(M::operador).toString(),
            index.data(M::dispositivo).toString(),
            QStringLiteral("Autorizador: ") + (autorizador.isEmpty() ? QStringLiteral(" -") : autorizador),
            index.data(M::dataHora).toString()};
}

void LogItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    using namespace log_item_delegate;
    painter->save();
    painter->setRenderHint(QPainter::TextAntialiasing);
    // Eight pixels off the top and the bottom leave 88 of the 104 that `sizeHint` asks for: four
    // lines of 22.
    const QRect area = option.rect.adjusted(kMargem, 8, -kMargem, -8);
    const QStringList textos = linhas(index);
    QFont titulo = option.font;
    // The theme may size its font in pixels, and then it has no size in points.
    if (titulo.pointSizeF() > 0) {
        titulo.setPointSizeF(titulo.pointSizeF() * 1.1);
    } else {
        titulo.setPixelSize(qRound(titulo.pixelSize() * 1.1));
    }
    titulo.setWeight(QFont::DemiBold);
    painter->setFont(titulo);
    painter->setPen(index.data(LogAutenticacaoModel::autorizada).toBool() ? AppTheme::success() : AppTheme::error());
    const auto linha = [&area](int n) { return QRect(area.left(), area.top() + n * kLinha, area.width(), kLinha); };
    painter->drawText(linha(0), Qt::AlignLeft | Qt::AlignVCenter,
                      painter->fontMetrics().elidedText(textos[0], Qt::ElideRight, area.width()));
    painter->setFont(option.font);
    painter->setPen(AppTheme::onSurface());
    painter->drawText(linha(1), Qt::AlignLeft | Qt::AlignVCenter,
                      painter->fontMetrics().elidedText(textos[1], Qt::ElideRight, area.width()));
    for (int n = 2; n < kLinhas; ++n) {
        const QString& direita = textos[2 * n - 1];
        const int largura = painter->fontMetrics().horizontalAdvance(direita);
        painter->drawText(linha(n), Qt::AlignRight | Qt::AlignVCenter, direita);
        painter->drawText(linha(n).adjusted(0, 0, -largura - 12, 0), Qt::AlignLeft | Qt::AlignVCenter,
                          painter->fontMetrics().elidedText(textos[2 * n - 2], Qt::ElideRight, area.width() - largura - 12));
    }
    painter->setPen(AppTheme::lightGrey());
    // Drawn on the row's full rectangle, not on `area`, so the separator ignores the margins.
    painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
    painter->restore();
}

QSize LogItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const {
    using namespace log_item_delegate;
    return {option.rect.width(), kLinhas * kLinha + 16};
}
