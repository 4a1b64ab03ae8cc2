#pragma once

#include <memory>

#include "app/modules/administrativo/config_comprovantes/services/config_comprovantes_service.h"
#include "app/modules/administrativo/impressora_config/services/impressora_config_service.h"
#include "app/modules/comprovante/services/i_comprovante_service.h"

// What every operation that moves cash does around the receipt service's cash receipts: open
// the drawer when the printer is enabled, and print the operation's receipt only while the
// receipt settings switch it on, with the company's logo as they say. Synchronous, like the
// receipt service under it.
class ComprovantesCaixaService {
public:
    ComprovantesCaixaService(std::shared_ptr<IComprovanteService> comprovanteService,
                             std::shared_ptr<IImpressoraConfigService> impressoraConfigService,
                             std::shared_ptr<IConfigComprovantesService> configComprovantesService);

    // The main printer's settings exist and have printing on.
    bool impressoraHabilitada() const;
    std::optional<ImpressoraConfigDto> impressoraConfig() const;
    // The receipt settings, a default record when none is stored.
    ConfigComprovantesDto configComprovantes() const;
    // A drawer that fails to open goes to the daily log only: the cash has already moved.
    void abrirGavetaSemExibirErro() const;

    // The withdrawal (negative `valor`) or deposit receipt, when its switch is still on in
    // the settings read now.
    void imprimirSangriaSuprimento(bool isSangria, const QString& observacao, double valor) const;
    // The cancellation receipt, when `config` switches it on.
    void imprimirCancelamentoSangriaSuprimento(const QString& motivo, const ConfigComprovantesDto& config,
                                               double valor) const;
    void imprimirFechamentoCaixa(const FechamentoCaixaDto& fechamento, const QString& nomeDispositivo) const;
    void imprimirConferenciaDeCaixa(const FechamentoCaixaDto& fechamento, EnumFormaPagamento formaPagamento,
                                    const QString& nomeDispositivo) const;

private:
    std::shared_ptr<IComprovanteService> comprovanteService_;
    std::shared_ptr<IImpressoraConfigService> impressoraConfigService_;
    std::shared_ptr<IConfigComprovantesService> configComprovantesService_;
};
