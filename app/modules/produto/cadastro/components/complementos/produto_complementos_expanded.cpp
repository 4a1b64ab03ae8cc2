/*
 * Shows and edits the add-on groups of the product's subgroup, with all data kept in the
 * controller. Clicks either call the controller directly or start a coroutine that awaits a menu
 * or dialog and then calls it. The controller's signals bring control back to a refresh that
 * discards the whole content and builds it again, so the child widgets hold no state worth
 * keeping. Because the tile itself can be destroyed while a dialog is open, each coroutine keeps
 * its own share of the controller and checks the tile before going on.
 */
#include "app/modules/produto/cadastro/components/complementos/produto_complementos_expanded.h"

#include <QCursor>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>

#include "app/modules/produto/cadastro/components/complementos/adicionar_complemento_dialog.h"
#include "app/modules/produto/cadastro/components/complementos/adicionar_item_complemento_dialog.h"
#include "app/modules/produto/cadastro/components/nota_pequena.h"
#include "app/modules/produto/cadastro/controllers/produto_cadastro_controller.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/form_fields/numeric_up_down_form_field_widget.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/popup_menu/default_popup_menu.h"
#include "app/shared/components/theme/app_theme.h"
#include "pkg_utils/extensions/double_extension.h"
#include "pkg_utils/validators/valor_maximo_validator.h"

// coluna_ is created on conteudo_, so conteudo_ must be declared before it in the class: members
// are initialised in declaration order, not in the order written here.
ProdutoComplementosExpanded::ProdutoComplementosExpanded(std::shared_ptr<ProdutoCadastroController> controller, QWidget* parent)
    : ExpansionTileDefault({.icon = AppIcons::add(24, AppTheme::onSurface()),
                            .title = QStringLiteral("Complementos do subgrupo"),
                            .leftBorderWidth = 3,
                            .leftBorderColor = AppTheme::lightGrey(),
                            .key = QStringLiteral("Complementos do subgrupo")},
                           parent),
      controller_(std::move(controller)),
      conteudo_(new QWidget),
      coluna_(new QVBoxLayout(conteudo_)) {
    coluna_->setContentsMargins(16, 0, 16, 8);
    addChild(conteudo_);
    connect(controller_.get(), &ProdutoCadastroController::complementosChanged, this, &ProdutoComplementosExpanded::atualizar);
    // A change of product may bring another subgroup or multi-flavour setting, and both decide
    // what the tile shows.
    connect(controller_.get(), &ProdutoCadastroController::produtoChanged, this, &ProdutoComplementosExpanded::atualizar);
    atualizar();
}

// Rebuilds the content from the controller's current state. The two early returns leave only a
// note, so no group can be edited without a subgroup or on a multi-flavour product.
void ProdutoComplementosExpanded::atualizar() {
    // takeAt() hands the layout item to the caller but not its widget, so each is disposed of
    // separately. The widget goes through deleteLater() because the refresh may be running inside
    // a click on a button that is about to be dropped.
    while (QLayoutItem* item = coluna_->takeAt(0)) {
        if (QWidget* w = item->widget()) w->deleteLater();
        delete item;
    }
    const std::shared_ptr<ProdutoStore> p = controller_->produto();
    // A subgroup whose description is blank counts as none, just like a null one.
    const bool semSubgrupo = !p->prodSubgrupo() || p->prodSubgrupo()->descricao().trimmed().isEmpty();
    if (semSubgrupo) {
        coluna_->addWidget(notaPequena(QStringLiteral("Selecione um subgrupo antes de adicionar complementos ao produto.")));
        return;
    }
    if (p->multissaborHabilitado()) {
        coluna_->addWidget(notaPequena(QStringLiteral(
            "Ao selecionar os sabores para compor um produto multissabor, os complementos utilizados no Caixa serão dos "
            "sabores individuais e não do produto multissabor em si.")));
        return;
    }
    coluna_->addWidget(notaPequena(QStringLiteral("As mudanças realizadas irão afetar todos os produtos que utilizam este subgrupo.")));
    coluna_->addWidget(barraDeGrupos());
    // Limits and items belong to the selected group; with no selection the strip of groups stands
    // alone.
    if (controller_->complementoSelecionado()) {
        coluna_->addWidget(limites());
        coluna_->addWidget(itens());
    }
}

