#pragma once

#include <QCoroTask>
#include <QList>
#include <memory>
#include <optional>

#include "app/modules/administrativo/config_autoatendimento/services/i_config_autoatendimento_service.h"
#include "app/modules/administrativo/config_autoatendimento/stores/config_autoatendimento_store.h"
#include "app/modules/administrativo/config_conta_digital/services/i_conta_digital_config_service.h"
#include "app/modules/administrativo/config_conta_digital/stores/conta_digital_config_store.h"
#include "app/modules/pagamento_integrado/services/i_pagamento_integrado_pos_service.h"
#include "app/modules/produto/dtos/produto_selecionar_dto.h"
#include "app/shared/components/scaffold_form/i_form_controller.h"

// The kiosk settings screen's controller. The switches and the POS link stay in `config` until
// "Salvar", which refuses an enabled kiosk without a way to pay (a linked POS or the digital
// account's PIX for the kiosk, read again at the save). The products the kiosk offers are
// stored as soon as the multi-selection saves, whatever becomes of the settings.
class ConfigAutoatendimentoController : public IFormController {
    Q_OBJECT
public:
    ConfigAutoatendimentoController(std::shared_ptr<IConfigAutoatendimentoService> service,
                                    std::shared_ptr<IPagamentoIntegradoPOSService> pos,
                                    std::shared_ptr<IContaDigitalConfigService> contaDigital);

    ConfigAutoatendimentoStore& config() const { return *config_; }
    const ContaDigitalConfigStore& contaDigitalConfig() const { return *contaDigitalConfig_; }
    // The linked POS's record, once read.
    const std::optional<PagamentoIntegradoPOSDto>& posSelecionado() const { return posSelecionado_; }
    const QList<ProdutoDto>& produtos() const { return produtos_; }

    void setHabilitado(bool habilitado);
    void setOpcoesEntregaHabilitadas(bool habilitadas);
    // Links the POS (none unlinks it); the caller marks the change.
    void setPosSelecionado(const std::optional<PagamentoIntegradoPOSDto>& pos);

    // The POS picker; its choice is linked, no choice changes nothing.
    QCoro::Task<> irParaConfiguracaoPOS();
    // The kiosk's PIX settings; the digital account is read again once they close.
    QCoro::Task<> irParaConfiguracaoContaDigital();
    // The product multi-selection, its rows ticked with the kiosk's products.
    QCoro::Task<> selecionarProdutosParaAutoatendimento();
    // The multi-selection's save: the rows whose tick changed take it as their kiosk flag, in
    // one write; the list is read again.
    void salvarProdutosSelecionados(const ProdutosSelecionar& linhas);

    void load() override;
    void save() override;
    // The settings are never deleted.
    void deleteRecord() override;
    bool canDelete() const override { return false; }
    void afterSave() override;

signals:
    // Anything the screen shows changed.
    void changed();

private:
    void recarregarContaDigital();
    void recarregarProdutos();

    std::shared_ptr<IConfigAutoatendimentoService> service_;
    std::shared_ptr<IPagamentoIntegradoPOSService> pos_;
    std::shared_ptr<IContaDigitalConfigService> contaDigital_;
    std::shared_ptr<ConfigAutoatendimentoStore> config_;
    std::shared_ptr<ContaDigitalConfigStore> contaDigitalConfig_;
    std::optional<PagamentoIntegradoPOSDto> posSelecionado_;
    QList<ProdutoDto> produtos_;
};
