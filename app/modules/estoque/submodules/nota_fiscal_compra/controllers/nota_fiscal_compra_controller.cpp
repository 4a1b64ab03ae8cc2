#include "app/modules/estoque/submodules/nota_fiscal_compra/controllers/nota_fiscal_compra_controller.h"

#include "app/app_controller.h"
#include "app/modules/estoque/submodules/nota_fiscal_compra/factories/nota_fiscal_compra_simple_store_factory.h"
#include "app/shared/components/dialogs/file_picker_dialog.h"
#include "app/shared/components/dialogs/loading_dialog_controller.h"
#include "app/shared/components/dialogs/off_ui_thread.h"
#include "app/shared/time/app_timer.h"
#include "app/shared/time/clock.h"

namespace nota_fiscal_compra_controller {

QString doisDigitos(qint64 valor) { return QStringLiteral("%1").arg(valor, 2, 10, QLatin1Char('0')); }

}  // namespace nota_fiscal_compra_controller

NotaFiscalCompraController::NotaFiscalCompraController(std::shared_ptr<NotaFiscalCompraService> service,
                                                       std::shared_ptr<DfeConfigRepositoryLocal> dfeConfig,
                                                       AppController* app, QObject* parent)
    : ObservableStore(parent), service_(std::move(service)), dfeConfig_(std::move(dfeConfig)), app_(app) {}

NotaFiscalCompraController::~NotaFiscalCompraController() { dispose(); }

bool NotaFiscalCompraController::isPessoaJuridica() const {
    return app_ && app_->dadosEmpresa() && app_->dadosEmpresa()->isPessoaJuridica();
}

QCoro::Task<> NotaFiscalCompraController::load(std::optional<QDateTime> dataFinal, std::optional<QDateTime> dataInicial,
                                               std::optional<QStringList> idProdutos,
                                               QList<EnumSituacaoNotaFiscalCompra> situacoes) {
    set(loading_, true);
    struct Leitura {
        std::optional<DfeConfigDto> dfe;
        QList<NotaFiscalCompraSimpleDto> notas;
    };
    std::function<Leitura()> consulta = [service = service_, dfeConfig = dfeConfig_, dataFinal, dataInicial, idProdutos,
                                         situacoes] {
        Leitura leitura;
        leitura.dfe = dfeConfig->get();
        leitura.notas = service->filtrar(dataFinal, dataInicial, idProdutos, situacoes);
        return leitura;
    };
    QPointer<NotaFiscalCompraController> self(this);
    UltimaConsulta::Resposta<Leitura> resposta = co_await consultas_.executar(std::move(consulta));
    if (!self || resposta.substituida) co_return;
    if (resposta.valor) {
        dataHoraProximaConsulta_ = resposta.valor->dfe ? resposta.valor->dfe->dataHoraProximaConsulta : QDateTime();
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
