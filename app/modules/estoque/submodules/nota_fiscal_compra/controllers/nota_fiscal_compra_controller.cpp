#include "app/modules/estoque/submodules/nota_fiscal_compra/controllers/nota_fiscal_compra_controller.h"

#include "app/app_controller.h"
#include "app/modules/administrativo/nfe_config/services/certificado_digital_api_service.h"
#include "app/modules/administrativo/nfe_config/stores/nfe_config_store.h"
#include "app/modules/estoque/submodules/nota_fiscal_compra/factories/nota_fiscal_compra_simple_store_factory.h"
#include "app/shared/components/dialogs/file_picker_dialog.h"
#include "app/shared/components/dialogs/loading_dialog_controller.h"
#include "app/shared/components/dialogs/off_ui_thread.h"
#include "app/shared/time/app_timer.h"
#include "app/shared/time/clock.h"
#include "app/shared/utils/logger.h"
#include "pkg_utils/exceptions/expired_certificate_exception.h"

namespace nota_fiscal_compra_controller {

QString doisDigitos(qint64 valor) { return QStringLiteral("%1").arg(valor, 2, 10, QLatin1Char('0')); }

}  // namespace nota_fiscal_compra_controller

NotaFiscalCompraController::NotaFiscalCompraController(std::shared_ptr<NotaFiscalCompraService> service,
                                                       std::shared_ptr<DfeConfigService> dfeConfig,
                                                       std::shared_ptr<NfeConfigService> nfeConfig, AppController* app,
                                                       QObject* parent)
    : ObservableStore(parent),
      service_(std::move(service)),
      dfeConfig_(std::move(dfeConfig)),
      nfeConfig_(std::move(nfeConfig)),
      app_(app) {}

NotaFiscalCompraController::~NotaFiscalCompraController() { dispose(); }

bool NotaFiscalCompraController::isPessoaJuridica() const {
    return app_ && app_->dadosEmpresa() && app_->dadosEmpresa()->isPessoaJuridica();
}

QCoro::Task<> NotaFiscalCompraController::load(std::optional<QDateTime> dataFinal, std::optional<QDateTime> dataInicial,
                                               std::optional<QStringList> idProdutos,
                                               QList<EnumSituacaoNotaFiscalCompra> situacoes) {
    set(loading_, true);
    filtros_ = Filtros{dataFinal, dataInicial, idProdutos, situacoes};
    struct Leitura {
        DfeConfigDto dfe;
        QList<NotaFiscalCompraSimpleDto> notas;
    };
    std::function<Leitura()> consulta = [service = service_, dfeConfig = dfeConfig_, dataFinal, dataInicial, idProdutos,
                                         situacoes] {
        Leitura leitura;
        leitura.dfe = dfeConfig->getConfig();
        leitura.notas = service->filtrar(dataFinal, dataInicial, idProdutos, situacoes);
        return leitura;
    };
    QPointer<NotaFiscalCompraController> self(this);
    UltimaConsulta::Resposta<Leitura> resposta = co_await consultas_.executar(std::move(consulta));
    if (!self || resposta.substituida) co_return;
    if (resposta.valor) {
        dataHoraProximaConsulta_ = resposta.valor->dfe.dataHoraProximaConsulta;
        startTimer();
        notasFiscais_.clear();
        for (NotaFiscalCompraSimpleDto& nota : resposta.valor->notas)
            notasFiscais_ << NotaFiscalCompraSimpleStoreFactory::fromDto(std::move(nota));
        emit notasFiscaisChanged();
    }
    set(loading_, false);
    if (resposta.falha) std::rethrow_exception(resposta.falha);
}

