/*
 * Takes a product and a quantity from the operator and hands them to the counting controller, as
 * an embedded panel or as a full-window dialog. Keys arrive by two roads, the event filter on the
 * two fields and the panel's own keyPressEvent, and both lead to handleKeyEvent. Button, Enter and
 * the dialog's check icon converge on adicionarProduto, which guards against a second run and
 * shows failures around adicionar, where the checks and the storing happen. The chosen product is
 * kept in produto_, apart from the search text. Confirmations are awaited midway, so the
 * coroutines test a QPointer to the panel before touching it again.
 */
#include "app/modules/estoque/submodules/balanco_estoque/components/adicionar_item_balanco_estoque_widget.h"

#include <QApplication>
#include <QGuiApplication>
#include <QInputMethod>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/modules/estoque/submodules/balanco_estoque/controllers/balanco_estoque_cadastro_controller.h"
#include "app/modules/produto/components/buscar_produto/buscar_produto_text_form_field.h"
#include "app/shared/components/app_bar/app_bar_widget.h"
#include "app/shared/components/buttons/button_widget.h"
#include "app/shared/components/dialogs/confirm_dialog.h"
#include "app/shared/components/dialogs/dialog_route.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/form_fields/form_widget.h"
#include "app/shared/components/form_fields/numeric_up_down_form_field_widget.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/components/widgets/scroll_area.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/extensions/double_extension.h"
#include "pkg_utils/extensions/string_extension.h"

namespace adicionar_item_balanco_estoque_widget {

constexpr double kQuantidadeMaximaContada = 999999999999.0;
constexpr double kQuantidadeAlta = 10000.0;

// A blank text reads as 0, so emptying the field passes the formatter below instead of being
// undone.
double numero(const QString& texto) { return texto.trimmed().isEmpty() ? 0 : StringExtension::convertToDouble(texto); }

// Only digits and "," may be typed, and never past the maximum.
class QuantidadeContada : public TextInputFormatter {
public:
    // Answering oldValue undoes the edit as a whole: pasting "12a" over "5" leaves "5".
    TextEditingValue formatEditUpdate(const TextEditingValue& oldValue, const TextEditingValue& newValue) override {
        for (const QChar c : newValue.text)
            if (!c.isDigit() && c != u',') return oldValue;
        try {
            // The maximum itself still passes: 999999999999 is accepted, and one more digit puts
            // the old text back.
            if (numero(newValue.text) > kQuantidadeMaximaContada) return oldValue;
        } catch (const std::exception&) {
            // A text the conversion throws on is refused like a forbidden character, so the
            // exception does not leave the formatter.
            return oldValue;
        }
        return newValue;
    }
};

// A product without a stored group gives an empty id, which adicionar then looks up in the
// selected groups like any other id.
QString grupoDe(const ProdutoDto& produto) { return produto.prodGrupo.base ? produto.prodGrupo.base->id : QString(); }

}  // namespace adicionar_item_balanco_estoque_widget

