/*
 * Builds the stock options form for either channel and keeps it in step with the controller:
 * clicks go to the controller, whose changed() runs refresh(), and that sets every control again.
 * The channel's wording comes from the controller's Canal and its help from the callback given to
 * the constructor. The two derived pages differ only in that callback, their controller type and
 * their object name. The products entry alone is rebuilt on each refresh.
 */
#include "app/modules/administrativo/catalogo_online/pages/opcoes_estoque/opcoes_estoque_page.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/modules/administrativo/catalogo_online/components/catalogo_online_entrada_produtos.h"
#include "app/modules/administrativo/catalogo_online/components/catalogo_online_preview.h"
#include "app/modules/administrativo/catalogo_online/pages/opcoes_estoque/components/ajuda_opcoes_estoque_catalogo_online_dialog.h"
#include "app/modules/administrativo/catalogo_online/pages/opcoes_estoque/components/ajuda_opcoes_estoque_menu_digital_dialog.h"
#include "app/shared/components/app_bar/app_bar_widget.h"
#include "app/shared/components/buttons/center_box.h"
#include "app/shared/components/buttons/radio_tile.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/scaffold_form/scaffold_form.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/components/widgets/cartao_configuracao.h"

OpcoesEstoquePage::OpcoesEstoquePage(std::shared_ptr<OpcoesEstoqueController> controller,
                                     const ConfiguracaoCatalogoStore& config, std::function<void(QWidget*)> ajuda,
                                     QWidget* parent)
    : QWidget(parent), controller_(std::move(controller)) {
    setObjectName(QStringLiteral("OpcoesEstoquePage"));
    // Comes before the widgets are filled: refresh() at the end of the constructor reads the copy
    // loaded here.
    controller_->carregar(config);
    OpcoesEstoqueController* c = controller_.get();

    habilitar_ = CartaoConfiguracao::opcao(QStringLiteral("Habilitar"), 16);
    connect(habilitar_, &QCheckBox::clicked, this, [c](bool marcado) { c->setControleEstoque(marcado); });
    titulo_ = CartaoConfiguracao::texto(QStringLiteral("Produto sem estoque:"), 15, QFont::DemiBold);
    ocultar_ = new RadioTile(c->canal().textoOcultar);
    // The channel's wording doubles as the object name, so a lookup by name has to use the text of
    // the channel in question.
    ocultar_->setObjectName(c->canal().textoOcultar);
    indisponivel_ = new RadioTile(QStringLiteral("Exibir como indisponível"));
    indisponivel_->setObjectName(QStringLiteral("Exibir como indisponível"));
    // Radio buttons exclude each other on their own only under the same parent. The group makes
    // these two exclusive wherever their tiles place them.
    auto* grupo = new QButtonGroup(this);
    grupo->addButton(ocultar_->radio());
    grupo->addButton(indisponivel_->radio());
    // Both buttons write the same flag, true for hiding and false for showing as unavailable.
    // clicked() is not emitted by setChecked(), so refresh() can set them without marking the page
    // changed.
    connect(ocultar_->radio(), &QRadioButton::clicked, this, [c] { c->setOcultarSemEstoque(true); });
    connect(indisponivel_->radio(), &QRadioButton::clicked, this, [c] { c->setOcultarSemEstoque(false); });

    // An empty holder with a fixed place in the card; refresh() swaps the entry inside it without
    // touching the rest of the form.
    auto* produtos = new QWidget;
    produtos_ = new QVBoxLayout(produtos);
    produtos_->setContentsMargins(0, 0, 0, 0);

    // The divider sits inside the example's widget so that both appear and vanish together.
    exemplo_ = new QWidget;
    exemplo_->setObjectName(QStringLiteral("Exemplo produto sem estoque"));
    auto* colunaExemplo = new QVBoxLayout(exemplo_);
    colunaExemplo->setContentsMargins(0, 0, 0, 0);
    colunaExemplo->addWidget(CartaoConfiguracao::divisor());
    colunaExemplo->addWidget(
        new CatalogoOnlinePreview(QStringLiteral("Exemplo de como o cliente verá o produto quando estiver sem estoque."), true));

    QToolButton* botaoAjuda =
        AppBarWidget::iconButton(AppIcons::helpOutline(24, Qt::black), QStringLiteral("Ajuda"), QStringLiteral("Ajuda"));
    // The callback is moved into the connection, so the parameter `ajuda` is empty from here on.
    connect(botaoAjuda, &QToolButton::clicked, this, [this, ajuda = std::move(ajuda)] { ajuda(this); });
    ScaffoldFormOptions options;
    options.scaffoldKey = QStringLiteral("OpcoesEstoqueScaffold");
    options.saveMessage = QStringLiteral("Salvando controle de estoque...");
    options.actions = {botaoAjuda};
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new ScaffoldForm(
        QStringLiteral("Controle de estoque"), controller_,
        {CenterBox::cartao(QString(),
                           {CartaoConfiguracao::comDescricao(
                                habilitar_, QStringLiteral("Habilite as opções de exibição do produto com base no estoque.")),
                            titulo_, ocultar_, indisponivel_, CartaoConfiguracao::divisor(), produtos, exemplo_})},
        options));
    connect(c, &OpcoesEstoqueController::changed, this, &OpcoesEstoquePage::refresh);
    // The signal was connected only after the copy was loaded, so the first fill is called
    // directly. It also puts in the products entry, which the constructor leaves out.
    refresh();
}

