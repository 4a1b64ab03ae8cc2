/*
 * Carries one configuration from opening to closing: `carregar` puts a clone in place, the page's
 * setters change it, `save` turns it into a record for the service, and `afterSave` hands the
 * route the store rebuilt from the service's answer. In `save` the store is read and replaced on
 * this object's thread, while the service call stays on the thread that called `save`. `carregar`
 * has to run before `validadorSubdominio`, which copies the starting value.
 */
#include "app/modules/administrativo/catalogo_online/pages/identificacao/identificacao_controller.h"

#include "app/modules/administrativo/catalogo_online/factories/configuracao_catalogo_factory.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/dialogs/off_ui_thread.h"
#include "app/shared/components/navigation/navigator.h"
#include "pkg_utils/exceptions/app_exception.h"

IdentificacaoController::IdentificacaoController(std::shared_ptr<ConfiguracaoCatalogoService> service)
    : service_(std::move(service)), configuracaoCatalogo_(ConfiguracaoCatalogoFactory::newStore()) {}

void IdentificacaoController::carregar(const ConfiguracaoCatalogoStore& store) {
    configuracaoCatalogo_ = store.clone();
    subdominioInicial_ = configuracaoCatalogo_->subdominio();
}

std::function<std::optional<QString>(const QString&)> IdentificacaoController::validadorSubdominio() const {
    return [service = service_, inicial = subdominioInicial_](const QString& texto) -> std::optional<QString> {
        // An exact comparison: with "minhaloja" as the starting value, "Minhaloja" still goes to
        // the service.
        if (texto == inicial) return std::nullopt;
        try {
            service->validarSubdominio(texto);
        } catch (const std::exception& e) {
            return ErrorDialog::textOf(e).replace(QStringLiteral("Exception: "), QString());
        }
        return std::nullopt;
    };
}

void IdentificacaoController::save() {
    ConfiguracaoCatalogoDto registro;
    // The lambda fills a local by reference and the next line reads it, so this relies on the call
    // returning after the lambda has run.
    OffUiThread::runOnThreadOf(this, [&] { registro = configuracaoCatalogo_->toDto(); });
    if (registro.subdominio.trimmed().isEmpty()) throw AppException(QStringLiteral("Informe um subdomínio."));
    const ConfiguracaoCatalogoDto salvo = service_->saveOrUpdate(registro);
    // The pointer is replaced, not the store's contents, so a reference taken from
    // `configuracaoCatalogo()` before a save must not be used after it.
    OffUiThread::runOnThreadOf(this, [&] { configuracaoCatalogo_ = ConfiguracaoCatalogoFactory::fromDto(salvo); });
}

void IdentificacaoController::deleteRecord() {
    throw AppException(QStringLiteral("Não é permitido deletar esta configuração."));
}

void IdentificacaoController::afterSave() { Navigator::instance().popRoute(QVariant::fromValue(configuracaoCatalogo_)); }
