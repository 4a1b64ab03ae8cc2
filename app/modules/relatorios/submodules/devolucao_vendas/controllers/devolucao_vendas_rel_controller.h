#pragma once

#include <QDateTime>
#include <QList>
#include <memory>
#include <optional>

#include "app/modules/administrativo/config_comprovantes/services/config_comprovantes_service.h"
#include "app/modules/cliente/dtos/cliente_dto.h"
#include "app/modules/pdv/submodules/venda/dtos/venda_simple_dto.h"
#include "app/modules/pdv/submodules/venda/enums/enum_venda_situacao.h"
#include "app/modules/pdv/submodules/venda/services/i_venda_service.h"
#include "app/shared/components/filtros/ultima_consulta.h"
#include "app/shared/reports/stores/report_store.h"

class AppController;

// The sale-returns report ("Devoluções de Vendas"): the sales created in the period from which
// goods were given back, newest first, their count and the value returned, and the PDF and
// CSV of those rows.
class DevolucaoVendasRelController : public ReportStore {
    Q_OBJECT
public:
    struct Servicos {
        std::shared_ptr<IVendaService> vendaService;
        AppController* appController = nullptr;
        std::shared_ptr<IConfigComprovantesService> configComprovantesService;
        UltimaConsulta::Executor executarConsulta{};
    };

    struct Filtros {
        QDateTime dataHoraInicial;
        QDateTime dataHoraFinal;
        std::optional<ClienteDto> cliente;
        std::optional<EnumVendaSituacao> situacao;
    };

    explicit DevolucaoVendasRelController(Servicos servicos, QObject* parent = nullptr);

    // Reads on a worker; only the filtering started last lists. `filtrado` turns true and
    // `loading` false however it ends; a failure keeps the rows listed before and reaches the
    // caller.
    QCoro::Task<> filtrar(Filtros filtros);

    bool loading() const { return loading_; }
    bool filtrado() const { return filtrado_; }
    const QList<VendaSimpleDto>& vendas() const { return vendas_; }
    // What was given back, a cancelled sale's too, in whole cents; none counts 0.
    double valorTotalVendas() const;
    qsizetype qtdVendas() const { return vendas_.size(); }

    // Fails with "Não foi possível carregar os dados da empresa." without company data.
    Report<VendaSimpleDto> relatorio() const;
    QCoro::Task<std::unique_ptr<IReport>> gerarReport() override;

private:
    Servicos s_;
    UltimaConsulta consultas_;
    bool loading_ = false;
    bool filtrado_ = false;
    QList<VendaSimpleDto> vendas_;
};
