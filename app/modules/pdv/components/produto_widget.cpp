/*
 * Paints products in an item view as grid cards or list rows. paint fetches the product and its
 * badge quantity from ProdutosPdvModel and passes them to paintGrid or paintLista, which measure
 * the texts, place photo, title, price and stock, and draw the badge last so that it lies on top.
 * The mode flags grid_ and exibirEstoque_ drive both sizeHint and the painting, so the two must
 * agree on heights. Photos come from the foto_ callback, with an empty pixmap when none is set.
 */
#include "app/modules/pdv/components/produto_widget.h"

#include <QPainter>
#include <algorithm>
#include <QPainterPath>
#include <QTextLayout>

#include "app/modules/pdv/components/produtos_pdv_model.h"
#include "app/modules/produto/components/foto_produto/foto_produto_widget.h"
#include "app/modules/produto/dtos/produto_pdv_dto.h"
#include "app/shared/components/theme/app_theme.h"
#include "pkg_utils/extensions/double_extension.h"

namespace {

// Draws `texto` word-wrapped in `area` on at most `linhas` lines, the last one cut with an
// ellipsis; answers the height used.
int desenharLinhasProdutoWidget(QPainter* p, const QRect& area, const QString& texto, int linhas, Qt::Alignment alinhamento) {
    // Measuring and layout both use the painter's current font, so callers must set it first.
    const QFontMetrics fm(p->font());
    QTextLayout layout(texto, p->font());
    layout.beginLayout();
    QStringList partes;
    int inicio = 0;
    for (int n = 0; n < linhas; ++n) {
        QTextLine linha = layout.createLine();
        if (!linha.isValid()) break;
        // The width decides where the line breaks; textLength is meaningful only after it is set.
        linha.setLineWidth(area.width());
        const bool ultima = n == linhas - 1;
        if (ultima) {
            // The last allowed line receives all the remaining text, not just its own wrapped
            // part, so the ellipsis appears exactly when something is left out. With linhas 2 and
            // a text that wraps to three, the second line holds the rest, cut to the width.
            // simplified turns line breaks into spaces.
            partes << fm.elidedText(texto.mid(linha.textStart()).simplified(), Qt::ElideRight, area.width());
        } else {
            partes << texto.mid(linha.textStart(), linha.textLength()).trimmed();
        }
        inicio = linha.textStart() + linha.textLength();
        // Stops once the text is used up, so a short text takes fewer lines and a smaller height
        // is returned.
        if (inicio >= texto.size()) break;
    }
    layout.endLayout();
    int y = area.top();
    for (const QString& parte : partes) {
        p->drawText(QRect(area.left(), y, area.width(), fm.height()), static_cast<int>(alinhamento | Qt::AlignVCenter), parte);
        y += fm.height();
    }
    // The height is the number of lines drawn times the font height. area.height() sets no limit;
    // linhas alone does.
    return y - area.top();
}

}  // namespace

ProdutoWidget::ProdutoWidget(Foto foto, QObject* parent) : QStyledItemDelegate(parent), foto_(std::move(foto)) {}

QString ProdutoWidget::estoqueTexto(const ProdutoPdvDto& produto) {
    return DoubleExtension::formatted(produto.qtdEstoque) + QLatin1Char(' ') + produto.prodUnidade().descricao;
}

// A unit without a set number of decimals is shown with none.
QString ProdutoWidget::badgeTexto(const ProdutoPdvDto& produto, double quantidade) {
    return DoubleExtension::numberFormat(quantidade, produto.prodUnidade().numeroCasasDecimais.value_or(0));
}

// The 20 px extra with stock shown make room for the second text line that paintGrid draws 20 px
// lower. List rows take the view's width and a fixed height.
QSize ProdutoWidget::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const {
    return grid_ ? QSize(150, exibirEstoque_ ? 180 : 160) : QSize(option.rect.width(), kAlturaLinha);
}

void ProdutoWidget::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const auto* model = qobject_cast<const ProdutosPdvModel*>(index.model());
    // Works only when the view sits directly on ProdutosPdvModel; through a proxy model the cast
    // gives null and nothing is painted.
    if (!model) return;
    const ProdutoPdvDto& produto = *model->produto(index.row());
    // A missing badge value converts to 0, which the painting code treats as no badge.
    const double badge = index.data(ProdutosPdvModel::kBadge).toDouble();
    const bool hover = option.state & QStyle::State_MouseOver;
    // The helpers change font, pen and brush freely; this save and the restore below keep that
    // from leaking into the next item.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    if (grid_) paintGrid(painter, option.rect, produto, badge, hover);
    else paintLista(painter, option.rect, produto, badge, hover);
    painter->restore();
}