AdicionarItemBalancoEstoqueWidget::AdicionarItemBalancoEstoqueWidget(BalancoEstoqueCadastroController* controller, bool dialogo,
                                                                     QWidget* parent)
    : QWidget(parent), controller_(controller), dialogo_(dialogo) {
    using namespace adicionar_item_balanco_estoque_widget;
    setObjectName(QStringLiteral("AdicionarItemBalancoEstoqueWidget"));
    // The key focus: Tab skips it, so the two fields stay first and second.
    setFocusPolicy(Qt::ClickFocus);

    form_ = new FormWidget;
    auto* coluna = new QVBoxLayout(form_);
    coluna->setContentsMargins(16, 16, 16, 16);
    coluna->setSpacing(8);

    BuscarProdutoTextFormField<ProdutoDto>::Options busca;
    busca.key = QStringLiteral("Campo produto balanco");
    // The search field keeps this callback, so it holds a guarded pointer: with the controller
    // gone the field gets an empty list, not a dangling call.
    QPointer<BalancoEstoqueCadastroController> fonte(controller_);
    busca.getSuggestions = [fonte](const QString& texto) { return fonte ? fonte->getSuggestions(texto) : QList<ProdutoDto>(); };
    busca.onSelected = [this](const ProdutoDto& p) { onSelectProduto(p); };
    busca.onClear = [this] { onClearProduto(); };
    busca_ = new BuscarProdutoTextFormField<ProdutoDto>(std::move(busca));
    coluna->addWidget(busca_);
    auto* dica = new QLabel(QStringLiteral("  * Busque pela descrição ou código de barras do produto."));
    dica->setWordWrap(true);
    dica->setStyleSheet(QStringLiteral("color: %1; font-size: 12px;").arg(AppTheme::muted().name()));
    coluna->addWidget(dica);

    NumericUpDownFormFieldWidget::Options quantidade;
    quantidade.label = QStringLiteral("Quantidade");
    quantidade.required = true;
    quantidade.min = 0;
    quantidade.max = kQuantidadeMaximaContada;
    quantidade.step = 1;
    quantidade.inputFormatter = std::make_shared<QuantidadeContada>();
    quantidade.key = QStringLiteral("Campo quantidade balanco");
    // A quantity edited by the operator marks the count as changed; resetCampos puts the mark back
    // after its own edit.
    quantidade.onChanged = [this](double) {
        if (controller_) controller_->formChanged = true;
    };
    quantidade.onFieldSubmitted = [this](const QString&) { adicionarProduto(); };
    quantidade_ = new NumericUpDownFormFieldWidget(quantidade);
    coluna->addWidget(quantidade_);
    // The embedded panel has this button and the dialog has the check icon in its bar.
    // adicionarBotao_ therefore stays null in the dialog, and atualizarHabilitado has to test it.
    if (!dialogo_) {
        ButtonWidgetOptions secundario;
        secundario.style = ButtonDefaultStyle::Secondary;
        auto* adicionar = new ButtonWidget([this] { adicionarProduto(); }, QStringLiteral("Adicionar"), secundario);
        adicionar->setObjectName(QStringLiteral("Btn adicionar produto balanco"));
        adicionarBotao_ = adicionar;
        coluna->addWidget(adicionar);
    }
    coluna->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    if (dialogo_) {
        auto* fechar = AppBarWidget::iconButton(AppIcons::close(24, Qt::black), QStringLiteral("Fechar"), QStringLiteral("Btn fechar"));
        connect(fechar, &QToolButton::clicked, this, [this] { DialogRoute::closeRouteOf(this); });
        auto* salvar = AppBarWidget::iconButton(AppIcons::check(24, Qt::black), QStringLiteral("Salvar"), QStringLiteral("Btn salvar produto balanco"));
        connect(salvar, &QToolButton::clicked, this, [this] { adicionarProduto(); });
        AppBarOptions barra;
        // The bar's own leading button is turned off because the close button built above is
        // inserted at position 0 instead.
        barra.automaticallyImplyLeading = false;
        barra.actions = {salvar};
        auto* appBar = new AppBarWidget(QStringLiteral("Adicionar produto"), barra);
        if (auto* linha = qobject_cast<QHBoxLayout*>(appBar->layout())) linha->insertWidget(0, fechar);
        layout->addWidget(appBar);
    }
    layout->addWidget(newScrollArea(form_), 1);

    // The filter sits on the inner line edits, the widgets that hold the focus and so receive the
    // keys first.
    for (QLineEdit* campo : {busca_->lineEdit(), quantidade_->lineEdit()}) campo->installEventFilter(this);
    // Covers text typed or pasted in the field itself. Keys taken by the panel change the text
    // with signals blocked, so handleKeyEvent calls the same reader by hand.
    connect(busca_->lineEdit(), &QLineEdit::textChanged, this, [this] { lerQuantidadeDaBusca(); });
    // A reader's keys must keep arriving: once neither field holds the focus, the panel takes it.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* antes, QWidget* agora) {
        const bool eraCampo = antes == busca_->lineEdit() || antes == quantidade_->lineEdit();
        // Focus that went to a widget outside the panel, such as a dialog or another screen's
        // field, is left there; it is claimed when nothing holds it or when it landed on a child
        // of the panel.
        if (eraCampo && !campoComFoco() && isVisible() && (!agora || isAncestorOf(agora))) setFocus();
    });
    if (controller_) connect(controller_.data(), &BalancoEstoqueCadastroController::changed, this, [this] { atualizarHabilitado(); });
    quantidade_->setText(QStringLiteral("0"));
    atualizarHabilitado();
}

