/*
 * Builds the section's fields once and keeps them in step with the product through two bindings:
 * ligarProduto() listens to the product and ligarMultissabor() to the settings object it holds at
 * the time. Clicks write to the model, and the model's signals lead to atualizar(), which redraws
 * the switches and the flavour rows. A redraw must not write back, so the tick boxes listen to
 * clicked, which setChecked() does not emit, and the radio buttons are blocked while they are set.
 * The limit's number stays out of the redraw: it is set when a product is bound or the limit box
 * is clicked.
 */
#include "app/modules/produto/cadastro/components/produto_multissabor_expanded.h"

#include <QCoroTask>

#include <QButtonGroup>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/modules/dashboard/components/expansion_tile_default.h"
#include "app/modules/produto/cadastro/controllers/produto_cadastro_controller.h"
#include "app/shared/components/buttons/button_icon_item_widget.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/form_fields/numeric_up_down_form_field_widget.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/menus/menu_item_habilitado_widget.h"
#include "pkg_utils/extensions/double_extension.h"

namespace produto_multissabor_expanded {

QLabel* pequeno(const QString& texto) {
    auto* label = new QLabel(texto);
    label->setWordWrap(true);
    label->setProperty("role", QStringLiteral("small"));
    return label;
}

// The text doubles as the object name, so a title can be found by what it says.
QLabel* titulo(const QString& texto) {
    auto* label = new QLabel(texto);
    label->setObjectName(texto);
    label->setStyleSheet(QStringLiteral("font-size: 16px; font-weight: 600;"));
    return label;
}

// A radio option with its subtitle under it.
QWidget* opcao(QRadioButton* botao, const QString& subtitulo) {
    auto* caixa = new QWidget;
    auto* coluna = new QVBoxLayout(caixa);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(0);
    coluna->addWidget(botao);
    QLabel* texto = pequeno(subtitulo);
    // The left margin sets the subtitle in from the edge, clear of the radio button's indicator.
    texto->setContentsMargins(26, 0, 0, 0);
    coluna->addWidget(texto);
    return caixa;
}

}  // namespace produto_multissabor_expanded

