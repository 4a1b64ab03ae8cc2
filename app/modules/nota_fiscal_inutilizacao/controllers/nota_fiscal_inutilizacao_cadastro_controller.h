#pragma once

#include <QCoroTask>
#include <functional>
#include <memory>

#include "app/modules/administrativo/nfe_config/repositories/nfe_config_repository_local.h"
#include "app/modules/nota_fiscal_inutilizacao/services/nota_fiscal_inutilizacao_service.h"
#include "app/modules/nota_fiscal_inutilizacao/stores/nota_fiscal_inutilizacao_store.h"
#include "app/shared/classes/on_data_changed_controller.h"
#include "app/shared/components/scaffold_form/i_form_controller.h"
#include "app/shared/router/route_result.h"

// The registration of a voided range: the series starts as the settings' NFC-e series; saving
// sends the range to SEFAZ and stores it once SEFAZ accepted, then tells the open list. A
// voided range cannot be deleted.
class NotaFiscalInutilizacaoCadastroController : public IFormController {
    Q_OBJECT
public:
    struct Dependencias {
        std::shared_ptr<NotaFiscalInutilizacaoService> service;
        // The open list of voided ranges, told of the stored one.
        std::shared_ptr<OnDataChangedController<NotaFiscalInutilizacaoDto>> lista;
        std::shared_ptr<INfeConfigRepositoryLocal> nfeConfigRepository;
        // Opens the search for unused numbers and resumes when it has closed.
        std::function<RouteResult()> abrirNumeracoesNaoUtilizadas;
        std::function<QString()> idDispositivoAtual;
        // Closes the registration.
        std::function<void()> fechar;
        // Tells the operator what SEFAZ answered once the range is voided and recorded.
        std::function<void(const QString&)> informar;
    };

    explicit NotaFiscalInutilizacaoCadastroController(Dependencias d, QObject* parent = nullptr);

    NotaFiscalInutilizacaoStore& notaInutilizada() const { return *notaInutilizada_; }

    void load() override;
    void save() override;
    void deleteRecord() override {}
    bool canDelete() const override { return false; }
    void afterSave() override;

    // Fills the form as a one-number range with the number picked among the unused ones.
    QCoro::Task<> numeracaoNaoUtilizada();
    // What the operator confirms before the range goes to SEFAZ, which cannot give it back.
    QString perguntaConfirmacao() const;

private:
    Dependencias d_;
    std::unique_ptr<NotaFiscalInutilizacaoStore> notaInutilizada_;
    std::optional<NotaFiscalInutilizacaoDto> salva_;
};
