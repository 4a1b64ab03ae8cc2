#pragma once

#include <QToolButton>

// The badge that opens "Pedidos com erro": a warning icon with the count of failed orders in a
// red badge on its corner. Without failed orders it is hidden and takes no room.
class PedidoErrorIconButton : public QToolButton {
    Q_OBJECT
public:
    explicit PedidoErrorIconButton(QWidget* parent = nullptr);

    void setQuantidade(int quantidade);
    int quantidade() const { return quantidade_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int quantidade_ = 0;
};
