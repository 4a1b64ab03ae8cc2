/*
 * Drives the printer settings screen between the stored record, an editable store and the printer
 * drivers. Slow work (database, device listing, printing) runs on the calling thread, while reads
 * and changes of the store mostly go through runOnThreadOf to the thread that owns the controller.
 * The lambdas there capture locals by reference and their results are used right afterwards, so
 * the code depends on that call finishing before it returns. Saving and test printing both start
 * from a fresh toDto copy, so they work on the settings as edited.
 */
#include "app/modules/administrativo/impressora_config/impressora_config_controller.h"

#include "app/modules/administrativo/impressora_config/impressora_config_coleta.h"
#include "app/modules/comprovante/services/i_comprovante_service.h"
#include "app/modules/comprovante/services/impressao_comprovante_service.h"
#include "app/shared/components/dialogs/off_ui_thread.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/plugins/printer_plugin_base.h"
#include "app/shared/stores/loading_scope.h"
#include "pkg_printer_plugin/transports/printer_bluetooth.h"
#include "pkg_utils/exceptions/app_exception.h"

namespace impressora_config_controller {

// An unset type is passed on as it is; the plugin lookup then fails with the driver's message.
QList<PrinterDevice> dispositivosDoDriver(std::optional<EnumPrinterType> tipo) {
    return PrinterPluginBase::instance().getPluginByPrinterType(tipo)->getPrintersDevices();
}

// The record a found device stands for: its name and address under its type, 58 mm paper
// with 32 columns, no compatibility mode.
ImpressoraConfigDto registroDoDispositivo(const PrinterDevice& device) {
    // Unlike the factory's record, this one gets no generated id or creation time: it is a list
    // entry, not a row to store.
    ImpressoraConfigDto record;
    record.nomeImpressora = device.name;
    record.tipoComunicacaoImpressora = device.type;
    switch (device.type) {
        case EnumPrinterType::bluetooth: record.serialImpressora = device.address; break;
        case EnumPrinterType::usbSerial: record.portaComunicacao = device.address; break;
        case EnumPrinterType::network: record.ipComunicacao = device.address; break;
        case EnumPrinterType::sdk: break;
    }
    record.numeroColunas = 32;
    record.tamanhoBobinaImpressora = 58;
    record.configuracao = EnumPrinterMode::desabilitado;
    record.isElginMiniPdv = false;
    return record;
}

}  // namespace impressora_config_controller

ImpressoraConfigController::ImpressoraConfigController(std::shared_ptr<IImpressoraConfigService> impressoraConfigService,
                                                       std::shared_ptr<IComprovanteService> comprovanteService,
                                                       ListarDispositivos listarDispositivos, DesconectarBluetooth desconectar)
    : impressoraConfigService_(std::move(impressoraConfigService)),
      comprovanteService_(std::move(comprovanteService)),
      listarDispositivos_(listarDispositivos ? std::move(listarDispositivos)
                                             : ListarDispositivos(&impressora_config_controller::dispositivosDoDriver)),
      desconectar_(desconectar ? std::move(desconectar) : DesconectarBluetooth([] { PrinterBluetooth().disconnect(); })),
      impressora_(std::make_shared<ImpressoraConfigStore>()) {}

void ImpressoraConfigController::load() {
    const LoadingScope carregando(*this);
    const std::optional<ImpressoraConfigDto> record = impressoraConfigService_->get();
    OffUiThread::runOnThreadOf(this, [&] {
        impressora_->fromDto(record);
        if (!impressora_->impressoraHabilitada) {
            // Printing was never switched: on when the first address the record holds is filled in.
            bool habilitada = false;
            for (const QString* campo : {&impressora_->nomeImpressora, &impressora_->portaComunicacao, &impressora_->ipComunicacao}) {
                if (campo->isNull()) continue;
                habilitada = !campo->trimmed().isEmpty();
                break;
            }
            impressora_->setImpressoraHabilitada(habilitada);
        }
    });
    // Comes after the store is filled, since both the check and the listing read its connection
    // type.
    if (impressora_->isBluetooth()) carregarDispositivosPareados();
}

void ImpressoraConfigController::carregarDispositivosPareados() {
    std::optional<EnumPrinterType> tipo;
    OffUiThread::runOnThreadOf(this, [&] {
        // Cleared and announced before the lookup, so the old list is gone while the driver
        // searches and stays gone if it throws.
        dispositivosPareados_.clear();
        tipo = impressora_->tipoComunicacaoImpressora;
        emit dispositivosChanged();
    });
    const QList<PrinterDevice> devices = listarDispositivos_(tipo);
    OffUiThread::runOnThreadOf(this, [&] {
        for (const PrinterDevice& device : devices) {
            auto store = std::make_shared<ImpressoraConfigStore>();
            store->fromDto(impressora_config_controller::registroDoDispositivo(device));
            dispositivosPareados_.append(std::move(store));
        }
        emit dispositivosChanged();
    });
}

void ImpressoraConfigController::save() {
    ImpressoraConfigDto record;
    OffUiThread::runOnThreadOf(this, [&] { record = impressora_->toDto(); });
    const bool novo = !record.base || record.base->dataHoraCriado.isNull();
    const bool habilitada = record.impressoraHabilitada == true;
    // Returns before the checks below, so a printer that was never stored and is off can lack a
    // connection type without an error.
    if (novo && !habilitada) return;
    if (habilitada && !record.tipoComunicacaoImpressora)
        throw AppException(QStringLiteral("Selecione o tipo de comunicação com a impressora."));
    const ImpressoraConfigDto salvo = impressoraConfigService_->saveOrUpdate(record);
    // Takes over the stored identity, so that a second save from the same screen starts from the
    // record the service returned.
    OffUiThread::runOnThreadOf(this, [&] { impressora_->base.fromBaseDtoFields(salvo.base); });
    impressora_config_coleta::enviar(salvo);
}

void ImpressoraConfigController::afterSave() { Navigator::instance().popRoute(); }

void ImpressoraConfigController::setImprimindo(bool imprimindo) {
    OffUiThread::runOnThreadOf(this, [&] {
        imprimindo_ = imprimindo;
        emit imprimindoChanged(imprimindo);
    });
}

void ImpressoraConfigController::imprimirTeste(const QString& command) {
    setImprimindo(true);
    try {
        ImpressoraConfigDto record;
        OffUiThread::runOnThreadOf(this, [&] { record = impressora_->toDto(); });
        comprovanteService_->imprimirTeste(record);
        // Reached only when the receipt printed without throwing; the drawer command goes out as a
        // separate job.
        if (record.gavetaDinheiroHabilitado == true) ImpressaoComprovanteService::abrirGaveta(record, command);
    } catch (...) {
        // Cleared before rethrowing, so the screen does not stay in the printing state while the
        // caller handles the error.
        setImprimindo(false);
        throw;
    }
    setImprimindo(false);
}

void ImpressoraConfigController::desconectarDispositivo() {
    if (impressora_->isBluetooth()) desconectar_();
}

QString ImpressoraConfigController::formatPrinterName(const QString& port) {
    const QString serial = QStringLiteral("\\\\.\\");
    const QString interface = QStringLiteral("\\??\\");
    if (port.contains(serial)) return QString(port).remove(serial);
    if (port.contains(interface)) {
        const QStringList partes = QString(port).remove(interface).split(u'#');
        return QStringLiteral("USB - ") + (partes.size() >= 3 ? partes.at(2) : port);
    }
    return port;
}
