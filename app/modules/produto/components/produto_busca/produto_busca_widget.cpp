/*
 * Wires two search boxes to the controller: taps and clears go through guardar to the controller,
 * whose changed signal comes back to atualizar, the one place where the boxes' texts are set. The
 * subgroup box is replaced whenever a group appears or disappears, so the pointer from subgrupo()
 * must be fetched again after such a change.
 */
#include "app/modules/produto/components/produto_busca/produto_busca_widget.h"

#include <QLabel>
#include <QVBoxLayout>

#include "app/shared/components/busca/busca_widget.h"
#include "app/shared/components/dialogs/error_dialog.h"

ProdutoBuscaWidget::ProdutoBuscaWidget(ProdutoBuscaWidgetController* controller, QWidget* parent)
    : QWidget(parent), controller_(controller) {
    setObjectName(QStringLiteral("ProdutoBuscaWidget"));
    coluna_ = new QVBoxLayout(this);
    coluna_->setContentsMargins(0, 0, 0, 15);
    coluna_->setSpacing(15);
    auto* legenda = new QLabel(QStringLiteral("Produto"), this);
    legenda->setStyleSheet(QStringLiteral("font-weight: 600;"));
    coluna_->addWidget(legenda);
    grupo_ = new BuscaWidget(
        {.label = QStringLiteral("Grupo"),
         .onTap = [this] { guardar([c = controller_]() -> QCoro::Task<> { co_await c->selecionarGrupo(); }); },
         .onClear = [this] { guardar([c = controller_]() -> QCoro::Task<> { c->setGrupo(nullptr); co_return; }); },
         .key = QStringLiteral("ProdutoBuscaGrupo")},
        this);
    coluna_->addWidget(grupo_);
    // The box must exist before atualizar writes to it; if the controller already holds a group,
    // atualizar swaps it at once for an enabled one.
    montarSubgrupo(false);
    connect(controller_, &ProdutoBuscaWidgetController::changed, this, &ProdutoBuscaWidget::atualizar);
    atualizar();
}

void ProdutoBuscaWidget::montarSubgrupo(bool habilitado) {
    subgrupoHabilitado_ = habilitado;
    BuscaWidget::Options options{.label = QStringLiteral("Subgrupo"), .enabled = habilitado,
                                 .key = QStringLiteral("ProdutoBuscaSubgrupo")};
    options.onTap = [this] { guardar([c = controller_]() -> QCoro::Task<> { co_await c->selecionarSubgrupo(); }); };
    options.onClear = [this] { guardar([c = controller_]() -> QCoro::Task<> { c->setSubgrupo(nullptr); co_return; }); };
    auto* novo = new BuscaWidget(std::move(options), this);
    if (subgrupo_) {
        // The layout hands back the old box's item, which is ours to free with the box.
        delete coluna_->replaceWidget(subgrupo_, novo);
        delete subgrupo_;
    } else {
        coluna_->addWidget(novo);
    }
    subgrupo_ = novo;
}

// Takes the action by value, so the lambda's captures live in this coroutine's frame until the
// awaited task ends. QCoro tasks start at once, which lets the boxes' callbacks drop the returned
// task.
QCoro::Task<> ProdutoBuscaWidget::guardar(std::function<QCoro::Task<>()> acao) {
    QPointer<ProdutoBuscaWidget> self(this);
    std::exception_ptr falha;
    try {
        if (controller_) co_await acao();
    } catch (...) {
        // co_await is not allowed inside a catch block, so the exception is carried out of it.
        // self is checked afterwards because the widget may have gone while a picker was open.
        falha = std::current_exception();
    }
    if (falha && self) co_await ErrorDialog::show(self, falha);
}

void ProdutoBuscaWidget::atualizar() {
    if (!controller_) return;
    const std::shared_ptr<ProdGrupoStore>& grupo = controller_->grupo();
    // Goes before the texts, since a rebuilt box is created without one.
    if (bool(grupo) != subgrupoHabilitado_) montarSubgrupo(bool(grupo));
    grupo_->setText(grupo ? grupo->descricao() : QString());
    const std::shared_ptr<ProdSubgrupoStore>& subgrupo = controller_->subgrupo();
    subgrupo_->setText(subgrupo ? subgrupo->descricao() : QString());
}
