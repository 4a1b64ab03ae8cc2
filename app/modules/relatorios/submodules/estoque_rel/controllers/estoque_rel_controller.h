#pragma once

#include <QList>
#include <memory>
#include <optional>

#include "app/modules/administrativo/config_comprovantes/services/config_comprovantes_service.h"
#include "app/modules/relatorios/submodules/estoque_rel/repositories/estoque_rel_repository_local.h"
#include "app/shared/components/filtros/ultima_consulta.h"
#include "app/shared/reports/stores/report_store.h"

class AppController;

// The stock report ("Estoque de produtos"): the live products of the last filtering sorted as
// asked, their total cost and total stock, and the PDF and CSV of those rows.
class EstoqueRelController : public ReportStore {
    Q_OBJECT
public:
    struct Servicos {
        std::shared_ptr<const EstoqueRelRepositoryLocal> repository;
        AppController* appController = nullptr;
        std::shared_ptr<IConfigComprovantesService> configComprovantesService;
        // How a query runs off the user-interface thread; the worker pool when not given.
        UltimaConsulta::Executor executarConsulta{};
    };

    struct Filtros {
        EstoqueRelRepositoryLocal::Filtro consulta;
        // Printed as the report's filter lines when set.
        QString descricaoGrupo;
        QString descricaoSubgrupo;
        EstoqueRelOrdenacao ordenacao = EstoqueRelOrdenacao::Descricao;
        bool ascendente = true;
    };

    explicit EstoqueRelController(Servicos servicos, QObject* parent = nullptr);
    ~EstoqueRelController() override;

    // Reads and sorts on a worker; only the filtering started last lists. `filtrado` turns true
    // and `loading` false however it ends; a failure keeps the rows listed before and reaches
    // the caller.
    QCoro::Task<> filtrar(Filtros filtros);

    bool loading() const { return loading_; }
    bool filtrado() const { return filtrado_; }
    const QList<ProdutoEstoqueRelDto>& produtos() const { return produtos_; }
    // The rows' cost totals, each in whole cents as shown.
    double custoTotalProdutos() const;
    // Negative stocks lower it.
    double qtdTotalProdutos() const;

    // Sorts by description without diacritics as plain text (upper case before lower case),
    // by unclamped stock value, or by stock. Equal keys keep no promised order.
    static void ordenar(QList<ProdutoEstoqueRelDto>& produtos, EstoqueRelOrdenacao ordenacao, bool ascendente);

    QList<ReportFilter> filtrosPdf() const;
    // Fails with "Não foi possível carregar os dados da empresa." without company data.
    Report<ProdutoEstoqueRelDto> relatorio() const;
    QCoro::Task<std::unique_ptr<IReport>> gerarReport() override;

private:
    Servicos s_;
    UltimaConsulta consultas_;
    bool loading_ = false;
    bool filtrado_ = false;
    QList<ProdutoEstoqueRelDto> produtos_;
    Filtros filtrosListados_;
};
