/*
 * Loads the pending documents that match the filters, wraps each in a store owned by this
 * controller, and runs the bulk actions on the selected ones. A load replaces the stores, so
 * coroutines that wait on a store hold it by QPointer and test it afterwards. Blocking work goes
 * to OffUiThread with copied or shared data, and its failure comes back as an exception_ptr to be
 * rethrown or logged. Selection and bulk actions concern offline documents; the others are settled
 * one by one after the first successful load.
 */
#include "app/modules/nota_fiscal_pendente/controllers/nota_fiscal_pendente_controller.h"

#include <QDebug>
#include <QPointer>
#include <cmath>

#include "app/modules/nota_fiscal/exceptions/exc_rejeicao_consumo_indevido.h"
#include "app/shared/components/dialogs/off_ui_thread.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/utils/date_time_utils.h"

NotaFiscalPendenteController::NotaFiscalPendenteController(Dependencias d, QObject* parent)
    : QObject(parent), d_(std::move(d)) {}

// Builds a new list on each call, so callers can iterate over it while the stores change or the
// member list is replaced.
QList<NotaFiscalStore*> NotaFiscalPendenteController::notasFiscaisOfflines() const {
    QList<NotaFiscalStore*> offlines;
    for (NotaFiscalStore* store : notasFiscaisPendentes_)
        if (store->isOffline()) offlines << store;
    return offlines;
}

bool NotaFiscalPendenteController::temItensSelecionados() const {
    for (NotaFiscalStore* store : notasFiscaisOfflines())
        if (store->selecionado()) return true;
    return false;
}

// True for an empty list, since no offline document is left unselected.
bool NotaFiscalPendenteController::todosItensSelecionados() const {
    for (NotaFiscalStore* store : notasFiscaisOfflines())
        if (!store->selecionado()) return false;
    return true;
}

bool NotaFiscalPendenteController::temItensArquivadosSelecionados() const {
    for (NotaFiscalStore* store : notasFiscaisOfflines())
        if (store->selecionado() && store->isArquivada()) return true;
    return false;
}

bool NotaFiscalPendenteController::temItensNaoArquivadosSelecionados() const {
    for (NotaFiscalStore* store : notasFiscaisOfflines())
        if (store->selecionado() && !store->isArquivada()) return true;
    return false;
}

// The restriction to the current device wins over a device chosen in the filter. With neither,
// nullopt leaves the query open to every device.
std::optional<QString> NotaFiscalPendenteController::idDispositivoFiltrado() const {
    if (somenteDispositivoAtual_) return d_.idDispositivoAtual();
    if (dispositivo_) return dispositivo_->idDispositivo;
    return std::nullopt;
}

QString NotaFiscalPendenteController::toString() const {
    const auto flag = [](bool valor) { return valor ? QStringLiteral("true") : QStringLiteral("false"); };
    // Indexed by the numeric value of the filter, so the names must keep the order of the enum,
    // and a new enum value needs a name here.
    static const char* const kFiltros[] = {"Todas", "SomenteArquivadas", "SomenteNaoArquivadas"};
    return QStringList{
        QStringLiteral("isLoading: ") + flag(isLoading_),
        QStringLiteral("loadingMessage: ") + loadingMessage_,
        QStringLiteral("notasFiscaisPendentes: ") + QString::number(notasFiscaisPendentes_.size()),
        QStringLiteral("somenteDispositivoAtual: ") + flag(somenteDispositivoAtual_),
        QStringLiteral("dispositivos: ") + QString::number(dispositivos_.size()),
        QStringLiteral("filtro: ") + QLatin1String(kFiltros[int(filtro_)]),
        QStringLiteral("notaFiscalFiltrada: ") + flag(notaFiscalFiltrada_),
        QStringLiteral("notasFiscaisOfflines: ") + QString::number(notasFiscaisOfflines().size()),
        QStringLiteral("nenhumRegistroEncontrado: ") + flag(nenhumRegistroEncontrado()),
        QStringLiteral("temItensSelecionados: ") + flag(temItensSelecionados()),
        QStringLiteral("todosItensSelecionados: ") + flag(todosItensSelecionados()),
        QStringLiteral("temItensArquivadosSelecionados: ") + flag(temItensArquivadosSelecionados()),
        QStringLiteral("idDispositivoFiltrado: ") + idDispositivoFiltrado().value_or(QStringLiteral("null")),
    }
        .join(u'\n');
}

