#pragma once

#include <QWidget>
#include <functional>
#include <memory>

class QLabel;
class VendaOrdemPagamentoStore;

// One payment order sent to a POS for a delivery order: its icon, "Ordem de pagamento", its
// creation time ("Data não disponível" without one) and its status label (orange while
// pending, red once cancelled, green otherwise), which follows the status. A pending order
// given `remover` shows the remove button; a cancelled one given `reenviar`, the resend one.
class DeliveryOrdemPagamentoWidget : public QWidget {
    Q_OBJECT
public:
    explicit DeliveryOrdemPagamentoWidget(std::shared_ptr<VendaOrdemPagamentoStore> ordem,
                                          std::function<void()> reenviar = {}, std::function<void()> remover = {},
                                          QWidget* parent = nullptr);

    struct CoresStatus {
        QRgb texto;
        QRgb fundo;
    };
    static CoresStatus cores(const VendaOrdemPagamentoStore& ordem);

private:
    void atualizar();

    std::shared_ptr<VendaOrdemPagamentoStore> ordem_;
    QLabel* status_;
    QWidget* remover_;
    QWidget* reenviar_;
};
