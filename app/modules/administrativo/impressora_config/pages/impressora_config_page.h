#pragma once

#include <QCoroTask>
#include <QWidget>
#include <memory>

#include "app/modules/administrativo/impressora_config/impressora_config_controller.h"

class BuscaWidget;
class DropDownButtonWidget;
class NumeroColunasWidget;
class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QWidget;
class ScaffoldForm;
class TamanhoBobinaImpressoraWidget;
class TextFormFieldWidget;

// "Impressora": the main printer (how it is reached, its paper, columns, compatibility mode
// and font), its cash drawer and the test receipt, over the printer settings controller.
class ImpressoraConfigPage : public QWidget {
    Q_OBJECT
public:
    explicit ImpressoraConfigPage(std::shared_ptr<ImpressoraConfigController> controller, QWidget* parent = nullptr);
    // Leaving the screen closes an open Bluetooth link.
    ~ImpressoraConfigPage() override;

private:
    QWidget* cartaoImpressora();
    QWidget* cartaoGaveta();
    QWidget* cartaoTeste();
    // Everything that follows the store: enabled states, labels, the shown panel, values.
    void refresh();
    // After each load: the panels' texts from the stored settings.
    void preencher();
    static QCoro::Task<> escolherPortaUsb(QPointer<ImpressoraConfigPage> page);
    static QCoro::Task<> escolherBluetooth(QPointer<ImpressoraConfigPage> page);
    static QCoro::Task<> imprimirTeste(QPointer<ImpressoraConfigPage> page);

    std::shared_ptr<ImpressoraConfigController> controller_;
    ScaffoldForm* scaffold_ = nullptr;
    QCheckBox* habilitar_ = nullptr;
    QRadioButton* usb_ = nullptr;
    QRadioButton* rede_ = nullptr;
    QWidget* painelUsb_ = nullptr;
    BuscaWidget* portaUsb_ = nullptr;
    QWidget* painelRede_ = nullptr;
    TextFormFieldWidget* servidor_ = nullptr;
    TextFormFieldWidget* porta_ = nullptr;
    QWidget* painelBluetooth_ = nullptr;
    BuscaWidget* bluetooth_ = nullptr;
    TamanhoBobinaImpressoraWidget* bobina_ = nullptr;
    DropDownButtonWidget* modo_ = nullptr;
    QLabel* dicaModo_ = nullptr;
    QCheckBox* fonte_ = nullptr;
    NumeroColunasWidget* colunas_ = nullptr;
    QCheckBox* gaveta_ = nullptr;
    DropDownButtonWidget* modelo_ = nullptr;
    TextFormFieldWidget* comando_ = nullptr;
    QPushButton* teste_ = nullptr;
};
