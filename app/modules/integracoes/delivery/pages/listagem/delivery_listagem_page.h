#pragma once

#include <QWidget>

class QToolButton;

// The delivery orders' page. Its rows are not drawn yet; what it offers is the new-order
// button, which starts a delivery sale at the counter and comes back here once the counter
// is left.
class DeliveryListagemPage : public QWidget {
    Q_OBJECT
public:
    explicit DeliveryListagemPage(QWidget* parent = nullptr);

    QWidget* novoPedido() const { return novo_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void novoDelivery();
    void placeNovoPedido();

    QWidget* novo_;
};
