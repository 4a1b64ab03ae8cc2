/*
 * Takes an entry's lines, has the factory turn them into records and keeps those in several lists
 * of shared pointers, so an edit made through one list is seen through the others. Loading must
 * come first, since saving reads the entry it stored. The main step then runs the margin question,
 * the authorisation and the classification or finishing in that order, and each stage can stop it
 * before anything is written. Code that resumes after a wait checks that the controller still
 * exists before touching its members.
 */
#include "app/modules/estoque/submodules/gerencia_custo/controllers/gerencia_custo_controller.h"

#include <QPointer>

#include "app/app_controller.h"
#include "app/modules/administrativo/operadores/submodules/permissoes/utils/autorizacao_alteracao_estoque.h"
#include "app/modules/dorvak/services/dorvak_service.h"
#include "app/modules/estoque/submodules/entrada/stores/entrada_store.h"
#include "app/modules/estoque/submodules/estoque_finalizacao/components/finalizacao_entrada_dialog.h"
#include "app/modules/estoque/submodules/gerencia_custo/factories/gerencia_custo_factory.h"
#include "app/modules/produto/exceptions/operador_nao_alterar_estoque_preco_venda_produto.h"
#include "app/shared/components/dialogs/confirm_dialog.h"
#include "app/shared/components/dialogs/off_ui_thread.h"
#include "app/shared/extensions/string_list_extension.h"
#include "pkg_utils/extensions/double_extension.h"

namespace gerencia_custo_controller {
namespace {

// Products named in the authorisation's details; the rest are counted.
constexpr qsizetype kProdutosNosDetalhes = 10;

// What the finishing writes differs from what the product holds, each to the cent.
bool mudaNoCentavo(double gravado, double novo) { return DoubleExtension::toCents(gravado) != DoubleExtension::toCents(novo); }

// What the authorisation request needs to say. `produtos` counts every changed product, while
// `detalhes` is cut short, and `descricaoUnica` holds the first changed product's name, which is
// only meaningful when `produtos` is 1.
struct Alteracoes {
    QStringList oque;
    QStringList detalhes;
    qsizetype produtos = 0;
    QString descricaoUnica;
};

// Compares each record with its product as stored and gathers the differences. Products that keep
// both values to the cent leave no trace in the result, so `produtos` at zero means there is
// nothing to authorise.
Alteracoes alteracoesDe(const GerenciaCustoStores& registros) {
    bool custo = false, venda = false;
    Alteracoes a;
    for (const std::shared_ptr<GerenciaCustoStore>& r : registros) {
        const ProdutoStore& p = r->produto();
        // Compared in cents, so a cost going from 10 to 10.00001 is 1000 against 1000 and counts
        // as unchanged.
        const bool mudaCusto = mudaNoCentavo(p.precoCusto(), r->precoCusto());
        const bool mudaVenda = mudaNoCentavo(p.precoVenda(), r->precoVenda());
        if (!mudaCusto && !mudaVenda) continue;
        custo = custo || mudaCusto;
        venda = venda || mudaVenda;
        if (++a.produtos == 1) a.descricaoUnica = p.descricao();
        // Comes after the flags and the count, so a product past the tenth still adds to both and
        // only loses its own line.
        if (a.detalhes.size() >= kProdutosNosDetalhes) continue;
        QStringList partes;
        if (mudaCusto)
            partes << QStringLiteral("custo ") + DoubleExtension::money(p.precoCusto()) + QStringLiteral(" para ") +
                          DoubleExtension::money(r->precoCusto());
        if (mudaVenda)
            partes << QStringLiteral("venda ") + DoubleExtension::money(p.precoVenda()) + QStringLiteral(" para ") +
                          DoubleExtension::money(r->precoVenda());
        a.detalhes << p.descricao() + QStringLiteral(": ") + partes.join(QStringLiteral(", "));
    }
    if (custo) a.oque << QStringLiteral("o preço de custo");
    if (venda) a.oque << QStringLiteral("o preço de venda");
    // With 12 changed products, ten have lines and this adds "e mais 2 produto(s)". The difference
    // is taken before the line is appended, so the line does not count itself.
    if (a.produtos > a.detalhes.size())
        a.detalhes << QStringLiteral("e mais %1 produto(s)").arg(a.produtos - a.detalhes.size());
    return a;
}

}  // namespace
}  // namespace gerencia_custo_controller

GerenciaCustoController::GerenciaCustoController(Dependencias d, QObject* parent) : QObject(parent), d_(std::move(d)) {}

