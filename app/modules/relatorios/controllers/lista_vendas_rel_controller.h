#pragma once

#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "app/modules/administrativo/config_comprovantes/services/config_comprovantes_service.h"
#include "app/modules/pdv/submodules/venda/dtos/venda_simple_dto.h"
#include "app/modules/pdv/submodules/venda/services/i_venda_service.h"
#include "app/shared/components/filtros/ultima_consulta.h"
#include "app/shared/reports/stores/report_store.h"

class AppController;

// What the reports that list sales share: the rows of the last filtering, their count and the
// total of one of each sale's values, and the PDF and CSV of those rows under the company's name.
class ListaVendasRelController : public ReportStore {
    Q_OBJECT
public:
    struct Servicos {
        std::shared_ptr<IVendaService> vendaService;
        AppController* appController = nullptr;
        std::shared_ptr<IConfigComprovantesService> configComprovantesService;
        // How a query runs off the user-interface thread; the worker pool when not given.
        UltimaConsulta::Executor executarConsulta{};
    };

    bool loading() const { return loading_; }
    bool filtrado() const { return filtrado_; }
    const QList<VendaSimpleDto>& vendas() const { return vendas_; }
    // In whole cents, a missing value counting 0.
    double valorTotalVendas() const;
    qsizetype qtdVendas() const { return vendas_.size(); }

    // Fails with "Não foi possível carregar os dados da empresa." without company data.
    virtual Report<VendaSimpleDto> relatorio() const = 0;
    QCoro::Task<std::unique_ptr<IReport>> gerarReport() override;

protected:
    // `valor`: the sale's value the report sums and prints.
    ListaVendasRelController(Servicos servicos, std::optional<double> VendaSimpleDto::*valor, QObject* parent);

    // Reads on a worker; only the filtering started last lists, `aoListar` running when its rows
    // replace the listed ones. `filtrado` turns true and `loading` false however it ends; a
    // failure keeps the rows listed before and reaches the caller.
    QCoro::Task<> listar(std::function<QList<VendaSimpleDto>()> consulta, std::function<void()> aoListar);

    // The listed rows as code, date, customer and value; the first column is `colunaCodigo`,
    // totalled as `legendaQuantidade` followed by the count.
    Report<VendaSimpleDto> relatorioDasVendas(const QString& titulo, const QString& colunaCodigo,
                                              const QString& legendaQuantidade,
                                              std::function<QString(const VendaSimpleDto&)> codigo) const;

    const Servicos& servicos() const { return s_; }

private:
    Servicos s_;
    std::optional<double> VendaSimpleDto::*valor_;
    UltimaConsulta consultas_;
    bool loading_ = false;
    bool filtrado_ = false;
    QList<VendaSimpleDto> vendas_;
};
