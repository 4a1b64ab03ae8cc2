/*
 * Builds the panel that puts products into a supplier return and hands them to the controller.
 * Picking a suggestion stores the product in produto_, locks the search field and moves on to the
 * quantity; adicionarProduto then validates, looks the product up again through the controller,
 * adds the item and resets the panel. The purchase invoice route skips those fields and lets the
 * controller choose and import the invoice. Focus handling ties in with this: recuperarFoco parks
 * the focus on the panel itself, so that keyPressEvent can feed stray keys to the search field.
 */
#include "app/modules/estoque/submodules/devolucao_fornecedor/components/adicionar_produto_devolucao_widget.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/modules/estoque/submodules/devolucao_fornecedor/controllers/devolucao_fornecedor_cadastro_controller.h"
#include "app/modules/produto/components/buscar_produto/buscar_produto_text_form_field.h"
#include "app/shared/components/buttons/button_widget.h"
#include "app/shared/components/dialogs/dialog_route.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/dialogs/loading_dialog.h"
#include "app/shared/components/form_fields/form_widget.h"
#include "app/shared/components/form_fields/text_form_field_widget.h"
#include "app/shared/components/app_bar/app_bar_widget.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/theme/app_theme.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/extensions/string_extension.h"

namespace adicionar_produto_devolucao_widget {

// The label is created without a parent, so the caller must put it in a layout, which then hands
// it to the panel or the form. A title gets the larger semi-bold font, other text the muted
// colour.
QLabel* texto(const QString& conteudo, bool titulo) {
    auto* rotulo = new QLabel(conteudo);
    rotulo->setWordWrap(true);
    if (titulo)
        rotulo->setFont(AppTheme::current().font(15, QFont::DemiBold));
    else
        rotulo->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::muted().name()));
    return rotulo;
}

}  // namespace adicionar_produto_devolucao_widget

