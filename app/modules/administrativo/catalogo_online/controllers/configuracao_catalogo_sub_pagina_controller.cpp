/*
 * Holds a sub-page's private copy of the configuration through open, save and close. carregar
 * fills it, save sends it to the service and replaces it with what was stored, and afterSave hands
 * that result to whoever opened the page, so it must follow a successful save.
 */
#include "app/modules/administrativo/catalogo_online/controllers/configuracao_catalogo_sub_pagina_controller.h"

#include "app/modules/administrativo/catalogo_online/factories/configuracao_catalogo_factory.h"
#include "app/modules/administrativo/catalogo_online/services/configuracao_catalogo_service.h"
#include "app/shared/components/dialogs/off_ui_thread.h"
#include "app/shared/components/navigation/navigator.h"

// Starts with a new store, not a null pointer, because config() dereferences it and may be called
// before carregar.
ConfiguracaoCatalogoSubPaginaController::ConfiguracaoCatalogoSubPaginaController(
    std::shared_ptr<ConfiguracaoCatalogoService> service, QObject* parent)
    : IFormController(parent), service_(std::move(service)), config_(ConfiguracaoCatalogoFactory::newStore()) {}

void ConfiguracaoCatalogoSubPaginaController::carregar(const ConfiguracaoCatalogoStore& store) {
    config_ = store.clone();
    emit changed();
}

void ConfiguracaoCatalogoSubPaginaController::save() {
    ConfiguracaoCatalogoDto registro;
    // The store is read and replaced on this object's thread, where the page edits it; only the
    // service call stays on the worker. If that call throws, the copy keeps the user's edits.
    OffUiThread::runOnThreadOf(this, [&] { registro = config_->toDto(); });
    const ConfiguracaoCatalogoDto salvo = service_->saveOrUpdate(registro);
    OffUiThread::runOnThreadOf(this, [&] {
        config_ = ConfiguracaoCatalogoFactory::fromDto(salvo);
        emit changed();
    });
}

void ConfiguracaoCatalogoSubPaginaController::afterSave() { Navigator::instance().popRoute(QVariant::fromValue(config_)); }
