#pragma once

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <memory>
#include <optional>

#include "app/modules/nota_fiscal_inutilizacao/services/nota_fiscal_inutilizacao_service.h"
#include "app/shared/components/filtros/ultima_consulta.h"

// The search for the numbers a series skipped: the series of the chosen model that hold
// documents, and the numbers between the first stored one (or 1) and the highest stored one
// that no document holds and no voided range covers.
class NotaFiscalInutilizacaoNumeracoesNaoUtilizadasController : public QObject {
    Q_OBJECT
public:
    // Searches run on the worker pool unless `executarConsulta` says how.
    explicit NotaFiscalInutilizacaoNumeracoesNaoUtilizadasController(
        std::shared_ptr<NotaFiscalInutilizacaoService> service, UltimaConsulta::Executor executarConsulta = {},
        QObject* parent = nullptr);

    std::optional<EnumModelo> modelo() const { return modelo_; }
    int indexSerieUtilizada() const { return indexSerieUtilizada_; }
    const QList<NotaFiscalSerieDto>& seriesUtilizadas() const { return seriesUtilizadas_; }
    std::optional<NotaFiscalSerieDto> serieSelecionada() const;
    bool loading() const { return loading_; }
    bool filtrando() const { return filtrando_; }
    const QList<qint64>& numeracoes() const { return numeracoes_; }
    bool considerarPrimeiraNotaEmitida() const { return considerarPrimeiraNotaEmitida_; }

    void setModelo(std::optional<EnumModelo> value);
    void setIndexSerieUtilizada(int value);
    void setLoading(bool value);
    void setFiltrando(bool value);
    void setConsiderarNotasEmitidas(bool value);

    QCoro::Task<> carregarSeries();
    // While a search still reads, a later one takes over: only the one started last lists.
    QCoro::Task<> filtrar();

signals:
    void changed();

private:
    std::shared_ptr<NotaFiscalInutilizacaoService> service_;
    UltimaConsulta consultas_;
    std::optional<EnumModelo> modelo_;
    int indexSerieUtilizada_ = 0;
    QList<NotaFiscalSerieDto> seriesUtilizadas_;
    bool loading_ = false;
    bool filtrando_ = false;
    QList<qint64> numeracoes_;
    bool considerarPrimeiraNotaEmitida_ = true;
};
