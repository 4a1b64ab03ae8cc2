/*
 * Paints a row directly from the model's roles, without child widgets, so the check box and the
 * menu button exist only as rectangles. Their positions come from checkRect and menuRect, which
 * anything matching a click to them must use as well. The height in sizeHint and the drawing in
 * paint depend on the same optional lines, device and message, so a line added to one has to be
 * added to the other.
 */
#include "app/modules/nota_fiscal_pendente/components/nota_fiscal_pendente_item.h"

#include <QApplication>
#include <QPainter>

#include "app/modules/nota_fiscal_pendente/models/nota_fiscal_pendente_list_model.h"
#include "app/shared/components/icons/app_icons.h"

namespace {
// Line height and top margin in pixels, used for both measuring and painting.
constexpr int kLinhaNotaPendente = 20;
constexpr int kMargemNotaPendente = 8;

// The row's fonts are the view's, a size step up or down, whether it is sized in pixels or points.
QFont nota_pendente_fonte(QFont fonte, int passo) {
    // pixelSize() is -1 for a font sized in points, which selects the other branch. One step is
    // two pixels or one point: 14 px becomes 16, 10 pt becomes 11.
    if (fonte.pixelSize() > 0)
        fonte.setPixelSize(fonte.pixelSize() + passo * 2);
    else
        fonte.setPointSizeF(fonte.pointSizeF() + passo);
    return fonte;
}
}  // namespace

QRect NotaFiscalPendenteItem::checkRect(const QRect& row) {
    return QRect(row.left() + 12, row.top() + (row.height() - 20) / 2, 20, 20);
}

QRect NotaFiscalPendenteItem::menuRect(const QRect& row) {
    // QRect::right() is the last pixel inside the row. For a row 400 wide starting at 0 it is 399,
    // so the button spans 343 to 390.
    return QRect(row.right() - 56, row.top() + (row.height() - 48) / 2, 48, 48);
}

// Two lines need 8 * 2 + 2 * 20 + 4 = 60 and are raised to the minimum of 64; three lines give 80
// and four give 100.
QSize NotaFiscalPendenteItem::sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const {
    int linhas = 2;
    if (!index.data(NotaFiscalPendenteListModel::DispositivoRole).isNull()) ++linhas;
    if (!index.data(NotaFiscalPendenteListModel::MensagemRole).toString().isEmpty()) ++linhas;
    // No width of its own: the row takes the list's, so it narrows with the window instead of
    // keeping the width it was first laid out at behind a horizontal scroll bar.
    return QSize(0, std::max(64, kMargemNotaPendente * 2 + linhas * kLinhaNotaPendente + 4));
}

void NotaFiscalPendenteItem::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const {
    // The view's painter is shared between rows, so font, pen and hints set here are undone by the
    // restore at the end. A return in between would leak them.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const QRect row = option.rect;
    // The base colour is used whatever the option's state, so a selected or hovered row gets no
    // highlight; the check box alone shows the mark.
    painter->fillRect(row, option.palette.base());
    painter->setPen(QColor(0xe0, 0xe0, 0xe0));
    painter->drawLine(row.bottomLeft(), row.bottomRight());

    QStyleOptionButton caixa;
    caixa.rect = checkRect(row);
    caixa.state = QStyle::State_Enabled |
                  (index.data(Qt::CheckStateRole).toInt() == Qt::Checked ? QStyle::State_On : QStyle::State_Off);
    QApplication::style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &caixa, painter);

    // Text begins 16 pixels after the check box and stops 8 before the menu button. In a row 400
    // wide that leaves 343 - 48 - 8 = 287 pixels.
    const int esquerda = row.left() + 48;
    const int largura = menuRect(row).left() - esquerda - 8;
    int y = row.top() + kMargemNotaPendente;
    QFont titulo = nota_pendente_fonte(option.font, 1);
    titulo.setWeight(QFont::DemiBold);
    painter->setFont(titulo);
    painter->setPen(option.palette.text().color());
    const QString textoTitulo = index.data(NotaFiscalPendenteListModel::TituloRole).toString();
    painter->drawText(QRect(esquerda, y, largura, kLinhaNotaPendente), Qt::AlignLeft | Qt::AlignVCenter, textoTitulo);
    // The marks follow the title, so its width must be measured with the same font it was drawn
    // in.
    int x = esquerda + QFontMetrics(titulo).horizontalAdvance(textoTitulo) + 8;
    const QColor cinza(0x9e, 0x9e, 0x9e);
    if (index.data(NotaFiscalPendenteListModel::ArquivadaRole).toBool()) {
        painter->drawPixmap(x, y + 2, AppIcons::folder(16, cinza));
        // Sixteen pixels of icon and four of gap, so the next mark does not cover this one.
        x += 20;
    }
    if (!index.data(NotaFiscalPendenteListModel::OfflineRole).toBool()) painter->drawPixmap(x, y + 2, AppIcons::errorOutline(16, cinza));
    y += kLinhaNotaPendente + 2;

    const QFont pequena = nota_pendente_fonte(option.font, -1);
    painter->setFont(option.font);
    painter->setPen(QColor(0x61, 0x61, 0x61));
    painter->drawText(QRect(esquerda, y, largura, kLinhaNotaPendente), Qt::AlignLeft | Qt::AlignVCenter,
                      index.data(NotaFiscalPendenteListModel::SubtituloRole).toString());
    y += kLinhaNotaPendente;
    const QVariant dispositivo = index.data(NotaFiscalPendenteListModel::DispositivoRole);
    if (!dispositivo.isNull()) {
        painter->drawPixmap(esquerda, y + 2, AppIcons::people(16, cinza));
        painter->setFont(pequena);
        painter->setPen(cinza);
        painter->drawText(QRect(esquerda + 20, y, largura - 20, kLinhaNotaPendente), Qt::AlignLeft | Qt::AlignVCenter,
                          dispositivo.toString());
        // Advances only when the device line was drawn, which lets the message move up into its
        // place when there is none.
        y += kLinhaNotaPendente;
    }
    const QString mensagem = index.data(NotaFiscalPendenteListModel::MensagemRole).toString();
    if (!mensagem.isEmpty()) {
        painter->setFont(option.font);
        painter->setPen(index.data(NotaFiscalPendenteListModel::MensagemErroRole).toBool() ? QColor(0xd3, 0x2f, 0x2f)
                                                                                            : QColor(0x2e, 0x7d, 0x32));
        painter->drawText(QRect(esquerda, y, largura, kLinhaNotaPendente), Qt::AlignLeft | Qt::AlignVCenter, mensagem);
    }

    const QRect menu = menuRect(row);
    if (index.data(NotaFiscalPendenteListModel::ExecutandoRole).toBool()) {
        QPen arco(QColor(0x15, 0x65, 0xc0), 3);
        arco.setCapStyle(Qt::RoundCap);
        painter->setPen(arco);
        // Qt counts arc angles in sixteenths of a degree, counterclockwise. The minus sign makes a
        // growing angle turn clockwise, and a span of 270 degrees leaves a quarter open so that
        // the turn is visible. At 90 the arc starts at -1440.
        painter->drawArc(menu.adjusted(12, 12, -12, -12), -spinnerAngle_ * 16, 270 * 16);
    } else {
        // Half of the 24 pixel icon is taken off the centre, so icon and spinner occupy about the
        // same square.
        painter->drawPixmap(menu.center() - QPoint(12, 12), AppIcons::moreVert(24, QColor(0x42, 0x42, 0x42)));
    }
    painter->restore();
}
