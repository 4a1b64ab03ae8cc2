#pragma once

#include <QStyledItemDelegate>
#include <functional>

class ProdutoPdvDto;

// The tile of one product, painted by the product list's view: in the grid its photo 60×60,
// the description on up to two lines and, for a plain product, its stock and price; in the
// list the photo 50×50 at the left, the description on up to three lines and the price at the
// right. A badge tells how much of it the sale already holds. Multi-flavour products show
// neither price nor stock.
class ProdutoWidget : public QStyledItemDelegate {
    Q_OBJECT
public:
    using Foto = std::function<QPixmap(const ProdutoPdvDto& produto, int lado)>;

    explicit ProdutoWidget(Foto foto, QObject* parent = nullptr);

    void setGrid(bool grid) { grid_ = grid; }
    void setExibirEstoque(bool exibir) { exibirEstoque_ = exibir; }
    bool grid() const { return grid_; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // The list form's row height.
    static constexpr int kAlturaLinha = 72;
    // "10 UN": the stock with up to three decimals and the unit.
    static QString estoqueTexto(const ProdutoPdvDto& produto);
    // The badge's number, with the unit's decimal places.
    static QString badgeTexto(const ProdutoPdvDto& produto, double quantidade);

private:
    void paintGrid(QPainter* p, const QRect& area, const ProdutoPdvDto& produto, double badge, bool hover) const;
    void paintLista(QPainter* p, const QRect& area, const ProdutoPdvDto& produto, double badge, bool hover) const;
    void paintBadge(QPainter* p, const QPoint& topLeft, const QString& texto) const;
    static int larguraBadge(const QString& texto);

    Foto foto_;
    bool grid_ = true;
    bool exibirEstoque_ = false;
};
