/*
 * Builds the form that turns a product, a cost and a quantity into an entry line, and hands the
 * line to the controller. A product is held in produto_ from its selection until it is cleared,
 * and the search field is locked for as long. Adding validates the two numbers first, then
 * requires the product, and resets the form only after the controller has accepted the line.
 * Registering a new product reaches the same end through a dialog. The controller is held by a
 * guarded pointer, so each use checks that it still exists.
 */
#include "app/modules/estoque/submodules/entrada/submodules/entrada_manual/components/adicionar_item_entrada_manual_widget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/modules/estoque/submodules/entrada/submodules/entrada_manual/components/cadastro_produto_entrada_manual_dialog.h"
#include "app/modules/estoque/submodules/entrada/submodules/entrada_manual/controllers/entrada_manual_cadastro_controller.h"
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
#include "pkg_utils/validators/greater_than_validator.h"
#include "pkg_utils/validators/input_validator.h"
#include "pkg_utils/validators/valor_maximo_validator.h"

namespace adicionar_item_entrada_manual_widget {

// One bound for the validator, the stepper and the typing formatter, so that the three cannot
// disagree on what may be entered.
constexpr double kValorMaximo = 999999999999.0;

// Both values of a line: required, above zero and at most the bound.
QString validar(const QString& texto) {
    // Built on the first call and shared by both fields. The starting value 0 is refused, so a
    // form left as it opened cannot be added.
    static const InputValidator validador(
        {std::make_shared<GreaterThanValidator>(0), std::make_shared<ValorMaximoValidator>(kValorMaximo)}, true);
    return validador.validate(texto);
}

}  // namespace adicionar_item_entrada_manual_widget