void OpcoesEstoquePage::refresh() {
    const OpcoesEstoqueController& c = *controller_;
    const bool ligado = c.controleEstoque();
    habilitar_->setChecked(ligado);
    // An empty style sheet takes the muted colour off again when stock control is switched on.
    titulo_->setStyleSheet(ligado ? QString() : QStringLiteral("color: %1;").arg(AppTheme::muted().name()));
    // Only the tiles are disabled. The choice stays in the copy and stays visible, ready for when
    // stock control is switched on again.
    for (RadioTile* opcao : {ocultar_, indisponivel_}) opcao->setEnabled(ligado);
    (c.ocultarSemEstoque() ? ocultar_ : indisponivel_)->radio()->setChecked(true);
    // Follows the hide choice alone: with stock control off and "Exibir como indisponível" chosen,
    // the tiles are disabled but the example still shows.
    exemplo_->setVisible(!c.ocultarSemEstoque());

    // The entry is drawn again: its subtitle follows the products.
    while (QLayoutItem* item = produtos_->takeAt(0)) {
        // takeAt() hands over the layout item, and deleting that item does not delete its widget.
        // Both have to be deleted, or the old entry would stay in the holder beside the new one.
        delete item->widget();
        delete item;
    }
    // The entry's callback shares ownership of the controller instead of reaching it through the
    // page.
    std::shared_ptr<OpcoesEstoqueController> controller = controller_;
    produtos_->addWidget(entradaProdutosCatalogo(QStringLiteral("Produtos"), c.subtituloProdutos(), [this, controller](QWidget*) {
        // The click does not wait for the choice page. The task goes to the error dialog helper,
        // which has this page as the place to show a failure.
        ErrorDialog::showingFailure(this, controller->selecionarProdutos());
    }));
}

OpcoesEstoqueCatalogoOnlinePage::OpcoesEstoqueCatalogoOnlinePage(
    std::shared_ptr<OpcoesEstoqueCatalogoOnlineController> controller, const ConfiguracaoCatalogoStore& config, QWidget* parent)
    : OpcoesEstoquePage(std::move(controller), config, &opcoes_estoque_catalogo_online::AjudaOpcoesEstoqueDialog::show, parent) {
    // Replaces the name set by the base constructor, which has already run, so this page is found
    // under its own name and not as "OpcoesEstoquePage".
    setObjectName(QStringLiteral("OpcoesEstoqueCatalogoOnlinePage"));
}

// The help is passed as a plain function pointer, which std::function takes because show() is
// static and needs only the widget.
OpcoesEstoqueMenuDigitalPage::OpcoesEstoqueMenuDigitalPage(std::shared_ptr<OpcoesEstoqueMenuDigitalController> controller,
                                                           const ConfiguracaoCatalogoStore& config, QWidget* parent)
    : OpcoesEstoquePage(std::move(controller), config, &opcoes_estoque_menu_digital::AjudaOpcoesEstoqueDialog::show, parent) {
    setObjectName(QStringLiteral("OpcoesEstoqueMenuDigitalPage"));
}
