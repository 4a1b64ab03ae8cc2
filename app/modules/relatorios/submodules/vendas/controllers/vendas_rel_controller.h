#pragma once

#include <QDateTime>
#include <QList>
#include <memory>
#include <optional>

#include "app/modules/administrativo/config_comprovantes/services/config_comprovantes_service.h"
#include "app/modules/administrativo/dispositivo_cliente/dtos/dispositivo_cliente_dto.h"
#include "app/modules/administrativo/operadores/dtos/operador_dto.h"
#include "app/modules/cliente/dtos/cliente_dto.h"
#include "app/modules/pdv/submodules/venda/dtos/venda_simple_dto.h"
#include "app/modules/pdv/submodules/venda/enums/enum_venda_situacao.h"
#include "app/modules/pdv/submodules/venda/services/i_venda_service.h"
#include "app/modules/relatorios/submodules/vendas/enums/enum_tipo_venda_filtro.h"
#include "app/shared/components/filtros/ultima_consulta.h"
#include "app/shared/reports/stores/report_store.h"

class AppController;

// The sales report ("Extrato de vendas"): the finished sales of the last filtering with a net
// total above 0, their count and total, and the PDF and CSV of those rows with the filters
// that found them.
class VendasRelController : public ReportStore {
    Q_OBJECT
public:
    struct Servicos {
        std::shared_ptr<IVendaService> vendaService;
        AppController* appController = nullptr;
        std::shared_ptr<IConfigComprovantesService> configComprovantesService;
        // How a query runs off the user-interface thread; the worker pool when not given.
        UltimaConsulta::Executor executarConsulta{};
    };

    struct Filtros {
        QDateTime dataHoraInicial;
        QDateTime dataHoraFinal;
        std::optional<EnumTipoVendaFiltro> tipoVendaFiltro;
        std::optional<EnumVendaSituacao> situacao;
        std::optional<ClienteDto> cliente;
        std::optional<OperadorDto> operador;
        std::optional<DispositivoClienteDto> dispositivo;
    };

    explicit VendasRelController(Servicos servicos, QObject* parent = nullptr);

    // Reads on a worker; only the filtering started last lists. `filtrado` turns true and
    // `loading` false however it ends; a failure keeps the rows listed before and reaches the
    // caller.
    QCoro::Task<> filtrar(Filtros filtros);

    bool loading() const { return loading_; }
    bool filtrado() const { return filtrado_; }
    const QList<VendaSimpleDto>& vendas() const { return vendas_; }
    // In whole cents, a missing total counting 0.
    double valorTotalVendas() const;
    qsizetype qtdVendas() const { return vendas_.size(); }

    // The filter lines of the filtering whose rows are listed.
    QList<ReportFilter> filtrosPdf() const;
    // Fails with "Não foi possível carregar os dados da empresa." without company data.
    Report<VendaSimpleDto> relatorio() const;
    QCoro::Task<std::unique_ptr<IReport>> gerarReport() override;

private:
    Servicos s_;
    UltimaConsulta consultas_;
    bool loading_ = false;
    bool filtrado_ = false;
    QList<VendaSimpleDto> vendas_;
    Filtros filtrosListados_;
};
