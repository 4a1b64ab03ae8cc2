/*
 * Builds the panel that adds a returned product and handles its whole input cycle. A product
 * arrives from the suggestion list or from a reader lookup, and selecionarProduto stores it, fills
 * price and quantity and locks the search field. adicionarProduto then validates the form and
 * passes the product and both numbers to the controller. Success closes the panel in dialog mode,
 * or resets it for the next product when embedded. The controller is held weakly and checked
 * before use, and produto_, not the text in the field, decides which product is added.
 */
#include "app/modules/pdv/submodules/venda/submodules/devolucao/components/adicionar_itens_devolucao_widget.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/modules/pdv/submodules/venda/submodules/devolucao/components/buscar_cupom_troca_codigo_barras_dialog.h"
#include "app/modules/pdv/submodules/venda/submodules/devolucao/controllers/pdv_devolucao_controller.h"
#include "app/modules/produto/components/buscar_produto/buscar_produto_text_form_field.h"
#include "app/modules/produto/components/buscar_produto/captura_leitor_produto.h"
#include "app/shared/components/app_bar/app_bar_widget.h"
#include "app/shared/components/buttons/button_widget.h"
#include "app/shared/components/dialogs/dialog_route.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/form_fields/form_widget.h"
#include "app/shared/components/form_fields/numeric_up_down_form_field_widget.h"
#include "app/shared/components/form_fields/quantidade_digitada_formatter.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/components/widgets/scroll_area.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/extensions/double_extension.h"
#include "pkg_utils/masked/input_masked.h"

namespace adicionar_itens_devolucao_widget {

QLabel* titulo(const QString& texto) {
    auto* rotulo = new QLabel(texto);
    rotulo->setFont(AppTheme::current().font(16, QFont::DemiBold));
    rotulo->setWordWrap(true);
    return rotulo;
}

QLabel* nota(const QString& texto) {
    auto* rotulo = new QLabel(texto);
    rotulo->setWordWrap(true);
    rotulo->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::muted().name()));
    return rotulo;
}

// Shared by the input formatter and the field's own max, so typing and stepping stop at the same
// limit. Change it here, not in one of the two.
constexpr double kQuantidadeMaximaDevolvida = 999999999999.0;

// The quantity as typed: digits, and the comma where the unit counts fractions.
std::shared_ptr<TextInputFormatter> quantidadeDigitada(bool fracionada) {
    return std::make_shared<QuantidadeDigitadaFormatter>(fracionada, kQuantidadeMaximaDevolvida);
}

}  // namespace adicionar_itens_devolucao_widget

