#pragma once

#include <QListView>
#include <memory>

class MesasComandasController;
class MesaComandaStore;
class CardsMesasComandasModel;

// The cards of the tables-and-tabs screen in the controller's order, drawn by a delegate (no
// widget per card): a frame in the status colour, the label on top, the elapsed time (or the
// status) in the middle, the note, a tab's table, and the icons of a pending payment order, a
// payment made and tabs placed at the table, each explained by its tooltip. A card redraws alone
// when its store changes.
class GridMesasComandas : public QListView {
    Q_OBJECT
public:
    explicit GridMesasComandas(MesasComandasController* controller, bool modoComandas, QWidget* parent = nullptr);

    struct Layout {
        bool compacto = false;
        int colunas = 1;
        int larguraCard = 150;
        int alturaCard = 180;
        int espaco = 22;
    };
    // The layout for an area `largura` wide.
    static Layout layoutPara(int largura);
    const Layout& layout() const { return layout_; }

    std::shared_ptr<MesaComandaStore> cardEm(const QPoint& posicao) const;
    // Where the card of that label is drawn, in the viewport; empty when it is not listed.
    QRect areaDoCard(const QString& identificador) const;
    // The tooltip of the card's icon at that point of the viewport; empty off the icons.
    QString dicaEm(const QPoint& posicao) const;

signals:
    void cardTocado(std::shared_ptr<MesaComandaStore> card);
    void menuPedido(std::shared_ptr<MesaComandaStore> card, QPoint global);

protected:
    bool viewportEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void aplicarLayout();

    CardsMesasComandasModel* model_;
    Layout layout_;
};
