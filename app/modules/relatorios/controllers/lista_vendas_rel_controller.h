#pragma once

#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "app/modules/pdv/submodules/venda/dtos/venda_simple_dto.h"
#include "app/modules/pdv/submodules/venda/services/i_venda_service.h"
#include "app/modules/relatorios/controllers/lista_rel_controller.h"

// What the reports that list sales share: the rows of the last filtering, their count and the
// total of one of each sale's values, and the PDF and CSV of those rows under the company's name.
class ListaVendasRelController : public ListaRelController<VendaSimpleDto> {
    Q_OBJECT
public:
    struct Servicos {
        std::shared_ptr<IVendaService> vendaService;
        AppController* appController = nullptr;
        std::shared_ptr<IConfigComprovantesService> configComprovantesService;
        // How a query runs off the user-interface thread; the worker pool when not given.
        UltimaConsulta::Executor executarConsulta{};
    };

    const QList<VendaSimpleDto>& vendas() const { return linhas(); }
    // In whole cents, a missing value counting 0.
    double valorTotalVendas() const;
    qsizetype qtdVendas() const { return linhas().size(); }

    // Fails with "Não foi possível carregar os dados da empresa." without company data.
    virtual Report<VendaSimpleDto> relatorio() const = 0;
    QCoro::Task<std::unique_ptr<IReport>> gerarReport() override;

protected:
    // `valor`: the sale's value the report sums and prints.
    ListaVendasRelController(Servicos servicos, std::optional<double> VendaSimpleDto::*valor, QObject* parent);

    // The listed rows as code, date, customer and value; the first column is `colunaCodigo`,
    // totalled as `legendaQuantidade` followed by the count.
    Report<VendaSimpleDto> relatorioDasVendas(const QString& titulo, const QString& colunaCodigo,
                                              const QString& legendaQuantidade,
                                              std::function<QString(const VendaSimpleDto&)> codigo) const;

    const std::shared_ptr<IVendaService>& vendaService() const { return vendaService_; }

private:
    std::shared_ptr<IVendaService> vendaService_;
    std::optional<double> VendaSimpleDto::*valor_;
};