QLineEdit* AdicionarItemBalancoEstoqueWidget::campoBusca() const { return busca_->lineEdit(); }
QLineEdit* AdicionarItemBalancoEstoqueWidget::campoQuantidade() const { return quantidade_->lineEdit(); }

// Must run after each change of produto_ as well as on the controller's signal, since the search
// field's state depends on both the chosen product and the count still being pending.
void AdicionarItemBalancoEstoqueWidget::atualizarHabilitado() {
    const bool aberto = controller_ && controller_->balancoAguardandoFinalizacao();
    quantidade_->setEnabled(aberto);
    if (adicionarBotao_) adicionarBotao_->setEnabled(aberto);
    busca_->setHabilitado(!produto_ || !aberto);
}

void AdicionarItemBalancoEstoqueWidget::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Waits for the next turn of the event loop, when showing is finished, and checks again: by
    // then the panel may be hidden, or a field may already have the focus.
    QTimer::singleShot(0, this, [self = QPointer<AdicionarItemBalancoEstoqueWidget>(this)] {
        if (self && self->isVisible() && !self->campoComFoco()) self->busca_->lineEdit()->setFocus();
    });
}

bool AdicionarItemBalancoEstoqueWidget::campoComFoco() const {
    return busca_->lineEdit()->hasFocus() || quantidade_->lineEdit()->hasFocus();
}

// Reacts once "*" is the last character, and reads what stands before the first one: "12*" gives
// 12, while "abc*" is no number and stays in the search as plain text.
void AdicionarItemBalancoEstoqueWidget::lerQuantidadeDaBusca() {
    const QString texto = busca_->lineEdit()->text();
    if (!texto.endsWith(u'*')) return;
    bool lido = false;
    const double quantidade = texto.left(texto.indexOf(u'*')).toDouble(&lido);
    if (!lido || quantidade < 0) return;
    // The quantity is set before the search is cleared. Clearing emits textChanged and enters this
    // method again, which ends at the first test because the text is then empty.
    quantidade_->setText(DoubleExtension::formatted(quantidade));
    busca_->lineEdit()->clear();
}

void AdicionarItemBalancoEstoqueWidget::onSelectProduto(const ProdutoDto& produto) {
    const QString id = produto.base ? produto.base->id : QString();
    // Choosing the same product again changes nothing, so the focus stays where it is.
    if (produto_ && produto_->base && produto_->base->id == id) return;
    produto_ = produto;
    {
        // The description is written with signals blocked, so it is not taken for typed text and
        // does not start a new search or a quantity reading.
        const QSignalBlocker bloqueio(busca_->lineEdit());
        busca_->lineEdit()->setText(produto.descricao);
    }
    busca_->closeSuggestions();
    atualizarHabilitado();
    // The focus leaves the fields, so the panel's own focus catches a reader's next keys.
    setFocus();
}

// Forgets the product and the search text together; leaving one behind would show a text that does
// not match what adicionar stores.
void AdicionarItemBalancoEstoqueWidget::onClearProduto() {
    produto_.reset();
    {
        const QSignalBlocker bloqueio(busca_->lineEdit());
        busca_->lineEdit()->clear();
    }
    busca_->closeSuggestions();
    atualizarHabilitado();
}

