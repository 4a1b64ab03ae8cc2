#pragma once

#include <QList>
#include <functional>
#include <memory>

#include "app/modules/administrativo/config_comprovantes/services/config_comprovantes_service.h"
#include "app/modules/produto/dtos/produto_dto.h"
#include "app/shared/components/filtros/ultima_consulta.h"
#include "app/shared/reports/stores/report_store.h"
#include "app/shared/router/route_result.h"

class AppController;
class ProdutoRepositoryLocal;

// The minimum-stock report ("Estoque mínimo"): the live products whose stock (none read as 0)
// is below a minimum above 0, read when the screen opens and again when a product's form
// opened from a row closes; and the PDF and CSV of those rows.
class EstoqueMinimoController : public ReportStore {
    Q_OBJECT
public:
    // Opens a route on top with its arguments and gives back the value it closed with.
    using AbrirRota = std::function<RouteResult(const QString& path, const QVariantMap& data)>;

    struct Servicos {
        std::shared_ptr<const ProdutoRepositoryLocal> produtos;
        AppController* appController = nullptr;
        std::shared_ptr<IConfigComprovantesService> configComprovantesService;
        UltimaConsulta::Executor executarConsulta{};
        // Through the module router when not given.
        AbrirRota abrirRota{};
    };

    explicit EstoqueMinimoController(Servicos servicos, QObject* parent = nullptr);

    // Reads on a worker; `isLoading` clears however it ends, and a failure keeps the rows
    // listed before and reaches the caller.
    QCoro::Task<> carregarProdutosEstoqueMinimo();
    // Opens the product's form ("Erro ao carregar o produto." for a record without id) and,
    // once it closes, reads the list again so a product brought up to its minimum leaves it.
    QCoro::Task<> toProdutoRoute(ProdutoDto produto);

    bool isLoading() const { return isLoading_; }
    const QList<ProdutoDto>& produtos() const { return produtos_; }

    // Fails with "Dados da empresa não encontrados." without company data.
    Report<ProdutoDto> relatorio() const;
    QCoro::Task<std::unique_ptr<IReport>> gerarReport() override;

private:
    Servicos s_;
    UltimaConsulta consultas_;
    bool isLoading_ = false;
    QList<ProdutoDto> produtos_;
};