// Both modes share the fields and the invoice button. With dialogo true an app bar carries the add
// and close buttons; otherwise a button below the quantity does the adding. The callbacks capture
// this and read members such as busca_ when they run, which is why they can be written before the
// member is assigned.
AdicionarProdutoDevolucaoWidget::AdicionarProdutoDevolucaoWidget(DevolucaoFornecedorCadastroController* controller, bool dialogo,
                                                                 QWidget* parent)
    : QWidget(parent), controller_(controller), dialogo_(dialogo) {
    namespace a = adicionar_produto_devolucao_widget;
    setObjectName(QStringLiteral("AdicionarProdutoDevolucaoWidget"));
    // A click on an empty area of the panel gives it the focus, which keyPressEvent needs to
    // receive keys. Tab still passes it by.
    setFocusPolicy(Qt::ClickFocus);
    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(16, 16, 16, 16);
    coluna->setSpacing(8);
    if (dialogo_) {
        // A QWidget subclass does not paint a style sheet background without this attribute. The
        // selector uses the object name set above, so the background applies to the panel and not
        // to the widgets inside it.
        setAttribute(Qt::WA_StyledBackground);
        setStyleSheet(QStringLiteral("#AdicionarProdutoDevolucaoWidget { background: %1; }").arg(AppTheme::surface().name()));
        QToolButton* fechar = AppBarWidget::iconButton(AppIcons::close(24, Qt::black), QStringLiteral("Fechar"), QStringLiteral("BtnFechar"));
        connect(fechar, &QToolButton::clicked, this, [this] { DialogRoute::closeRouteOf(this); });
        QToolButton* confirmar = AppBarWidget::iconButton(AppIcons::check(24, Qt::black), QStringLiteral("Adicionar"), QStringLiteral("BtnAdicionar"));
        connect(confirmar, &QToolButton::clicked, this, [this] { adicionarProduto(); });
        coluna->addWidget(new AppBarWidget(QStringLiteral("Adicionar produto"),
                                           {.actions = {confirmar, fechar}, .automaticallyImplyLeading = false}));
    }
    coluna->addWidget(a::texto(QStringLiteral("Deseja adicionar um produto avulso?"), true));
    coluna->addWidget(a::texto(QStringLiteral("Adiciona o produto na devolução com a quantidade informada."), false));

    // Created without a parent; adding it to coluna further down makes the panel its owner.
    form_ = new FormWidget;
    auto* campos = new QVBoxLayout(form_);
    campos->setContentsMargins(0, 0, 0, 0);
    BuscarProdutoTextFormField<ProdutoDto>::Options busca;
    busca.key = QStringLiteral("CampoBuscaProdutoDevolucao");
    busca.getSuggestions = [this](const QString& texto) { return controller_ ? controller_->getSuggestions(texto) : QList<ProdutoDto>(); };
    busca.onSelected = [this](const ProdutoDto& p) { selecionarProduto(p); };
    // Clearing the search also forgets the chosen product and unlocks the field, but leaves the
    // quantity as typed. limpar resets that too.
    busca.onClear = [this] {
        produto_.reset();
        busca_->lineEdit()->clear();
        busca_->setHabilitado(true);
    };
    busca_ = new BuscarProdutoTextFormField<ProdutoDto>(std::move(busca));
    campos->addWidget(busca_);
    campos->addWidget(a::texto(QStringLiteral("  * Busque pela descrição ou código de barras do produto."), false));
    TextFormFieldOptions quantidade;
    quantidade.label = QStringLiteral("Quantidade");
    quantidade.key = QStringLiteral("CampoQuantidadeDevolucao");
    // Blank text counts as 0, so both an empty field and the initial "0" are refused. The upper
    // limit itself is accepted: 999999999999 passes and 1000000000000 does not.
    quantidade.validator = [](const QString& texto) -> QString {
        const double valor = texto.trimmed().isEmpty() ? 0 : StringExtension::convertToDouble(texto);
        if (valor <= 0) return QStringLiteral("A quantidade deve ser maior que 0.");
        if (valor > 999999999999.0) return QStringLiteral("A quantidade deve ser no máximo 999999999999.");
        return QString();
    };
    quantidade.onChanged = [this](const QString&) {
        if (controller_) controller_->setFormChanged(true);
    };
    quantidade_ = new TextFormFieldWidget(quantidade);
    // Typing is limited to digits and commas, so a minus sign or a dot never gets in. The pattern
    // also matches empty text, which matters because QLineEdit emits returnPressed only for
    // acceptable input: Enter in an emptied field still reaches adicionarProduto.
    quantidade_->lineEdit()->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9,]*")), quantidade_));
    quantidade_->setText(QStringLiteral("0"));
    connect(quantidade_->lineEdit(), &QLineEdit::returnPressed, this, [this] { adicionarProduto(); });
    campos->addWidget(quantidade_);
    coluna->addWidget(form_);
    if (!dialogo_) {
        auto* adicionar = new ButtonWidget([this] { adicionarProduto(); }, QStringLiteral("Adicionar produto"));
        adicionar->setObjectName(QStringLiteral("BtnAdicionarProdutoDevolucao"));
        coluna->addWidget(adicionar);
    }
    auto* divisor = new QFrame;
    divisor->setFrameShape(QFrame::HLine);
    divisor->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::lightGrey().name()));
    coluna->addSpacing(8);
    coluna->addWidget(divisor);
    coluna->addSpacing(8);
    coluna->addWidget(a::texto(QStringLiteral("Deseja devolver uma nota de entrada completa?"), true));
    coluna->addWidget(a::texto(QStringLiteral("Adiciona todos os itens da nota do fornecedor na devolução."), false));
    ButtonWidgetOptions contorno;
    contorno.outline = AppTheme::current().colors().primary;
    auto* buscar = new ButtonWidget([this] { buscarNotaEntrada(); }, QStringLiteral("Buscar nota de entrada"), contorno);
    buscar->setObjectName(QStringLiteral("BtnBuscarNotaEntrada"));
    coluna->addWidget(buscar);
    coluna->addStretch(1);
    connect(qApp, &QApplication::focusChanged, this, &AdicionarProdutoDevolucaoWidget::recuperarFoco);
}