// The text is taken by value because the coroutine can be suspended in a confirmation long after
// the caller's string is gone.
QCoro::Task<> AdicionarItemBalancoEstoqueWidget::onSubmitted(QString texto) {
    QPointer<AdicionarItemBalancoEstoqueWidget> self(this);
    busca_->lineEdit()->setFocus();
    if (controller_) {
        const QList<ProdutoDto> achados = controller_->getSuggestions(texto);
        // With no match or several, nothing is chosen here: a product picked earlier is still the
        // one added, and without one adicionar reports "Produto não informado.".
        if (achados.size() == 1) onSelectProduto(achados.first());
    }
    co_await adicionarProduto();
    if (self) self->busca_->lineEdit()->setFocus();
}

QCoro::Task<> AdicionarItemBalancoEstoqueWidget::adicionarProduto() {
    // The flag stays set while a confirmation is open, so a second Enter or click in that time is
    // dropped, not queued.
    if (busy_) co_return;
    QPointer<AdicionarItemBalancoEstoqueWidget> self(this);
    busy_ = true;
    std::exception_ptr falha;
    try {
        co_await adicionar();
    } catch (...) {
        // The failure is carried out of the catch so that the panel's existence is tested and the
        // flag released before the error is shown. A flag left set would block all later adds.
        falha = std::current_exception();
    }
    if (!self) co_return;
    busy_ = false;
    if (falha) ErrorDialog::show(this, falha);
}

QCoro::Task<> AdicionarItemBalancoEstoqueWidget::adicionar() {
    using namespace adicionar_item_balanco_estoque_widget;
    QPointer<AdicionarItemBalancoEstoqueWidget> self(this);
    if (!form_->validate()) {
        // From the first refused attempt on, the form validates as the operator types, until
        // resetCampos turns that off.
        form_->setAutovalidate(true);
        co_return;
    }
    form_->save();
    if (!produto_) throw AppException(QStringLiteral("Produto não informado."));
    // Copied before the first confirmation: produto_ may be changed or cleared while the dialog
    // waits, and the product asked about has to be the one added.
    const ProdutoDto produto = *produto_;
    const double quantidade = numero(quantidade_->text());
    // Exactly 10000 goes through without a question; 10001 asks.
    if (quantidade > kQuantidadeAlta) {
        ConfirmDialogOptions opcoes;
        opcoes.textConfirmButton = QStringLiteral("CONTINUAR");
        const bool continuar = co_await ConfirmDialog::confirm(this, QStringLiteral("Quantidade muito alta!"),
                                                               QStringLiteral("A quantidade informada é muito alta, deseja continuar?"), opcoes);
        if (!self || !continuar) co_return;
    }
    if (!controller_) co_return;
    const QStringList grupos = controller_->idsGrupos();
    const QString grupo = grupoDe(produto);
    // Asks when groups are selected, the product is in none of them and it has not been counted
    // yet. With groups A and B, a product of C asks the first time and not again while it is among
    // the counted ones; with no group selected nothing is asked.
    if (!grupos.isEmpty() && !grupos.contains(grupo) && !controller_->idsProdutosContados().contains(produto.base ? produto.base->id : QString())) {
        const QString mensagem = QStringLiteral("O produto \"%1\" está em um grupo não selecionado:\n• Grupo: \"%2\"\n\nDeseja adicionar o produto mesmo assim?")
                                     .arg(produto.descricao, produto.prodGrupo.descricao);
        ConfirmDialogOptions opcoes;
        opcoes.textConfirmButton = QStringLiteral("ADICIONAR PRODUTO");
        const bool adicionar = co_await ConfirmDialog::confirm(this, QStringLiteral("Grupo não selecionado!"), mensagem, opcoes);
        // The controller is tested again because it may have gone while the question was open.
        if (!self || !adicionar || !controller_) co_return;
    }
    controller_->adicionarProduto(produto, quantidade);
    // The fields are reset only after the controller has taken the product, so a refusal or an
    // exception leaves the operator's input in place.
    resetCampos();
    if (dialogo_) {
        DialogRoute::closeRouteOf(this);
        co_return;
    }
    // The panel is the timer's context, so the call is dropped if the panel is destroyed within
    // the 50 ms.
    QTimer::singleShot(50, this, [this] { busca_->lineEdit()->setFocus(); });
}