AdicionarItensDevolucaoWidget::AdicionarItensDevolucaoWidget(PdvDevolucaoController* controller, bool dialogo,
                                                             QWidget* parent)
    : QWidget(parent), controller_(controller), dialogo_(dialogo) {
    using namespace adicionar_itens_devolucao_widget;
    setObjectName(QStringLiteral("AdicionarItensDevolucaoWidget"));
    // A plain QWidget takes no focus by default. With this policy the panel can hold it itself,
    // which the reader capture relies on when no field is focused.
    setFocusPolicy(Qt::StrongFocus);

    form_ = new FormWidget;
    auto* coluna = new QVBoxLayout(form_);
    coluna->setContentsMargins(16, 16, 16, 16);
    coluna->setSpacing(8);
    coluna->addWidget(titulo(QStringLiteral("Deseja adicionar um produto?")));
    coluna->addWidget(nota(QStringLiteral("Adiciona o produto na devolução com a quantidade informada")));

    BuscarProdutoTextFormField<ProdutoPdv>::Options busca;
    busca.key = QStringLiteral("Campo produto devolucao");
    // The suggestion callback holds a guarded pointer of its own: once the controller is
    // destroyed, a late search returns an empty list instead of calling into it.
    QPointer<PdvDevolucaoController> fonte(controller_);
    busca.getSuggestions = [fonte](const QString& texto) { return fonte ? fonte->filtrar(texto) : QList<ProdutoPdv>(); };
    busca.onSelected = [this](const ProdutoPdv& p) { selecionarProduto(p); };
    busca.onClear = [this] { limparProduto(); };
    campoProduto_ = new BuscarProdutoTextFormField<ProdutoPdv>(std::move(busca));
    coluna->addWidget(campoProduto_);
    coluna->addWidget(nota(QStringLiteral("  * Busque pela descrição ou código de barras do produto.")));

    TextFormFieldOptions preco;
    preco.label = QStringLiteral("Preço");
    preco.required = true;
    preco.prefix = QStringLiteral("R$");
    preco.key = QStringLiteral("Campo preco devolucao");
    preco.formatter = std::shared_ptr<TextInputFormatter>(InputMasked::currency());
    preco_ = new TextFormFieldWidget(preco);
    NumericUpDownFormFieldWidget::Options quantidade;
    quantidade.label = QStringLiteral("Quantidade");
    quantidade.required = true;
    quantidade.min = 0;
    quantidade.max = kQuantidadeMaximaDevolvida;
    quantidade.step = 1;
    // Fractions are allowed until a product is chosen, since its unit is not known yet;
    // selecionarProduto then narrows the formatter.
    quantidade.inputFormatter = quantidadeDigitada(true);
    quantidade.key = QStringLiteral("Campo quantidade devolucao");
    quantidade.onFieldSubmitted = [this](const QString&) { adicionarProduto(); };
    quantidade_ = new NumericUpDownFormFieldWidget(quantidade);
    // Enter walks the form: from price to quantity, and from quantity into adicionarProduto.
    // Selecting a product puts the focus on the price, so a whole entry needs no mouse.
    connect(preco_->lineEdit(), &QLineEdit::returnPressed, this, [this] { quantidade_->lineEdit()->setFocus(); });
    auto* valores = new QHBoxLayout;
    valores->setSpacing(12);
    valores->addWidget(preco_, 1);
    valores->addWidget(quantidade_, 1);
    coluna->addLayout(valores);
    ButtonWidgetOptions secundario;
    secundario.style = ButtonDefaultStyle::Secondary;
    auto* adicionar = new ButtonWidget([this] { adicionarProduto(); }, QStringLiteral("Adicionar produto"), secundario);
    adicionar->setObjectName(QStringLiteral("Btn adicionar produto devolucao"));
    coluna->addWidget(adicionar);

    auto* divisor = new QFrame;
    divisor->setFrameShape(QFrame::HLine);
    divisor->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::lightGrey().name()));
    coluna->addSpacing(8);
    coluna->addWidget(divisor);
    coluna->addWidget(titulo(QStringLiteral("Deseja buscar um cupom de troca pelo código de barras?")));
    coluna->addWidget(nota(QStringLiteral("Digite ou escaneie o codigo de barras do cupom de troca.")));
    ButtonWidgetOptions contorno;
    contorno.style = ButtonDefaultStyle::White;
    auto* cupom = new ButtonWidget([this] { buscarCupom(); }, QStringLiteral("Buscar cupom"), contorno);
    cupom->setObjectName(QStringLiteral("Btn buscar cupom"));
    coluna->addWidget(cupom);
    coluna->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Only the dialog gets a bar with a close button. The embedded panel has nothing to close, and
    // fechar() is called only when dialogo_ is set.
    if (dialogo_) {
        auto* fecharBotao =
            AppBarWidget::iconButton(AppIcons::close(24, Qt::black), QStringLiteral("Fechar"), QStringLiteral("Btn fechar"));
        connect(fecharBotao, &QToolButton::clicked, this, [this] { fechar(); });
        AppBarOptions barra;
        barra.automaticallyImplyLeading = false;
        barra.actionsTitle = nullptr;
        auto* appBar = new AppBarWidget(QStringLiteral("Adicionar produto"), barra);
        if (auto* linha = qobject_cast<QHBoxLayout*>(appBar->layout())) linha->insertWidget(0, fecharBotao);
        layout->addWidget(appBar);
    }
    // The form alone scrolls; the bar stays outside the scroll area and remains visible in a low
    // window.
    layout->addWidget(newScrollArea(form_), 1);

    // Created after the three fields because it takes their line edits: the first one receives the
    // captured text, and the list tells it which fields handle typing themselves. A completed read
    // ends in enter().
    new CapturaLeitorProduto(this, campoProduto_->lineEdit(), {campoProduto_->lineEdit(), preco_->lineEdit(), quantidade_->lineEdit()},
                             [this] { enter(); });
    campoProduto_->lineEdit()->setText(QString());
    preco_->setText(DoubleExtension::moneyWithoutSymbol(0));
    quantidade_->setText(QStringLiteral("0"));
}

QString AdicionarItensDevolucaoWidget::textoProduto() const { return campoProduto_->lineEdit()->text(); }
QString AdicionarItensDevolucaoWidget::textoPreco() const { return preco_->text(); }
QString AdicionarItensDevolucaoWidget::textoQuantidade() const { return quantidade_->text(); }

