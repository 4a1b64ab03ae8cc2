#pragma once

#include "app/shared/router/module.h"

// The online catalogue and digital menu settings: the two hubs ("/catalogo_online",
// "/menu_digital") and the pages they open by module-relative path. The repositories and
// services are the root module's (other features resolve them too); this module binds the
// screens' controllers, each fresh for its page's visit but the coupon list's, which lives with
// the module so that a coupon saved on its details page refreshes that very list.
//
// What the sub-pages receive: a page given the store reads it from the entry
// "configuracaoCatalogo" (a std::shared_ptr<ConfiguracaoCatalogoStore>); the identification page
// also reads "catalogoOnline" (true when opened from the online catalogue). A page that saved
// closes answering the rebuilt store.
class ConfiguracaoCatalogoModule : public Module {
public:
    std::vector<Binding> binds() const override;
    std::vector<ModuleRoute> routes() const override;
};
