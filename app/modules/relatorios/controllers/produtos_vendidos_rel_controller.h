#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <memory>
#include <optional>

#include "app/modules/administrativo/config_comprovantes/services/config_comprovantes_service.h"
#include "app/modules/administrativo/dispositivo_cliente/dtos/dispositivo_cliente_dto.h"
#include "app/modules/administrativo/operadores/dtos/operador_dto.h"
#include "app/modules/cliente/dtos/cliente_dto.h"
#include "app/modules/pdv/submodules/venda/dtos/venda_por_produto_dto.h"
#include "app/shared/components/filtros/ultima_consulta.h"
#include "app/shared/reports/stores/report_store.h"

class AppController;
class VendaRepositoryLocal;

// What the reports of the products sold share (sales by product, gross margin): one row per
// product of the finished sales of the last filtering, sorted, and the PDF and CSV of those rows
// under the company's name with the filters that found them.
class ProdutosVendidosRelController : public ReportStore {
    Q_OBJECT
public:
    struct Servicos {
        std::shared_ptr<const VendaRepositoryLocal> repository;
        AppController* appController = nullptr;
        std::shared_ptr<IConfigComprovantesService> configComprovantesService;
        // How a query runs off the user-interface thread; the worker pool when not given.
        UltimaConsulta::Executor executarConsulta{};
    };

    enum class Ordenacao { descricao, valor, quantidade, margemBruta };

    struct Filtros {
        QDateTime dataHoraInicial;
        QDateTime dataHoraFinal;
        QString idGrupo;
        QString descricaoGrupo;
        QString idSubgrupo;
        QString descricaoSubgrupo;
        std::optional<ClienteDto> cliente;
        std::optional<OperadorDto> operador;
        std::optional<DispositivoClienteDto> dispositivo;
        // The cost recorded on each line when it was sold, else the product's cost today.
        bool custoDaVenda = true;
        Ordenacao ordenacao = Ordenacao::descricao;
        bool ascendente = true;
    };

    // Reads and sorts on a worker; only the filtering started last lists. `filtrado` turns true
    // and `loading` false however it ends; a failure keeps the rows listed before and reaches
    // the caller.
    QCoro::Task<> filtrar(Filtros filtros);

    bool loading() const { return loading_; }
    bool filtrado() const { return filtrado_; }
    const QList<VendaPorProdutoDto>& vendasPorProdutoItems() const { return linhas_; }

    // Descriptions without their diacritics, case kept; equal keys in no promised order.
    static void ordenar(QList<VendaPorProdutoDto>& linhas, Ordenacao ordenacao, bool ascendente);
    static double margemBruta(const VendaPorProdutoDto& linha) { return linha.valorTotalOperacao - linha.custoTotal; }

    virtual Report<VendaPorProdutoDto> relatorio() const = 0;
    QCoro::Task<std::unique_ptr<IReport>> gerarReport() override;

protected:
    ProdutosVendidosRelController(Servicos servicos, QObject* parent);

    // The period, group, subgroup and customer lines; the operator's when `comUsuario`; the
    // device's.
    QList<ReportFilter> filtrosPdf(bool comUsuario) const;
    // Titled, with the company's name and logo and the filter lines; fails with "Não foi possível
    // carregar os dados da empresa." without company data.
    Report<VendaPorProdutoDto> relatorioDasLinhas(const QString& titulo, bool comUsuario) const;

private:
    Servicos s_;
    UltimaConsulta consultas_;
    bool loading_ = false;
    bool filtrado_ = false;
    QList<VendaPorProdutoDto> linhas_;
    Filtros filtrosListados_;
};