// Builds one chip per group that is not deleted, then the add button, in a strip that scrolls
// sideways. The selected chip is filled with the primary colour and the others are only outlined.
QWidget* ProdutoComplementosExpanded::barraDeGrupos() {
    auto* faixa = new QWidget;
    auto* linha = new QHBoxLayout(faixa);
    linha->setContentsMargins(0, 4, 0, 4);
    const AppTheme::Colors& cores = AppTheme::current().colors();
    QPointer<ProdutoComplementosExpanded> self(this);
    for (const std::shared_ptr<ProdComplementoStore>& grupo : controller_->complementos()) {
        if (grupo->base.isDeleted()) continue;
        auto* chip = new QPushButton(grupo->nome());
        chip->setObjectName(QStringLiteral("Chip complemento ") + grupo->nome());
        chip->setMinimumWidth(70);
        chip->setCursor(Qt::PointingHandCursor);
        const bool selecionado = grupo->selecionado();
        chip->setStyleSheet(selecionado ? QStringLiteral("QPushButton { background: %1; color: %2; border-radius: 14px; padding: 6px 14px; }")
                                              .arg(cores.primary.name(), cores.fontInPrimary.name())
                                        : QStringLiteral("QPushButton { background: transparent; border: 1px solid %1; "
                                                         "border-radius: 14px; padding: 6px 14px; }")
                                              .arg(AppTheme::lightGrey().name()));
        // pressed comes before clicked, so the position is already recorded when menuDoGrupo()
        // uses it to place the menu.
        connect(chip, &QPushButton::pressed, this, [this] { ultimoToque_ = QCursor::pos(); });
        // The first click on a chip selects its group, and a click on the chip already selected
        // opens its menu. Alter and delete can therefore act on the controller's selected group
        // without being told which one.
        connect(chip, &QPushButton::clicked, this, [this, grupo] {
            if (grupo->selecionado())
                menuDoGrupo();
            else
                controller_->selecionarComplemento(grupo);
        });
        linha->addWidget(chip);
    }
    auto* adicionar = new QToolButton;
    adicionar->setObjectName(QStringLiteral("Btn adicionar complemento"));
    adicionar->setToolTip(QStringLiteral("Adicionar complemento"));
    adicionar->setIcon(AppIcons::add(20, cores.primary));
    adicionar->setAutoRaise(true);
    connect(adicionar, &QToolButton::clicked, this, [this] { editarGrupo(nullptr); });
    linha->addWidget(adicionar);
    linha->addStretch(1);
    auto* rolagem = new QScrollArea;
    rolagem->setWidget(faixa);
    rolagem->setWidgetResizable(true);
    rolagem->setFrameShape(QFrame::NoFrame);
    rolagem->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The height is taken once all chips are in place, as their size hint plus 14. With the
    // vertical bar switched off, a lower area would cut the chips with no way to scroll to the
    // rest.
    rolagem->setFixedHeight(faixa->sizeHint().height() + 14);
    return rolagem;
}

