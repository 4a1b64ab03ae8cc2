#pragma once

#include <QDateTime>
#include <QList>
#include <memory>
#include <optional>

#include "app/modules/administrativo/config_comprovantes/services/config_comprovantes_service.h"
#include "app/modules/administrativo/dispositivo_cliente/dtos/dispositivo_cliente_dto.h"
#include "app/modules/administrativo/financeiro_config/repositories/financeiro_config_repository_local.h"
#include "app/modules/relatorios/submodules/contas_receber/dtos/conta_receber_linha.h"
#include "app/modules/relatorios/submodules/contas_receber/services/contas_receber_service.h"
#include "app/shared/components/filtros/ultima_consulta.h"
#include "app/shared/reports/stores/report_store.h"

class AppController;

// The receivables report ("Contas a receber"): the rows of the last filtering sorted as asked,
// the totals still due and received, the PDF grouped by customer and the CSV, each with the
// filters of the last filtering.
class ContasReceberController : public ReportStore {
    Q_OBJECT
public:
    struct Servicos {
        std::shared_ptr<ContasReceberService> contasReceberService;
        std::shared_ptr<FinanceiroConfigRepositoryLocal> financeiroConfigRepository;
        AppController* appController = nullptr;
        std::shared_ptr<IConfigComprovantesService> configComprovantesService;
        // How a query runs off the user-interface thread; the worker pool when not given.
        UltimaConsulta::Executor executarConsulta{};
    };

    struct Filtros {
        QDateTime dataHoraInicial;
        QDateTime dataHoraFinal;
        std::optional<ClienteDto> cliente;
        EnumTipoPeriodo tipoPeriodo = EnumTipoPeriodo::emissao;
        ContasReceberSituacao situacao = ContasReceberSituacao::Ativo;
        ContasReceberOrdenacao ordenacao = ContasReceberOrdenacao::Cliente;
        bool ascendente = true;
        std::optional<DispositivoClienteDto> dispositivo;
    };

    explicit ContasReceberController(Servicos servicos, QObject* parent = nullptr);
    ~ContasReceberController() override;

    // Reads, reckons and sorts on a worker; only the filtering started last lists. The rows sort
    // by customer name without accents, case or surrounding blanks; by amount; or by due date
    // with the rows without one first in either direction. The filters are kept for the
    // exports as soon as it starts, even when it then fails; a failure
    // ("Configurações financeiras não encontradas." without settings) keeps the rows listed
    // before and reaches the caller.
    QCoro::Task<> filtrar(Filtros filtros);

    bool filtrando() const { return filtrando_; }
    // Once a filtering succeeded; never back.
    bool contasFiltradas() const { return contasFiltradas_; }
    const QList<ContaReceberLinha>& contasReceber() const { return contas_; }
    double valorTotalAtivo() const;
    double valorTotalLiquidado() const;

    // The filter lines of the last filtering.
    QList<ReportFilter> filtros() const;
    // The landscape PDF: one group per customer in the order they first appear, each headed by
    // the customer's name, address, phone and e-mail. Fails with "Não foi possível carregar os
    // dados da empresa." without company data.
    PdfReport pdfReport() const;
    // The CSV's report: the PDF's columns with "Cliente" second, no groups.
    Report<ContaReceberLinha> relatorio() const;
    QCoro::Task<std::unique_ptr<IReport>> gerarReport() override;

private:
    // The PDF without its groups, which the export builds on its worker.
    PdfReport pdfSemGrupos() const;

    Servicos s_;
    UltimaConsulta consultas_;
    bool filtrando_ = false;
    bool contasFiltradas_ = false;
    QList<ContaReceberLinha> contas_;
    Filtros filtrosExportados_;
};
