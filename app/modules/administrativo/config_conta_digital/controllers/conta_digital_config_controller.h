#pragma once

#include <memory>

#include "app/modules/administrativo/config_conta_digital/services/i_conta_digital_config_service.h"
#include "app/modules/administrativo/config_conta_digital/stores/conta_digital_config_store.h"
#include "app/modules/administrativo/pix_config/services/i_pix_config_service.h"
#include "app/modules/administrativo/pix_config/stores/pix_config_store.h"
#include "app/shared/components/scaffold_form/i_form_controller.h"

class AppController;

// The digital-account settings screen's controller: the account switched on for the online
// catalogue (activated once with the code from the account's platform) and the catalogue's
// methods paid through it. The static PIX settings are saved with it, since PIX through the
// account takes the catalogue from the static code. Edits clones of the stores it was opened
// with, so leaving without saving changes nothing of the caller's.
class ContaDigitalConfigController : public IFormController {
    Q_OBJECT
public:
    ContaDigitalConfigController(std::shared_ptr<IContaDigitalConfigService> service,
                                 std::shared_ptr<IPixConfigService> pixConfig, AppController& app);

    ContaDigitalConfigStore& config() const { return *config_; }
    const std::shared_ptr<ContaDigitalConfigStore>& configPtr() const { return config_; }
    PixConfigStore& pixConfig() const { return *pixConfig_; }

    // The stores the page was opened with, cloned by the next load; none reads the stored ones.
    void setArgumentos(std::shared_ptr<ContaDigitalConfigStore> contaDigital, std::shared_ptr<PixConfigStore> pixConfig);

    // Switched off, the catalogue's methods are emptied.
    void setHabilitado(bool valor);
    // The company data the activation needs: DadosEmpresaIncompletoException otherwise.
    void validar() const;
    // Blocking account calls, for a worker.
    bool isCadastroCompleto();
    QString registrarAplicativo(const QString& codigo);
    // The one-time address into the platform, or its public address when none comes.
    QString getUrlContaDigital(bool concluirCadastro);
    // The registration address of the platform, carrying the company's data.
    QString painelRegistroUrl() const;
    // A change worth asking about before leaving.
    void marcarAlteracao() { setFormChanged(true); }

    void load() override;
    // Refused with "Para habilitar a Conta Digital, é necessário selecionar ao menos uma forma
    // de pagamento no Catálogo Online." for an enabled account without a catalogue method.
    void save() override;
    void deleteRecord() override;
    bool canDelete() const override { return false; }
    // Closes the page with the saved store.
    void afterSave() override;

signals:
    void changed();

private:
    std::shared_ptr<IContaDigitalConfigService> service_;
    std::shared_ptr<IPixConfigService> pixConfigService_;
    AppController& app_;
    std::shared_ptr<ContaDigitalConfigStore> argumentoContaDigital_;
    std::shared_ptr<PixConfigStore> argumentoPixConfig_;
    std::shared_ptr<ContaDigitalConfigStore> config_ = ContaDigitalConfigStoreFactory::novo();
    std::shared_ptr<PixConfigStore> pixConfig_ = std::make_shared<PixConfigStore>();
};
