/*
 * Binds the WhatsApp settings controller and builds its page, handing the controller the
 * configuration service and the company's name as it stands when the controller is created.
 */
#include "app/modules/administrativo/catalogo_online/config_whatsapp_module.h"

#include "app/app_controller.h"
#include "app/modules/administrativo/catalogo_online/pages/whatsapp/config_whatsapp_page.h"
#include "app/shared/router/injector.h"

std::vector<Binding> ConfigWhatsAppModule::binds() const {
    return {
        Bind::perPage<ConfigWhatsAppController>([](Injector& i) {
            const std::shared_ptr<AppController> app = i.get<AppController>();
            // Company data may be absent; the controller then gets an empty name instead of the
            // opening failing on a null pointer.
            const QString nome = app->dadosEmpresa() ? app->dadosEmpresa()->nome : QString();
            return std::make_shared<ConfigWhatsAppController>(i.get<IConfigWhatsAppService>(), nome);
        }),
    };
}

std::vector<ModuleRoute> ConfigWhatsAppModule::routes() const {
    return {
        ModuleRoute::child(QStringLiteral("/"),
                           [](Injector& i, const RouteArgs&) -> QWidget* {
                               return new ConfigWhatsAppPage(i.get<ConfigWhatsAppController>());
                           }),
    };
}
