#pragma once

#include <QCoroTask>
#include <QWidget>
#include <memory>

class ICidadeService;
class IClienteService;

// The delivery orders' page. Its rows are not drawn yet; what it offers is the new-order
// button: the customer is chosen in the customer pane (or skipped there), then a delivery
// sale starts at the counter, which comes back here once it is left.
class DeliveryListagemPage : public QWidget {
    Q_OBJECT
public:
    DeliveryListagemPage(std::shared_ptr<IClienteService> clientes, std::shared_ptr<ICidadeService> cidades,
                         QWidget* parent = nullptr);

    QWidget* novoPedido() const { return novo_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QCoro::Task<> novoDelivery();
    void placeNovoPedido();

    std::shared_ptr<IClienteService> clientes_;
    std::shared_ptr<ICidadeService> cidades_;
    QWidget* novo_;
};
