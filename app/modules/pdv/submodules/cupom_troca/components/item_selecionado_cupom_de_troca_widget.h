#pragma once

#include <QWidget>
#include <memory>

class ItemCupomTrocaStore;
class QCheckBox;
class QLabel;

// One unit offered an exchange voucher: its tick, the line's description and, under it, the
// quantity and whether its voucher was generated ("Cupom gerado" in green).
class ItemSelecionadoCupomDeTrocaWidget : public QWidget {
    Q_OBJECT
public:
    explicit ItemSelecionadoCupomDeTrocaWidget(std::shared_ptr<ItemCupomTrocaStore> item, QWidget* parent = nullptr);

private:
    void refresh();

    std::shared_ptr<ItemCupomTrocaStore> item_;
    QCheckBox* check_;
    QLabel* subtitulo_;
};