// Stores the period without a signal or a reload; like the other filters, it takes effect when
// carregarNotasFiscais next runs.
void NotaFiscalPendenteController::setPeriodo(const QDateTime& inicial, const QDateTime& final) {
    dataHoraInicial_ = inicial;
    dataHoraFinal_ = final;
}

void NotaFiscalPendenteController::setSerieFiltro(std::optional<double> serie) { serie_ = serie; }

void NotaFiscalPendenteController::setDispositivoFiltro(const std::optional<DispositivoClienteDto>& dispositivo) {
    dispositivo_ = dispositivo;
}

void NotaFiscalPendenteController::setLoading(bool value, const QString& mensagem) {
    isLoading_ = value;
    loadingMessage_ = mensagem;
    emit changed();
}

void NotaFiscalPendenteController::setFiltro(FiltroExibicaoNotas value) {
    filtro_ = value;
    emit changed();
}

void NotaFiscalPendenteController::setSomenteDispositivoAtual(bool value) {
    somenteDispositivoAtual_ = value;
    emit changed();
}

void NotaFiscalPendenteController::selecionarDesselecionarTodos() {
    // Decided once before the loop, because each mark set would change the answer. With two of
    // three selected the first call selects all three, and the next clears them.
    const bool marcar = !todosItensSelecionados();
    for (NotaFiscalStore* store : notasFiscaisOfflines()) store->setSelecionado(marcar);
}

QString NotaFiscalPendenteController::nomeDispositivoDaNota(const NotaFiscalStore& store) const {
    for (const DispositivoClienteDto& dispositivo : dispositivos_)
        if (dispositivo.idDispositivo == store.idDispositivo()) return dispositivo.nome.value_or(QString());
    return QStringLiteral("Outro dispositivo");
}

QCoro::Task<QList<DispositivoClienteDto>> NotaFiscalPendenteController::carregarDispositivos() {
    QPointer<NotaFiscalPendenteController> self(this);
    // Shared with the worker so that the list survives the controller. The caller gets it even if
    // the controller is gone, while a failure leaves the earlier devices in place.
    auto lidos = std::make_shared<QList<DispositivoClienteDto>>();
    std::function<void()> ler = [service = d_.dispositivoService, lidos] { *lidos = service->getAll(); };
    auto aguardaOutcomeOf = OffUiThread::outcomeOf(std::move(ler));
    const std::exception_ptr falha = co_await std::move(aguardaOutcomeOf);
    if (falha) std::rethrow_exception(falha);
    if (!self) co_return *lidos;
    dispositivos_ = *lidos;
    emit changed();
    co_return *lidos;
}

void NotaFiscalPendenteController::substituirNotas(const QList<NotaFiscalDto>& notas) {
    // deleteLater keeps the old stores alive until control is back in the event loop, so a store
    // whose own signal led here is not destroyed in the middle of its call. Nothing is copied from
    // the old stores to the new.
    for (NotaFiscalStore* antiga : notasFiscaisPendentes_) antiga->deleteLater();
    notasFiscaisPendentes_.clear();
    for (const NotaFiscalDto& nota : notas) {
        auto* store = new NotaFiscalStore(nota, d_.service, this);
        // Turns the change of one store into a signal that names it, so a view can update one row.
        // The connection ends with the store, so the captured pointer is not used after that.
        connect(store, &NotaFiscalStore::changed, this, [this, store] { emit notaChanged(store); });
        notasFiscaisPendentes_ << store;
    }
    emit notasChanged();
}

