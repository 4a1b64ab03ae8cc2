#pragma once

#include <QDateTime>
#include <QList>
#include <memory>
#include <optional>

#include "app/modules/administrativo/config_comprovantes/services/config_comprovantes_service.h"
#include "app/modules/produto/dtos/produto_dto.h"
#include "app/shared/components/filtros/ultima_consulta.h"
#include "app/shared/reports/stores/report_store.h"

class AppController;
class BalancoEstoqueRepositoryLocal;

// One counted product of a finished count: what the count found against the stock before it.
struct BalancoEstoqueRelLinha {
    QDateTime dataHora;
    QString produto;
    QString unidade;
    // Counted minus the stock before the count: negative for a shortage.
    double diferenca = 0;
    double precoCusto = 0;

    double custoTotal() const { return diferenca * precoCusto; }
};

// The stock-count report ("Balanço de estoque"): each counted product of each finished count
// made in the period, newest count first and within a count the largest shortage first; the
// losses and surpluses in quantity and at cost; and the PDF and CSV of those rows.
class EstoqueBalancoController : public ReportStore {
    Q_OBJECT
public:
    struct Servicos {
        std::shared_ptr<const BalancoEstoqueRepositoryLocal> balancos;
        AppController* appController = nullptr;
        std::shared_ptr<IConfigComprovantesService> configComprovantesService;
        UltimaConsulta::Executor executarConsulta{};
    };

    struct Filtros {
        // Either may be open.
        QDateTime dataHoraInicial;
        QDateTime dataHoraFinal;
        std::optional<ProdutoDto> produto;
    };

    explicit EstoqueBalancoController(Servicos servicos, QObject* parent = nullptr);
    ~EstoqueBalancoController() override;

    // Reads and merges the counts' lines on a worker; only the filtering started last lists.
    // `filtrado` turns true and `isLoading` false however it ends; a failure (a start after the
    // end among them) keeps the rows listed before and reaches the caller.
    QCoro::Task<> filtrar(Filtros filtros);

    bool isLoading() const { return isLoading_; }
    bool filtrado() const { return filtrado_; }
    const QList<BalancoEstoqueRelLinha>& balancosItens() const { return linhas_; }
    // Differences below zero (a negative number) and above it, and each at cost; a line
    // without difference counts in neither.
    double qtdNegativa() const;
    double valorTotalNegativo() const;
    double qtdPositiva() const;
    double valorTotalPositivo() const;
    double custoTotalDeQuebra() const;

    QList<ReportFilter> filtrosPdf() const;
    // Fails with "Dados da empresa não encontrados." without company data.
    Report<BalancoEstoqueRelLinha> relatorio() const;
    QCoro::Task<std::unique_ptr<IReport>> gerarReport() override;

private:
    double soma(int sinal, bool aoCusto) const;

    Servicos s_;
    UltimaConsulta consultas_;
    bool isLoading_ = false;
    bool filtrado_ = false;
    QList<BalancoEstoqueRelLinha> linhas_;
    Filtros filtrosListados_;
};
