#pragma once

#include <QLayout>
#include <QList>
#include <QPushButton>
#include <functional>

#include "app/shared/components/filtros/filtro_opcoes_chip/filtro_opcoes_item.h"

// A chip of the filters: chosen, it takes the shop's secondary colour with the text colour
// made for it; otherwise a light grey with the normal text colour.
class FiltroChip : public QPushButton {
    Q_OBJECT
public:
    FiltroChip(const QString& texto, const QString& key, QWidget* parent = nullptr);
    void setEscolhido(bool escolhido);
    bool escolhido() const { return isChecked(); }

    // Lays `pai` out as a chip filter: `cabecalho` (or the title in bold) over one chip per
    // option, keyed "Chip <titulo> <descricao>", wrapping. A tap hands its option and whether
    // the chip is now checked to `tocado`.
    static QList<FiltroChip*> grupo(QWidget* pai, const QString& titulo, const QList<FiltroOpcoesItem>& itens,
                                    std::function<void(const FiltroOpcoesItem&, bool)> tocado,
                                    QWidget* cabecalho = nullptr);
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
