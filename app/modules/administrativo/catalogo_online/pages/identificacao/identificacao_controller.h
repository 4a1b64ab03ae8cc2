#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "app/modules/administrativo/catalogo_online/services/configuracao_catalogo_service.h"
#include "app/modules/administrativo/catalogo_online/stores/configuracao_catalogo_store.h"
#include "app/shared/components/scaffold_form/i_form_controller.h"

// The identification page's controller: it edits a clone of the store it is given and saves
// it through the configuration service, closing the page with the store rebuilt from the
// saved record. `save` and `validadorSubdominio`'s check run off the user-interface thread.
class IdentificacaoController : public IFormController {
    Q_OBJECT
public:
    explicit IdentificacaoController(std::shared_ptr<ConfiguracaoCatalogoService> service);

    // On the user-interface thread, as the page opens.
    void carregar(const ConfiguracaoCatalogoStore& store);
    ConfiguracaoCatalogoStore& configuracaoCatalogo() const { return *configuracaoCatalogo_; }
    const std::shared_ptr<ConfiguracaoCatalogoStore>& configuracaoCatalogoPtr() const { return configuracaoCatalogo_; }

    // The sub-domain field's check, giving its message, none when it can be used: the starting
    // sub-domain needs no asking; otherwise the service's blank, form and availability checks.
    // It holds the service and the starting value, not the controller, so a worker still
    // asking after the page has closed neither reads a deleted controller nor deletes it.
    std::function<std::optional<QString>(const QString&)> validadorSubdominio() const;

    // The store was loaded by carregar: nothing is read here.
    void load() override {}
    // Fails with "Informe um subdomínio." for a blank one, else saves and rebuilds the store.
    void save() override;
    void deleteRecord() override;
    bool canDelete() const override { return false; }
    // Closes the page with the saved store.
    void afterSave() override;

private:
    std::shared_ptr<ConfiguracaoCatalogoService> service_;
    std::shared_ptr<ConfiguracaoCatalogoStore> configuracaoCatalogo_;
    // The sub-domain the page started with.
    QString subdominioInicial_;
};
