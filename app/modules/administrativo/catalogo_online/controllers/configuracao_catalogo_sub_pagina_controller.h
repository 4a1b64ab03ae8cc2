#pragma once

#include <memory>

#include "app/modules/administrativo/catalogo_online/stores/configuracao_catalogo_store.h"
#include "app/shared/components/scaffold_form/i_form_controller.h"

class ConfiguracaoCatalogoService;

// The state behind one visit of a catalogue settings sub-page: a private copy of the hub's
// store that the page edits, saved whole through the configuration service. A save rebuilds
// the copy from the record the service answered, and the page closes answering it, so the hub
// takes what was stored; an abandoned visit leaves the hub's store as it was. The frame's
// unsaved-changes flag turns true at the first change and stays so for the visit.
class ConfiguracaoCatalogoSubPaginaController : public IFormController {
    Q_OBJECT
public:
    explicit ConfiguracaoCatalogoSubPaginaController(std::shared_ptr<ConfiguracaoCatalogoService> service,
                                                     QObject* parent = nullptr);

    // On the user-interface thread, as the page opens: the copy of the hub's store.
    virtual void carregar(const ConfiguracaoCatalogoStore& store);
    ConfiguracaoCatalogoStore& config() const { return *config_; }
    const std::shared_ptr<ConfiguracaoCatalogoStore>& configPtr() const { return config_; }

    void setChanged() { setFormChanged(true); }

    // Nothing more to read by default: the copy came with the page.
    void load() override {}
    // Off the user-interface thread: the copy's record saved, the copy rebuilt from the answer.
    void save() override;
    void deleteRecord() override {}
    bool canDelete() const override { return false; }
    // Closes the page answering the saved store.
    void afterSave() override;

signals:
    // Something the page shows changed (the copy's own changes come from the store).
    void changed();

protected:
    ConfiguracaoCatalogoService& service() const { return *service_; }
    // For work that may outlive the page (a worker's read or save).
    const std::shared_ptr<ConfiguracaoCatalogoService>& servicePtr() const { return service_; }

private:
    std::shared_ptr<ConfiguracaoCatalogoService> service_;
    std::shared_ptr<ConfiguracaoCatalogoStore> config_;
};
