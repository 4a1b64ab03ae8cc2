/*
 * Draws each invoice line as a title row, a barcode row and a row shared by two quantities.
 * `textos` supplies the four texts by position, `paint` lays them out, and `sizeHint` gives the
 * fixed height that this layout needs. The row constants are common to both, so a change to the
 * layout has to be made in `paint` and `sizeHint` together.
 */
#include "app/modules/estoque/submodules/entrada/submodules/entrada_nota_fiscal_compra/components/produto_nota_fiscal_item_delegate.h"

#include <QPainter>

#include "app/modules/estoque/submodules/entrada/submodules/entrada_nota_fiscal_compra/components/produtos_nota_fiscal_model.h"
#include "app/shared/components/theme/app_theme.h"

namespace produto_nota_fiscal_item_delegate {

constexpr int kMargem = 14;
constexpr int kTitulo = 22;
constexpr int kLinha = 20;

}  // namespace produto_nota_fiscal_item_delegate

QStringList ProdutoNotaFiscalItemDelegate::textos(const EntradaItemStore& item) {
    // `paint` takes these by index, so their order is fixed. A line without barcode or invoice
    // product keeps the label with nothing after it.
    return {item.descricaoProduto(), QStringLiteral("Cód. barras: ") + item.codigoBarrasDisplay().value_or(QString()),
            QStringLiteral("Qtd. NF: ") + (item.produtoNotaFiscal ? item.produtoNotaFiscal->qtdDisplay() : QString()),
            QStringLiteral("Qtd. produto: ") + item.quantidadeDisplay()};
}

void ProdutoNotaFiscalItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    using namespace produto_nota_fiscal_item_delegate;
    const auto* model = qobject_cast<const ProdutosNotaFiscalModel*>(index.model());
    // With another kind of model, or a row without an item, nothing is painted.
    const std::shared_ptr<EntradaItemStore> item = model ? model->item(index.row()) : nullptr;
    if (!item) return;
    const QStringList t = textos(*item);
    const QColor destaque = item->produtoVinculado() ? AppTheme::onSurface() : corNaoVinculado();
    // The view uses the same painter for its other rows, so the font and pen changed here are
    // restored at the end.
    painter->save();
    painter->fillRect(option.rect, model->selecionado(index.row()) ? AppTheme::surface() : AppTheme::background());
    const QRect r = option.rect.adjusted(kMargem, 8, -kMargem, -8);
    QFont titulo = option.font;
    titulo.setPixelSize(14);
    titulo.setBold(true);
    QFont sub = option.font;
    sub.setPixelSize(13);
    painter->setFont(titulo);
    painter->setPen(destaque);
    painter->drawText(QRect(r.left(), r.top(), r.width(), kTitulo), Qt::AlignLeft | Qt::AlignVCenter,
                      QFontMetrics(titulo).elidedText(t[0], Qt::ElideRight, r.width()));
    painter->setFont(sub);
    // Measured as the painter draws, so the quantity's text is never cut where it fits.
    const QFontMetrics fm = painter->fontMetrics();
    int y = r.top() + kTitulo;
    painter->setPen(AppTheme::muted());
    painter->drawText(QRect(r.left(), y, r.width(), kLinha), Qt::AlignLeft | Qt::AlignVCenter,
                      fm.elidedText(t[1], Qt::ElideRight, r.width()));
    y += kLinha;
    // Room for the received quantity: its width plus 2, at most about three quarters of the row.
    // In a row of 300 a text of 100 takes 102 and leaves 300 - 102 - 10 = 188 for the invoice
    // quantity; a text of 280 is held to 225 and leaves 65.
    const int direita = std::min(fm.horizontalAdvance(t[3]) + 2, r.width() / 2 + r.width() / 4);
    const QRect faixa(r.left(), y, r.width(), kLinha);
    painter->drawText(faixa.adjusted(0, 0, -direita - 10, 0), Qt::AlignLeft | Qt::AlignVCenter,
                      fm.elidedText(t[2], Qt::ElideRight, std::max(0, r.width() - direita - 10)));
    painter->setPen(destaque);
    // Elided on the left, so the number at the end of the text is the last part to go.
    painter->drawText(faixa, Qt::AlignRight | Qt::AlignVCenter, fm.elidedText(t[3], Qt::ElideLeft, direita));
    painter->setPen(AppTheme::lightGrey());
    painter->drawLine(option.rect.left(), option.rect.bottom(), option.rect.right(), option.rect.bottom());
    painter->restore();
}

QSize ProdutoNotaFiscalItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const {
    using namespace produto_nota_fiscal_item_delegate;
    // The 16 is the 8 pixels `paint` trims at the top and again at the bottom: 16 + 22 + 2 * 20 =
    // 78.
    return QSize(option.rect.width(), 16 + kTitulo + 2 * kLinha);
}
