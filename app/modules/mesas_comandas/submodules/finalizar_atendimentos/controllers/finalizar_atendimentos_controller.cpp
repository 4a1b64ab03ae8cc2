/*
 * Gathers open services and tabs in a list and closes them together. Text typed or scanned is
 * first turned into an identifier, then looked up through the service, and only hits that are not
 * in the list yet can join it; each change of the list notifies the listeners. Closing takes one
 * of three paths: with no sale in the list it just closes the screen, with sales of no value it
 * deletes them, and otherwise it joins the sales and opens the counter on the result.
 */
#include "app/modules/mesas_comandas/submodules/finalizar_atendimentos/controllers/finalizar_atendimentos_controller.h"

#include <QPointer>
#include <QRegularExpression>

#include "app/modules/pdv/submodules/venda/stores/venda_store.h"
#include "app/shared/components/dialogs/loading_dialog.h"
#include "app/shared/router/modular.h"
#include "app/shared/router/routing.h"
#include "app/shared/utils/barcode_utils.h"
#include "pkg_utils/exceptions/app_exception.h"

namespace {

// Makes identifiers that differ only in case or outer spaces compare equal.
QString normalizado(const QString& identificador) { return identificador.trimmed().toUpper(); }

}  // namespace

FinalizarAtendimentosController::FinalizarAtendimentosController(std::shared_ptr<IFinalizarAtendimentosService> servico)
    : servico_(std::move(servico)) {}

QString FinalizarAtendimentosController::trataNumeroFiltrado(const QString& texto) {
    QString numero = texto;
    // Text that fails the barcode check, a wrong check digit included, goes on unchanged as a
    // plain identifier.
    if (BarcodeUtils::isValidEAN13(numero))
        numero = BarcodeUtils::converterEAN13ToNumeroComanda(numero, numero.startsWith(QLatin1Char('3')));
    // The lookahead asks for one more character after the zeros, so "007" becomes "7" while "0"
    // stays "0".
    static const QRegularExpression zerosAEsquerda(QStringLiteral("^0+(?=.)"));
    return numero.remove(zerosAEsquerda);
}

bool FinalizarAtendimentosController::temAtendimentosComVenda() const {
    for (const FinalizacaoAtendimentoDto& a : atendimentos_)
        if (a.venda) return true;
    return false;
}

// One sale with a net total above zero is enough; entries without a sale are passed over.
bool FinalizarAtendimentosController::temAtendimentosComValor() const {
    for (const FinalizacaoAtendimentoDto& a : atendimentos_)
        if (a.venda && a.venda->valorTotalLiquido > 0) return true;
    return false;
}

QList<FinalizacaoAtendimentoDto> FinalizarAtendimentosController::buscarAtendimentos(const QString& identificador) const {
    QList<FinalizacaoAtendimentoDto> livres;
    for (const FinalizacaoAtendimentoDto& hit : servico_->getAtendimentosByIdentificador(identificador)) {
        bool jaTem = false;
        for (const FinalizacaoAtendimentoDto& a : atendimentos_)
            if (normalizado(a.identificador()) == normalizado(hit.identificador())) jaTem = true;
        if (!jaTem) livres << hit;
    }
    return livres;
}

void FinalizarAtendimentosController::adicionarAtendimento(const QString& texto) {
    const QString identificador = trataNumeroFiltrado(texto);
    // This check has to come before the search: `buscarAtendimentos` drops what is already
    // gathered, so a repeated identifier would otherwise be reported as not found.
    for (const FinalizacaoAtendimentoDto& a : atendimentos_)
        if (a.identificador() == identificador) throw AppException(QStringLiteral("Atendimento já adicionado."));
    // The search may return partial matches, such as tab 10 for "1", so only a hit with the whole
    // identifier is taken.
    for (const FinalizacaoAtendimentoDto& hit : buscarAtendimentos(identificador))
        if (normalizado(hit.identificador()) == normalizado(identificador)) {
            adicionar(hit);
            return;
        }
    throw AppException(QStringLiteral("Nenhum atendimento encontrado."));
}

// Does not look for duplicates itself; it relies on being given hits of `buscarAtendimentos`,
// which leaves out the gathered ones.
void FinalizarAtendimentosController::adicionar(const FinalizacaoAtendimentoDto& atendimento) {
    atendimentos_ << atendimento;
    notify();
}

// An index outside the list is ignored and notifies nobody.
void FinalizarAtendimentosController::removerAtendimento(int indice) {
    if (indice < 0 || indice >= atendimentos_.size()) return;
    atendimentos_.removeAt(indice);
    notify();
}

// Being a coroutine, it hands its exceptions to whoever awaits the task, the one for an empty list
// included.
QCoro::Task<> FinalizarAtendimentosController::finalizarAtendimentos(QWidget* contexto, std::function<void()> fechar) {
    if (atendimentos_.isEmpty()) throw AppException(QStringLiteral("Nenhum atendimento para finalizar."));
    if (!temAtendimentosComVenda()) {
        fechar();
        co_return;
    }
    // The screen can be destroyed while a task is awaited, so it is watched from before the first
    // suspension and checked after it.
    QPointer<QWidget> tela(contexto);
    // The worker gets its own copies of the list and of the service pointer, so changes to the
    // list during the wait do not reach it, and nothing after an await reads a member.
    const QList<FinalizacaoAtendimentoDto> lista = atendimentos_;
    const auto servico = servico_;
    const QString mensagem = QStringLiteral("Finalizando atendimentos...");
    // The reads and the deletion run on a worker under the dialog; only the joining, which
    // builds the sale's stores, runs here.
    if (!temAtendimentosComValor()) {
        auto excluir = [servico, lista](LoadingDialogController&) { servico->finalizarAtendimentosSemItens(lista); };
        QCoro::Task<> exclusao = LoadingDialog::inProgress(contexto, mensagem, std::move(excluir));
        co_await std::move(exclusao);
        if (tela) fechar();
        co_return;
    }
    auto leitura = [servico, lista](LoadingDialogController&) { return servico->vendasParaFinalizar(lista); };
    QCoro::Task<QList<VendaDto>> vendas = LoadingDialog::inProgress(contexto, mensagem, std::move(leitura));
    const QList<VendaDto> fontes = co_await std::move(vendas);
    // With the screen gone, the sales that were read are dropped and no counter is opened.
    if (!tela) co_return;
    const std::shared_ptr<VendaStore> venda = servico->juntarVendas(fontes);
    // The closing screen stays underneath while the sale is paid at the counter.
    const QVariantMap argumentos{{QStringLiteral("tipoVenda"), static_cast<int>(EnumTipoVenda::atendimento)},
                                 {QStringLiteral("venda"), QVariant::fromValue(venda)}};
    const RouteResult pdv = Modular::instance().pushNamed(route().module(QStringLiteral("pdv")).to(), argumentos);
    // The task ends only when the counter's route gives its result; `fechar` is not called on this
    // path.
    co_await pdv;
}