QCoro::Task<std::optional<NotaFiscalCompraSimpleDto>> NotaFiscalCompraController::importarXML(QWidget* contexto,
                                                                                          LoadingDialogController& loading) {
    const QStringList escolhidos =
        co_await FilePickerDialog::pick(contexto, QStringLiteral("Selecione o arquivo"), QStringLiteral("XML (*.xml *.XML)"));
    if (escolhidos.isEmpty() || escolhidos.first().isEmpty()) co_return std::nullopt;
    QPointer<NotaFiscalCompraController> self(this);
    const std::optional<OperadorSimple> operador = app_ ? app_->operadorSimple() : std::nullopt;
    std::optional<NotaFiscalCompraSimpleDto> importada;
    std::function<void()> importar = [service = service_, caminho = escolhidos.first(), operador, &loading, &importada] {
        importada = service->importarXml(caminho, operador, [&loading](const QString& etapa) { loading.setMessage(etapa); });
    };
    const std::exception_ptr falha = co_await OffUiThread::outcomeOf(std::move(importar));
    if (falha) std::rethrow_exception(falha);
    if (!self) co_return importada;
    std::shared_ptr<NotaFiscalCompraSimpleStore> store = NotaFiscalCompraSimpleStoreFactory::fromDto(*importada);
    if (const qsizetype posicao = posicaoDe(store->id()); posicao >= 0) {
        notasFiscais_[posicao]->atualizarInstancia(*store);
    } else {
        notasFiscais_ << store;
        emit notasFiscaisChanged();
    }
    co_return store->toDto();
}

QCoro::Task<> NotaFiscalCompraController::consultarDFe() {
    QPointer<NotaFiscalCompraController> self(this);
    std::function<void()> consultar = [service = service_] { service->consultarDFe(); };
    const std::exception_ptr falha = co_await OffUiThread::outcomeOf(std::move(consultar));
    if (!self) {
        if (falha) std::rethrow_exception(falha);
        co_return;
    }
    const Filtros filtros = filtros_.value_or(Filtros{std::nullopt, std::nullopt, std::nullopt,
                                                      EnumSituacaoNotaFiscalCompraExtension::values()});
    try {
        QCoro::Task<> recarga = load(filtros.dataFinal, filtros.dataInicial, filtros.idProdutos, filtros.situacoes);
        co_await std::move(recarga);
    } catch (const std::exception& e) {
        // The query's own failure is the one the operator must hear of.
        if (!falha) throw;
        Logger::saveLogFile(e);
    }
    if (falha) std::rethrow_exception(falha);
}

QCoro::Task<bool> NotaFiscalCompraController::verificarCertificadoConfigurado() {
    std::optional<NfeConfigDto> config;
    std::function<void()> ler = [nfeConfig = nfeConfig_, &config] { config = nfeConfig->get(); };
    const std::exception_ptr falha = co_await OffUiThread::outcomeOf(std::move(ler));
    if (falha) std::rethrow_exception(falha);
    if (!config || !config->certificadoDigital) co_return false;
    const QDateTime& vencimento = config->certificadoDigital->vencimento;
    if (vencimento.isValid() && Clock::current().now() > vencimento)
        throw ExpiredCertificateException(QStringLiteral("Certificado digital está vencido."));
    co_return true;
}

QCoro::Task<> NotaFiscalCompraController::atualizarCertificadoFromApi() {
    const std::optional<DadosEmpresaDto> empresa = app_ ? app_->dadosEmpresa() : std::nullopt;
    if (!empresa) co_return;
    std::function<bool(NfeConfigDto&)> preencher = [empresa](NfeConfigDto& config) {
        const CertificadoDigitalApiService api = CertificadoDigitalApiService::of(*empresa);
        const std::optional<CertificadoDigitalApiLatestContract> latest = api.latest();
        if (!latest || latest->uuid == config.uuidCertificadoDigital) return false;
        const std::optional<CertificadoDigitalApiContract> copia = api.get(latest->id);
        if (!copia) return false;
        if (copia->idCsc) config.idCsc = copia->idCsc;
        if (copia->csc && !copia->csc->trimmed().isEmpty()) config.csc = *copia->csc;
        // Without its uuid the same copy would be fetched again at every query.
        config.uuidCertificadoDigital = copia->uuid;
        config.certificadoDigital = CertificadoDigitalDto{copia->senha, copia->vencimento, copia->nome, copia->certificadoDigital};
        return true;
    };
    try {
        QCoro::Task<> instalacao = instalarCertificado(std::move(preencher));
        co_await std::move(instalacao);
    } catch (const std::exception& e) {
        // Only the failure's own text: the copy's password and CSC never reach the log.
        Logger::saveLogFile(QStringLiteral("Cópia do certificado digital: ") + AppException::logTextOf(e));
    }
}