// Builds the two limit fields. Requires a selected group, because its name is read for the field
// keys; atualizar() checks this before calling.
QWidget* ProdutoComplementosExpanded::limites() {
    const std::shared_ptr<ProdComplementoStore> grupo = controller_->complementoSelecionado();
    auto* bloco = new QWidget;
    auto* coluna = new QVBoxLayout(bloco);
    coluna->setContentsMargins(0, 0, 0, 0);
    auto* linha = new QHBoxLayout;
    linha->setSpacing(15);
    const auto campo = [](const QString& rotulo, const QString& chave, double valor, std::function<void(double)> escrever) {
        NumericUpDownFormFieldWidget::Options o;
        o.label = rotulo;
        o.initialValue = valor;
        o.min = 0;
        o.step = 1;
        o.decimals = 0;
        // The buttons stop at zero through min, while the upper bound is a rule on the text:
        // 999999999999 is the ceiling and an empty message means valid.
        o.validator = [](const QString& texto) {
            const ValorMaximoValidator maximo(999999999999.0);
            return maximo.hasError(texto) ? maximo.getMessage() : QString();
        };
        o.onChanged = std::move(escrever);
        o.key = chave;
        return new NumericUpDownFormFieldWidget(o);
    };
    // The writers hold the controller rather than this tile, so they remain valid for as long as
    // the fields that own them.
    auto c = controller_;
    linha->addWidget(campo(QStringLiteral("Limite mínimo"), QStringLiteral("Limite minimo ") + grupo->nome(), controller_->limiteMinimo(),
                           [c](double v) { c->setLimiteMinimo(v); }),
                     1);
    linha->addWidget(campo(QStringLiteral("Limite máximo"), QStringLiteral("Limite maximo ") + grupo->nome(), controller_->limiteMaximo(),
                           [c](double v) { c->setLimiteMaximo(v); }),
                     1);
    coluna->addLayout(linha);
    coluna->addWidget(notaPequena(QStringLiteral(
        "Adicione limites para obrigar selecionar um número mínimo e/ou máximo de complementos na venda.")));
    return bloco;
}

// Builds the list of items with a remove button on each row. Like limites(), it requires a
// selected group.
QWidget* ProdutoComplementosExpanded::itens() {
    const std::shared_ptr<ProdComplementoStore> grupo = controller_->complementoSelecionado();
    auto* bloco = new QWidget;
    auto* coluna = new QVBoxLayout(bloco);
    coluna->setContentsMargins(0, 8, 0, 0);
    coluna->setSpacing(0);
    auto* titulo = new QLabel(QStringLiteral("Itens:"));
    titulo->setStyleSheet(QStringLiteral("font-size: 16px; font-weight: 600;"));
    coluna->addWidget(titulo);
    auto* lista = new QWidget;
    lista->setObjectName(QStringLiteral("Lista complementos"));
    auto* linhas = new QVBoxLayout(lista);
    linhas->setContentsMargins(0, 8, 0, 8);
    linhas->setSpacing(0);
    const ProdComplementoStore::Itens& todos = grupo->itens();
    bool primeiro = true;
    // The index runs over the full list, deleted items included, because the controller is given
    // positions in that list. With A, a deleted B and C, the second visible row is C but its index
    // is 2. Counting visible rows instead would remove or select the wrong item.
    for (int i = 0; i < todos.size(); ++i) {
        const std::shared_ptr<ProdComplementoItemStore> item = todos[i];
        if (item->base.isDeleted()) continue;
        // The gap goes before each row except the first visible one, so deleted items at the start
        // leave no empty space.
        if (!primeiro) linhas->addSpacing(8);
        primeiro = false;
        auto* linha = new QPushButton;
        linha->setObjectName(QStringLiteral("Item complemento ") + item->descricao());
        linha->setCursor(Qt::PointingHandCursor);
        linha->setStyleSheet(QStringLiteral("QPushButton { background: #e0e0e0; border: none; border-radius: 4px; text-align: left; }"));
        linha->setMinimumHeight(44);
        auto* conteudo = new QHBoxLayout(linha);
        conteudo->setContentsMargins(12, 4, 4, 4);
        auto* descricao = new QLabel(item->descricao());
        // The labels let the mouse through to the row's button, so a click on the text opens the
        // item too. The remove button keeps its own clicks.
        descricao->setAttribute(Qt::WA_TransparentForMouseEvents);
        auto* preco = new QLabel(DoubleExtension::money(item->preco().value_or(0)));
        preco->setAttribute(Qt::WA_TransparentForMouseEvents);
        auto* remover = new QToolButton;
        remover->setObjectName(QStringLiteral("Btn remove"));
        remover->setToolTip(QStringLiteral("Excluir item do complemento"));
        remover->setIcon(AppIcons::remove(20, AppTheme::onSurface()));
        remover->setAutoRaise(true);
        conteudo->addWidget(descricao, 1);
        conteudo->addWidget(preco);
        conteudo->addWidget(remover);
        connect(linha, &QPushButton::clicked, this, [this, i, item] {
            // The position is set before the dialog opens, so the controller already knows which
            // item is being edited. Adding an item does not set it.
            controller_->setPosicaoComplementoItemSelecionado(i);
            editarItem(item);
        });
        connect(remover, &QToolButton::clicked, this, [this, i] { controller_->removeItem(i); });
        linhas->addWidget(linha);
    }
    coluna->addWidget(lista);
    auto* adicionar = new QPushButton(QStringLiteral("Adicionar item ao complemento"));
    adicionar->setObjectName(QStringLiteral("Btn add"));
    adicionar->setIcon(AppIcons::add(18, AppTheme::current().colors().primary));
    connect(adicionar, &QPushButton::clicked, this, [this] { editarItem(nullptr); });
    coluna->addWidget(adicionar, 0, Qt::AlignLeft);
    return bloco;
}

