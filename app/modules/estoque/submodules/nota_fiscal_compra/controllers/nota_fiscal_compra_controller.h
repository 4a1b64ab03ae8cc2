#pragma once

#include <QCoroTask>
#include <QDateTime>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

#include "app/modules/administrativo/dfe_config/services/dfe_config_service.h"
#include "app/modules/administrativo/nfe_config/services/nfe_config_service.h"
#include "app/modules/estoque/submodules/nota_fiscal_compra/services/nota_fiscal_compra_service.h"
#include "app/modules/estoque/submodules/nota_fiscal_compra/stores/nota_fiscal_compra_simple_store.h"
#include "app/shared/components/filtros/ultima_consulta.h"
#include "app/shared/stores/observable_store.h"
#include "pkg_certificate/src/certificate.h"

class AppController;
class AppTimer;
class LoadingDialogController;
class QWidget;

// The purchase-invoice list: its rows, the XML import, the SEFAZ query with the certificate it
// needs, and the countdown to the next DF-e query SEFAZ allows (one tick a second on the application's clock,
// stopped once the time has come or the page has gone). Lives as long as its page.
class NotaFiscalCompraController : public ObservableStore {
    Q_OBJECT
public:
    using Linhas = QList<std::shared_ptr<NotaFiscalCompraSimpleStore>>;

    NotaFiscalCompraController(std::shared_ptr<NotaFiscalCompraService> service,
                               std::shared_ptr<DfeConfigService> dfeConfig, std::shared_ptr<NfeConfigService> nfeConfig,
                               AppController* app, QObject* parent = nullptr);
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
    // or fails. The filters are kept for the list shown after a SEFAZ query.
    QCoro::Task<> load(std::optional<QDateTime> dataFinal, std::optional<QDateTime> dataInicial,
                       std::optional<QStringList> idProdutos, QList<EnumSituacaoNotaFiscalCompra> situacoes);

    // Asks for a file and imports it (NotaFiscalCompraService::importarXml) on a worker, the
    // loading dialog following its steps; the invoice's row is refreshed in place or added at
    // the end. None when no file was chosen.
    QCoro::Task<std::optional<NotaFiscalCompraSimpleDto>> importarXML(QWidget* contexto, LoadingDialogController& loading);

    // Queries SEFAZ for the documents addressed to the company (NotaFiscalCompraService::consultarDFe)
    // on a worker, then lists again with the filters of the last load (every state when there was
    // none), also when the query failed, whose failure then follows.
    QCoro::Task<> consultarDFe();

    // Whether the settings hold a certificate; ExpiredCertificateException when it is past its
    // expiry.
    QCoro::Task<bool> verificarCertificadoConfigurado();
    // Installs the newest copy of the company's certificate the maker's API keeps, unless it is
    // the one configured. Never fails: a failure is only logged, the secrets left out.
    QCoro::Task<> atualizarCertificadoFromApi();
    // Installs a certificate the operator picked.
    QCoro::Task<> atualizarCertificado(Certificate certificado);

    // Reads the invoice's row again after its stock entry's screen closed: replaced by its new
    // values, removed when the invoice was deleted meanwhile, left when it is not listed.
    QCoro::Task<> atualizarNotaFiscal(NotaFiscalCompraSimpleDto nota);

    // Stops the countdown: no tick reaches a page that is gone.
    void dispose();

signals:
    // Rows were listed again, added or removed; a row's own values tell through its store.
    void notasFiscaisChanged();

private:
    struct Filtros {
        std::optional<QDateTime> dataFinal;
        std::optional<QDateTime> dataInicial;
        std::optional<QStringList> idProdutos;
        QList<EnumSituacaoNotaFiscalCompra> situacoes;
    };

    // Stores in the settings (a first row when there is none) the certificate `preencher` puts
    // there, on a worker, and has the application load it. `preencher` runs on the worker too
    // and answers false when there is nothing to install.
    QCoro::Task<> instalarCertificado(std::function<bool(NfeConfigDto&)> preencher);
    void startTimer();
    void tick();
    qsizetype posicaoDe(const QString& id) const;

    std::shared_ptr<NotaFiscalCompraService> service_;
    std::shared_ptr<DfeConfigService> dfeConfig_;
    std::shared_ptr<NfeConfigService> nfeConfig_;
    QPointer<AppController> app_;
    bool loading_ = true;
    Linhas notasFiscais_;
    QString timeRemaining_;
    std::optional<bool> podeConsultar_;
    QDateTime dataHoraProximaConsulta_;
    std::optional<Filtros> filtros_;
    AppTimer* timer_ = nullptr;
    UltimaConsulta consultas_;
};
