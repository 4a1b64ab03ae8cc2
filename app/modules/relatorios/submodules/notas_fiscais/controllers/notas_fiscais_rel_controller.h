#pragma once

#include <QDateTime>
#include <QList>
#include <memory>
#include <optional>

#include "app/modules/administrativo/config_comprovantes/services/config_comprovantes_service.h"
#include "app/modules/nota_fiscal/repositories/nota_fiscal_repository_local.h"
#include "app/shared/components/filtros/ultima_consulta.h"
#include "app/shared/reports/stores/report_store.h"

class AppController;

// The fiscal documents report ("Notas fiscais"): the NF-e and NFC-e stored for a period, of one
// situation or model when asked, their count and total (cancelled and denied ones included),
// and the PDF and CSV of those rows with the filters that found them.
class NotasFiscaisRelController : public ReportStore {
    Q_OBJECT
public:
    struct Servicos {
        std::shared_ptr<const NotaFiscalRepositoryLocal> repository;
        AppController* appController = nullptr;
        std::shared_ptr<IConfigComprovantesService> configComprovantesService;
        // How a query runs off the user-interface thread; the worker pool when not given.
        UltimaConsulta::Executor executarConsulta{};
    };

    struct Filtros {
        QDateTime dataHoraInicial;
        QDateTime dataHoraFinal;
        std::optional<EnumSituacaoNotaFiscal> situacao;
        std::optional<EnumModelo> modelo;
        EnumNotasFiscaisOrdenacao ordenacao = EnumNotasFiscaisOrdenacao::porData;
        bool ascendente = true;
    };

    explicit NotasFiscaisRelController(Servicos servicos, QObject* parent = nullptr);
    ~NotasFiscaisRelController() override;

    // Reads on a worker; only the filtering started last lists. `filtrado` turns true and
    // `loading` false however it ends; a failure keeps the rows listed before and reaches the
    // caller. Documents whose XML was cleaned away are listed too.
    QCoro::Task<> filtrar(Filtros filtros);

    bool loading() const { return loading_; }
    bool filtrado() const { return filtrado_; }
    const QList<NotaFiscalDto>& notasFiscais() const { return notasFiscais_; }
    qsizetype qtdNotasFiscais() const { return notasFiscais_.size(); }
    // In whole cents, whatever the documents' situation.
    double valorTotalNotasFiscais() const;

    // The filter lines of the filtering whose rows are listed.
    QList<ReportFilter> filtrosPdf() const;
    // Fails with "Não foi possível carregar os dados da empresa." without company data.
    Report<NotaFiscalDto> relatorio() const;
    QCoro::Task<std::unique_ptr<IReport>> gerarReport() override;

private:
    Servicos s_;
    UltimaConsulta consultas_;
    bool loading_ = false;
    bool filtrado_ = false;
    QList<NotaFiscalDto> notasFiscais_;
    Filtros filtrosListados_;
};