ProdutoMultissaborExpanded::ProdutoMultissaborExpanded(std::shared_ptr<ProdutoCadastroController> controller, QWidget* parent)
    : QFrame(parent), controller_(std::move(controller)) {
    using namespace produto_multissabor_expanded;
    setObjectName(QStringLiteral("ProdutoMultissaborExpanded"));
    ExpansionTileDefaultOptions opcoes;
    opcoes.icon = AppIcons::restaurant(24, QColor(0x61, 0x61, 0x61));
    opcoes.title = QStringLiteral("Multissabor");
    opcoes.key = QStringLiteral("Multissabor");
    tile_ = new ExpansionTileDefault(opcoes);
    badge_ = new MenuItemHabilitadoWidget;
    badge_->setObjectName(QStringLiteral("Multissabor habilitado"));
    tile_->setTitleTrailing(badge_);

    tile_->addChild(pequeno(QStringLiteral("O recurso \"Multissabor\" permite a criação de um produto composto por vários "
                                           "outros produtos com sabores diferentes.")));
    habilitar_ = new QCheckBox(QStringLiteral("Habilitar"));
    habilitar_->setObjectName(QStringLiteral("Multissabor Habilitar"));
    // The signal goes out after the controller has changed the product, so whoever listens reads
    // the new state.
    connect(habilitar_, &QCheckBox::clicked, this, [this](bool valor) {
        controller_->setMultissaborHabilitado(valor);
        emit habilitadoAlterado();
    });
    tile_->addChild(habilitar_);

    limitar_ = new QCheckBox(QStringLiteral("Limitar quantidade de sabores"));
    limitar_->setObjectName(QStringLiteral("Limitar quantidade de sabores"));
    // `limite_` is created further down; the handler reads the member only on a click, when the
    // constructor has long set it.
    connect(limitar_, &QCheckBox::clicked, this, [this](bool valor) {
        controller_->setFormChanged(true);
        if (const auto& multissabor = controller_->produto()->multissabor()) multissabor->setLimitarSabores(valor);
        // Goes back to 2 whether the box was ticked or cleared, so a number typed earlier does not
        // return with the next tick.
        limite_->setValue(2);
    });
    tile_->addChild(limitar_);

    NumericUpDownFormFieldWidget::Options limite;
    limite.label = QStringLiteral("Limite máximo");
    limite.initialValue = 2;
    limite.key = QStringLiteral("NumericUpDown limite sabores");
    // An empty field is an error only while the limit is on. The product is asked for on each
    // check, because the controller may have replaced it since the field was built.
    limite.validator = [this](const QString& texto) {
        const auto& multissabor = controller_->produto()->multissabor();
        return multissabor && multissabor->limitarSabores() && texto.trimmed().isEmpty() ? QStringLiteral("Campo obrigatório")
                                                                                          : QString();
    };
    // The limit box decides, not the number on screen: with the box off and 2 showing, the
    // settings get no limit. With it on and 3 typed, they get 3. Without settings there is nowhere
    // to write.
    limite.onSaved = [this](double valor) {
        const auto& multissabor = controller_->produto()->multissabor();
        if (!multissabor) return;
        if (multissabor->limitarSabores() && limite_->hasValue())
            multissabor->setLimiteSabores(int(valor));
        else
            multissabor->setLimiteSabores(std::nullopt);
    };
    limite_ = new NumericUpDownFormFieldWidget(limite);
    auto* espaco = new QWidget;
    espaco->setFixedHeight(5);
    tile_->addChild(espaco);
    tile_->addChild(limite_);
    tile_->addChild(pequeno(QStringLiteral("Informe o número máximo de sabores que pode ser selecionado para este produto.")));

    tile_->addChild(titulo(QStringLiteral("Forma de cálculo do preço de venda:")));
    proporcional_ = new QRadioButton(QStringLiteral("Proporcional"));
    proporcional_->setObjectName(QStringLiteral("Proporcional"));
    maiorPreco_ = new QRadioButton(QStringLiteral("Maior preço"));
    maiorPreco_->setObjectName(QStringLiteral("Maior preço"));
    // A tick box answers a click on its own text only, so none is wider than its text.
    for (QAbstractButton* caixa : std::initializer_list<QAbstractButton*>{habilitar_, limitar_, proporcional_, maiorPreco_})
        caixa->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    // Radio buttons exclude each other by themselves only under the same parent, and opcao() puts
    // each in its own box, so the group has to do it.
    auto* grupo = new QButtonGroup(this);
    grupo->addButton(proporcional_);
    grupo->addButton(maiorPreco_);
    tile_->addChild(opcao(proporcional_, QStringLiteral("Divide o valor dos sabores selecionados.")));
    tile_->addChild(opcao(maiorPreco_, QStringLiteral("Utiliza o maior valor dos sabores selecionados.")));
    // Builds the handler for one pricing rule. Moving from one option to the other fires toggled
    // on both, with false on the one left and true on the one chosen; the test on `marcado` lets
    // only the chosen one write its rule.
    const auto escolher = [this](EnumFormaCalculoMultissabor forma) {
        return [this, forma](bool marcado) {
            const std::shared_ptr<ProdutoStore> p = controller_->produto();
            if (!marcado || !p->multissaborHabilitado()) return;
            if (p->multissabor()) p->multissabor()->setFormaCalculoMultissabor(forma);
            controller_->setFormChanged(true);
        };
    };
    connect(proporcional_, &QRadioButton::toggled, this, escolher(EnumFormaCalculoMultissabor::proporcional));
    connect(maiorPreco_, &QRadioButton::toggled, this, escolher(EnumFormaCalculoMultissabor::maiorPreco));

    tile_->addChild(titulo(QStringLiteral("Sabores:")));
    auto* lista = new QWidget;
    lista->setObjectName(QStringLiteral("Sabores"));
    sabores_ = new QVBoxLayout(lista);
    sabores_->setContentsMargins(0, 0, 0, 0);
    sabores_->setSpacing(8);
    tile_->addChild(lista);
    adicionar_ = new ButtonIconItemWidget(QStringLiteral("Adicionar sabor"), [this] { adicionarSabor(); },
                                          [](int lado, const QColor& cor) { return AppIcons::add(lado, cor); },
                                          QStringLiteral("Btn add sabor"));
    tile_->addChild(adicionar_);

    // The form's scroll area gives its fields no less than their minimum height; the section
    // takes its whole height, so its rows and the limit field are never squeezed.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* fora = new QVBoxLayout(this);
    fora->setContentsMargins(0, 0, 0, 0);
    fora->addWidget(tile_);
    // Opening, cloning and saving put another product object in the controller, so the bindings
    // have to follow it. The first call comes last in the constructor because it fills the fields
    // created above.
    connect(controller_.get(), &ProdutoCadastroController::produtoChanged, this, &ProdutoMultissaborExpanded::ligarProduto);
    ligarProduto();
}

// Cuts the connections to the earlier product before making new ones; otherwise a change in a
// product no longer on the form would still redraw this one.
void ProdutoMultissaborExpanded::ligarProduto() {
    for (const QMetaObject::Connection& ligacao : ligacoes_) disconnect(ligacao);
    ligacoes_.clear();
    const std::shared_ptr<ProdutoStore> p = controller_->produto();
    // The settings come and go with the switch: each change of the product rebinds them.
    ligacoes_ << connect(p.get(), &ObservableStore::changed, this, [this] {
        ligarMultissabor();
        atualizar();
    });
    ligarMultissabor();
    const auto& multissabor = p->multissabor();
    // Set here and not in atualizar(): the typed number reaches the settings only on saving, so a
    // redraw caused by some other change would overwrite it. A product without a stored limit
    // shows 2.
    limite_->setValue(multissabor && multissabor->limiteSabores() ? *multissabor->limiteSabores() : 2);
    atualizar();
}

