/*
 * Lists the subgroups of the group being edited and turns clicks into controller calls. The rows
 * are rebuilt whenever the group's store signals a change, so the handlers change the data and
 * leave the display to that signal. Adding, renaming and removing are coroutines: after a dialog
 * they check that the widget still exists before they use its members.
 */
#include "app/modules/produto/submodules/prod_grupo/components/lista_subgrupo_widget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/modules/produto/submodules/prod_grupo/components/adicionar_subgrupo_dialog.h"
#include "app/modules/produto/submodules/prod_grupo/controllers/prod_grupo_cadastro_controller.h"
#include "app/shared/components/dialogs/confirm_dialog.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/icons/app_icons.h"

ListaSubgrupoWidget::ListaSubgrupoWidget(std::shared_ptr<ProdGrupoCadastroController> controller, QWidget* parent)
    : QWidget(parent), controller_(std::move(controller)) {
    setObjectName(QStringLiteral("ListaSubgrupoWidget"));
    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(0, 16, 0, 0);
    auto* titulo = new QLabel(QStringLiteral("Subgrupos"), this);
    titulo->setProperty("role", QStringLiteral("title"));
    QFont fonte = titulo->font();
    fonte.setBold(true);
    titulo->setFont(fonte);
    coluna->addWidget(titulo);
    linhas_ = new QVBoxLayout;
    linhas_->setSpacing(0);
    coluna->addLayout(linhas_);
    auto* botao = new QPushButton(QIcon(AppIcons::add(20, Qt::black)), QStringLiteral("Adicionar subgrupo"), this);
    botao->setObjectName(QStringLiteral("Adicionar subgrupo"));
    botao->setFlat(true);
    connect(botao, &QPushButton::clicked, this, [this] { adicionar(); });
    coluna->addWidget(botao, 0, Qt::AlignLeft);
    // The controller must already hold its group here, because the connection is made to that very
    // store.
    connect(controller_->grupo().get(), &ObservableStore::changed, this, &ListaSubgrupoWidget::mostrar);
    // The signal covers later changes only, so the first rows are drawn by hand.
    mostrar();
}

void ListaSubgrupoWidget::mostrar() {
    // `takeAt` hands over the layout item, and deleting an item does not delete its widget, hence
    // the two deletes.
    while (QLayoutItem* item = linhas_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const auto subgrupos = controller_->grupo()->subgrupos();
    for (int i = 0; i < subgrupos.size(); ++i) {
        auto* linha = new QWidget(this);
        linha->setObjectName(QStringLiteral("Subgrupo ") + subgrupos[i]->descricao());
        auto* layout = new QHBoxLayout(linha);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* nome = new QPushButton(subgrupos[i]->descricao(), linha);
        nome->setObjectName(QStringLiteral("Renomear"));
        nome->setFlat(true);
        nome->setStyleSheet(QStringLiteral("text-align: left; padding: 10px 4px;"));
        // The position is enough to find the subgroup, because a change of the group rebuilds the
        // rows with new numbers.
        connect(nome, &QPushButton::clicked, this, [this, i] { renomear(i); });
        layout->addWidget(nome, 1);
        auto* remover = new QToolButton(linha);
        remover->setObjectName(QStringLiteral("Remover"));
        remover->setToolTip(QStringLiteral("Remover"));
        remover->setIcon(QIcon(AppIcons::deleteOutline(22, Qt::black)));
        remover->setAutoRaise(true);
        connect(remover, &QToolButton::clicked, this, [this, i] { this->remover(i); });
        layout->addWidget(remover);
        linhas_->addWidget(linha);
    }
}

QCoro::Task<> ListaSubgrupoWidget::adicionar() {
    QPointer<ListaSubgrupoWidget> self(this);
    // The names are read once, as the dialog opens, and the validator keeps its own copy.
    const QStringList existentes = controller_->descricoesSubgrupos();
    std::function<QString(const QString&)> validar = [existentes](const QString& texto) {
        return AdicionarSubgrupoDialog::validarDuplicado(texto, existentes);
    };
    const std::optional<QString> descricao = co_await AdicionarSubgrupoDialog::show(this, std::move(validar));
    // `self` is tested first: if the widget went away during the dialog, `this` and `controller_`
    // can no longer be used. No name means the user cancelled.
    if (!self || !descricao) co_return;
    try {
        // Checks the name against the list as it is now, while the dialog compared it with the
        // names read at opening. A duplicate throws and ends in the error dialog, with nothing
        // added.
        controller_->validaDescricaoSubgrupo(*descricao);
        auto subgrupo = ProdSubgrupoStoreFactory::novo();
        subgrupo->setDescricao(*descricao);
        controller_->adicionarSubgrupo(subgrupo);
    } catch (const std::exception& error) {
        ErrorDialog::show(this, error);
    }
}

QCoro::Task<> ListaSubgrupoWidget::renomear(int linha) {
    const auto subgrupos = controller_->grupo()->subgrupos();
    // Ignores a position past the end of the current list.
    if (linha >= subgrupos.size()) co_return;
    QPointer<ListaSubgrupoWidget> self(this);
    // Holds the subgroup itself, so a list that changes while the dialog is open cannot turn the
    // rename to another row.
    const auto subgrupo = subgrupos[linha];
    const QStringList existentes = controller_->descricoesSubgrupos();
    // `validarDuplicado` reads a null initial name as "adding", so a subgroup without a name
    // passes an empty, non-null string to stay a rename.
    const QString atual = subgrupo->descricao().isNull() ? QStringLiteral("") : subgrupo->descricao();
    std::function<QString(const QString&)> validar = [existentes, atual](const QString& texto) {
        return AdicionarSubgrupoDialog::validarDuplicado(texto, existentes, atual);
    };
    const std::optional<QString> descricao = co_await AdicionarSubgrupoDialog::show(this, std::move(validar), atual);
    if (self && descricao) controller_->renomearSubgrupo(subgrupo, *descricao);
}

QCoro::Task<> ListaSubgrupoWidget::remover(int linha) {
    const auto subgrupos = controller_->grupo()->subgrupos();
    if (linha >= subgrupos.size()) co_return;
    QPointer<ListaSubgrupoWidget> self(this);
    const auto subgrupo = subgrupos[linha];
    // A subgroup with no id yet is removed at once; one with an id is confirmed first.
    if (!subgrupo->base.id.isNull()) {
        ConfirmDialogOptions opcoes;
        opcoes.textConfirmButton = QStringLiteral("DELETAR");
        const bool confirmado = co_await ConfirmDialog::confirm(
            this, QString(), QStringLiteral("Deletar subgrupo \"") + subgrupo->descricao() + QStringLiteral("\"?"), opcoes);
        if (!self || !confirmado) co_return;
    }
    // The controller throws when active products still use the subgroup; the message is shown and
    // the row stays.
    try {
        controller_->removerSubgrupo(subgrupo);
    } catch (const std::exception& error) {
        ErrorDialog::show(this, error);
    }
}
