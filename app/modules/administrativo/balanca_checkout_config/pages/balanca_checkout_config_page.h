#pragma once

#include <QCoroTask>
#include <QPointer>
#include <QWidget>
#include <memory>

#include "app/modules/administrativo/balanca_checkout_config/controllers/balanca_checkout_config_controller.h"

class ButtonWidget;
class DropDownButtonWidget;
class QCheckBox;
class QLabel;
class QPushButton;
class QToolButton;
class TextFormFieldWidget;

// "Balança checkout": switch the scale reading on for this device, describe the scale, find or
// type its port, test it with a weight on the platter, and save.
class BalancaCheckoutConfigPage : public QWidget {
    Q_OBJECT
public:
    explicit BalancaCheckoutConfigPage(std::shared_ptr<BalancaCheckoutConfigController> controller,
                                       QWidget* parent = nullptr);

private:
    DropDownButtonWidget* dropDown(const QString& label, bool obrigatorio, std::function<void(const QVariant&)> escolher);
    TextFormFieldWidget* campoNumero(const QString& label, void (*definir)(BalancaCheckoutConfigStore&, std::optional<int>));
    // Values, choice lists and enabled states from the controller.
    void refresh();
    void preencherListas();

    static QCoro::Task<> opcoesDePorta(QPointer<BalancaCheckoutConfigPage> page);
    static QCoro::Task<> informarPorta(QPointer<BalancaCheckoutConfigPage> page);
    static QCoro::Task<> testarComunicacao(QPointer<BalancaCheckoutConfigPage> page);

    std::shared_ptr<BalancaCheckoutConfigController> controller_;
    QCheckBox* habilitar_ = nullptr;
    DropDownButtonWidget* modelo_ = nullptr;
    DropDownButtonWidget* porta_ = nullptr;
    QPushButton* naoEncontrei_ = nullptr;
    DropDownButtonWidget* baudRate_ = nullptr;
    QToolButton* avancadas_ = nullptr;
    QWidget* secaoAvancada_ = nullptr;
    DropDownButtonWidget* bits_ = nullptr;
    DropDownButtonWidget* parity_ = nullptr;
    DropDownButtonWidget* stopBits_ = nullptr;
    TextFormFieldWidget* sleep_ = nullptr;
    TextFormFieldWidget* tempoLimite_ = nullptr;
    ButtonWidget* testar_ = nullptr;
};
