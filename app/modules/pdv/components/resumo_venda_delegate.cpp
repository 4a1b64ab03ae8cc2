/*
 * Draws and measures the rows of the sale summary for a list view whose model is a
 * ResumoVendaModel. For a given index, sizeHint gives the row's height and paint fills the
 * rectangle that results, both switching on the same Linha::Tipo. A sale line is handed to
 * ResumoItemWidget, and opcoesDe builds its options for both paths so that the measured height
 * fits what is drawn. The heights and the text offsets are fixed numbers that depend on each
 * other, so a change to one side needs the other.
 */
#include "app/modules/pdv/components/resumo_venda_delegate.h"

#include <QPainter>

#include "app/modules/pdv/components/resumo_venda_model.h"
#include "app/modules/pdv/submodules/venda/stores/venda_item_devolvido_store.h"
#include "app/modules/pdv/submodules/venda/stores/venda_item_store.h"
#include "app/modules/conta_pagar_receber/stores/recebimento_pagamento_store.h"
#include "app/shared/components/theme/app_theme.h"
#include "pkg_utils/extensions/date_time_extension.h"
#include "pkg_utils/extensions/double_extension.h"

ResumoVendaDelegate::ResumoVendaDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

// The two display flags come from the delegate and are read on each call, while salvo is worked
// out per line: a valid creation time marks the line as saved.
ResumoItemWidget::Opcoes ResumoVendaDelegate::opcoesDe(const VendaItemStore& item) const {
    ResumoItemWidget::Opcoes o;
    o.salvo = item.base().dataHoraCriado.isValid();
    o.exibirAtendente = exibirAtendente_;
    o.modoAutoatendimento = modoAutoatendimento_;
    return o;
}

QSize ResumoVendaDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const auto* model = qobject_cast<const ResumoVendaModel*>(index.model());
    // The cast gives null for any other model class, a proxy included; the row then gets an
    // invalid size here, and paint draws nothing.
    if (!model) return {};
    const ResumoVendaModel::Linha& l = model->linha(index.row());
    switch (l.tipo) {
        case ResumoVendaModel::Linha::Tipo::titulo:
            return QSize(option.rect.width(), 34);
        case ResumoVendaModel::Linha::Tipo::recebimento:
        case ResumoVendaModel::Linha::Tipo::devolvido:
            // Two text lines fit in 52: the first takes 6 to 28, the second 28 to 46, which leaves
            // 6 free below.
            return QSize(option.rect.width(), 52);
        case ResumoVendaModel::Linha::Tipo::item: {
            const ResumoItemWidget::Opcoes o = opcoesDe(*l.item);
            // The height depends on the data and the options, so both must be built exactly as
            // paint builds them, or the content would be cut off or leave a gap.
            return QSize(option.rect.width(), ResumoItemWidget::altura(ResumoItemWidget::dadosDe(*l.item, o), o));
        }
    }
    return {};
}

void ResumoVendaDelegate::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const auto* model = qobject_cast<const ResumoVendaModel*>(index.model());
    if (!model) return;
    const ResumoVendaModel::Linha& l = model->linha(index.row());
    const QRect r = option.rect;
    // The view uses one painter for many rows, so the font, pen and render hint set below are
    // undone by the restore at the end. Leave the switch with break, not return, to keep the pair
    // balanced.
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    const AppTheme& tema = AppTheme::current();
    switch (l.tipo) {
        case ResumoVendaModel::Linha::Tipo::titulo:
            p->setFont(tema.font(14, QFont::Bold));
            p->setPen(AppTheme::onSurface());
            // The top inset of 8 centres the heading in the lower 26 of its 34, setting it apart
            // from the group above.
            p->drawText(r.adjusted(12, 8, -12, 0), Qt::AlignLeft | Qt::AlignVCenter, l.titulo);
            break;
        case ResumoVendaModel::Linha::Tipo::recebimento: {
            const auto& rec = *l.recebimento;
            p->setFont(tema.font(15, QFont::Medium));
            p->setPen(AppTheme::onSurface());
            const QString titulo = rec.contaPagarReceber.documento.isEmpty()
                                       ? QStringLiteral("Recebimento")
                                       : QStringLiteral("Recebimento ") + rec.contaPagarReceber.documento;
            p->drawText(QRect(r.left() + 12, r.top() + 6, r.width() - 24, 22), Qt::AlignLeft | Qt::AlignVCenter, titulo);
            p->setFont(tema.font(15, QFont::Bold));
            // Same rectangle as the title, aligned right: the amount shares the first line with
            // it.
            p->drawText(QRect(r.left() + 12, r.top() + 6, r.width() - 24, 22), Qt::AlignRight | Qt::AlignVCenter,
                        DoubleExtension::money(rec.valorLiquido()));
            p->setFont(tema.font(13));
            p->setPen(AppTheme::muted());
            p->drawText(QRect(r.left() + 12, r.top() + 28, r.width() - 24, 18), Qt::AlignLeft | Qt::AlignVCenter,
                        QStringLiteral("Vencimento: ") + DateTimeExtension::formattedOnlyDate(rec.contaPagarReceber.vencimento));
            break;
        }
        case ResumoVendaModel::Linha::Tipo::devolvido: {
            const auto& d = *l.devolvido;
            p->setFont(tema.font(15, QFont::Medium));
            p->setPen(AppTheme::onSurface());
            // The description is cut to the width less 140, while the rectangle is the width less
            // 24, so 116 stay free for the amount. In a row 400 wide the text gets 260 of 376. The
            // metrics are the painter's, so the font has to be set first.
            p->drawText(QRect(r.left() + 12, r.top() + 6, r.width() - 24, 22), Qt::AlignLeft | Qt::AlignVCenter,
                        p->fontMetrics().elidedText(d.descricao, Qt::ElideRight, r.width() - 140));
            p->setFont(tema.font(15, QFont::Bold));
            p->drawText(QRect(r.left() + 12, r.top() + 6, r.width() - 24, 22), Qt::AlignRight | Qt::AlignVCenter,
                        QStringLiteral("- ") + DoubleExtension::money(d.valorTotal()));
            p->setFont(tema.font(13));
            p->setPen(AppTheme::muted());
            p->drawText(QRect(r.left() + 12, r.top() + 28, r.width() - 24, 18), Qt::AlignLeft | Qt::AlignVCenter,
                        DoubleExtension::formatted(d.quantidade()) + QLatin1Char(' ') + d.unidade + QStringLiteral(" x ") +
                            DoubleExtension::money(d.precoVenda()));
            break;
        }
        case ResumoVendaModel::Linha::Tipo::item: {
            // The hover shade goes down before the content, which is then painted over it.
            if (option.state & QStyle::State_MouseOver) p->fillRect(r, QColor(0, 0, 0, 8));
            const ResumoItemWidget::Opcoes o = opcoesDe(*l.item);
            ResumoItemWidget::pintar(*p, r, ResumoItemWidget::dadosDe(*l.item, o), o);
            p->setPen(QColor(0xee, 0xef, 0xf1));
            // QRect::bottom() is the last pixel row inside the rectangle, so the separator stays
            // within this row and the next one doesn't paint over it.
            p->drawLine(r.left() + 12, r.bottom(), r.right() - 12, r.bottom());
            break;
        }
    }
    p->restore();
}
