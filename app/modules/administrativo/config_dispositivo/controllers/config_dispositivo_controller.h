#pragma once

#include <QString>
#include <functional>
#include <memory>

#include "app/modules/administrativo/base_centralizada/enums/enum_periodo_limpeza_xml.h"
#include "app/modules/administrativo/config_comprovantes/services/config_comprovantes_service.h"
#include "app/modules/administrativo/config_dispositivo/services/config_dispositivo_service.h"
#include "app/modules/administrativo/config_dispositivo/stores/config_dispositivo_store.h"
#include "app/shared/reports/stores/report_store.h"

class AppController;
class AuditoriaRepositoryLocal;
class NotaFiscalService;

// "Configurações do dispositivo": the room the old fiscal XML takes and its cleaning, and the
// audit switch with its report. The actions reach the database, so the page runs them off the
// user-interface thread; the store is replaced on the thread the controller lives on.
class ConfigDispositivoController : public ReportStore {
    Q_OBJECT
public:
    struct Servicos {
        std::shared_ptr<ConfigDispositivoService> configDispositivo;
        std::shared_ptr<NotaFiscalService> notaFiscal;
        std::shared_ptr<AuditoriaRepositoryLocal> auditoria;
        std::shared_ptr<IConfigComprovantesService> configComprovantes;
        AppController* app = nullptr;
    };
    explicit ConfigDispositivoController(Servicos servicos);

    ConfigDispositivoStore& configStore() const { return *configStore_; }
    bool loading() const { return loading_; }
    bool loadingButton() const { return loadingButton_; }
    double bytesArmazenamento() const { return bytesArmazenamento_; }
    EnumPeriodoLimpezaXml periodoSelecionado() const { return periodoSelecionado_; }
    // Empty while there is nothing to clear, else the size as "1,50 MB".
    QString armazenamentoDisplay() const;
    bool isCnpj() const;
    QString labelCpfCnpj() const { return isCnpj() ? QStringLiteral("CNPJ") : QStringLiteral("CPF"); }

    void setLoadingButton(bool value);
    void setPeriodoSelecionado(EnumPeriodoLimpezaXml periodo);

    // The stored row (when there is one) and the size of the XML to clear.
    void load();
    void setBytesArmazenamento();
    // Saves the switch (which switches the triggers); a failure puts the switch back.
    void onAuditoriaHabilitadaChanged(bool value);
    // Clears the XML older than the period once the typed document is the company's; gives
    // how many documents were cleared.
    int onConfirmLimparXmls(const QString& documento, const std::function<void(const QString&)>& progresso);

    QCoro::Task<std::unique_ptr<IReport>> gerarReport() override;

private:
    void setLoading(bool value);

    Servicos s_;
    std::shared_ptr<ConfigDispositivoStore> configStore_;
    bool loading_ = true;
    bool loadingButton_ = false;
    double bytesArmazenamento_ = 0;
    EnumPeriodoLimpezaXml periodoSelecionado_ = EnumPeriodoLimpezaXml::umMes;
};
