/*
 * Finds the numbers of a series that no document used. carregarSeries() reads the series with
 * issued documents and keeps those of the chosen model; filtrar() then searches the gaps of the
 * selected one. Reads run off the UI thread, and the setters emit changed() so the view can
 * follow. Series must be loaded before filtering, or filtrar() finds no documents and throws.
 */
#include "app/modules/nota_fiscal_inutilizacao/controllers/nota_fiscal_inutilizacao_numeracoes_nao_utilizadas_controller.h"

#include <QPointer>

#include "app/modules/nota_fiscal_inutilizacao/exceptions/nenhuma_nota_emitida_exception.h"
#include "app/shared/components/dialogs/off_ui_thread.h"

NotaFiscalInutilizacaoNumeracoesNaoUtilizadasController::NotaFiscalInutilizacaoNumeracoesNaoUtilizadasController(
    std::shared_ptr<NotaFiscalInutilizacaoService> service, UltimaConsulta::Executor executarConsulta, QObject* parent)
    : QObject(parent), service_(std::move(service)), consultas_(std::move(executarConsulta)) {}

std::optional<NotaFiscalSerieDto> NotaFiscalInutilizacaoNumeracoesNaoUtilizadasController::serieSelecionada() const {
    // Covers the empty list too, where the index 0 left by carregarSeries() is already out of
    // range.
    if (indexSerieUtilizada_ < 0 || indexSerieUtilizada_ >= seriesUtilizadas_.size()) return std::nullopt;
    return seriesUtilizadas_.at(indexSerieUtilizada_);
}

void NotaFiscalInutilizacaoNumeracoesNaoUtilizadasController::setModelo(std::optional<EnumModelo> value) {
    modelo_ = value;
    emit changed();
}

void NotaFiscalInutilizacaoNumeracoesNaoUtilizadasController::setIndexSerieUtilizada(int value) {
    indexSerieUtilizada_ = value;
    emit changed();
}

void NotaFiscalInutilizacaoNumeracoesNaoUtilizadasController::setLoading(bool value) {
    loading_ = value;
    emit changed();
}

void NotaFiscalInutilizacaoNumeracoesNaoUtilizadasController::setFiltrando(bool value) {
    filtrando_ = value;
    emit changed();
}

void NotaFiscalInutilizacaoNumeracoesNaoUtilizadasController::setConsiderarNotasEmitidas(bool value) {
    considerarPrimeiraNotaEmitida_ = value;
    emit changed();
}

QCoro::Task<> NotaFiscalInutilizacaoNumeracoesNaoUtilizadasController::carregarSeries() {
    QPointer<NotaFiscalInutilizacaoNumeracoesNaoUtilizadasController> self(this);
    setLoading(true);
    if (!modelo_) {
        setLoading(false);
        throw AppException(QStringLiteral("Modelo não selecionado."));
    }
    seriesUtilizadas_.clear();
    // Copied before the wait, so the filter below uses the model this load started with even if
    // setModelo() runs meanwhile.
    const EnumModelo modelo = *modelo_;
    // Shared with the reading closure, so the result has a place to go even if the controller is
    // destroyed during the read.
    auto lidas = std::make_shared<QList<NotaFiscalSerieDto>>();
    std::function<void()> ler = [service = service_, lidas] { *lidas = service->getSeriesComNotasEmitidas(); };
    auto aguardaOutcomeOf = OffUiThread::outcomeOf(std::move(ler));
    const std::exception_ptr falha = co_await std::move(aguardaOutcomeOf);
    if (!self) co_return;
    // After a failed read nothing was assigned to `lidas`, so the list stays empty and the state
    // is still settled before the rethrow below.
    for (const NotaFiscalSerieDto& serie : *lidas)
        if (serie.modelo == modelo) seriesUtilizadas_ << serie;
    indexSerieUtilizada_ = 0;
    setLoading(false);
    if (falha) std::rethrow_exception(falha);
}

QCoro::Task<> NotaFiscalInutilizacaoNumeracoesNaoUtilizadasController::filtrar() {
    QPointer<NotaFiscalInutilizacaoNumeracoesNaoUtilizadasController> self(this);
    setFiltrando(true);
    // The total spans the model's series, not just the selected one; fewer than one document or no
    // valid selection ends the search here.
    qint64 documentos = 0;
    for (const NotaFiscalSerieDto& serie : seriesUtilizadas_) documentos += serie.quantidadeNotas;
    const std::optional<NotaFiscalSerieDto> serie = serieSelecionada();
    if (documentos < 1 || !serie) {
        setFiltrando(false);
        throw NenhumaNotaEmitidaException();
    }
    // With documents 3, 4, 6 and 9 the search starts at 3, or at 1 when the option is off, and
    // ends at 9 either way.
    const qint64 inicio = considerarPrimeiraNotaEmitida_ ? serie->primeiroNumero : 1;
    // Captures copies of the service, series and start, so later changes to the selection or
    // option do not affect a running search.
    std::function<QList<qint64>()> ler = [service = service_, s = *serie, inicio] {
        return service->numeracoesNaoUtilizadas(s.modelo, s.serie, inicio, s.ultimoNumero);
    };
    const UltimaConsulta::Resposta<QList<qint64>> lidos = co_await consultas_.executar(std::move(ler));
    // Left behind by a search started later, which lists and ends the search instead.
    if (!self || lidos.substituida) co_return;
    // A failed search has no value, so the numbers listed before remain while the error is
    // rethrown.
    if (lidos.valor) numeracoes_ = *lidos.valor;
    setFiltrando(false);
    if (lidos.falha) std::rethrow_exception(lidos.falha);
}