void ProdutoMultissaborExpanded::ligarMultissabor() {
    const std::shared_ptr<ProdMultissaborStore> multissabor = controller_->produto()->multissabor();
    // Most changes of the product leave its settings object in place, and those end here without
    // touching the connection.
    if (multissabor.get() == multissaborLigado_) return;
    // One connection is held at a time, so the old one goes first. With the settings gone, none
    // takes its place.
    disconnect(ligacaoMultissabor_);
    multissaborLigado_ = multissabor.get();
    if (multissabor)
        ligacaoMultissabor_ = connect(multissabor.get(), &ProdComposicaoStore::changed, this, &ProdutoMultissaborExpanded::atualizar);
}

// Copies the model into the fields and never the other way. A product without settings counts as
// having no limit and the proportional rule.
void ProdutoMultissaborExpanded::atualizar() {
    const std::shared_ptr<ProdutoStore> p = controller_->produto();
    const bool habilitado = p->multissaborHabilitado();
    const std::shared_ptr<ProdMultissaborStore> multissabor = p->multissabor();
    const bool limitado = multissabor && multissabor->limitarSabores();
    badge_->setVisible(habilitado);
    habilitar_->setChecked(habilitado);
    limitar_->setChecked(limitado);
    // The fields depend on each other in steps: the limit box needs the feature on, and the number
    // needs the limit box ticked.
    limitar_->setEnabled(habilitado);
    limite_->setFieldEnabled(limitado);
    limite_->setRequired(limitado);
    {
        // Without the blockers setChecked() would fire toggled, and the handler would write the
        // rule back and mark the form as changed by a mere redraw.
        const QSignalBlocker a(proporcional_), b(maiorPreco_);
        const EnumFormaCalculoMultissabor forma =
            multissabor ? multissabor->formaCalculoMultissabor() : EnumFormaCalculoMultissabor::proporcional;
        proporcional_->setChecked(forma == EnumFormaCalculoMultissabor::proporcional);
        maiorPreco_->setChecked(forma == EnumFormaCalculoMultissabor::maiorPreco);
    }
    proporcional_->setEnabled(habilitado);
    maiorPreco_->setEnabled(habilitado);
    adicionar_->setEnabled(habilitado);
    montarSabores();
}

void ProdutoMultissaborExpanded::montarSabores() {
    // takeAt() hands the layout item over to the caller, so it is deleted here, while the row's
    // widget goes later. Hiding the row keeps it off the screen until then.
    while (QLayoutItem* item = sabores_->takeAt(0)) {
        if (QWidget* w = item->widget()) {
            w->hide();
            // A row's remove button rebuilds the list from inside its own click.
            w->deleteLater();
        }
        delete item;
    }
    const std::shared_ptr<ProdMultissaborStore> multissabor = controller_->produto()->multissabor();
    if (!multissabor) return;
    // A reference into the settings' own list; `multissabor` holds the settings alive while the
    // rows are built.
    const QList<ProdComposicaoItemDto>& itens = multissabor->produtosComposicao();
    for (int indice = 0; indice < itens.size(); ++indice) {
        const ProdComposicaoItemDto& item = itens[indice];
        // A flavour that carries no product still gets a row, with an empty name and a price of
        // zero, so the positions on screen match those in the list.
        const QString descricao = item.produtoItem ? item.produtoItem->descricao : QString();
        auto* linha = new QFrame;
        linha->setObjectName(QStringLiteral("Sabor ") + descricao);
        // The row alone, not its labels (a QLabel is a QFrame too); the product's description
        // stays out of the style sheet, where a bracket or a quote would void it.
        linha->setStyleSheet(QStringLiteral(".QFrame { background: #e0e0e0; border-radius: 4px; }"));
        auto* fila = new QHBoxLayout(linha);
        fila->setContentsMargins(16, 4, 4, 4);
        auto* nome = new QLabel(descricao);
        nome->setWordWrap(true);
        fila->addWidget(nome, 1);
        fila->addWidget(new QLabel(DoubleExtension::money(item.produtoItem ? item.produtoItem->precoVenda : 0)));
        auto* remover = new QToolButton;
        remover->setObjectName(QStringLiteral("Remover ") + descricao);
        remover->setToolTip(QStringLiteral("Remover"));
        remover->setIcon(QIcon(AppIcons::remove(20, QColor(0x61, 0x61, 0x61))));
        remover->setAutoRaise(true);
        // The row's position is captured, so the rows have to be rebuilt whenever the list
        // changes: once the first of three is removed, those at 1 and 2 stand at 0 and 1.
        connect(remover, &QToolButton::clicked, this, [this, indice] { controller_->removerSabor(indice); });
        fila->addWidget(remover);
        sabores_->addWidget(linha);
    }
}

void ProdutoMultissaborExpanded::adicionarSabor() {
    // The widget and the controller are passed as arguments, not captured: a coroutine copies its
    // parameters into its frame, while the captures die with this temporary lambda at the first
    // suspension. The controller is shared, so it lasts through the picker even if the section is
    // destroyed, and `self` then tells whether a dialog can still be shown.
    [](QPointer<ProdutoMultissaborExpanded> self, std::shared_ptr<ProdutoCadastroController> c) -> QCoro::Task<> {
        try {
            co_await c->selecionarProdutosMultissabor();
        } catch (const std::exception& e) {
            if (self) ErrorDialog::show(self, e);
        }
    }(this, controller_);
}
