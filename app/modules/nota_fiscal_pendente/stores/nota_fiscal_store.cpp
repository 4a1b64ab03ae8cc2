/*
 * Runs the operations of one pending document off the UI thread and turns their outcome into state
 * that the screen reads. Each public operation wraps a service call and a publishing step and
 * gives both to doAction, which works on a copy of the record. Listeners hear changed when the
 * operation starts and again when its outcome is in place. Failures are kept as an exception
 * pointer, from which textoErro later produces the text.
 */
#include "app/modules/nota_fiscal_pendente/stores/nota_fiscal_store.h"

#include <QDebug>
#include <QPointer>

#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/dialogs/off_ui_thread.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/ret_env_nfe/ret_envi_nfe.h"

NotaFiscalStore::NotaFiscalStore(const NotaFiscalDto& nota, std::shared_ptr<INotaFiscalPendenteService> service,
                                 QObject* parent)
    : QObject(parent), nota_(nota), service_(std::move(service)) {}

QString NotaFiscalStore::msgDisplay() const {
    // In Erro the invitation to tap takes the place of msg_, which is kept and not cleared.
    return status_ == Status::Erro ? QStringLiteral("Toque para ver o erro") : msg_;
}

// Shared by the code and reason getters: true gives cStat, false gives xMotivo. The stored reply
// is parsed on each call, and a reply without a protocol gives nothing.
std::optional<QString> NotaFiscalStore::campoInfProt(bool codigo) const {
    if (!isRejected()) return std::nullopt;
    try {
        RetEnviNFe retorno;
        retorno.parse(XmlElement::fromXml(nota_.autorizacao.xmlRetornado));
        if (!retorno.protNFe) return std::nullopt;
        return codigo ? retorno.protNFe->infProt.cStat : retorno.protNFe->infProt.xMotivo;
    } catch (const std::exception&) {
        // A stored reply that no longer reads says nothing about the rejection.
        return std::nullopt;
    }
}

std::optional<QString> NotaFiscalStore::getCodigoAutorizacaoRetornado() const { return campoInfProt(true); }

std::optional<QString> NotaFiscalStore::getMotivoAutorizacaoRetornado() const { return campoInfProt(false); }

QString NotaFiscalStore::textoErro() const {
    if (!exception_) return QString();
    try {
        // Rethrowing is the way to get at the type and text of a stored exception pointer; it is
        // caught again right here.
        std::rethrow_exception(exception_);
    } catch (const std::exception& error) {
        return ErrorDialog::displayMessage(ErrorDialog::textOf(error));
    } catch (...) {
        return QStringLiteral("Erro desconhecido.");
    }
}

QString NotaFiscalStore::toString() const {
    const auto texto = [](const std::optional<QString>& valor) { return valor.value_or(QStringLiteral("null")); };
    const auto flag = [](bool valor) { return valor ? QStringLiteral("true") : QStringLiteral("false"); };
    const QString situacaoTexto =
        nota_.situacao ? EnumSituacaoNotaFiscalHelper::descricao(*nota_.situacao) : QStringLiteral("null");
    // Indexed by the value of Status, so the names must keep the enum's order: Ativo is 0, Erro 1
    // and Ocioso 2.
    static const char* const kStatus[] = {"Ativo", "Erro", "Ocioso"};
    QStringList linhas{
        QStringLiteral("exception: ") + (exception_ ? textoErro() : QStringLiteral("null")),
        QStringLiteral("descricaoProdutoErro: ") + descricaoProdutoErro_,
        QStringLiteral("notaFiscalDto: ") + nota_.label(),
        QStringLiteral("status: ") + QLatin1String(kStatus[int(status_)]),
        QStringLiteral("msg: ") + msg_,
        QStringLiteral("selecionado: ") + flag(selecionado_),
        QStringLiteral("msgDisplay: ") + msgDisplay(),
        QStringLiteral("executandoAcao: ") + flag(executandoAcao()),
        QStringLiteral("isArquivada: ") + flag(isArquivada()),
        QStringLiteral("isOffline: ") + flag(isOffline()),
        QStringLiteral("numero: ") + QString::number(numero()),
        QStringLiteral("serie: ") + QString::number(serie()),
        QStringLiteral("idDispositivo: ") + idDispositivo(),
        QStringLiteral("dataHoraEmissao: ") + dataHoraEmissao().toString(Qt::ISODateWithMs),
        QStringLiteral("situacao: ") + situacaoTexto,
        QStringLiteral("isSituacaoIndefinida: ") + flag(isSituacaoIndefinida()),
        QStringLiteral("isRejected: ") + flag(isRejected()),
        QStringLiteral("getCodigoAutorizacaoRetornado: ") + texto(getCodigoAutorizacaoRetornado()),
        QStringLiteral("getMotivoAutorizacaoRetornado: ") + texto(getMotivoAutorizacaoRetornado()),
    };
    return linhas.join(u'\n');
}