QCoro::Task<> NotaFiscalPendenteController::carregarNotasFiscais() {
    QPointer<NotaFiscalPendenteController> self(this);
    setLoading(true, QStringLiteral("Carregando notas fiscais"));
    notaFiscalFiltrada_ = true;
    // The filters are copied before the wait, so changes made while the read runs affect the next
    // load and not this one.
    const std::optional<QString> dispositivo = idDispositivoFiltrado();
    const QDateTime fim = dataHoraFinal_;
    const QDateTime inicio = dataHoraInicial_;
    const std::optional<bool> arquivada = FiltroExibicaoNotasHelper::arquivada(filtro_);
    // The filter field delivers a double. The fraction is cut off, so 12.9 looks up series 12, and
    // an empty field puts no limit on the series.
    const std::optional<qint64> serie = serie_ ? std::optional<qint64>(qint64(std::trunc(*serie_))) : std::nullopt;
    std::function<QList<NotaFiscalDto>()> ler = [service = d_.service, dispositivo, fim, inicio, arquivada, serie] {
        return service->carregarNotasPendentes(dispositivo, fim, inicio, arquivada, serie);
    };
    const UltimaConsulta::Resposta<QList<NotaFiscalDto>> lidas = co_await consultas_.executar(std::move(ler));
    // A load left behind by one started later lists nothing: the later one lists, ends the
    // loading and makes the first load's checks.
    if (!self || lidas.substituida) co_return;
    // Without a value the stores already listed stay. Loading is switched off before the failure
    // is rethrown, so a failed load does not leave the screen busy.
    if (lidas.valor) substituirNotas(*lidas.valor);
    setLoading(false);
    if (lidas.falha) std::rethrow_exception(lidas.falha);
    // A failed load throws before reaching this point, so the checks wait for the first load that
    // succeeds. The flag is cleared after they end, and an exception from them leaves it set for
    // the next load.
    if (primeiraCarga_) {
        auto aguardaTratarSituacaoIndefinidaNotasNaoOfflines = tratarSituacaoIndefinidaNotasNaoOfflines();
        co_await std::move(aguardaTratarSituacaoIndefinidaNotasNaoOfflines);
        if (self) primeiraCarga_ = false;
    }
}

namespace {

// An exception_ptr cannot be inspected directly, so it is rethrown to let the catch clauses test
// its type. A null pointer means no failure and gives false.
bool nota_pendente_consumo_indevido(std::exception_ptr falha) {
    if (!falha) return false;
    try {
        std::rethrow_exception(falha);
    } catch (const ExcRejeicaoConsumoIndevido&) {
        return true;
    } catch (...) {
        return false;
    }
}

// Expects a real failure: rethrowing a null exception_ptr is undefined. AppException is caught
// first so that its own text is used instead of what().
QString nota_pendente_texto_falha(std::exception_ptr falha) {
    try {
        std::rethrow_exception(falha);
    } catch (const AppException& error) {
        return error.text();
    } catch (const std::exception& error) {
        return QString::fromUtf8(error.what());
    } catch (...) {
        return QStringLiteral("Erro desconhecido.");
    }
}

}  // namespace