// In dialog mode the actions sit in an app bar with close and confirm; otherwise a button under
// the fields adds the line. The fields themselves are the same in both.
AdicionarItemEntradaManualWidget::AdicionarItemEntradaManualWidget(EntradaManualCadastroController* controller, bool dialogo,
                                                                   QWidget* parent)
    : QWidget(parent), controller_(controller), dialogo_(dialogo) {
    using namespace adicionar_item_entrada_manual_widget;
    // The style sheet below selects by this name, which keeps the background from spreading to the
    // child widgets.
    setObjectName(QStringLiteral("AdicionarItemEntradaManualWidget"));
    // A QWidget subclass does not paint a style sheet background by itself; without this attribute
    // the rule has no effect.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#AdicionarItemEntradaManualWidget { background: %1; }").arg(AppTheme::surface().name()));

    form_ = new FormWidget;
    auto* coluna = new QVBoxLayout(form_);
    coluna->setContentsMargins(16, 16, 16, 16);
    coluna->setSpacing(8);
    auto* titulo = new QLabel(QStringLiteral("Adicionar produto"));
    titulo->setFont(AppTheme::current().font(16, QFont::Bold));
    coluna->addWidget(titulo);

    BuscarProdutoTextFormField<IEntradaManualService::Produto>::Options busca;
    busca.key = QStringLiteral("BuscarProdutoEntradaManualTextFormField");
    // The search callback holds its own guarded pointer, so a search made after the controller is
    // gone finds nothing instead of reading a dead object.
    QPointer<EntradaManualCadastroController> fonte(controller_);
    busca.getSuggestions = [fonte](const QString& texto) {
        return fonte ? fonte->getProdutosByText(texto) : QList<IEntradaManualService::Produto>();
    };
    busca.onSelected = [this](const IEntradaManualService::Produto& p) { onSelectProduto(p); };
    busca.onClear = [this] { onClearProduto(); };
    // The task is dropped, not awaited: a QCoro task starts at once and runs on without its
    // handle, and cadastrarProduto shows its own errors.
    busca.onCadastrar = [this] { cadastrarProduto(); };
    busca_ = new BuscarProdutoTextFormField<IEntradaManualService::Produto>(std::move(busca));
    coluna->addWidget(busca_);
    auto* dica = new QLabel(QStringLiteral("  * Busque pela descrição ou código de barras do produto."));
    dica->setWordWrap(true);
    dica->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::muted().name()));
    coluna->addWidget(dica);

    // Shared by both value fields. It also runs for texts set by the program, which is why
    // resetCampos puts the flag back.
    const auto alterado = [this](const auto&) {
        if (controller_) controller_->formChanged = true;
    };
    TextFormFieldOptions preco;
    preco.label = QStringLiteral("Preço de custo");
    preco.required = true;
    preco.prefix = QStringLiteral("R$");
    preco.key = QStringLiteral("PrecoCustoTextFormField");
    preco.formatter = std::shared_ptr<TextInputFormatter>(InputMasked::currency());
    preco.validator = validar;
    preco.onChanged = alterado;
    precoCusto_ = new TextFormFieldWidget(preco);
    precoCusto_->lineEdit()->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    NumericUpDownFormFieldWidget::Options quantidade;
    quantidade.label = QStringLiteral("Quantidade");
    quantidade.required = true;
    // Zero has to be allowed here because it is the starting value; the validator is what demands
    // more than zero when the line is added.
    quantidade.min = 0;
    quantidade.max = kValorMaximo;
    quantidade.step = 1;
    quantidade.text = QStringLiteral("0");
    quantidade.validator = validar;
    quantidade.onChanged = alterado;
    quantidade.inputFormatter = std::make_shared<QuantidadeDigitadaFormatter>(true, kValorMaximo);
    quantidade.key = QStringLiteral("QuantidadeTextFormField");
    quantidade.onFieldSubmitted = [this](const QString&) { adicionarProduto(); };
    quantidade_ = new NumericUpDownFormFieldWidget(quantidade);
    // Enter walks through the form: from cost to quantity, and from quantity to adding the line.
    connect(precoCusto_->lineEdit(), &QLineEdit::returnPressed, this, [this] { quantidade_->lineEdit()->setFocus(); });
    auto* valores = new QHBoxLayout;
    valores->setSpacing(12);
    valores->addWidget(precoCusto_, 1);
    valores->addWidget(quantidade_, 1);
    coluna->addLayout(valores);
    if (!dialogo_) {
        ButtonWidgetOptions secundario;
        secundario.style = ButtonDefaultStyle::Secondary;
        secundario.key = QStringLiteral("BtnAdicionarProdutoEntradaManual");
        coluna->addWidget(new ButtonWidget([this] { adicionarProduto(); }, QStringLiteral("Adicionar"), secundario));
    }
    coluna->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    if (dialogo_) {
        auto* fechar =
            AppBarWidget::iconButton(AppIcons::close(24, Qt::black), QStringLiteral("Fechar"), QStringLiteral("BtnFechar"));
        connect(fechar, &QToolButton::clicked, this, [this] { DialogRoute::closeRouteOf(this); });
        auto* confirmar =
            AppBarWidget::iconButton(AppIcons::check(24, Qt::black), QStringLiteral("Adicionar"), QStringLiteral("BtnAdicionar"));
        connect(confirmar, &QToolButton::clicked, this, [this] { adicionarProduto(); });
        AppBarOptions barra;
        // The bar's own leading button is turned off because the close button is inserted at the
        // front of its layout below.
        barra.automaticallyImplyLeading = false;
        barra.actions = {confirmar};
        auto* appBar = new AppBarWidget(QStringLiteral("Adicionar produto"), barra);
        if (auto* linha = qobject_cast<QHBoxLayout*>(appBar->layout())) linha->insertWidget(0, fechar);
        layout->addWidget(appBar);
    }
    QScrollArea* rolagem = newScrollArea(form_);
    // The form stands on the page's (or the dialog's) own background (a scroll area fills both by
    // default).
    rolagem->viewport()->setAutoFillBackground(false);
    form_->setAutoFillBackground(false);
    layout->addWidget(rolagem, 1);

    new CapturaLeitorProduto(this, busca_->lineEdit(), {busca_->lineEdit(), precoCusto_->lineEdit(), quantidade_->lineEdit()},
                             [this] { enter(); });
    // Comes last because it touches the search field, both values and the form, which must all
    // exist by now.
    resetCampos();
}

// Takes over the product and moves on to the cost. Choosing the product already held does nothing,
// so a cost being typed keeps its text and the focus; products without base fields cannot be
// compared and are taken as new.
void AdicionarItemEntradaManualWidget::onSelectProduto(const IEntradaManualService::Produto& produto) {
    if (produto_ && (*produto_)->base && produto->base && (*produto_)->base->id == produto->base->id) return;
    produto_ = produto;
    {
        // The description is written with the field's signals blocked, so it does not count as
        // typing and start another search.
        const QSignalBlocker bloqueio(busca_->lineEdit());
        busca_->lineEdit()->setText(produto->descricao);
    }
    busca_->closeSuggestions();
    // Keeps the shown text and produto_ in step: the text cannot be edited until onClearProduto
    // unlocks the field.
    busca_->setHabilitado(false);
    precoCusto_->lineEdit()->setFocus();
    // With the old value selected, the first key typed replaces it.
    precoCusto_->lineEdit()->selectAll();
}

// Undoes onSelectProduto, both when the operator clears the search and as the first step of
// resetCampos.
void AdicionarItemEntradaManualWidget::onClearProduto() {
    produto_.reset();
    {
        const QSignalBlocker bloqueio(busca_->lineEdit());
        busca_->lineEdit()->clear();
    }
    busca_->closeSuggestions();
    // Must precede setFocus, since a disabled widget does not take the focus.
    busca_->setHabilitado(true);
    busca_->lineEdit()->setFocus();
}

