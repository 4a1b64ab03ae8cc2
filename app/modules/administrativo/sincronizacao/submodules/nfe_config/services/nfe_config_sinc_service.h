#pragma once

#include <functional>

#include "app/modules/administrativo/nfe_config/repositories/nfe_config_repository_local.h"
#include "app/modules/administrativo/sincronizacao/services/record_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/nfe_config/contracts/nfe_config_contract.h"
#include "app/modules/administrativo/sincronizacao/submodules/nfe_config/services/i_nfe_config_sinc_service.h"

// NF-e settings downloaded from another device keep this device's own fields (NFC-e switch,
// environment, series and numbers, contingency, POS requirements), since they never travel.
// After every download the application reloads its settings and certificate (`recarregar`,
// run on the user-interface thread, where they live); a certificate that does not open is
// logged there and the settings stay stored.
class NfeConfigSincService
    : public RecordSincService<NfeConfigDto, NfeConfigContract, INfeConfigRepositoryLocal, INfeConfigSincService> {
public:
    NfeConfigSincService(std::shared_ptr<INfeConfigRepositoryLocal> repository, std::function<void()> recarregar)
        : RecordSincService(std::move(repository)), recarregar_(std::move(recarregar)) {}

    QString endPoint() const override { return QStringLiteral("NfeConfigs"); }
    QString getDescricaoEntidade() const override { return QStringLiteral("certificado digital"); }
    int dadosPorRequisicao() const override { return 20; }

    void buscarCargaInicial(LoadingDialogController& loading) override;
    // The centralised base answers a saved row read as a new installation's device fields;
    // the row this device stores keeps the series, numbers and environment it sent.
    NfeConfigDto post(const NfeConfigDto& record) override;
    NfeConfigDto put(const NfeConfigDto& record) override;

protected:
    void antesDeGravar(NfeConfigDto& baixada, DatabaseExecutor& txn) override;
    void depoisDeSalvar(const NfeConfigDto&) override { aplicar(); }

private:
    // The fields that never travel (and the shared ones the received row lacks) taken from
    // this device's own row.
    static void manterDoDispositivo(NfeConfigDto& recebida, const NfeConfigDto& doDispositivo);
    // Settings another device sent without a QR-code version are still the company's: they are
    // stored with a new installation's version rather than refused and lost.
    static void comVersaoQrCode(NfeConfigDto& baixada);
    void aplicar() const;

    std::function<void()> recarregar_;
};