void AdicionarItemBalancoEstoqueWidget::resetCampos() {
    form_->setAutovalidate(false);
    onClearProduto();
    {
        // The reset is no change of the operator's.
        const bool alterado = controller_ && controller_->formChanged;
        // After an add the quantity restarts at 1, so a run of barcodes counts one unit each
        // unless "12*" or an edit changes it.
        quantidade_->setText(QStringLiteral("1"));
        if (controller_) controller_->formChanged = alterado;
    }
}

// Watches without consuming: the base filter's answer lets the key go on to the field. An Enter
// the field does not use then climbs to keyPressEvent as the same event object, which the stored
// address recognises.
bool AdicionarItemBalancoEstoqueWidget::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        teclaDeCampo_ = event;
        // A key the field keeps never reaches the panel to be forgotten there, and the next
        // key often comes at the same address: forget this one once its delivery is over.
        QTimer::singleShot(0, this, [this] { teclaDeCampo_ = nullptr; });
        handleKeyEvent(static_cast<QKeyEvent*>(event));
    }
    return QWidget::eventFilter(watched, event);
}

void AdicionarItemBalancoEstoqueWidget::keyPressEvent(QKeyEvent* event) {
    // A field leaves Enter to its parents: it was the field's, even when choosing a product
    // there has just taken the focus from it.
    if (event != teclaDeCampo_) handleKeyEvent(event);
    teclaDeCampo_ = nullptr;
    // Accepted even when nothing was done with it, so the key does not climb further to the
    // panel's parents.
    event->accept();
}

// Serves both roads, and campoComFoco tells them apart: with a field focused, Enter just hides the
// input method and other keys are left to the field. Otherwise the panel edits the search text
// itself.
void AdicionarItemBalancoEstoqueWidget::handleKeyEvent(QKeyEvent* event) {
    try {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            QGuiApplication::inputMethod()->hide();
            if (!campoComFoco()) onSubmitted(busca_->lineEdit()->text());
            return;
        }
        if (campoComFoco()) return;
        QLineEdit* texto = busca_->lineEdit();
        if (event->key() == Qt::Key_Backspace) {
            // A search holding nothing but blanks is left as it is; otherwise one character goes,
            // "789" becoming "78".
            if (texto->text().trimmed().isEmpty()) return;
            const QSignalBlocker bloqueio(texto);
            texto->setText(texto->text().chopped(1));
            return;
        }
        // Shift, arrows and the like carry no text, and Escape or Tab carry a control character;
        // neither belongs in the search.
        if (event->text().isEmpty() || !event->text().at(0).isPrint()) return;
        {
            const QSignalBlocker bloqueio(texto);
            texto->setText(texto->text() + event->text());
        }
        lerQuantidadeDaBusca();
    } catch (const std::exception& e) {
        ErrorDialog::show(this, e);
    }
}

// The caller resumes when the route ends, whether by an add or by the close button. The answer
// carries nothing, as the line has already gone to the controller.
QCoro::Task<> AdicionarItemBalancoEstoqueWidget::show(QWidget* context, BalancoEstoqueCadastroController* controller) {
    auto* route = new DialogRoute(context);
    route->setObjectName(QStringLiteral("AdicionarItemBalancoEstoqueDialog"));
    route->setFullWindow(true);
    route->setCard(new AdicionarItemBalancoEstoqueWidget(controller, true));
    co_await DialogRoute::launch(route);
}
