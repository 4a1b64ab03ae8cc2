#pragma once

#include <QList>
#include <memory>
#include <optional>

#include "app/modules/relatorios/controllers/lista_rel_controller.h"
#include "app/modules/relatorios/submodules/comissoes/repositories/comissoes_rel_repository.h"

// The commissions report ("Comissões"): per operator who sold in the period, the value sold,
// the sales, the average ticket, the percentage and the commission; their totals; and the PDF
// and CSV of those rows with the filters that found them.
class ComissoesRelController : public ListaRelController<ComissaoRelDto> {
    Q_OBJECT
public:
    struct Filtros {
        QDateTime dataHoraInicial;
        QDateTime dataHoraFinal;
        std::optional<OperadorDto> operador;
        std::optional<TaxaServicoDto> taxaServico;
        EnumTipoComissaoRel tipo = EnumTipoComissaoRel::valorVendido;
        EnumOrdenacaoComissaoRel ordenacao = EnumOrdenacaoComissaoRel::usuario;
        bool ascendente = true;
    };

    struct Servicos {
        std::shared_ptr<const ComissoesRelRepository> repository;
        AppController* appController = nullptr;
        std::shared_ptr<IConfigComprovantesService> configComprovantesService;
        UltimaConsulta::Executor executarConsulta{};
    };

    explicit ComissoesRelController(Servicos servicos, QObject* parent = nullptr);

    // Reads and sorts on a worker; only the filtering started last lists. `filtrado` turns true
    // and `loading` false however it ends; a failure keeps the rows listed before and reaches
    // the caller.
    QCoro::Task<> filtrar(Filtros filtros);

    const QList<ComissaoRelDto>& comissoes() const { return linhas(); }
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
    std::shared_ptr<const ComissoesRelRepository> repository_;
    Filtros filtrosListados_;
};