QCoro::Task<> NotaFiscalCompraController::atualizarCertificado(Certificate certificado) {
    std::function<bool(NfeConfigDto&)> preencher = [certificado](NfeConfigDto& config) {
        const QString vencimento = certificado.expirationTime.trimmed();
        config.certificadoDigital = CertificadoDigitalDto{
            certificado.password.isNull() ? QStringLiteral("") : certificado.password,
            vencimento.isEmpty() ? QDateTime() : QDateTime::fromString(vencimento, Qt::ISODateWithMs), certificado.subject,
            certificado.certificadoDigitalArquivo};
        return true;
    };
    QCoro::Task<> instalacao = instalarCertificado(std::move(preencher));
    co_await std::move(instalacao);
}

QCoro::Task<> NotaFiscalCompraController::instalarCertificado(std::function<bool(NfeConfigDto&)> preencher) {
    QPointer<NotaFiscalCompraController> self(this);
    std::optional<NfeConfigDto> salva;
    std::function<void()> instalar = [nfeConfig = nfeConfig_, preencher = std::move(preencher), &salva] {
        NfeConfigDto config = nfeConfig->get().value_or(NfeConfigStoreFactory::novo()->toDto());
        if (!preencher(config)) return;
        // A row already stored keeps its NFC-e switch: the repository writes only the
        // certificate's columns there.
        config.nfcHabilitada = true;
        nfeConfig->adicionarCertificado(config);
        salva = nfeConfig->get();
    };
    const std::exception_ptr falha = co_await OffUiThread::outcomeOf(std::move(instalar));
    if (falha) std::rethrow_exception(falha);
    if (!self || !salva || !app_) co_return;
    app_->setNfeConfigDto(salva);
    app_->atualizarInstanciaCertificadoDigital();
}

QCoro::Task<> NotaFiscalCompraController::atualizarNotaFiscal(NotaFiscalCompraSimpleDto nota) {
    const QString id = nota.base ? nota.base->id : QString();
    if (posicaoDe(id) < 0) co_return;
    QPointer<NotaFiscalCompraController> self(this);
    std::optional<NotaFiscalCompraSimpleDto> atual;
    std::function<void()> ler = [service = service_, id, &atual] { atual = service->getSimpleById(id, true); };
    const std::exception_ptr falha = co_await OffUiThread::outcomeOf(std::move(ler));
    if (falha) std::rethrow_exception(falha);
    // The list may have been loaded again meanwhile: the row is looked for anew.
    const qsizetype posicao = self ? posicaoDe(id) : -1;
    if (!atual || posicao < 0) co_return;
    if (atual->base->isDeleted()) {
        notasFiscais_.removeAt(posicao);
    } else {
        notasFiscais_[posicao] = NotaFiscalCompraSimpleStoreFactory::fromDto(std::move(*atual));
    }
    emit notasFiscaisChanged();
}

void NotaFiscalCompraController::dispose() {
    if (timer_) timer_->stop();
}

void NotaFiscalCompraController::startTimer() {
    if (!timer_) {
        timer_ = new AppTimer(this);
        timer_->setInterval(1000);
        connect(timer_, &AppTimer::timeout, this, &NotaFiscalCompraController::tick);
    }
    timer_->start();
    // The button shows where the count stands at once rather than after a second's spinner.
    tick();
}

void NotaFiscalCompraController::tick() {
    using nota_fiscal_compra_controller::doisDigitos;
    const QDateTime agora = Clock::current().now();
    action([&] {
        // Without a stored state nothing was ever queried: SEFAZ may be asked now.
        if (!dataHoraProximaConsulta_.isValid() || agora > dataHoraProximaConsulta_) {
            set(podeConsultar_, std::optional<bool>(true));
            timer_->stop();
            set(timeRemaining_, QStringLiteral("00:00"));
            return;
        }
        set(podeConsultar_, std::optional<bool>(false));
        const qint64 restante = agora.msecsTo(dataHoraProximaConsulta_);
        set(timeRemaining_, doisDigitos((restante / 60000) % 99) + u':' + doisDigitos((restante / 1000) % 60));
    });
}

qsizetype NotaFiscalCompraController::posicaoDe(const QString& id) const {
    if (id.isEmpty()) return -1;
    for (qsizetype i = 0; i < notasFiscais_.size(); ++i)
        if (notasFiscais_[i]->id() == id) return i;
    return -1;
}