GerenciaCustoController::~GerenciaCustoController() = default;

// Emits changed() up to three times: when loading starts, when the records are ready, and when the
// classification setting is known. The records can therefore be shown while `loading_` is still
// true.
QCoro::Task<> GerenciaCustoController::load(std::shared_ptr<EntradaStore> entrada) {
    QPointer<GerenciaCustoController> self(this);
    loading_ = true;
    emit changed();
    entrada_ = std::move(entrada);
    QList<GerenciaCustoFactory::Linha> linhas;
    // The factory's lines carry plain pointers to the products, which the items of `entrada_`
    // hold.
    for (const std::shared_ptr<EntradaItemStore>& item : entrada_->itens())
        linhas.append(GerenciaCustoFactory::Linha{item->base.id, item->produto().get(), item->precoCusto()});
    // An unlinked product makes this throw, before the record lists are replaced and with
    // `loading_` still true.
    GerenciaCustoFactory::Registros registros = GerenciaCustoFactory::montar(linhas);
    gerenciaCustos_ = std::move(registros.gerenciaCustos);
    itensIguais_ = std::move(registros.itensIguais);
    comPrecoCustoAlterado_.clear();
    for (const std::shared_ptr<GerenciaCustoStore>& r : gerenciaCustos_)
        if (r->temAlteracaoPrecoCusto()) comPrecoCustoAlterado_.append(r);
    // Shows all the records, without looking at the filter.
    display_ = gerenciaCustos_;
    emit changed();

    // Shared with the job, so the place it writes to exists even if this coroutine is gone by
    // then. The job captures the service and this holder, not the controller.
    auto habilitada = std::make_shared<std::optional<bool>>();
    std::function<void()> ler = [dorvak = d_.dorvak, habilitada] { *habilitada = dorvak->classificacaoHabilitada(); };
    const std::exception_ptr falha = co_await OffUiThread::outcomeOf(std::move(ler));
    // Needs no member, so it runs before the check on `self` and the failure reaches the caller
    // even when the controller has been destroyed.
    if (falha) std::rethrow_exception(falha);
    if (!self) co_return;
    usarClassificacaoFiscal_ = habilitada->value_or(true);
    loading_ = false;
    emit changed();
}

void GerenciaCustoController::preencherDisplay() {
    display_ = apenasComPrecoCustoAlterado_ ? comPrecoCustoAlterado_ : gerenciaCustos_;
    emit changed();
}

void GerenciaCustoController::setApenasComPrecoCustoAlterado(bool apenas) {
    apenasComPrecoCustoAlterado_ = apenas;
    preencherDisplay();
}

void GerenciaCustoController::editarPrecoVenda(GerenciaCustoStore& registro, const QString& texto) {
    // The store works out the rest of the record. The flag goes up on each call, even when the
    // text equals the current price, and nothing in this class lowers it again.
    registro.setPrecoVendaTexto(texto);
    houveAlteracao_ = true;
}

void GerenciaCustoController::editarMargem(GerenciaCustoStore& registro, const QString& texto) {
    registro.setMargemTexto(texto);
    houveAlteracao_ = true;
}

void GerenciaCustoController::informarPrecoVenda(GerenciaCustoStore& registro, double precoVenda) {
    registro.setPrecoVenda(precoVenda);
    houveAlteracao_ = true;
}

// Matches by product id, not by pointer.
GerenciaCustoStores GerenciaCustoController::produtosIguais(const std::shared_ptr<GerenciaCustoStore>& registro) const {
    GerenciaCustoStores iguais;
    for (const std::shared_ptr<GerenciaCustoStore>& r : itensIguais_)
        if (r->produto().base().id == registro->produto().base().id) iguais.append(r);
    // Last on purpose: a later record wins a tie in gerenciaCustoUtilizado, so the given record is
    // preferred over an equal cost before it.
    iguais.append(registro);
    return iguais;
}

const GerenciaCustoStore* GerenciaCustoController::gerenciaCustoUtilizado(const GerenciaCustoStores& registros) {
    const qsizetype i = GerenciaCustoFactory::indiceDoMaiorCusto(
        registros, [](const std::shared_ptr<GerenciaCustoStore>& r) { return r->precoCusto(); });
    // A negative index means an empty list. The pointer returned is not owned by the caller and
    // lives only as long as the record does.
    return i < 0 ? nullptr : registros[i].get();
}