// Settles the documents that are not offline and whose situation is unknown, in sequence and with
// a progress message such as 2 de 5. When one names an offline substitute that is listed, the
// substitute is read again too, because settling the first may have changed it.
QCoro::Task<> NotaFiscalPendenteController::tratarSituacaoIndefinidaNotasNaoOfflines() {
    QPointer<NotaFiscalPendenteController> self(this);
    // Collected before the first wait, so a list replaced later does not disturb the loop; stores
    // destroyed by then read as null.
    QList<QPointer<NotaFiscalStore>> alvos;
    for (NotaFiscalStore* store : notasFiscaisPendentes_)
        if (!store->isOffline() && store->isSituacaoIndefinida()) alvos << store;
    const qsizetype total = alvos.size();
    for (qsizetype i = 0; i < total; ++i) {
        if (!self) co_return;
        QPointer<NotaFiscalStore> store = alvos.at(i);
        if (!store) continue;
        setLoading(true, QStringLiteral("Tratando notas pendentes\n ") + QString::number(i + 1) + QStringLiteral(" de ") +
                             QString::number(total));
        auto aguardaTratarSituacaoIndefinida = store->tratarSituacaoIndefinida();
        co_await std::move(aguardaTratarSituacaoIndefinida);
        // A store lost during its own wait means the list was replaced, so the rest of the targets
        // are stale as well and the pass stops.
        if (!self || !store) co_return;
        // More queries would repeat the kind of request just rejected as undue consumption. The
        // break still reaches the end of the method, where loading is switched off.
        if (store->status() == NotaFiscalStore::Status::Erro && nota_pendente_consumo_indevido(store->exception())) break;
        const QString idSubstituta = store->notaFiscalDto().idNotaFiscalSubstituta;
        if (idSubstituta.isEmpty()) continue;
        QPointer<NotaFiscalStore> substituta;
        for (NotaFiscalStore* offline : notasFiscaisOfflines())
            if (offline->notaFiscalDto().base && offline->notaFiscalDto().base->id == idSubstituta) substituta = offline;
        if (!substituta) {
            qDebug().noquote() << QStringLiteral("Nota substituta %1 não listada.").arg(idSubstituta);
            continue;
        }
        auto lida = std::make_shared<std::optional<NotaFiscalDto>>();
        std::function<void()> ler = [service = d_.service, lida, idSubstituta] { *lida = service->getById(idSubstituta); };
        auto aguardaOutcomeOf = OffUiThread::outcomeOf(std::move(ler));
        const std::exception_ptr falha = co_await std::move(aguardaOutcomeOf);
        if (!self) co_return;
        // A failed read of the substitute is only logged, so the remaining documents still get
        // their turn.
        if (falha) {
            qDebug().noquote() << nota_pendente_texto_falha(falha);
            continue;
        }
        // The substitute may have been destroyed during the read, or not found by it. An equal
        // situation is left alone, which spares the store a pointless replacement of its data.
        if (substituta && *lida && (*lida)->situacao != substituta->situacao()) substituta->setDto(**lida);
    }
    if (self) setLoading(false);
}

// Finds which product a rejection is about. The position taken from the text is a zero-based index
// into the items, so 2 selects the third; a negative one means that no item was named. Any gap in
// the XML or a position past the end gives an empty text.
QString NotaFiscalPendenteController::descricaoProdutoDoErro(const std::optional<EnviNFe>& envi,
                                                             const QString& textoFalha) {
    const int posicao = NotaFiscalService::getPosicaoItem(textoFalha);
    if (posicao < 0 || !envi || envi->nfe.isEmpty() || !envi->nfe.first().infNFe) return QString();
    const QList<Det>& itens = envi->nfe.first().infNFe->det;
    if (posicao >= itens.size() || !itens.at(posicao).prod) return QString();
    return itens.at(posicao).prod->xProd;
}