void AdicionarItensDevolucaoWidget::selecionarProduto(const ProdutoPdv& produto) {
    // Choosing the current product again changes nothing, so a price or quantity already typed is
    // kept.
    if (produto_ && *produto_ == produto) return;
    produto_ = produto;
    {
        // Signals are blocked while the description is written, so this text is not handled as
        // something the user typed. The block ends with the scope, before the other fields are
        // filled.
        const QSignalBlocker bloqueio(campoProduto_->lineEdit());
        campoProduto_->lineEdit()->setText(produto->descricao);
    }
    campoProduto_->closeSuggestions();
    preco_->setText(DoubleExtension::moneyWithoutSymbol(produto->precoVenda));
    // A unit with 3 decimal places accepts a comma; one with 0, or with none recorded, accepts
    // whole numbers only. The formatter is replaced at each selection because the previous product
    // may have had another kind of unit.
    quantidade_->setFormatter(adicionar_itens_devolucao_widget::quantidadeDigitada(produto->prodUnidade().numeroCasasDecimais.value_or(0) > 0));
    quantidade_->setText(QStringLiteral("1"));
    // Locked so that the visible description cannot drift from produto_; limparProduto() unlocks
    // it.
    campoProduto_->setHabilitado(false);
    preco_->lineEdit()->setFocus();
    preco_->lineEdit()->selectAll();
}

// Drops the product, returns to the fractional formatter, unlocks the search field and gives it
// the focus. Runs for the field's own clear action, after an addition in the embedded panel, and
// when an addition is tried without a product.
void AdicionarItensDevolucaoWidget::limparProduto() {
    produto_.reset();
    {
        const QSignalBlocker bloqueio(campoProduto_->lineEdit());
        campoProduto_->lineEdit()->clear();
    }
    // With its signals blocked the line edit does not announce the clearing, so an open suggestion
    // list is closed explicitly.
    campoProduto_->closeSuggestions();
    preco_->setText(DoubleExtension::moneyWithoutSymbol(1));
    quantidade_->setFormatter(adicionar_itens_devolucao_widget::quantidadeDigitada(true));
    quantidade_->setText(QStringLiteral("1"));
    campoProduto_->setHabilitado(true);
    campoProduto_->lineEdit()->setFocus();
}

void AdicionarItensDevolucaoWidget::adicionarProduto() {
    using namespace adicionar_itens_devolucao_widget;
    if (!form_->validate()) return;
    try {
        const double preco = QuantidadeDigitadaFormatter::numero(preco_->text());
        const double quantidade = QuantidadeDigitadaFormatter::numero(quantidade_->text());
        // Text in the search field is not enough: a product must have been selected. The panel is
        // reset before the throw, and the catch below shows the message like any refusal from the
        // controller.
        if (!produto_) {
            limparProduto();
            throw AppException(QStringLiteral("Produto não informado."));
        }
        if (!controller_) return;
        // The first star opens the optional, the second follows the product handle to the product
        // itself.
        controller_->adicionarItemDevolvido(**produto_, preco, quantidade);
    } catch (const std::exception& e) {
        ErrorDialog::show(this, e);
        // Leaves before the close or reset below, so after a refusal by the controller the
        // product, price and quantity are still there to correct.
        return;
    }
    if (dialogo_)
        fechar();
    else
        limparProduto();
}

// Looks up the current product text. Exactly one match is selected at once; with several, the
// focus goes to the search field so the user can choose; with none, nothing changes.
void AdicionarItensDevolucaoWidget::enter() {
    if (!controller_) return;
    const QList<ProdutoPdv> achados = controller_->filtrar(textoProduto());
    if (achados.size() == 1)
        selecionarProduto(achados.first());
    else if (achados.size() > 1)
        campoProduto_->lineEdit()->setFocus();
}

QCoro::Task<> AdicionarItensDevolucaoWidget::buscarCupom() {
    // The panel can be destroyed while the voucher dialog is open, and the coroutine still resumes
    // afterwards. The guard is tested first because dialogo_ is itself a member of the panel.
    QPointer<AdicionarItensDevolucaoWidget> self(this);
    const std::optional<CupomTrocaDto> cupom = co_await BuscarCupomTrocaCodigoBarrasDialog::show(this, controller_.data());
    // The voucher dialog has already added the item, so all that is left is to close. A cancelled
    // search, or an embedded panel, leaves everything as it was.
    if (self && dialogo_ && cupom) self->fechar();
}

void AdicionarItensDevolucaoWidget::fechar() { DialogRoute::closeRouteOf(this); }

QCoro::Task<> AdicionarItensDevolucaoWidget::show(QWidget* context, PdvDevolucaoController* controller) {
    auto* route = new DialogRoute(context);
    route->setObjectName(QStringLiteral("AdicionarItensDevolucaoDialog"));
    route->setFullWindow(true);
    // Passing true selects dialog mode: the panel shows its own bar and closes after a successful
    // addition.
    auto* painel = new AdicionarItensDevolucaoWidget(controller, true);
    route->setCard(painel);
    co_await DialogRoute::launch(route);
}