// Goes through all the records, not the displayed ones, so an active filter never leaves a product
// out of the finishing.
QList<GerenciaCustoDto> GerenciaCustoController::getGerenciaCustos() const {
    QList<GerenciaCustoDto> dtos;
    dtos.reserve(gerenciaCustos_.size());
    for (const std::shared_ptr<GerenciaCustoStore>& r : gerenciaCustos_) dtos.append(r->toDto());
    return dtos;
}

std::optional<QString> GerenciaCustoController::perguntaMargem() const {
    qsizetype semMargem = 0;
    for (const std::shared_ptr<GerenciaCustoStore>& r : gerenciaCustos_)
        if (r->margem() <= 0) ++semMargem;
    if (semMargem == 0) return std::nullopt;
    const QString inicio = semMargem == 1 ? QStringLiteral("Existe produto") : QStringLiteral("Existem produtos");
    return inicio + QStringLiteral(" com margem menor ou igual a zero. Deseja continuar mesmo assim?");
}

// Returns true at once when nothing changes to the cent. A refusal throws instead of returning
// false, so the caller's flow ends with a message and not in silence.
QCoro::Task<bool> GerenciaCustoController::autorizarAlteracoes(QWidget* context) {
    const gerencia_custo_controller::Alteracoes a = gerencia_custo_controller::alteracoesDe(gerenciaCustos_);
    if (a.produtos == 0) co_return true;
    const QString alteracoes = StringListExtension::joinWithAnE(a.oque);
    const QString produtos = a.produtos == 1 ? QStringLiteral(" do produto ") + a.descricaoUnica
                                             : QStringLiteral(" de %1 produtos").arg(a.produtos);
    const QString mensagem = QStringLiteral("Usuário sem permissão para alterar ") + alteracoes + QStringLiteral(".");
    const QString textoPermissao =
        QStringLiteral("Permissão concedida para alterar ") + alteracoes + produtos + QStringLiteral(" na gerência de custos.");
    const QString detalhes = a.detalhes.join(QLatin1Char('\n'));
    const bool autorizado = co_await AutorizacaoAlteracaoEstoque::autorizar(context, d_.app, mensagem, textoPermissao, detalhes);
    if (!autorizado) throw OperadorNaoAlterarEstoquePrecoVendaProduto(alteracoes);
    co_return true;
}

// Leaves both members of the result empty when the operator declines the margin question or when
// this controller or the widget disappears during a wait. A refused authorisation and a failed
// finishing leave as exceptions.
QCoro::Task<GerenciaCustoController::Continuacao> GerenciaCustoController::continuar(QWidget* context) {
    QPointer<GerenciaCustoController> self(this);
    QPointer<QWidget> contexto(context);
    Continuacao continuacao;
    if (const std::optional<QString> pergunta = perguntaMargem()) {
        ConfirmDialogOptions opcoes;
        opcoes.textConfirmButton = QStringLiteral("CONTINUAR");
        const QString semTitulo;
        const bool confirmado = co_await ConfirmDialog::confirm(context, semTitulo, *pergunta, std::move(opcoes));
        // Either object may have been destroyed while the question was open, and the next step
        // uses both.
        if (!self || !contexto || !confirmado) co_return continuacao;
    }
    const bool autorizado = co_await autorizarAlteracoes(context);
    if (!self || !contexto || !autorizado) co_return continuacao;
    // Nothing is saved on this path: the records are handed over and the entry stays unfinished.
    if (usarClassificacaoFiscal_) {
        continuacao.classificacaoFiscal = getGerenciaCustos();
        co_return continuacao;
    }
    continuacao.finalizacao = co_await save(context);
    co_return continuacao;
}

QCoro::Task<EstoqueFinalizacaoEntradaDto> GerenciaCustoController::save(QWidget* context) {
    QPointer<GerenciaCustoController> self(this);
    // The records and the entry are copied into DTOs before the wait, so later edits do not alter
    // what is being finished.
    QList<GerenciaCustoDto> gerenciaCustos = getGerenciaCustos();
    EntradaDto entrada = entrada_->toDto();
    EstoqueFinalizacaoEntradaDto finalizacao =
        co_await FinalizacaoEntradaDialog::finalizar(context, d_.finalizacao, std::move(gerenciaCustos), std::move(entrada));
    // Only the display depends on the controller still existing. The result is returned either
    // way, since the entry has already been finished.
    if (self) {
        display_ = gerenciaCustos_;
        emit changed();
    }
    co_return finalizacao;
}