// Sends one document, first rebuilding its XML where needed. Preparation problems are thrown,
// whereas a failed transmission is left in the store as its status and exception and returned as
// false.
QCoro::Task<bool> NotaFiscalPendenteController::transmitirUma(NotaFiscalStore* alvo) {
    QPointer<NotaFiscalStore> store(alvo);
    // This reference points into the store, so it is used only before the first wait. What the
    // worker needs is copied from it.
    const NotaFiscalDto& nota = store->notaFiscalDto();
    if (nota.offline && nota.situacao == EnumSituacaoNotaFiscal::naoEnviada) {
        const DadosEnvioNotaFiscal autorizacao = nota.autorizacao;
        auto precisa = std::make_shared<bool>(false);
        std::function<void()> verificar = [service = d_.notaFiscalService, autorizacao, precisa] {
            const std::optional<EnviNFe> envi = autorizacao.getEnviNFe();
            *precisa = envi && service->precisaGerarXmlPorNcm(*envi);
        };
        auto aguardaOutcomeOf = OffUiThread::outcomeOf(std::move(verificar));
        const std::exception_ptr falha = co_await std::move(aguardaOutcomeOf);
        if (falha) std::rethrow_exception(falha);
        if (!store) co_return false;
        // The XML is rebuilt after an earlier failed attempt, so that corrections made to the sale
        // or its products can reach it, or when the service asks for it. A document that is not
        // offline, or already past naoEnviada, skips this and is sent as it stands.
        if (store->status() == NotaFiscalStore::Status::Erro || *precisa) {
            auto aguardaGerarNovoXml = gerarNovoXml(store);
            const bool gerado = co_await std::move(aguardaGerarNovoXml);
            if (!gerado) throw AppException(QStringLiteral("Não foi possível gerar novo XML para a nota fiscal"));
        }
    }
    if (!store) co_return false;
    auto aguardaTransmitir = store->transmitir();
    co_await std::move(aguardaTransmitir);
    if (!store) co_return false;
    if (store->status() == NotaFiscalStore::Status::Erro) {
        // Read again after sending, because the XML may have been rebuilt above and the position
        // in the error refers to the items actually sent.
        const std::optional<EnviNFe> envi = store->autorizacao().getEnviNFe();
        store->setDescricaoProdutoErro(descricaoProdutoDoErro(envi, nota_pendente_texto_falha(store->exception())));
        co_return false;
    }
    co_return true;
}

// Returns the result of transmitirUma, but gives its exceptions a common prefix. Prefixes add up:
// a missing sale reads Erro ao transmitir a nota fiscal: Erro ao gerar novo XML: Venda da nota
// fiscal não encontrada.
QCoro::Task<bool> NotaFiscalPendenteController::transmitirNotaFiscal(NotaFiscalStore* store) {
    std::exception_ptr falha;
    try {
        auto aguardaTransmitirUma = transmitirUma(store);
        co_return co_await std::move(aguardaTransmitirUma);
    } catch (...) {
        falha = std::current_exception();
    }
    throw AppException(QStringLiteral("Erro ao transmitir a nota fiscal: ") + nota_pendente_texto_falha(falha));
}

