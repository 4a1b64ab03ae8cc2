#pragma once

#include <QList>
#include <QPoint>
#include <QWidget>
#include <memory>
#include <optional>

#include "app/modules/pdv/pages/pdv_pagamento_delivery/pdv_pagamento_delivery_controller.h"

class FormWidget;
class QHBoxLayout;
class QLabel;
class QPushButton;
class TextFormFieldWidget;

// "Delivery": how a delivery order is completed before it is saved. Groups for its status,
// kind of delivery, customer, driver and fee (these two only when delivered to the address),
// the moment of charging and, for an order charged at the door, the method the driver
// collects with the change or card brand. "Confirmar pedido" (F9) confirms. Every group
// follows the sale as it changes; the page keeps nothing of its own but the two texts.
class PdvPagamentoDeliveryPage : public QWidget {
    Q_OBJECT
public:
    PdvPagamentoDeliveryPage(PdvPagamentoDeliveryController::Partes partes, QWidget* parent = nullptr);
    ~PdvPagamentoDeliveryPage() override;

    PdvPagamentoDeliveryController& controller() { return *controller_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QWidget* titulo(const QString& texto, bool obrigatorio, QLabel** rotulo, QHBoxLayout** acoes);
    QWidget* grupo(QWidget* titulo);
    void acompanharVenda();
    void agendarAtualizacao();
    // The fees the fee line and its rules read, asked for as the page opens.
    QCoro::Task<> lerTaxas();
    void atualizar();
    void executar(std::function<QCoro::Task<>()> acao);
    void confirmar();

    std::shared_ptr<PdvPagamentoDeliveryController> controller_;
    std::shared_ptr<IPdvDialogos> dialogos_;
    std::optional<QPoint> posicaoToque_;
    QList<QMetaObject::Connection> conexoes_;
    bool agendada_ = false;

    FormWidget* form_ = nullptr;
    QLabel* tituloStatus_ = nullptr;
    QPushButton* botaoStatus_ = nullptr;
    QLabel* status_ = nullptr;
    QList<QWidget*> linhasTipo_;
    QPushButton* botaoCliente_ = nullptr;
    QPushButton* limparCliente_ = nullptr;
    QLabel* cliente_ = nullptr;
    QWidget* grupoEntregador_ = nullptr;
    QPushButton* botaoEntregador_ = nullptr;
    QWidget* extrasEntregador_ = nullptr;
    QHBoxLayout* acoesEntregador_ = nullptr;
    QHBoxLayout* segundaLinhaEntregador_ = nullptr;
    QLabel* entregador_ = nullptr;
    QWidget* grupoTaxa_ = nullptr;
    QLabel* tituloTaxa_ = nullptr;
    QPushButton* botaoTaxa_ = nullptr;
    QPushButton* limparTaxa_ = nullptr;
    QLabel* taxa_ = nullptr;
    QList<QWidget*> linhasMomento_;
    QWidget* grupoForma_ = nullptr;
    QList<QWidget*> linhasForma_;
    TextFormFieldWidget* troco_ = nullptr;
    QLabel* dicaTroco_ = nullptr;
    TextFormFieldWidget* bandeira_ = nullptr;
};
