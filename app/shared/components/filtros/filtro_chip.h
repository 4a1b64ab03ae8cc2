#pragma once

#include <QLayout>
#include <QList>
#include <QPushButton>

// A chip of the filters: chosen, it takes the shop's secondary colour with the text colour
// made for it; otherwise a light grey with the normal text colour.
class FiltroChip : public QPushButton {
    Q_OBJECT
public:
    FiltroChip(const QString& texto, const QString& key, QWidget* parent = nullptr);
    void setEscolhido(bool escolhido);
    bool escolhido() const { return isChecked(); }
};

// Lays its items out left to right, wrapping onto further rows, 8 pixels apart both ways.
class FiltroChipsLayout : public QLayout {
public:
    explicit FiltroChipsLayout(QWidget* parent = nullptr);
    ~FiltroChipsLayout() override;

    void addItem(QLayoutItem* item) override;
    int count() const override { return int(itens_.size()); }
    QLayoutItem* itemAt(int index) const override { return itens_.value(index); }
    QLayoutItem* takeAt(int index) override;
    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return dispor(QRect(0, 0, width, 0), false); }
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;

private:
    int dispor(const QRect& rect, bool aplicar) const;
    QList<QLayoutItem*> itens_;
};
