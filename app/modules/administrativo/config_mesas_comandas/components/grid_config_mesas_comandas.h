#pragma once

#include <QColor>
#include <QList>
#include <QListView>

class QStandardItemModel;

// The configured numbers of a settings page as cards: the tables in green, then the tabs in
// blue, each list in its order. Model/view, so thousands of numbers cost no widget each; the
// grid is as tall as its rows, for the page's scroll area to scroll.
class GridConfigMesasComandas : public QListView {
    Q_OBJECT
public:
    explicit GridConfigMesasComandas(QWidget* parent = nullptr);

    void setNumeros(const QList<int>& mesas, const QList<int>& comandas);
    // The cards' texts and colours, in order.
    QStringList textos() const;
    QList<QColor> cores() const;

    static constexpr int kLarguraCard = 100;
    static constexpr int kEspaco = 12;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void ajustarAltura();

    QStandardItemModel* model_;
};