void NotaFiscalStore::setSelecionado(std::optional<bool> value) {
    // No value counts as not selected.
    const bool novo = value.value_or(false);
    // Setting the same mark again emits nothing, so listeners are not made to refresh for no
    // change.
    if (novo == selecionado_) return;
    selecionado_ = novo;
    emit changed();
}

void NotaFiscalStore::setDto(const NotaFiscalDto& nota) {
    nota_ = nota;
    emit changed();
}

void NotaFiscalStore::setDescricaoProdutoErro(const QString& descricao) {
    descricaoProdutoErro_ = descricao;
    emit changed();
}

QCoro::Task<bool> NotaFiscalStore::doAction(Operacao operacao,
                                            std::function<void(const std::optional<NotaFiscalDto>&)> publicar) {
    // The store may be destroyed while the worker runs; this pointer turns null then, which a
    // plain this cannot tell.
    QPointer<NotaFiscalStore> self(this);
    // The old failure is cleared before the signal, so listeners see a running operation without
    // the previous error.
    exception_ = nullptr;
    status_ = Status::Ativo;
    emit changed();
    // The worker changes this copy while the UI thread goes on reading nota_. Shared ownership
    // keeps copy and result alive even if the store goes away first.
    auto trabalho = std::make_shared<NotaFiscalDto>(nota_);
    auto resultado = std::make_shared<std::optional<NotaFiscalDto>>();
    // Captures no this: on the worker only the operation, the copy and the result are touched.
    std::function<void()> executar = [operacao = std::move(operacao), trabalho, resultado] {
        operacao(*trabalho, *resultado);
    };
    auto aguardaOutcomeOf = OffUiThread::outcomeOf(std::move(executar));
    // A failure arrives here as a value, not as a throw; null means success.
    const std::exception_ptr falha = co_await std::move(aguardaOutcomeOf);
    // Has to come before any use of a member, and of publicar, whose lambdas capture this.
    if (!self) co_return false;
    if (falha) {
        exception_ = falha;
        status_ = Status::Erro;
        qDebug().noquote() << textoErro();
        // The status is already Erro when setDto emits, so record and failure appear together.
        setDto(*trabalho);
        co_return false;
    }
    // Set before publicar so that the single signal after it shows the idle status, the new record
    // and any new message at once.
    status_ = Status::Ocioso;
    publicar(*resultado);
    emit changed();
    co_return true;
}

QCoro::Task<> NotaFiscalStore::transmitir() {
    // A local copy of the pointer lets the worker's lambda hold the service without reaching
    // through this.
    auto service = service_;
    QCoro::Task<bool> acao = doAction([service](NotaFiscalDto& nota, std::optional<NotaFiscalDto>& r) { r = service->transmitirNotaFiscal(nota); },
                      [this](const std::optional<NotaFiscalDto>& r) {
                          // publicar runs only on success, when the operation has assigned the
                          // result, so it can be read without a test.
                          nota_ = *r;
                          // Success of the call is not authorization: with any other situation the
                          // record is published and msg_ stays as it was.
                          if (nota_.situacao == EnumSituacaoNotaFiscal::autorizada)
                              msg_ = QStringLiteral("Transmitida com sucesso");
                      });
    co_await std::move(acao);
}

QCoro::Task<> NotaFiscalStore::arquivarDesarquivar() {
    auto service = service_;
    QCoro::Task<bool> acao = doAction(
        [service](NotaFiscalDto& nota, std::optional<NotaFiscalDto>& r) {
            // The direction comes from the working copy: an archived document is restored, any
            // other is archived.
            r = nota.arquivada ? service->desarquivarNotaFiscal(nota) : service->arquivarNotaFiscal(nota);
        },
        [this](const std::optional<NotaFiscalDto>& r) { nota_ = *r; });
    co_await std::move(acao);
}

QCoro::Task<> NotaFiscalStore::atualizarSituacaoBySefaz() {
    auto service = service_;
    QCoro::Task<bool> acao = doAction(
        [service](NotaFiscalDto& nota, std::optional<NotaFiscalDto>& r) { r = service->atualizarSituacaoBySefaz(nota); },
        [this](const std::optional<NotaFiscalDto>& r) { nota_ = *r; });
    co_await std::move(acao);
}

QCoro::Task<> NotaFiscalStore::tratarSituacaoIndefinida() {
    auto service = service_;
    QCoro::Task<bool> acao = doAction(
        [service](NotaFiscalDto& nota, std::optional<NotaFiscalDto>& r) { r = service->tratarNotaFiscalIndefinida(nota); },
        [this](const std::optional<NotaFiscalDto>& r) {
            // A deleted document keeps its last data on screen until the next load.
            if (!r) {
                msg_ = QStringLiteral("Deletada");
                return;
            }
            // Reached only with a document to publish; a cancelled one also gets its message, and
            // any other situation leaves msg_ unchanged.
            nota_ = *r;
            if (nota_.situacao == EnumSituacaoNotaFiscal::cancelada) msg_ = QStringLiteral("Cancelada");
        });
    co_await std::move(acao);
}
