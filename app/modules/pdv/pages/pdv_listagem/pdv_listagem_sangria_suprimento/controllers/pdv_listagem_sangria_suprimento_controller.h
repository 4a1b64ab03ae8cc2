#pragma once

#include <QDateTime>
#include <QList>
#include <memory>
#include <optional>

#include "app/modules/administrativo/dados_empresa/services/dados_empresa_service.h"
#include "app/modules/administrativo/dispositivo_cliente/dtos/dispositivo_cliente_dto.h"
#include "app/modules/administrativo/operadores/dtos/operador_dto.h"
#include "app/modules/administrativo/operadores/submodules/permissoes/services/i_permissoes_service.h"
#include "app/modules/pdv/pages/pdv_listagem/pdv_listagem_sangria_suprimento/enums/enum_tipo_operacoes_filtradas.h"
#include "app/modules/pdv/submodules/fechamento_caixa/services/comprovantes_caixa_service.h"
#include "app/modules/pdv/submodules/fechamento_caixa/services/i_fechamento_caixa_service.h"
#include "app/modules/pdv/submodules/sangria/services/sangria_service.h"
#include "app/modules/pdv/submodules/suprimento/services/suprimento_service.h"
#include "app/shared/components/filtros/ultima_consulta.h"
#include "app/shared/reports/stores/report_store.h"

class AppController;
class StepStore;

// One listed withdrawal (negative `valor`) or deposit.
struct OperacaoSangriaSuprimento {
    MovimentoCaixaDto dto;
    bool sangria = false;

    bool cancelada() const { return dto.base && !dto.base->dataHoraDeletado.isNull(); }
    QDateTime dataHoraCriado() const { return dto.base ? dto.base->dataHoraCriado : QDateTime(); }
    // "sangria" or "suprimento"; "uma sangria" or "um suprimento".
    QString tipo() const { return sangria ? QStringLiteral("sangria") : QStringLiteral("suprimento"); }
    QString tipoComArtigo() const { return sangria ? QStringLiteral("uma sangria") : QStringLiteral("um suprimento"); }
};

// The withdrawals and deposits listing: the search by period, operator, device, status and
// kind, the balance of what was found (masked for operators who need authorisation), its
// report, and the cancellation of one operation of this device's open session.
class PdvListagemSangriaSuprimentoController : public ReportStore {
    Q_OBJECT
public:
    struct Servicos {
        std::shared_ptr<SangriaService> sangriaService;
        std::shared_ptr<SuprimentoService> suprimentoService;
        std::shared_ptr<IFechamentoCaixaService> fechamentoCaixaService;
        AppController* appController = nullptr;
        std::shared_ptr<ComprovantesCaixaService> comprovantesCaixaService;
        std::shared_ptr<IPermissoesService> permissoesService;
        std::shared_ptr<IDadosEmpresaService> dadosEmpresaService{};
        // How a search runs off the user-interface thread; the worker pool when not given.
        UltimaConsulta::Executor executarConsulta{};
    };

    struct Filtros {
        QDateTime dataInicial;
        QDateTime dataFinal;
        std::optional<OperadorDto> operador;
        EnumStatusOperacoesFiltradas status = EnumStatusOperacoesFiltradas::qualquer;
        EnumTipoOperacoesFiltradas tipo = EnumTipoOperacoesFiltradas::qualquer;
        std::optional<DispositivoClienteDto> dispositivo;
    };

    explicit PdvListagemSangriaSuprimentoController(Servicos servicos, QObject* parent = nullptr);

    // Reads on a worker and replaces the lists with the operations found, newest first, unless
    // a search started later has meanwhile taken over: only the one started last lists. A
    // failing read of that one leaves the lists empty and reaches the caller.
    QCoro::Task<> filtrar(Filtros filtros);
    void loadPermissoes();
    void toggleVisualizarTotaisSangriaSuprimento() {
        set(enableTotaisSangriaSuprimento_, !enableTotaisSangriaSuprimento_);
    }

    bool filtrando() const { return filtrando_; }
    const QList<OperacaoSangriaSuprimento>& operacoes() const { return operacoes_; }
    EnumTipoOperacoesFiltradas filtroAtual() const { return filtroAtual_; }
    double valorTotalSangrias() const;
    double valorTotalSuprimentos() const;
    double valorTotalOperacoes() const;
    bool hideTotaisSangriaSuprimento() const;
    bool exibirBotaoVisualizarTotais() const;

    // The report of the last search (not of the filters being edited).
    Report<OperacaoSangriaSuprimento> relatorio() const;
    QCoro::Task<std::unique_ptr<IReport>> gerarReport() override;
    QList<ReportFilter> filtros() const;

    // Refuses, with the operator's message, an operation of another device or outside this
    // device's open session, and a deposit the cash in the drawer no longer covers.
    void validarExclusao(const OperacaoSangriaSuprimento& operacao) const;
    void excluir(const OperacaoSangriaSuprimento& operacao);
    // The cancelling step and, with the printer and the cancellation receipt on, its receipt.
    QList<std::shared_ptr<StepStore>> passosCancelamento(const OperacaoSangriaSuprimento& operacao);

private:
    struct Resultado {
        QList<SangriaDto> sangrias;
        QList<SuprimentoDto> suprimentos;
    };
    void publicar(const Filtros& filtros, Resultado resultado);

    Servicos s_;
    UltimaConsulta consultas_;
    bool filtrando_ = false;
    QList<SangriaDto> sangrias_;
    QList<SuprimentoDto> suprimentos_;
    QList<OperacaoSangriaSuprimento> operacoes_;
    EnumTipoOperacoesFiltradas filtroAtual_ = EnumTipoOperacoesFiltradas::qualquer;
    std::optional<PermissoesDto> permissoes_;
    bool enableTotaisSangriaSuprimento_ = true;
    Filtros ultimaBusca_;
};
