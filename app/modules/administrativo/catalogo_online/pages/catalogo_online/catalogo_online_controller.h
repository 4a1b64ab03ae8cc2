#pragma once

#include <QPointer>

#include "app/modules/administrativo/catalogo_online/pages/catalogo_online/canal_catalogo_controller.h"
#include "app/modules/administrativo/catalogo_online/pages/whatsapp/services/i_config_whatsapp_service.h"
#include "app/modules/administrativo/catalogo_online/pages/whatsapp/stores/whatsapp_config_store.h"

// The "Catálogo Online" hub's state: the channel's own (the base's) and the WhatsApp settings
// for the entry's "habilitado" tag. Each entry opens its sub-page; the pages given the store
// edit it in place, and a page that saved answers the store rebuilt from its record.
class CatalogoOnlineController : public CanalCatalogoController {
    Q_OBJECT
public:
    CatalogoOnlineController(std::shared_ptr<ConfiguracaoCatalogoService> service,
                             std::shared_ptr<IConfigWhatsAppService> whatsapp);

    // None until a stored record was read.
    WhatsappConfigStore* whatsappConfig() const { return whatsappConfig_; }
    bool whatsappHabilitado() const { return whatsappConfig_ && whatsappConfig_->habilitadoNoCatalogo(); }

    QCoro::Task<> selecionarHorarioAtendimento();
    QCoro::Task<> opcoesEstoque();
    QCoro::Task<> avisoEscassez();
    QCoro::Task<> formasPagamento();
    QCoro::Task<> opcoesEntrega();
    QCoro::Task<> opcoesPedido();
    QCoro::Task<> cuponsDeDesconto();
    // The WhatsApp page; its settings are read again once it closes.
    QCoro::Task<> configurarWhatsApp();

protected:
    QCoro::Task<> carregarExtras() override;

private:
    QCoro::Task<> buscarConfigWhatsApp();

    std::shared_ptr<IConfigWhatsAppService> whatsapp_;
    QPointer<WhatsappConfigStore> whatsappConfig_;
};
