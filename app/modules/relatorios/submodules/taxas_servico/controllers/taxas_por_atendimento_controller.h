#pragma once

#include <QDateTime>
#include <optional>

#include "app/modules/administrativo/config_taxa_servico/dtos/taxa_servico_dto.h"
#include "app/modules/relatorios/controllers/lista_rel_controller.h"
#include "app/modules/relatorios/submodules/taxas_servico/repositories/taxas_por_atendimento_repository_local.h"

// The service fees report ("Taxas de serviço"): each fee charged on the table and tab sales
// finished in the period, their count and total, the PDF with one table per fee and the flat CSV.
class TaxasPorAtendimentoController : public ListaRelController<TaxasPorAtendimentoDto> {
    Q_OBJECT
public:
    struct Filtros {
        QDateTime dataHoraInicial;
        QDateTime dataHoraFinal;
        std::optional<TaxaServicoDto> taxaServico;
    };

    TaxasPorAtendimentoController(std::shared_ptr<const TaxasPorAtendimentoRepositoryLocal> repository, Servicos servicos,
                                  QObject* parent = nullptr);

    QCoro::Task<> filtrar(Filtros filtros);

    // In whole cents.
    double valorTotal() const;

    QList<ReportFilter> filtrosPdf() const;
    // The flat report, as the CSV writes it; fails with "Não foi possível carregar os dados da
    // empresa." without company data.
    Report<TaxasPorAtendimentoDto> relatorio() const;
    // The rows by fee, groups in the order of their first rows, each titled with its fee's name.
    static QList<PdfReportTableGroup> gruposPorTaxa(const QList<TaxasPorAtendimentoDto>& linhas);
    QCoro::Task<std::unique_ptr<IReport>> gerarReport() override;

private:
    std::shared_ptr<const TaxasPorAtendimentoRepositoryLocal> repository_;
    Filtros filtrosListados_;
};