// Static so that paintLista can learn the width before placing the badge; the font must match the
// one in paintBadge. A 10 px text gives 22, raised to 25; a 30 px text gives 42.
int ProdutoWidget::larguraBadge(const QString& texto) {
    return std::max(25, QFontMetrics(AppTheme::current().font(12, QFont::Bold)).horizontalAdvance(texto) + 12);
}

void ProdutoWidget::paintBadge(QPainter* p, const QPoint& topLeft, const QString& texto) const {
    p->setFont(AppTheme::current().font(12, QFont::Bold));
    const int largura = larguraBadge(texto);
    const QRect area(topLeft, QSize(largura, 22));
    p->setPen(Qt::NoPen);
    p->setBrush(AppTheme::current().colors().primary);
    // A radius of half the 22 px height makes the ends fully round.
    p->drawRoundedRect(area, 11, 11);
    p->setPen(AppTheme::current().colors().fontInPrimary);
    p->drawText(area, Qt::AlignCenter, texto);
}

void ProdutoWidget::paintGrid(QPainter* p, const QRect& celula, const ProdutoPdvDto& produto, double badge, bool hover) const {
    // The 4 px inset on each side turns a 150 by 160 cell into a 142 by 152 card.
    const QRect card = celula.adjusted(4, 4, -4, -4);
    p->setPen(QPen(hover ? AppTheme::current().colors().primary : QColor(0xe3, 0xe5, 0xe8), 1));
    p->setBrush(AppTheme::surface());
    p->drawRoundedRect(card, 8, 8);

    const QRect foto(card.center().x() - 30, card.top() + 10, 60, 60);
    FotoProdutoWidget::pintar(*p, foto, foto_ ? foto_(produto, 60) : QPixmap());

    int y = foto.bottom() + 6;
    const QRect texto(card.left() + 6, y, card.width() - 12, card.bottom() - y);
    p->setPen(AppTheme::onSurface());
    p->setFont(AppTheme::current().font(13, QFont::Medium));
    // y advances by the height really drawn, so a one-line name pulls the price up instead of
    // leaving a gap.
    y += desenharLinhasProdutoWidget(p, texto, produto.descricao, 2, Qt::AlignHCenter) + 2;

    // Other composition types show neither price nor stock.
    if (produto.tipoProdutoComposicao == EnumTipoProdutoComposicao::normal) {
        const QRect linha(card.left() + 6, y, card.width() - 12, 20);
        if (exibirEstoque_) {
            p->setFont(AppTheme::current().font(12));
            p->setPen(AppTheme::muted());
            p->drawText(linha, Qt::AlignCenter, QFontMetrics(p->font()).elidedText(estoqueTexto(produto), Qt::ElideRight, linha.width()));
            p->setFont(AppTheme::current().font(14, QFont::Bold));
            p->setPen(AppTheme::onSurface());
            p->drawText(linha.translated(0, 20), Qt::AlignCenter, DoubleExtension::money(produto.precoVenda));
        } else {
            const QString preco = DoubleExtension::money(produto.precoVenda);
            const QString unidade = QLatin1Char(' ') + produto.prodUnidade().descricao;
            const QFont fontePreco = AppTheme::current().font(14, QFont::Bold);
            const QFont fonteUnidade = AppTheme::current().font(11);
            const int larguraPreco = QFontMetrics(fontePreco).horizontalAdvance(preco);
            const int larguraUnidade = QFontMetrics(fonteUnidade).horizontalAdvance(unidade);
            // Price and unit differ in font, so they are measured apart and centred as a pair: in
            // a 130 px line, a price of 60 and a unit of 20 start 25 px in. The 0 stops an
            // oversized pair from starting left of the line.
            int x = linha.left() + std::max(0, (linha.width() - larguraPreco - larguraUnidade) / 2);
            p->setFont(fontePreco);
            p->setPen(AppTheme::onSurface());
            p->drawText(QRect(x, linha.top(), larguraPreco, linha.height()), Qt::AlignVCenter, preco);
            p->setFont(fonteUnidade);
            p->setPen(AppTheme::muted().darker(140));
            p->drawText(QRect(x + larguraPreco, linha.top(), larguraUnidade, linha.height()), Qt::AlignVCenter, unidade);
        }
    }
    // The photo reaches about 30 px right of the centre, so starting at 18 lays the badge over its
    // upper right corner.
    if (badge > 0) paintBadge(p, QPoint(card.center().x() + 18, card.top() + 4), badgeTexto(produto, badge));
}

