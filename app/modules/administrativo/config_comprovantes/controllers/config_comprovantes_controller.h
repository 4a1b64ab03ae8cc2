#pragma once

#include <memory>

#include "app/modules/administrativo/config_comprovantes/services/config_comprovantes_service.h"
#include "app/modules/administrativo/config_comprovantes/stores/config_comprovantes_store.h"
#include "app/shared/components/scaffold_form/i_form_controller.h"

// "Comprovantes": the receipt settings read into the store, saved back as the one row, and
// never deleted.
class ConfigComprovantesController : public IFormController {
    Q_OBJECT
public:
    explicit ConfigComprovantesController(std::shared_ptr<IConfigComprovantesService> service);

    ConfigComprovantesStore& store() const { return *store_; }

    // Off the user-interface thread: the stored row, or the defaults when there is none.
    void load() override;
    void save() override;
    // Always refused: the settings are one row that stays.
    void deleteRecord() override;
    bool canDelete() const override { return false; }
    void afterSave() override;

signals:
    // The store was replaced by the loaded one.
    void storeChanged();

private:
    std::shared_ptr<IConfigComprovantesService> service_;
    std::shared_ptr<ConfigComprovantesStore> store_;
};
