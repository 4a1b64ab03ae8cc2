#pragma once

#include <QCoroTask>
#include <memory>

#include "app/modules/administrativo/catalogo_online/controllers/configuracao_catalogo_sub_pagina_controller.h"
#include "app/modules/administrativo/config_conta_digital/services/i_conta_digital_config_service.h"
#include "app/modules/administrativo/config_conta_digital/stores/conta_digital_config_store.h"
#include "app/modules/administrativo/pix_config/services/i_pix_config_service.h"
#include "app/modules/administrativo/pix_config/stores/pix_config_store.h"

// One visit of "Formas de pagamento". The prepayments (the digital account and the static PIX)
// are settings of their own, saved by their own pages and only shown here; the methods taken
// at delivery or pickup belong to the catalogue's copy and to this page's save.
class FormasPagamentoController : public ConfiguracaoCatalogoSubPaginaController {
    Q_OBJECT
public:
    FormasPagamentoController(std::shared_ptr<ConfiguracaoCatalogoService> service,
                              std::shared_ptr<IContaDigitalConfigService> contaDigital,
                              std::shared_ptr<IPixConfigService> pix, QObject* parent = nullptr);

    const ContaDigitalConfigStore& contaDigitalConfig() const { return *contaDigitalConfig_; }
    const PixConfigStore& pixConfigStore() const { return *pixConfigStore_; }

    // Off the user-interface thread as the page opens: the stored digital-account and PIX
    // settings (what is not stored stays as it is).
    void load() override;

    bool aceita(EnumCatalogoFormaPagamento forma) const { return config().formasPagamentoEntregaRetirada().contains(forma); }
    // A method ticked goes to the end of the list (never twice); unticked, it leaves it.
    void setFormaPagamentoEntregaRetirada(EnumCatalogoFormaPagamento forma, bool valor);

    // The PIX settings page; a store it answers replaces the PIX settings shown. Either way the
    // digital-account settings are read again, as that page may have switched their PIX off.
    QCoro::Task<> configPix();
    // The digital-account settings page with both settings; a store it answers replaces the
    // account's. Either way the PIX settings are read again.
    QCoro::Task<> configContaDigital();

private:
    void lerContaDigital();
    void lerPix();

    std::shared_ptr<IContaDigitalConfigService> contaDigital_;
    std::shared_ptr<IPixConfigService> pix_;
    std::shared_ptr<ContaDigitalConfigStore> contaDigitalConfig_ = ContaDigitalConfigStoreFactory::novo();
    std::shared_ptr<PixConfigStore> pixConfigStore_ = std::make_shared<PixConfigStore>();
};
