/*
 * Stands between the cash operations and the three services it holds: receipts, printer settings
 * and receipt settings. It keeps no settings of its own but asks their services at each call,
 * except for a cancellation, whose receipt settings the caller hands in. Withdrawal, deposit and
 * cancellation receipts each depend on a switch, while the closing and the cash count receipts
 * take only the logo setting from there. Only the drawer call swallows errors; a failing print
 * reaches the caller.
 */
#include "app/modules/pdv/submodules/fechamento_caixa/services/comprovantes_caixa_service.h"

#include "app/modules/comprovante/services/impressao_comprovante_service.h"
#include "app/shared/utils/logger.h"
#include "pkg_utils/exceptions/app_exception.h"

ComprovantesCaixaService::ComprovantesCaixaService(std::shared_ptr<IComprovanteService> comprovanteService,
                                                   std::shared_ptr<IImpressoraConfigService> impressoraConfigService,
                                                   std::shared_ptr<IConfigComprovantesService> configComprovantesService)
    : comprovanteService_(std::move(comprovanteService)),
      impressoraConfigService_(std::move(impressoraConfigService)),
      configComprovantesService_(std::move(configComprovantesService)) {}

std::optional<ImpressoraConfigDto> ComprovantesCaixaService::impressoraConfig() const {
    return impressoraConfigService_->get();
}

// Missing settings and a flag that was never set both count as disabled.
bool ComprovantesCaixaService::impressoraHabilitada() const {
    const std::optional<ImpressoraConfigDto> config = impressoraConfig();
    return config && config->impressoraHabilitada.value_or(false);
}

ConfigComprovantesDto ComprovantesCaixaService::configComprovantes() const {
    return configComprovantesService_->get().value_or(ConfigComprovantesDto());
}

// Returns nothing and logs a failure, so a caller cannot tell whether the drawer opened. The two
// handlers differ only in how the text is obtained: AppException gives it through message(), other
// standard exceptions through what().
void ComprovantesCaixaService::abrirGavetaSemExibirErro() const {
    try {
        const std::optional<ImpressoraConfigDto> config = impressoraConfig();
        // Tested on the same copy that is passed to abrirGaveta below, rather than through
        // impressoraHabilitada(), which would read the settings a second time.
        if (!config || !config->impressoraHabilitada.value_or(false)) return;
        // Only the custom drawer has no command of its own: it takes the one typed in the settings.
        const bool personalizado = config->gavetaModeloImpressora.value_or(EnumGavetaDinheiroImpressora::personalizado) ==
                                   EnumGavetaDinheiroImpressora::personalizado;
        // An unset drawer model was taken as personalizado above, so it also sends
        // gavetaComandoAbertura; the other models get a null command.
        ImpressaoComprovanteService::abrirGaveta(*config, personalizado ? config->gavetaComandoAbertura : QString());
    } catch (const AppException& e) {
        Logger::saveLogFile(QStringLiteral("Erro ao abrir gaveta:\n") + e.message());
    } catch (const std::exception& e) {
        Logger::saveLogFile(QStringLiteral("Erro ao abrir gaveta:\n") + QString::fromUtf8(e.what()));
    }
}

void ComprovantesCaixaService::imprimirSangriaSuprimento(bool isSangria, const QString& observacao,
                                                         double valor) const {
    const ConfigComprovantesDto config = configComprovantes();
    if (isSangria ? !config.habilitadoSangria : !config.habilitadoSuprimento) return;
    // A note of blanks only is passed as no note at all: "  " becomes nullopt, while " troco "
    // becomes "troco".
    const QString nota = observacao.trimmed();
    comprovanteService_->imprimirSangriaSuprimento(nota.isEmpty() ? std::nullopt : std::optional<QString>(nota),
                                                   config.habilitadoLogoEmpresa, valor);
}

// Both the switch and the logo flag come from the caller's `config`, so the receipt follows the
// settings the caller read, even if they have changed since.
void ComprovantesCaixaService::imprimirCancelamentoSangriaSuprimento(const QString& motivo,
                                                                     const ConfigComprovantesDto& config,
                                                                     double valor) const {
    if (!config.habilitadoCancelamento) return;
    comprovanteService_->imprimirCancelamentoSangriaSuprimento(motivo, config.habilitadoLogoEmpresa, valor);
}

// No switch is consulted here: the receipt goes to the receipt service at each call, and a caller
// that wants it optional must decide beforehand.
void ComprovantesCaixaService::imprimirFechamentoCaixa(const FechamentoCaixaDto& fechamento,
                                                       const QString& nomeDispositivo) const {
    comprovanteService_->imprimirFechamentoCaixa(fechamento, nomeDispositivo, configComprovantes().habilitadoLogoEmpresa);
}

void ComprovantesCaixaService::imprimirConferenciaDeCaixa(const FechamentoCaixaDto& fechamento,
                                                          EnumFormaPagamento formaPagamento,
                                                          const QString& nomeDispositivo) const {
    comprovanteService_->imprimirConferenciaDeCaixa(fechamento, formaPagamento, nomeDispositivo,
                                                    configComprovantes().habilitadoLogoEmpresa);
}