void ProdutoWidget::paintLista(QPainter* p, const QRect& linha, const ProdutoPdvDto& produto, double badge, bool hover) const {
    if (hover) p->fillRect(linha, QColor(0, 0, 0, 10));
    p->setPen(QColor(0xe3, 0xe5, 0xe8));
    p->drawLine(linha.bottomLeft(), linha.bottomRight());

    const QRect foto(linha.left() + 12, linha.center().y() - 25, 50, 50);
    FotoProdutoWidget::pintar(*p, foto, foto_ ? foto_(produto, 50) : QPixmap());

    const bool normal = produto.tipoProdutoComposicao == EnumTipoProdutoComposicao::normal;
    QString direita;
    if (normal) {
        direita = DoubleExtension::money(produto.precoVenda);
        // The unit joins the price only when stock is hidden, because the stock text already
        // carries it.
        if (!exibirEstoque_) direita += QLatin1Char(' ') + produto.prodUnidade().descricao;
    }
    const QFont fonteDireita = AppTheme::current().font(14, QFont::Bold);
    // The extra 16 px are split when drawing: 8 remain free at the row's right edge and 8 between
    // title and price. A 60 px price reserves 76.
    const int larguraDireita = direita.isEmpty() ? 0 : QFontMetrics(fonteDireita).horizontalAdvance(direita) + 16;
    const int x = foto.right() + 12;
    p->setFont(AppTheme::current().font(14, QFont::Medium));
    const bool subtitulo = normal && exibirEstoque_;
    // Without the stock subtitle, the title may use its space for a third line.
    const int linhasTitulo = subtitulo ? 2 : 3;
    // The title and its subtitle stand in the middle of the row, level with the price.
    const int larguraTexto = linha.right() - x - larguraDireita - 8;
    const QFontMetrics medidas(p->font());
    // Estimates the wrapped line count by dividing the height of the whole wrapped title by one
    // line's height; the result only serves to centre the block.
    const int linhasUsadas = medidas.boundingRect(QRect(0, 0, larguraTexto, 1000), Qt::TextWordWrap, produto.descricao).height() /
                             std::max(1, medidas.height());
    // Clamped to what will be drawn: with a subtitle, a name wrapping to four lines counts as two,
    // so at 18 px a line the block is 36 + 18 = 54 high.
    const int alturaTitulo = std::clamp(linhasUsadas, 1, linhasTitulo) * medidas.height();
    const int alturaBloco = alturaTitulo + (subtitulo ? 18 : 0);
    // A block too tall to be centred starts 8 px below the row's top instead.
    const int topo = std::max(linha.top() + 8, linha.center().y() - alturaBloco / 2);
    const QRect texto(x, topo, larguraTexto, linha.bottom() - 8 - topo);
    p->setPen(AppTheme::onSurface());
    const int usado = desenharLinhasProdutoWidget(p, texto, produto.descricao, linhasTitulo, Qt::AlignLeft);
    if (subtitulo) {
        p->setFont(AppTheme::current().font(12));
        p->setPen(AppTheme::muted());
        // Placed by the drawn height, not the estimate, so the subtitle follows the title even if
        // the two differ.
        p->drawText(QRect(texto.left(), texto.top() + usado, texto.width(), 18), Qt::AlignLeft | Qt::AlignVCenter,
                    estoqueTexto(produto));
    }
    if (!direita.isEmpty()) {
        p->setFont(fonteDireita);
        p->setPen(AppTheme::onSurface());
        p->drawText(QRect(linha.right() - larguraDireita, linha.top(), larguraDireita - 8, linha.height()),
                    Qt::AlignRight | Qt::AlignVCenter, direita);
    }
    if (badge > 0) {
        // 40 px in, unless a long number would cover the title: then it ends at the photo.
        const QString numero = badgeTexto(produto, badge);
        const int largura = larguraBadge(numero);
        // x lies 73 px from the row's left, so the limit is 69 minus the width. A 25 px badge
        // stays at 40, a 50 px one moves to 19, and an 80 px one would get -11 and is held at 2.
        paintBadge(p, QPoint(std::max(linha.left() + 2, std::min(linha.left() + 40, x - 4 - largura)), linha.top() + 4),
                   numero);
    }
}
