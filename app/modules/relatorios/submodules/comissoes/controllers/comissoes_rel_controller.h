#pragma once

#include <QList>
#include <memory>
#include <optional>

#include "app/modules/administrativo/config_comprovantes/services/config_comprovantes_service.h"
#include "app/modules/relatorios/submodules/comissoes/repositories/comissoes_rel_repository.h"
#include "app/shared/components/filtros/ultima_consulta.h"
#include "app/shared/reports/stores/report_store.h"

class AppController;

// The commissions report ("Comissões"): per operator who sold in the period, the value sold,
// the sales, the average ticket, the percentage and the commission; their totals; and the PDF
// and CSV of those rows with the filters that found them.
class ComissoesRelController : public ReportStore {
    Q_OBJECT
public:
    struct Servicos {
        std::shared_ptr<const ComissoesRelRepository> repository;
        AppController* appController = nullptr;
        std::shared_ptr<IConfigComprovantesService> configComprovantesService;
        UltimaConsulta::Executor executarConsulta{};
    };

    struct Filtros {
        QDateTime dataHoraInicial;
        QDateTime dataHoraFinal;
        std::optional<OperadorDto> operador;
        std::optional<TaxaServicoDto> taxaServico;
        EnumTipoComissaoRel tipo = EnumTipoComissaoRel::valorVendido;
        EnumOrdenacaoComissaoRel ordenacao = EnumOrdenacaoComissaoRel::usuario;
        bool ascendente = true;
    };

    explicit ComissoesRelController(Servicos servicos, QObject* parent = nullptr);

    // Reads and sorts on a worker; only the filtering started last lists. `filtrado` turns true
    // and `loading` false however it ends; a failure keeps the rows listed before and reaches
    // the caller.
    QCoro::Task<> filtrar(Filtros filtros);

    bool loading() const { return loading_; }
    bool filtrado() const { return filtrado_; }
    const QList<ComissaoRelDto>& comissoes() const { return comissoes_; }
    // The kind of the filtering listed: the rows say "média" or "atual" by it.
    EnumTipoComissaoRel tipoComissao() const { return filtrosListados_.tipo; }
    // The sum of the rows' rounded commissions.
    double comissaoTotal() const;
    qint64 qtdVendasTotal() const;

    // The query's order is by name; the others sort in memory, equal keys in no promised order.
    static void ordenar(QList<ComissaoRelDto>& comissoes, EnumOrdenacaoComissaoRel ordenacao, bool ascendente);

    QList<ReportFilter> filtrosPdf() const;
    // Fails with "Não foi possível carregar os dados da empresa." without company data.
    Report<ComissaoRelDto> relatorio() const;
    QCoro::Task<std::unique_ptr<IReport>> gerarReport() override;

private:
    Servicos s_;
    UltimaConsulta consultas_;
    bool loading_ = false;
    bool filtrado_ = false;
    QList<ComissaoRelDto> comissoes_;
    Filtros filtrosListados_;
};
