#pragma once

#include <QList>
#include <functional>
#include <memory>
#include <optional>

#include "app/modules/administrativo/impressora_config/services/impressora_config_service.h"
#include "app/modules/administrativo/impressora_config/stores/impressora_config_store.h"
#include "app/shared/components/scaffold_form/i_form_controller.h"
#include "pkg_printer_plugin/models/printer_device.h"

class IComprovanteService;

// The printer settings screen's controller: the stored settings into the store, the devices
// the chosen connection offers, the test receipt (and the drawer) on the settings as edited,
// and the save that reports the printer to the maker's usage service.
class ImpressoraConfigController : public IFormController {
    Q_OBJECT
public:
    // The devices a connection type offers (USB ports, paired Bluetooth devices); a type
    // without a driver fails with the driver's message.
    using ListarDispositivos = std::function<QList<PrinterDevice>(std::optional<EnumPrinterType>)>;
    // Closes the open Bluetooth printer connection.
    using DesconectarBluetooth = std::function<void()>;

    // Without a lister, the machine's printer drivers list; without a disconnector, the
    // Bluetooth driver's connection is closed.
    ImpressoraConfigController(std::shared_ptr<IImpressoraConfigService> impressoraConfigService,
                               std::shared_ptr<IComprovanteService> comprovanteService,
                               ListarDispositivos listarDispositivos = {}, DesconectarBluetooth desconectar = {});

    ImpressoraConfigStore& impressora() const { return *impressora_; }
    const QList<std::shared_ptr<ImpressoraConfigStore>>& dispositivosPareados() const { return dispositivosPareados_; }
    bool imprimindo() const { return imprimindo_; }

    // Off the user-interface thread: the stored settings, printing read from the addresses
    // when the record has no flag, and the paired devices of a Bluetooth printer.
    void load() override;
    // A never-stored printer with printing off writes nothing; otherwise the settings are
    // checked and stored, and reported.
    void save() override;
    // The printer settings are never deleted from here.
    void deleteRecord() override {}
    bool canDelete() const override { return false; }
    void afterSave() override;

    // Off the user-interface thread: the devices of the store's connection type, each as a
    // store, in the order the driver gave them.
    void carregarDispositivosPareados();
    // Off the user-interface thread: the test receipt on the settings as edited, then the
    // drawer when it is on (`command` when not blank, else the model's preset).
    void imprimirTeste(const QString& command = {});
    void desconectarDispositivo();

    // A port path as the operator reads it: the bare serial port, "USB - " and the device's
    // instance of a USB interface path, any other path as it is.
    static QString formatPrinterName(const QString& port);

signals:
    void dispositivosChanged();
    void imprimindoChanged(bool imprimindo);

private:
    void setImprimindo(bool imprimindo);

    std::shared_ptr<IImpressoraConfigService> impressoraConfigService_;
    std::shared_ptr<IComprovanteService> comprovanteService_;
    ListarDispositivos listarDispositivos_;
    DesconectarBluetooth desconectar_;
    std::shared_ptr<ImpressoraConfigStore> impressora_;
    QList<std::shared_ptr<ImpressoraConfigStore>> dispositivosPareados_;
    bool imprimindo_ = false;
};