// Rebuilds the XML from the sale as it is now while keeping the identification of the old one,
// then saves it and updates the store. It returns true or throws.
QCoro::Task<bool> NotaFiscalPendenteController::gerarNovoXml(NotaFiscalStore* alvo) {
    QPointer<NotaFiscalStore> store(alvo);
    const NotaFiscalDto& atual = store->notaFiscalDto();
    // Only a document not yet sent may change. One without any situation is refused too, with an
    // empty description in the message.
    if (atual.situacao != EnumSituacaoNotaFiscal::naoEnviada) {
        const QString situacao = atual.situacao ? EnumSituacaoNotaFiscalHelper::descricao(*atual.situacao) : QString();
        throw AppException(QStringLiteral("Nota fiscal na situação ") + situacao + QStringLiteral(" não pode ser alterada."));
    }
    // The worker edits this copy. If any step fails, the store keeps the data it had, since the
    // copy reaches it only after success.
    auto nota = std::make_shared<NotaFiscalDto>(atual);
    std::function<void()> gerar = [d = d_, nota] {
        try {
            const std::optional<NfeConfigDto> config = d.nfeConfigRepository->get();
            // A configuration without the flag counts as disabled.
            if (!config || !config->nfcHabilitada.value_or(false)) {
                throw AppException(QStringLiteral(
                    "As configurações da nota fiscal não foram cadastradas, ou a configuração está desabilitada."));
            }
            EnviNFe envi;
            envi.parse(XmlElement::fromXml(nota->autorizacao.xmlEnviado));
            VendaReadOptions options;
            options.where = QStringLiteral("venda.id_nota_fiscal = ?");
            options.whereArgs = {nota->base ? nota->base->id : QString()};
            const QList<VendaDto> vendas = d.vendaRepository->getFullVendas(options);
            if (vendas.isEmpty()) throw AppException(QStringLiteral("Venda da nota fiscal não encontrada."));
            if (envi.nfe.isEmpty() || !envi.nfe.first().infNFe)
                throw AppException(QStringLiteral("XML da nota fiscal sem documento."));
            // The old identification block is handed to the builder so that the document can keep
            // its number and series instead of taking new ones.
            Ide ide = envi.nfe.first().infNFe->ide;
            const QDateTime emissao = DateTimeUtils::parseIfNotNull(ide.dhEmi);
            // The emission time is put back through its setter in parsed form; when the old XML
            // has none, the block goes on unchanged.
            if (!emissao.isNull()) ide.setDhEmi(emissao);
            const VendaDto& venda = vendas.first();
            const NFe nfe = d.nfeBuilder->montarNFe(venda, EnumModelo::NFCe, true, venda.cliente, ide);
            // The batch holds this one document and uses the document's number as its own id. An
            // indSinc of 1 asks for synchronous processing.
            EnviNFe novo;
            novo.versao = QStringLiteral("4.00");
            novo.idLote = nfe.infNFe->ide.nNF;
            novo.indSinc = QStringLiteral("1");
            novo.nfe = {nfe};
            nota->autorizacao.xmlEnviado = novo.build().toXml();
            // Saved before the store hears of it, so a store destroyed meanwhile does not cost the
            // new XML.
            d.service->update(*nota);
        } catch (...) {
            throw AppException(QStringLiteral("Erro ao gerar novo XML: ") +
                               nota_pendente_texto_falha(std::current_exception()));
        }
    };
    auto aguardaOutcomeOf = OffUiThread::outcomeOf(std::move(gerar));
    const std::exception_ptr falha = co_await std::move(aguardaOutcomeOf);
    if (falha) std::rethrow_exception(falha);
    if (store) store->setDto(*nota);
    co_return true;
}

// Sends the selected documents one after another. If the second of three is refused, the third is
// still sent and the result is false, but an exception from transmitirNotaFiscal ends the run at
// once. With nothing to send the result is true.
QCoro::Task<bool> NotaFiscalPendenteController::transmitirNotasSelecionadas() {
    QPointer<NotaFiscalPendenteController> self(this);
    bool resposta = true;
    QList<QPointer<NotaFiscalStore>> lista;
    for (NotaFiscalStore* store : notasFiscaisOfflines()) lista << store;
    for (const QPointer<NotaFiscalStore>& store : lista) {
        if (!self) co_return resposta;
        // The mark is read when the document's turn comes, so unselecting one during the run keeps
        // it from being sent.
        if (!store || !store->selecionado()) continue;
        // Undetermined documents are sent one at a time, from their own menu.
        if (store->situacao() != EnumSituacaoNotaFiscal::naoEnviada) continue;
        auto aguardaTransmitirNotaFiscal = transmitirNotaFiscal(store);
        const bool transmitida = co_await std::move(aguardaTransmitirNotaFiscal);
        if (!transmitida) resposta = false;
    }
    co_return resposta;
}

// Starts a query for each selected document whatever its situation. The calls are not awaited, so
// results show up through the stores' own changes.
void NotaFiscalPendenteController::consultarNotasSelecionadas() {
    for (NotaFiscalStore* store : notasFiscaisOfflines())
        if (store->selecionado()) store->atualizarSituacaoBySefaz();
}

// Each store flips its own mark, so a mixed selection would be swapped rather than made uniform;
// callers should offer this for a uniform one.
void NotaFiscalPendenteController::arquivarDesarquivarNotasSelecionadas() {
    for (NotaFiscalStore* store : notasFiscaisOfflines())
        if (store->selecionado()) store->arquivarDesarquivar();
}
