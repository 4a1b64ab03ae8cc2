#pragma once

#include <QCoroTask>
#include <QDateTime>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

#include "app/modules/administrativo/dfe_config/repositories/dfe_config_repository_local.h"
#include "app/modules/estoque/submodules/nota_fiscal_compra/services/nota_fiscal_compra_service.h"
#include "app/modules/estoque/submodules/nota_fiscal_compra/stores/nota_fiscal_compra_simple_store.h"
#include "app/shared/components/filtros/ultima_consulta.h"
#include "app/shared/stores/observable_store.h"

class AppController;
class AppTimer;
class LoadingDialogController;
class QWidget;

// The purchase-invoice list: its rows, the XML import and the
// countdown to the next DF-e query SEFAZ allows (one tick a second on the application's clock,
// stopped once the time has come or the page has gone). Lives as long as its page.
class NotaFiscalCompraController : public ObservableStore {
    Q_OBJECT
public:
    using Linhas = QList<std::shared_ptr<NotaFiscalCompraSimpleStore>>;

    NotaFiscalCompraController(std::shared_ptr<NotaFiscalCompraService> service,
                               std::shared_ptr<DfeConfigRepositoryLocal> dfeConfig, AppController* app,
                               QObject* parent = nullptr);
    ~NotaFiscalCompraController() override;

    bool loading() const { return loading_; }
    const Linhas& notasFiscais() const { return notasFiscais_; }
    // The time left before the next query, "mm:ss"; empty before the first tick.
    const QString& timeRemaining() const { return timeRemaining_; }
    // Whether SEFAZ may be queried now; none before the countdown's first tick.
    const std::optional<bool>& podeConsultar() const { return podeConsultar_; }
    // The company is a legal entity: only it may query SEFAZ for what was issued against it.
    bool isPessoaJuridica() const;

    // Lists the invoices of the filters (see NotaFiscalCompraService::filtrar) and restarts the
    // countdown from the stored DF-e state. When loads overlap, only the one started last lists,
    // or fails.
    QCoro::Task<> load(std::optional<QDateTime> dataFinal, std::optional<QDateTime> dataInicial,
                       std::optional<QStringList> idProdutos, QList<EnumSituacaoNotaFiscalCompra> situacoes);

    // Asks for a file and imports it (NotaFiscalCompraService::importarXml) on a worker, the
    // loading dialog following its steps; the invoice's row is refreshed in place or added at
    // the end. None when no file was chosen.
    QCoro::Task<std::optional<NotaFiscalCompraSimpleDto>> importarXML(QWidget* contexto, LoadingDialogController& loading);

    // Reads the invoice's row again after its stock entry's screen closed: replaced by its new
    // values, removed when the invoice was deleted meanwhile, left when it is not listed.
    QCoro::Task<> atualizarNotaFiscal(NotaFiscalCompraSimpleDto nota);

    // Stops the countdown: no tick reaches a page that is gone.
    void dispose();

signals:
    // Rows were listed again, added or removed; a row's own values tell through its store.
    void notasFiscaisChanged();

private:
    void startTimer();
    void tick();
    qsizetype posicaoDe(const QString& id) const;

    std::shared_ptr<NotaFiscalCompraService> service_;
    std::shared_ptr<DfeConfigRepositoryLocal> dfeConfig_;
    QPointer<AppController> app_;
    bool loading_ = true;
    Linhas notasFiscais_;
    QString timeRemaining_;
    std::optional<bool> podeConsultar_;
    QDateTime dataHoraProximaConsulta_;
    AppTimer* timer_ = nullptr;
    UltimaConsulta consultas_;
};
