#pragma once

#include <QDateTime>
#include <QList>
#include <QStringList>
#include <memory>
#include <optional>

#include "app/modules/administrativo/config_comprovantes/services/config_comprovantes_service.h"
#include "app/modules/administrativo/dispositivo_cliente/dtos/dispositivo_cliente_dto.h"
#include "app/modules/administrativo/operadores/dtos/operador_dto.h"
#include "app/modules/administrativo/operadores/submodules/permissoes/services/i_permissoes_service.h"
#include "app/modules/cliente/dtos/cliente_dto.h"
#include "app/modules/pdv/submodules/venda/dtos/venda_simple_dto.h"
#include "app/modules/pdv/submodules/venda/enums/enum_venda_situacao.h"
#include "app/modules/pdv/submodules/venda/services/i_venda_service.h"
#include "app/shared/components/filtros/ultima_consulta.h"
#include "app/shared/reports/stores/report_store.h"

class AppController;

// The finished sales ("Negociações") of the period, customer, operator, device, table or tab
// and situation chosen on screen: their total (masked for operators who need authorisation),
// the payment summary of each row and the report of the last search.
class PdvListagemController : public ReportStore {
    Q_OBJECT
public:
    struct Servicos {
        std::shared_ptr<IVendaService> vendaService;
        AppController* appController = nullptr;
        std::shared_ptr<IConfigComprovantesService> configComprovantesService;
        std::shared_ptr<IPermissoesService> permissoesService;
        // How a search runs off the user-interface thread; the worker pool when not given.
        UltimaConsulta::Executor executarConsulta{};
    };

    struct Filtros {
        QDateTime dataHoraInicial;
        QDateTime dataHoraFinal;
        std::optional<ClienteDto> cliente;
        std::optional<OperadorDto> operador;
        EnumVendaSituacao situacao = EnumVendaSituacao::qualquer;
        std::optional<DispositivoClienteDto> dispositivo;
        std::optional<QString> identificador;
    };

    explicit PdvListagemController(Servicos servicos, QObject* parent = nullptr);
    ~PdvListagemController() override;

    // Reads the permission settings; `isLoading` is cleared also when that fails.
    void load();
    // Reads on a worker and lists the sales found, newest first, together with the filters
    // that found them, unless a search started later has meanwhile taken over: only the one
    // started last lists. A failed search keeps the rows and filters of the one before it and
    // reaches the caller.
    QCoro::Task<> filtrar(Filtros filtros);
    void toggleValoresTotaisNegociacoes() { set(enableVisualizacaoTotais_, !enableVisualizacaoTotais_); }

    bool isLoading() const { return isLoading_; }
    bool filtrando() const { return filtrando_; }
    const QList<VendaSimpleDto>& vendas() const { return vendas_; }
    const std::optional<PermissoesDto>& permissoes() const { return permissoes_; }
    bool enableVisualizacaoTotais() const { return enableVisualizacaoTotais_; }
    double valorTotalNegociacoes() const;
    // The eye button is offered to whoever is neither administrator nor manager while the
    // settings ask for the totals to be masked.
    bool exibirBotaoVisualizarTotais() const;
    bool hideTotais() const { return exibirBotaoVisualizarTotais() && enableVisualizacaoTotais_; }

    // One text per payment method of the sale ("Dinheiro (2) R$ 42,00"), the change taken off
    // the cash entries of a sale that was not cancelled; entries that come to nothing are left
    // out, and so are codes no payment method has.
    static QStringList resumoPagamentos(const VendaSimpleDto& venda);

    Report<VendaSimpleDto> relatorio() const;
    QCoro::Task<std::unique_ptr<IReport>> gerarReport() override;
    // The filter lines of the search whose rows are listed.
    QList<ReportFilter> filtros() const;

private:
    Servicos s_;
    UltimaConsulta consultas_;
    bool isLoading_ = true;
    bool filtrando_ = false;
    QList<VendaSimpleDto> vendas_;
    Filtros filtrosListados_;
    std::optional<PermissoesDto> permissoes_;
    bool enableVisualizacaoTotais_ = true;
};
