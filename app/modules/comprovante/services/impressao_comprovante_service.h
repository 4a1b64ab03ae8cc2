#pragma once

#include <QString>
#include <memory>

#include "app/modules/administrativo/impressora_config/dtos/impressora_config_dto.h"
#include "pkg_comprovante_impresso/i_comprovante.h"
#include "pkg_printer_plugin/i_printer_plugin.h"

// Sends one laid-out document to the printer its settings describe, through the transport of
// their connection type, and opens that printer's cash drawer. A USB print runs on a worker of
// its own and is given 15 seconds of the application's clock to finish its write; a printer
// in `modo1` is given a pause after each print, grown by the document's line feeds and size.
// Nothing is queued or retried. Runs on a worker thread: the waits block it.
class ImpressaoComprovanteService {
public:
    static constexpr int kLimiteUsbMs = 15000;

    ImpressaoComprovanteService(IComprovante& comprovante, ImpressoraConfigDto impressoraConfigDto);

    void imprimir();

    // Opens the drawer of that printer with `command` (decimal bytes separated by commas) or,
    // when it is blank, the drawer model's own command. A drawer that is not enabled is left
    // closed.
    static void abrirGaveta(const ImpressoraConfigDto& impressoraConfigDto, const QString& command = {});

    // The address the transport of the settings' connection type needs.
    static QString getStringConnectionImpressora(const ImpressoraConfigDto& impressoraConfigDto);
    // The pause after a print of these bytes, in milliseconds: 140 for each line feed plus 700
    // (1300 above 5000 bytes) in `modo1`, none in any other mode.
    static int duracaoPausa(const ImpressoraConfigDto& impressoraConfigDto, const ImpressoraConfig& config,
                            const QByteArray& bytes);

private:
    void imprimirUsb(std::shared_ptr<IPrinterPlugin> plugin, const QByteArray& bytes);

    IComprovante& comprovante_;
    ImpressoraConfigDto impressoraConfigDto_;
};