// The focus usually sits on the line edit inside a field's wrapper, so descendants count as well
// as the wrapper itself. A null widget, meaning no focus at all, is in neither field.
bool AdicionarProdutoDevolucaoWidget::emUmCampo(const QWidget* widget) const {
    for (const QWidget* campo : {static_cast<const QWidget*>(busca_), static_cast<const QWidget*>(quantidade_)})
        if (widget && (widget == campo || campo->isAncestorOf(widget))) return true;
    return false;
}

void AdicionarProdutoDevolucaoWidget::recuperarFoco(QWidget* antes, QWidget* agora) {
    // Only a focus that leaves a field for nothing, or for the panel's own labels and buttons:
    // a dialog or another part of the screen keeps what it took.
    if (!isVisible() || !emUmCampo(antes) || emUmCampo(agora)) return;
    // A null agora passes this test, as do the panel and its descendants; a widget elsewhere ends
    // the call here.
    if (agora && agora != this && !isAncestorOf(agora)) return;
    // Moving the focus emits focusChanged again, but then antes is null or a widget outside the
    // two fields, so the nested call returns at its first check and does not loop.
    if (agora != this) setFocus(Qt::OtherFocusReason);
}

void AdicionarProdutoDevolucaoWidget::keyPressEvent(QKeyEvent* event) {
    // Keys a field leaves unhandled bubble up to the panel. Passing them on keeps them from being
    // applied to the search text a second time, and keeps Enter in the quantity from also starting
    // a search.
    if (emUmCampo(QApplication::focusWidget())) {
        QWidget::keyPressEvent(event);
        return;
    }
    QLineEdit* busca = busca_->lineEdit();
    const QString texto = busca->text();
    switch (event->key()) {
    case Qt::Key_Return:
    // A barcode reader typically ends with Enter. One match is selected outright, several send the
    // focus to the search field so the operator can choose, and none shows an error.
    case Qt::Key_Enter: {
        QApplication::inputMethod()->hide();
        const QList<ProdutoDto> achados = controller_ ? controller_->getSuggestions(texto) : QList<ProdutoDto>();
        if (achados.size() == 1)
            selecionarProduto(achados.first());
        else if (achados.size() > 1)
            busca->setFocus(Qt::OtherFocusReason);
        else
            ErrorDialog::show(this, AppException(QStringLiteral("Nenhum produto encontrado.")));
        return;
    }
    case Qt::Key_Backspace:
        if (!texto.trimmed().isEmpty()) busca->setText(texto.chopped(1));
        return;
    default:
        break;
    }
    const QString digitado = event->text();
    // Keys without printable text, such as arrows, Shift or Escape, go to the default handling, so
    // a dialog around the panel can still react to them.
    if (digitado.isEmpty() || !digitado.at(0).isPrint()) {
        QWidget::keyPressEvent(event);
        return;
    }
    busca->setText(texto + digitado);
}

QLineEdit* AdicionarProdutoDevolucaoWidget::campoBusca() const { return busca_->lineEdit(); }
QLineEdit* AdicionarProdutoDevolucaoWidget::campoQuantidade() const { return quantidade_->lineEdit(); }

void AdicionarProdutoDevolucaoWidget::selecionarProduto(const ProdutoDto& produto) {
    // Must be worked out before produto_ is overwritten. Choosing the product with the same id
    // again refreshes the stored copy but leaves the text, the focus and the quantity selection
    // alone. A product without base data always counts as a different one.
    const bool outro = !produto_ || !produto_->base || !produto.base || produto_->base->id != produto.base->id;
    produto_ = produto;
    busca_->setHabilitado(false);
    if (!outro) return;
    busca_->lineEdit()->setText(produto.descricao);
    quantidade_->lineEdit()->setFocus();
    quantidade_->lineEdit()->selectAll();
}

void AdicionarProdutoDevolucaoWidget::limpar() {
    produto_.reset();
    busca_->lineEdit()->clear();
    busca_->setHabilitado(true);
    quantidade_->setText(QStringLiteral("0"));
}

