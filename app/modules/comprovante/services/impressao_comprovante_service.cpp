/*
 * Sends a receipt's bytes to the configured printer and opens the cash drawer, both through the
 * plugin chosen by the communication type. Printing checks that the printer is enabled, takes the
 * bytes from the receipt, sends them and then may hold the calling thread for a while. Serial USB
 * goes through a worker thread with a time limit, while other types call the plugin directly. The
 * drawer path works on the settings passed to it, not on the stored ones, and on one terminal
 * model skips the plugin.
 */
#include "app/modules/comprovante/services/impressao_comprovante_service.h"

#include <exception>
#include <memory>
#include <thread>

#include "app/modules/administrativo/impressora_config/exceptions/gaveta_dinheiro_exception.h"
#include "app/shared/plugins/printer_plugin_base.h"
#include "app/shared/time/espera_no_relogio.h"
#include "pkg_printer_plugin/exceptions/printer_exception.h"
#include "pkg_printer_plugin/elgin_mini_pdv_printer/printer_elgin.h"
#include "pkg_utils/exceptions/timeout_exception.h"

namespace impressao_comprovante_service_impl {

// An unset flag counts as disabled.
void exigirHabilitada(const ImpressoraConfigDto& config) {
    if (!config.impressoraHabilitada.value_or(false)) throw PrinterDisabledException();
}

}  // namespace impressao_comprovante_service_impl

ImpressaoComprovanteService::ImpressaoComprovanteService(IComprovante& comprovante,
                                                         ImpressoraConfigDto impressoraConfigDto)
    : comprovante_(comprovante), impressoraConfigDto_(std::move(impressoraConfigDto)) {}

QString ImpressaoComprovanteService::getStringConnectionImpressora(const ImpressoraConfigDto& config) {
    // With no type set, or with sdk, there is no address to give and the result is an empty
    // string.
    switch (config.tipoComunicacaoImpressora.value_or(EnumPrinterType::sdk)) {
        case EnumPrinterType::bluetooth: return config.serialImpressora;
        case EnumPrinterType::usbSerial: return config.portaComunicacao;
        case EnumPrinterType::network: return config.ipComunicacao;
        case EnumPrinterType::sdk: break;
    }
    return {};
}

int ImpressaoComprovanteService::duracaoPausa(const ImpressoraConfigDto& dto, const ImpressoraConfig& config,
                                              const QByteArray& bytes) {
    // Only modo1 waits after a print; an unset mode gives 0 as well.
    if (dto.configuracao != EnumPrinterMode::modo1) return 0;
    // Counts the first byte of the new-line command, which therefore must not be empty.
    const qsizetype linhas = bytes.count(config.comandoNovaLinha.front());
    // 20 new lines in 3000 bytes give 20 * 140 + 700 = 3500; the same lines in 5001 bytes give
    // 4100.
    return int(linhas * 140 + (bytes.size() <= 5000 ? 700 : 1300));
}

void ImpressaoComprovanteService::imprimir() {
    impressao_comprovante_service_impl::exigirHabilitada(impressoraConfigDto_);
    auto plugin = PrinterPluginBase::instance().getPluginByPrinterType(impressoraConfigDto_.tipoComunicacaoImpressora);
    const QByteArray bytes = comprovante_.getBytes();
    if (impressoraConfigDto_.tipoComunicacaoImpressora == EnumPrinterType::usbSerial) {
        imprimirUsb(std::move(plugin), bytes);
    } else {
        plugin->print({getStringConnectionImpressora(impressoraConfigDto_), bytes,
                       comprovante_.impressoraConfig().envioRapidoUsb});
    }
    // Reached only when the print did not throw, so a failure is reported without the pause.
    if (const int pausa = duracaoPausa(impressoraConfigDto_, comprovante_.impressoraConfig(), bytes); pausa > 0)
        EsperaNoRelogio::pausar(pausa);
}

void ImpressaoComprovanteService::imprimirUsb(std::shared_ptr<IPrinterPlugin> plugin, const QByteArray& bytes) {
    // The worker owns everything it touches: after a time-out it may still be blocked in the
    // device and must not reach back into this print.
    struct Resposta {
        EsperaNoRelogio espera;
        std::exception_ptr falha;
    };
    auto resposta = std::make_shared<Resposta>();
    const PrintParams params{getStringConnectionImpressora(impressoraConfigDto_), bytes,
                             comprovante_.impressoraConfig().envioRapidoUsb};
    std::thread([resposta, plugin, params] {
        try {
            plugin->print(params);
        } catch (...) {
            resposta->falha = std::current_exception();
        }
        // Signals after success and failure alike; otherwise a failed print would be reported as a
        // time-out. The failure is stored before this call, so the waiting side reads it complete.
        resposta->espera.concluir();
    }).detach();
    // A time-out ends the wait, not the print: the detached worker keeps the plugin and the answer
    // alive and may still finish later.
    if (!resposta->espera.esperar(kLimiteUsbMs))
        throw TimeoutException(QStringLiteral(" Erro conexão na impressão: A impressora não respondeu em 15 segundos. "
                                              "Verifique a conexão serial e/ou tente reconectar a impressora."));
    if (resposta->falha) std::rethrow_exception(resposta->falha);
}

void ImpressaoComprovanteService::abrirGaveta(const ImpressoraConfigDto& config, const QString& command) {
    impressao_comprovante_service_impl::exigirHabilitada(config);
    // A disabled drawer is silently skipped, whereas a disabled printer throws.
    if (!config.gavetaDinheiroHabilitado.value_or(false)) return;
    const auto modelo = config.gavetaModeloImpressora.value_or(EnumGavetaDinheiroImpressora::personalizado);
    // The mini-PDV opens its own drawer through the terminal's call, without command bytes.
    if (config.isElginMiniPdv && modelo == EnumGavetaDinheiroImpressora::elgin) {
        try {
            PrinterElgin::instance().elginCashier();
        } catch (const ElginException& error) {
            // The two-argument call fills %2 and %3 in one pass, so a "%3" inside the type text
            // stays as it is.
            throw PrinterException(QStringLiteral("Elgin error code: %1, type: %2, message: %3")
                                       .arg(error.error().code)
                                       .arg(error.error().type, error.error().message));
        } catch (const PrinterException&) {
            // Passes through unchanged; the broader handler below would otherwise rewrap it and
            // lose its concrete kind.
            throw;
        } catch (const AppException& error) {
            throw PrinterException(error.message());
        }
        return;
    }
    // The caller's command wins; a blank one falls back to the drawer model's, and if that is
    // blank too the opening is refused.
    QString comando = command.trimmed();
    if (comando.isEmpty()) comando = EnumGavetaDinheiroImpressoraHelper::comando(modelo).trimmed();
    if (comando.isEmpty()) throw GavetaDinheiroException(QStringLiteral("Comando de abertura da gaveta não informado."));
    auto plugin = PrinterPluginBase::instance().getPluginByPrinterType(config.tipoComunicacaoImpressora);
    QByteArray bytes;
    try {
        bytes = ImpressoraConfig::converteComandoAbrirGavetaEmBytes(comando);
    } catch (const FormatException&) {
        throw GavetaDinheiroException(QStringLiteral(
            "Comando de abertura da gaveta inválido. Utilize apenas números separados por vírgula. Ex.: 27,112,0,25,250"));
    }
    // Sent on the calling thread even for serial USB, so the limit of imprimirUsb does not apply
    // here.
    plugin->print({getStringConnectionImpressora(config), bytes, false});
}