void AdicionarItemEntradaManualWidget::resetCampos() {
    onClearProduto();
    // The start values are the program's, not the operator's: they change nothing.
    const bool alterado = controller_ && controller_->formChanged;
    // Setting the texts can mark the form as changed through their callbacks, so the flag saved
    // above is restored afterwards: an earlier true stays true, and false stays false.
    precoCusto_->setText(DoubleExtension::moneyWithoutSymbol(0));
    quantidade_->setText(QStringLiteral("0"));
    if (controller_) controller_->formChanged = alterado;
    // With automatic validation left on, the zeros just written would show as errors at once.
    form_->setAutovalidate(false);
}

// Leaves the form as typed whenever the line is not added, so the operator can correct it and try
// again.
void AdicionarItemEntradaManualWidget::adicionarProduto() {
    if (!form_->validate()) {
        // Errors follow the typing only after a first failed attempt, until the next reset.
        form_->setAutovalidate(true);
        return;
    }
    try {
        const double preco = QuantidadeDigitadaFormatter::numero(precoCusto_->text());
        const double quantidade = QuantidadeDigitadaFormatter::numero(quantidade_->text());
        // The product is not part of the form's validation, so its absence is raised here and
        // shown by the same dialog as the controller's errors.
        if (!produto_) throw AppException(QStringLiteral("Produto não informado."));
        if (!controller_) return;
        controller_->adicionarEntradaItem(**produto_, preco, quantidade);
    } catch (const std::exception& e) {
        ErrorDialog::show(this, e);
        return;
    }
    // Reached only when the controller took the line without throwing.
    concluido();
}

void AdicionarItemEntradaManualWidget::concluido() {
    resetCampos();
    if (dialogo_) {
        // The dialog serves one line, so no focus is prepared for another.
        DialogRoute::closeRouteOf(this);
        return;
    }
    // The focus is asked for again after the current click or key press has been handled, which
    // could otherwise leave it elsewhere. The panel may be gone by then, hence the guarded
    // pointer.
    QTimer::singleShot(50, this, [self = QPointer<AdicionarItemEntradaManualWidget>(this)] {
        if (self) self->busca_->lineEdit()->setFocus();
    });
}

// Registers a product in a dialog and adds its line straight away. Cost and quantity come from the
// dialog's result, so this panel's own validators are not run.
QCoro::Task<> AdicionarItemEntradaManualWidget::cadastrarProduto() {
    // The panel can be destroyed while the dialog is open, and after the wait only this pointer
    // can tell.
    QPointer<AdicionarItemEntradaManualWidget> self(this);
    try {
        const QString texto = busca_->lineEdit()->text();
        const QString preco = precoCusto_->text();
        const QString quantidade = quantidade_->text();
        const std::optional<CadastroProdutoEntradaManualDialog::Resultado> cadastrado =
            co_await CadastroProdutoEntradaManualDialog::show(this, texto, dialogo_, preco, quantidade);
        // self is tested first because controller_ is a member and may be read only while the
        // panel lives. A dialog closed without a result adds nothing and leaves the fields as they
        // were.
        if (!self || !cadastrado || !controller_) co_return;
        // The controller learns the product before the line that uses it; if this throws, no line
        // is added.
        controller_->adicionarNovoProduto(cadastrado->produto);
        controller_->adicionarEntradaItem(cadastrado->produto, cadastrado->precoCustoEntrada, cadastrado->quantidadeEntrada);
        concluido();
    } catch (const std::exception& e) {
        if (self) ErrorDialog::show(self, e);
    }
}

// Answers the barcode reader's Enter. A single match is selected, several put the focus on the
// search text so that the operator can choose, and none changes nothing.
void AdicionarItemEntradaManualWidget::enter() {
    if (!controller_) return;
    const QList<IEntradaManualService::Produto> achados = controller_->getProdutosByText(busca_->lineEdit()->text());
    if (achados.size() == 1)
        onSelectProduto(achados.first());
    else if (achados.size() > 1)
        busca_->lineEdit()->setFocus();
}

QCoro::Task<> AdicionarItemEntradaManualWidget::show(QWidget* context, EntradaManualCadastroController* controller) {
    auto* route = new DialogRoute(context);
    route->setObjectName(QStringLiteral("AdicionarItemEntradaManualDialog"));
    route->setFullWindow(true);
    // The true selects dialog mode, in which the panel closes its own route after adding a line;
    // that ends the wait below.
    route->setCard(new AdicionarItemEntradaManualWidget(controller, true));
    co_await DialogRoute::launch(route);
}