// Nothing in the body suspends, so it runs to its end within the call. The buttons and the Enter
// handler discard the task, so failures are shown in a dialog here instead of being left to the
// caller.
QCoro::Task<> AdicionarProdutoDevolucaoWidget::adicionarProduto() {
    QPointer<AdicionarProdutoDevolucaoWidget> self(this);
    try {
        if (!controller_) co_return;
        if (!produto_) throw AppException(QStringLiteral("Produto não informado."));
        if (!form_->validate()) co_return;
        // The product as the registration holds it; one it no longer holds is refused.
        const QString id = produto_->base ? produto_->base->id : QString();
        // Suggestions are searched by description but matched by id, so another product with the
        // same description is not taken by mistake. The item is added from the fresh copy,
        // including its cost price.
        QList<ProdutoDto> achados;
        for (const ProdutoDto& p : controller_->getSuggestions(produto_->descricao))
            if (p.base && p.base->id == id) achados << p;
        if (achados.isEmpty()) throw AppException(QStringLiteral("Produto não encontrado."));
        const QString texto = quantidade_->lineEdit()->text();
        const double quantidade = texto.trimmed().isEmpty() ? 0 : StringExtension::convertToDouble(texto);
        controller_->adicionarItem(achados.first(), achados.first().precoCusto, quantidade);
        limpar();
        if (dialogo_) {
            DialogRoute::closeRouteOf(this);
            co_return;
        }
        // The line edit is the timer's context object, so the callback is dropped if the field is
        // destroyed within the 50 ms.
        QTimer::singleShot(50, busca_->lineEdit(), [campo = busca_->lineEdit()] { campo->setFocus(); });
    } catch (const std::exception& e) {
        if (self) ErrorDialog::show(this, e);
    }
}

// The panel or the controller may be destroyed while the coroutine is suspended, hence the two
// QPointers, checked again after each wait. Choosing no invoice ends quietly with the panel still
// open.
QCoro::Task<> AdicionarProdutoDevolucaoWidget::buscarNotaEntrada() {
    QPointer<AdicionarProdutoDevolucaoWidget> self(this);
    QPointer<DevolucaoFornecedorCadastroController> c = controller_;
    if (!c) co_return;
    try {
        const std::optional<NotaFiscalCompraSimpleDto> nota = co_await c->escolherNotaEntrada();
        if (!self || !c || !nota) co_return;
        // The callable keeps its own controller pointer and copy of the invoice, so it does not
        // reach through the panel while the import runs.
        std::function<QCoro::Task<>(LoadingDialogController&)> importar = [c, nota](LoadingDialogController&) -> QCoro::Task<> {
            if (c) co_await c->importarProdutosNotaFiscal(*nota);
        };
        co_await LoadingDialog::whileAwaiting(this, QStringLiteral("Importando produtos da nota fiscal..."), std::move(importar));
        if (self && dialogo_) DialogRoute::closeRouteOf(this);
    } catch (const std::exception& e) {
        if (self) ErrorDialog::show(this, e);
    }
}

void AdicionarProdutoDevolucaoWidget::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Only the first showing moves the focus; hiding the panel and showing it again leaves the
    // focus where it is. The zero timer waits for the event loop, after the show event has been
    // handled.
    if (mostrado_) return;
    mostrado_ = true;
    // The operator types the product at once, as the panel opens.
    QTimer::singleShot(0, busca_->lineEdit(), [campo = busca_->lineEdit()] { campo->setFocus(); });
}

QCoro::Task<> AdicionarProdutoDevolucaoWidget::show(QWidget* context, DevolucaoFornecedorCadastroController* controller) {
    auto* rota = new DialogRoute(context);
    rota->setObjectName(QStringLiteral("AdicionarProdutoDevolucaoDialog"));
    rota->setFullWindow(true);
    rota->setCard(new AdicionarProdutoDevolucaoWidget(controller, true));
    co_await DialogRoute::launch(rota);
}