// Adds a group when given null and alters the given one otherwise. The argument is taken by value
// so that the group stays alive while the coroutine is suspended.
QCoro::Task<> ProdutoComplementosExpanded::editarGrupo(std::shared_ptr<ProdComplementoStore> grupo) {
    QPointer<ProdutoComplementosExpanded> self(this);
    const std::shared_ptr<ProdutoCadastroController> controller = controller_;
    const std::optional<AdicionarComplementoDialog::Resultado> escolha = co_await AdicionarComplementoDialog::show(this, grupo);
    // The tile may have been destroyed while the dialog was open, and a cancelled dialog has no
    // answer; in both cases nothing is changed.
    if (!self || !escolha) co_return;
    // The controller may refuse the change by throwing. It is caught here because the click
    // handlers drop the task, so nobody else would see the exception.
    try {
        if (grupo)
            controller->alterarComplemento(grupo, escolha->nome, escolha->tipo);
        else
            controller->adicionarComplemento(escolha->nome, escolha->tipo);
    } catch (const std::exception& e) {
        ErrorDialog::show(self, e);
    }
}

// Offers to alter or delete the selected group at the point of the last press. The menu answers 1
// to alter and 2 to delete, and closing it without a choice answers nothing.
QCoro::Task<> ProdutoComplementosExpanded::menuDoGrupo() {
    QPointer<ProdutoComplementosExpanded> self(this);
    const std::shared_ptr<ProdutoCadastroController> controller = controller_;
    DefaultPopupMenuItem deletar;
    deletar.content = [] {
        auto* texto = new QLabel(QStringLiteral("Deletar"));
        texto->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::error().name()));
        return texto;
    };
    deletar.onTap = [] { return QVariant(2); };
    QList<DefaultPopupMenuItem> entradas{DefaultPopupMenuItem::text(QStringLiteral("Alterar"), [] { return QVariant(1); }), deletar};
    const std::optional<QVariant> escolha = co_await showPopupMenu(this, std::move(entradas), ultimoToque_);
    if (!self || !escolha) co_return;
    // The selected group is read only after the menu closes, so the edit dialog opens on the
    // selection as it is then.
    if (escolha->toInt() == 1)
        co_await editarGrupo(controller->complementoSelecionado());
    else if (escolha->toInt() == 2)
        controller->removerComplemento();
}

// Follows the same pattern as editarGrupo(): null adds an item, anything else alters it, and no
// change is made after a cancel or once the tile is gone.
QCoro::Task<> ProdutoComplementosExpanded::editarItem(std::shared_ptr<ProdComplementoItemStore> item) {
    QPointer<ProdutoComplementosExpanded> self(this);
    const std::shared_ptr<ProdutoCadastroController> controller = controller_;
    const std::optional<AdicionarItemComplementoDialog::Resultado> escolha = co_await AdicionarItemComplementoDialog::show(this, item);
    if (!self || !escolha) co_return;
    // A refusal from the controller ends up in an error dialog; the edit dialog has closed by
    // then, so the values must be entered again.
    try {
        if (item)
            controller->alterarItemComplemento(item, escolha->descricao, escolha->preco);
        else
            controller->adicionarItemComplemento(escolha->descricao, escolha->preco);
    } catch (const std::exception& e) {
        ErrorDialog::show(self, e);
    }
}
