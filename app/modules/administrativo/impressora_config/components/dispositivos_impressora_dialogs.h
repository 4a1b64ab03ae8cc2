#pragma once

#include <QCoroTask>
#include <QString>
#include <memory>
#include <optional>

class ImpressoraConfigController;
class QWidget;

// "Impressoras USB conectadas": the ports the controller found, a port typed by hand
// ("INFORMAR PORTA MANUALMENTE") and a new search ("ATUALIZAR"). Answers the chosen port,
// nothing when cancelled.
class DispositivosUsbDialog {
public:
    static QCoro::Task<std::optional<QString>> show(QWidget* context, std::shared_ptr<ImpressoraConfigController> controller);
};

// "Dispositivos pareados": the paired Bluetooth devices; a tap puts the device into the
// printer settings and closes the dialog.
class DispositivosPareadosDialog {
public:
    static QCoro::Task<> show(QWidget* context, std::shared_ptr<ImpressoraConfigController> controller);
};
