#pragma once

#include <functional>
#include <memory>

#include "app/modules/administrativo/config_comprovantes/services/config_comprovantes_service.h"
#include "app/modules/administrativo/config_comprovantes/stores/config_comprovantes_store.h"
#include "app/shared/components/scaffold_form/i_form_controller.h"

// The caller that stores the settings itself (the counter keeps them as its own) and closes
// the screen; `gravarProximoNumero` as `IConfigComprovantesService::salvar` takes it.
using OnSavedConfigComprovantes = std::function<void(const ConfigComprovantesDto&, bool gravarProximoNumero)>;

// "Número de atendimento": numbering on or off and the number the next sale receives, read
// from the receipt settings and saved back, or handed to the caller's `onSaved`.
class ConfigNumeroAtendimentoController : public IFormController {
    Q_OBJECT
public:
    explicit ConfigNumeroAtendimentoController(std::shared_ptr<IConfigComprovantesService> service);

    // Nothing until the first load.
    ConfigComprovantesStore* config() const { return config_.get(); }
    // The next number as the field shows it after a load: "1" when there is none.
    QString proximoNumeroTexto() const;
    void setOnSaved(OnSavedConfigComprovantes onSaved) { onSaved_ = std::move(onSaved); }

    // Also gives a missing next number 1.
    void setHabilitado(bool habilitado);
    // The operator typed the next number or restarted it: the save writes it. Otherwise the
    // save keeps the stored one, which sales raise while the screen is open.
    void setProximoNumeroAlterado() {
        proximoNumeroAlterado_ = true;
        setFormChanged(true);
    }

    void load() override;
    // Without a caller's `onSaved`: stores the settings. With one, nothing here: the caller is
    // handed the settings once the save ends.
    void save() override;
    void deleteRecord() override;
    bool canDelete() const override { return false; }
    void afterSave() override;

signals:
    void configChanged();

private:
    std::shared_ptr<IConfigComprovantesService> service_;
    std::shared_ptr<ConfigComprovantesStore> config_;
    OnSavedConfigComprovantes onSaved_;
    bool proximoNumeroAlterado_ = false;
};
