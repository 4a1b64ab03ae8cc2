/*
 * Builds the label-scale settings page as two cards in a ScaffoldForm and keeps their widgets in
 * step with the controller's store. Clicks write to the store, and its changed signal runs
 * refresh(), which copies the state back into the widgets and decides what is enabled or visible.
 * When the controller replaces the store, conectarStore() has to move the listener to the new
 * object. The dialogs, the product selection and the export are coroutines that hold the page by
 * QPointer, because it may be closed while they wait.
 */
#include "app/modules/administrativo/balanca_etiquetadora_config/pages/config_balanca_etiquetadora_page.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "app/modules/administrativo/balanca_etiquetadora_config/components/codigo_barra.h"
#include "app/shared/components/buttons/center_box.h"
#include "app/shared/components/dialogs/confirm_dialog.h"
#include "app/shared/components/dialogs/default_dialog.h"
#include "app/shared/components/dialogs/dialog_route.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/dialogs/loading_dialog.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/components/scaffold_form/scaffold_form.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/components/widgets/cartao_configuracao.h"
#include "app/shared/components/widgets/drop_down_button_widget.h"
#include "app/shared/components/widgets/tappable_frame.h"
#include "app/shared/router/modular.h"
#include "app/shared/router/routing.h"
#include "pkg_utils/validators/input_validator.h"

namespace config_balanca_etiquetadora_page {

// The caption doubles as the object name, so a button is found by the text it shows and a changed
// caption also changes the lookup key.
QRadioButton* radio(const QString& texto) {
    auto* botao = new QRadioButton(texto);
    botao->setObjectName(texto);
    botao->setFont(AppTheme::current().font(14));
    return botao;
}

// Zero and one have wordings of their own; from two on the number is put in front, as in "12
// produtos selecionados."
QString textoProdutos(qsizetype quantidade) {
    if (quantidade == 0) return QStringLiteral("Nenhum produto selecionado.");
    if (quantidade == 1) return QStringLiteral("1 produto selecionado.");
    return QString::number(quantidade) + QStringLiteral(" produtos selecionados.");
}

// The five models by their texts, in alphabetical order.
QList<DropDownItem> modelos() {
    QList<DropDownItem> itens;
    for (EnumModeloBalancaEtiquetadora m : EnumModeloBalancaEtiquetadoraExtension::values())
        itens << DropDownItem{EnumModeloBalancaEtiquetadoraExtension::texto(m), static_cast<int>(m)};
    // Sorting moves only the display order. Each item carries its enum number as its value, so
    // Elgin comes first on screen and is still stored as 2.
    std::sort(itens.begin(), itens.end(), [](const DropDownItem& a, const DropDownItem& b) { return a.text < b.text; });
    return itens;
}

}  // namespace config_balanca_etiquetadora_page

ConfigBalancaEtiquetadoraPage::ConfigBalancaEtiquetadoraPage(std::shared_ptr<ConfigBalancaEtiquetadoraController> controller,
                                                             QWidget* parent)
    : QWidget(parent), controller_(std::move(controller)) {
    setObjectName(QStringLiteral("ConfigBalancaEtiquetadoraPage"));
    ScaffoldFormOptions options;
    options.scaffoldKey = QStringLiteral("ConfigBalancaEtiquetadoraPage scaffold");
    options.contentInsets = {0, 16, 0, 16};
    options.onLoaded = [this] { refresh(); };
    // The two card builders run here and fill the widget members, so this has to come before
    // conectarStore() and refresh(), which reach widgets that are null until then.
    auto* scaffold = new ScaffoldForm(QStringLiteral("Balança etiquetadora"), controller_, {cartaoLeitura(), cartaoExportacao()},
                                      std::move(options));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scaffold);
    // A listener left on the replaced store would miss later edits, so the connection is moved
    // first and the widgets are then filled from the new store.
    connect(controller_.get(), &ConfigBalancaEtiquetadoraController::storeChanged, this, [this] {
        conectarStore();
        refresh();
    });
    // The selected products are held by the controller and not read from the store, so a change to
    // them arrives by this separate signal.
    connect(controller_.get(), &ConfigBalancaEtiquetadoraController::produtosChanged, this, [this] { refresh(); });
    conectarStore();
    // The builders leave most widgets without a state; this first call fills them before any
    // signal has arrived.
    refresh();
}

void ConfigBalancaEtiquetadoraPage::conectarStore() {
    // Dropping the kept connection first leaves one listener at a time; otherwise a second call
    // for the same store would make each change refresh twice. On the first call the handle is
    // empty and disconnect() just returns false.
    disconnect(storeConexao_);
    storeConexao_ = connect(&controller_->store(), &ObservableStore::changed, this, [this] { refresh(); });
}

QWidget* ConfigBalancaEtiquetadoraPage::cartaoLeitura() {
    using namespace config_balanca_etiquetadora_page;
    // The handlers below keep the controller and ask it for store() at the moment of the click. A
    // store reference taken here would point at the old object after a load.
    ConfigBalancaEtiquetadoraController* c = controller_.get();

    habilitar_ = new QCheckBox(QStringLiteral("Habilitar"));
    habilitar_->setObjectName(QStringLiteral("Habilitar"));
    habilitar_->setFont(AppTheme::current().font(15, QFont::DemiBold));
    // Qt emits clicked for a user's action and not for setChecked(), so refresh() can set the box
    // without marking the form as changed. The radio buttons below rely on the same difference.
    connect(habilitar_, &QCheckBox::clicked, this, [c](bool ligado) {
        c->store().setHabilitadoBalancaEtiquetadora(ligado);
        c->setFormChanged(true);
    });
    auto* divisor = new QFrame;
    divisor->setFrameShape(QFrame::HLine);
    divisor->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::lightGrey().name()));

    auto* retorno = new QWidget;
    auto* linhaRetorno = new QHBoxLayout(retorno);
    linhaRetorno->setContentsMargins(0, 0, 0, 0);
    auto* rotuloRetorno = new QLabel(QStringLiteral("Retorno do código de barras"));
    rotuloRetorno->setFont(AppTheme::current().font(14, QFont::Medium));
    auto* ajuda = new QToolButton;
    ajuda->setObjectName(QStringLiteral("Ajuda retorno do código de barras"));
    ajuda->setIcon(AppIcons::helpOutline(20, AppTheme::muted()));
    ajuda->setAutoRaise(true);
    // A QCoro task starts running when it is called, so dropping the returned task only means that
    // nobody waits for the dialog to close.
    connect(ajuda, &QToolButton::clicked, this, [this] { mostrarAjuda(this); });
    linhaRetorno->addWidget(rotuloRetorno);
    linhaRetorno->addWidget(ajuda);
    linhaRetorno->addStretch();

    peso_ = radio(QStringLiteral("Peso do produto (KG)"));
    valor_ = radio(QStringLiteral("Valor do produto (R$)"));
    // The group makes the two modes exclusive: checking one unchecks the other.
    auto* grupo = new QButtonGroup(this);
    grupo->addButton(peso_);
    grupo->addButton(valor_);
    connect(peso_, &QRadioButton::clicked, this, [c] {
        c->store().setModoUtilizacao(EnumModoUtilizacaoBalancaEtiquetadora::Peso);
        c->setFormChanged(true);
    });
    connect(valor_, &QRadioButton::clicked, this, [c] {
        c->store().setModoUtilizacao(EnumModoUtilizacaoBalancaEtiquetadora::Valor);
        c->setFormChanged(true);
    });
    auto* modos = new QWidget;
    auto* colunaModos = new QVBoxLayout(modos);
    colunaModos->setContentsMargins(0, 0, 0, 0);
    colunaModos->addWidget(peso_);
    colunaModos->addWidget(valor_);
    colunaModos->addStretch();

    ilustracao_ = new CodigoBarra;
    auto* modoEIlustracao = new QWidget;
    // Kept in a member because posicionarIlustracao() turns the row into a column and back. The
    // equal stretch factors share the width between the choices and the illustration, up to the
    // maximum width set there.
    linhaModo_ = new QBoxLayout(QBoxLayout::LeftToRight, modoEIlustracao);
    linhaModo_->setContentsMargins(0, 0, 0, 0);
    linhaModo_->addWidget(modos, 1);
    linhaModo_->addWidget(ilustracao_, 1);

    produtos_ = new TappableFrame;
    produtos_->setObjectName(QStringLiteral("Produtos"));
    produtos_->setCursor(Qt::PointingHandCursor);
    auto* linhaProdutos = new QVBoxLayout(produtos_);
    linhaProdutos->setContentsMargins(0, 8, 0, 8);
    linhaProdutos->setSpacing(2);
    produtosTitulo_ = new QLabel(QStringLiteral("Produtos"));
    produtosTitulo_->setFont(AppTheme::current().font(15, QFont::Medium));
    produtosSubtitulo_ = new QLabel;
    produtosSubtitulo_->setObjectName(QStringLiteral("Produtos selecionados"));
    produtosSubtitulo_->setFont(AppTheme::current().font(13));
    linhaProdutos->addWidget(produtosTitulo_);
    linhaProdutos->addWidget(produtosSubtitulo_);
    // The controller is asked on each tap, so no selection opens while the settings are off,
    // whatever the frame does with taps when disabled.
    produtos_->aoTocar = [this] {
        if (controller_->enabled()) selecionarProdutos(this);
    };

    // The switch comes before the heading, so the heading is one of the children.
    QLabel* titulo = CartaoConfiguracao::texto(QStringLiteral("Leitura de etiquetas de balança"), 16, QFont::DemiBold);
    return CenterBox::cartao(QString(), {habilitar_, divisor, titulo, retorno, modoEIlustracao, produtos_});
}

QWidget* ConfigBalancaEtiquetadoraPage::cartaoExportacao() {
    using namespace config_balanca_etiquetadora_page;
    ConfigBalancaEtiquetadoraController* c = controller_.get();

    auto* texto = new QLabel(QStringLiteral("Exporte um arquivo para realizar a carga de produtos no software da balança."));
    texto->setWordWrap(true);
    texto->setFont(AppTheme::current().font(13));

    modelo_ = new DropDownButtonWidget(
        {.items = modelos(),
         .value = static_cast<int>(c->store().modeloBalancaEtiquetadora),
         .onChanged =
             [this, c](const QVariant& valor) {
                 // The list hands back the enum's number. A value that matches no model is ignored
                 // and leaves the store as it was.
                 const auto modelo = EnumModeloBalancaEtiquetadoraExtension::getByValue(valor.toInt());
                 if (!modelo) return;
                 c->store().setModeloBalancaEtiquetadora(*modelo);
                 c->setFormChanged(true);
                 // The version applies to Toledo alone, so another model clears it and Toledo
                 // starts at 5. Going from Toledo MGV6 to Elgin and back therefore ends on MGV5.
                 c->store().setToledoVersao(*modelo == EnumModeloBalancaEtiquetadora::toledo ? std::optional<int>(5)
                                                                                              : std::nullopt);
                 // Checks the new choice at once instead of waiting for exportar() to do it.
                 modelo_->validate();
             },
         .expanded = true,
         .onSaved =
             [c](const QVariant& valor) {
                 // Runs when exportar() calls save(). Unlike onChanged it makes no call to
                 // setToledoVersao() and does not mark the form as changed.
                 if (const auto modelo = EnumModeloBalancaEtiquetadoraExtension::getByValue(valor.toInt()))
                     c->store().setModeloBalancaEtiquetadora(*modelo);
             },
         .validator = [](const QVariant& valor) { return InputValidator::required(valor.isValid() ? valor.toString() : QString()); },
         .label = QStringLiteral("Modelo da balança"),
         .key = QStringLiteral("Modelo da balança")});

    mgv5_ = radio(QStringLiteral("MGV5"));
    mgv6_ = radio(QStringLiteral("MGV6"));
    // A group apart from the weight and price one: in a shared group, picking a version would
    // clear the chosen mode.
    auto* grupo = new QButtonGroup(this);
    grupo->addButton(mgv5_);
    grupo->addButton(mgv6_);
    // The version has no column in the settings table, so these two clicks do not call
    // setFormChanged(). It counts only for the layout of the exported file.
    connect(mgv5_, &QRadioButton::clicked, this, [c] { c->store().setToledoVersao(5); });
    connect(mgv6_, &QRadioButton::clicked, this, [c] { c->store().setToledoVersao(6); });
    // One parent for both version buttons lets refresh() show or hide the pair with a single call.
    versoes_ = new QWidget;
    auto* linhaVersoes = new QHBoxLayout(versoes_);
    linhaVersoes->setContentsMargins(0, 0, 0, 0);
    linhaVersoes->addWidget(mgv5_);
    linhaVersoes->addWidget(mgv6_);
    linhaVersoes->addStretch();

    informacao_ = new QLabel(QStringLiteral("Neste caso, será utilizado o modelo da <b>Toledo MGV6</b>"));
    informacao_->setObjectName(QStringLiteral("Informação Toledo MGV6"));
    informacao_->setWordWrap(true);
    informacao_->setFont(AppTheme::current().font(13));
    exportar_ = new QPushButton(QStringLiteral("Exportar"));
    exportar_->setObjectName(QStringLiteral("Exportar"));
    exportar_->setFont(AppTheme::current().font(14, QFont::DemiBold));
    exportar_->setCursor(Qt::PointingHandCursor);
    exportar_->setMinimumHeight(40);
    exportar_->setMinimumWidth(140);
    // arg() fills both %1 places with the orange and both %2 places with the light grey, so border
    // and text change colour together when the button is disabled.
    exportar_->setStyleSheet(QStringLiteral("QPushButton { border: 2px solid %1; border-radius: 20px; color: %1; background: white; "
                                            "padding: 0 24px; } QPushButton:disabled { border-color: %2; color: %2; }")
                                 .arg(QColor(0xF5, 0x7C, 0x00).name(), AppTheme::lightGrey().name()));
    // The page is passed on as a QPointer, which turns null if the page is destroyed while the
    // export is still waiting.
    connect(exportar_, &QPushButton::clicked, this, [this] { exportar(this); });
    auto* linhaExportar = new QWidget;
    auto* layoutExportar = new QHBoxLayout(linhaExportar);
    layoutExportar->setContentsMargins(0, 0, 0, 0);
    layoutExportar->addWidget(informacao_, 1);
    // The note takes no room while hidden; this stretch then keeps the button at the right edge.
    layoutExportar->addStretch();
    layoutExportar->addWidget(exportar_);

    return CenterBox::cartao(QStringLiteral("Exportar produtos"), {texto, modelo_, versoes_, linhaExportar});
}

// Copies the whole state into the widgets on each call instead of tracking what changed, so it can
// run after any signal and as often as needed. It writes nothing to the store, which keeps it from
// triggering itself.
void ConfigBalancaEtiquetadoraPage::refresh() {
    using namespace config_balanca_etiquetadora_page;
    const ConfigBalancaEtiquetadoraStore& s = controller_->store();
    // Gates the fields below but not habilitar_: a disabled switch could not be used to turn the
    // feature on again.
    const bool enabled = controller_->enabled();
    habilitar_->setChecked(s.habilitadoBalancaEtiquetadora);
    // In an exclusive group Qt ignores setChecked(false) on the checked button. Going from weight
    // to price, this line changes nothing and the next one, by checking valor_, unchecks peso_.
    peso_->setChecked(s.modoUtilizacao == EnumModoUtilizacaoBalancaEtiquetadora::Peso);
    valor_->setChecked(s.modoUtilizacao == EnumModoUtilizacaoBalancaEtiquetadora::Valor);
    peso_->setEnabled(enabled);
    valor_->setEnabled(enabled);
    ilustracao_->setVisible(enabled);
    ilustracao_->setPeso(s.modoUtilizacao != EnumModoUtilizacaoBalancaEtiquetadora::Valor);

    produtos_->setEnabled(enabled);
    // The labels get their colour from a style sheet, which would stay the same when the frame is
    // disabled, so the grey for the off state is chosen by hand. While on, the subtitle is the
    // more muted of the two.
    const QString cor = (enabled ? AppTheme::onSurface() : AppTheme::lightGrey()).name();
    produtosTitulo_->setStyleSheet(QStringLiteral("color: %1;").arg(cor));
    produtosSubtitulo_->setStyleSheet(QStringLiteral("color: %1;").arg(enabled ? AppTheme::muted().name() : cor));
    produtosSubtitulo_->setText(textoProdutos(controller_->produtos().size()));

    modelo_->setValue(static_cast<int>(s.modeloBalancaEtiquetadora));
    modelo_->setEnabled(enabled);
    versoes_->setVisible(s.isToledo());
    mgv5_->setChecked(s.toledoVersao == 5);
    mgv6_->setChecked(s.toledoVersao == 6);
    // These are the two models whose lines the service writes in the Toledo version 6 layout,
    // which is what the note tells the user.
    const bool outraMgv =
        s.modeloBalancaEtiquetadora == EnumModeloBalancaEtiquetadora::upx || s.modeloBalancaEtiquetadora == EnumModeloBalancaEtiquetadora::elgin;
    informacao_->setVisible(outraMgv);
    // Also off while a file is being generated, so the button cannot start a second export on top
    // of the first.
    exportar_->setEnabled(enabled && !s.gerandoArquivo);
    posicionarIlustracao();
}

// The page is resized along with its window, so a rotated or narrowed window is noticed here.
void ConfigBalancaEtiquetadoraPage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    posicionarIlustracao();
}

void ConfigBalancaEtiquetadoraPage::posicionarIlustracao() {
    // The top-level window is measured, not the page, so the choice follows the shape of the whole
    // screen area. Until the page has a parent, window() returns the page itself.
    const QWidget* janela = window();
    // Both conditions must hold. A 400 x 800 window stacks the two and limits the illustration to
    // 320; a 768 x 1366 one is portrait but not narrow, so they stay side by side with a limit of
    // 384.
    const bool retratoEstreito = janela->width() <= janela->height() && janela->width() < 600;
    linhaModo_->setDirection(retratoEstreito ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    ilustracao_->setMaximumWidth(int(janela->width() * (retratoEstreito ? 0.8 : 0.5)));
}

// Static, with the page as a QPointer, so the coroutine does not depend on a bare this that could
// dangle across the wait.
QCoro::Task<> ConfigBalancaEtiquetadoraPage::mostrarAjuda(QPointer<ConfigBalancaEtiquetadoraPage> page) {
    auto* texto = new QLabel(
        QStringLiteral("• <b>Peso: </b>use esta opção quando o valor no código de barras representa o peso do produto em "
                       "quilogramas.<br><br>• <b>Valor: </b>use esta opção quando o valor no código de barras representa o preço "
                       "final do produto."));
    texto->setWordWrap(true);
    texto->setFont(AppTheme::current().font(14));
    DefaultDialogOptions opcoes;
    opcoes.title = QStringLiteral("Retorno do código de barras");
    opcoes.key = QStringLiteral("Retorno do código de barras");
    opcoes.width = 500;
    opcoes.willHaveIntrinsicsWidth = false;
    opcoes.showCancelButton = false;
    // The button only pops the route. There is no cancel button because the dialog asks nothing.
    opcoes.actions = QList<DialogAction>{
        DialogAction::textButton(QStringLiteral("OK"), QStringLiteral("btn ok"), [] { Navigator::instance().popRoute(); })};
    co_await DialogRoute::showCard(page, new DefaultDialog(texto, opcoes));
}

// Hands the current selection to the product selection route together with a callback that saves
// the result. The awaited push lets exportar() wait for the selection before it looks at the
// products again.
QCoro::Task<> ConfigBalancaEtiquetadoraPage::selecionarProdutos(QPointer<ConfigBalancaEtiquetadoraPage> page) {
    if (!page) co_return;
    // A share of its own in the controller, taken before the first wait, keeps it alive for the
    // callback even if the page is closed meanwhile.
    std::shared_ptr<ConfigBalancaEtiquetadoraController> c = page->controller_;
    ProdutoSelecionarDto dto;
    dto.titulo = QStringLiteral("Balança etiquetadora");
    dto.subtitulo = QStringLiteral("Selecione os produtos que serão utilizados na balança etiquetadora.");
    for (const ProdutoDto& produto : c->produtos()) dto.produtosSelecionados << std::make_shared<ProdutoSelecionarStore>(produto, true, true);
    // Runs later, called from the selection, so it captures page and controller by value instead
    // of referring to locals of this function.
    const ProdutoSelecionarOnSave onSave = [page, c](ProdutosSelecionar linhas) -> QCoro::Task<> {
        // The selected lines are copied into the work item, so it does not depend on the
        // callback's parameter while the progress dialog is up.
        const auto salvar = [c, linhas](LoadingDialogController&) { c->salvarSelecao(linhas); };
        co_await LoadingDialog::inProgress(page, QStringLiteral("Salvando produtos"), salvar);
    };
    // Named before they are awaited: GCC 12 mishandles temporaries of an awaited expression.
    const QString rota = route().module(QStringLiteral("produto")).page(QStringLiteral("selecionar")).to();
    // The keys and the wrapped types are the contract with the selection route: a QVariant has to
    // be read back as the type that was put in.
    const QVariantMap argumentos{{QStringLiteral("dto"), QVariant::fromValue(dto)},
                                 {QStringLiteral("onSave"), QVariant::fromValue(onSave)}};
    co_await Modular::instance().pushNamed(rota, argumentos);
}

// Validates and saves the model, offers the selection when no product is chosen, then leaves the
// writing of the file to the controller. The page pointer is tested again after each wait that is
// followed by more work on the page.
QCoro::Task<> ConfigBalancaEtiquetadoraPage::exportar(QPointer<ConfigBalancaEtiquetadoraPage> page) {
    // Validation comes before save(), so a rejected choice does not reach the store. The null test
    // must be first, since the second half uses the page.
    if (!page || !page->modelo_->validate()) co_return;
    page->modelo_->save();
    std::shared_ptr<ConfigBalancaEtiquetadoraController> c = page->controller_;
    // An exception from an awaited task is thrown again at its co_await, so this one block also
    // covers the dialogs and the export. The button's handler drops the task, so an error not
    // caught here would reach no one.
    try {
        if (c->produtos().isEmpty()) {
            ConfirmDialogOptions opcoes;
            opcoes.textCancelButton = QStringLiteral("VOLTAR");
            opcoes.textConfirmButton = QStringLiteral("SELECIONAR PRODUTOS");
            const bool selecionar =
                co_await ConfirmDialog::confirm(page, QStringLiteral("Ops!"), QStringLiteral("Nenhum produto selecionado."), opcoes);
            // The answer alone is not enough: the page may have been closed while the question was
            // open.
            if (!selecionar || !page) co_return;
            co_await selecionarProdutos(page);
            // Still no product means the user came back without choosing any; the export then ends
            // without a message.
            if (!page || c->produtos().isEmpty()) co_return;
        }
        co_await c->exportarProdutos(QPointer<QWidget>(page.data()));
    } catch (const std::exception& error) {
        // An error that arrives after the page is gone has no page to be shown on and is dropped.
        if (page) ErrorDialog::show(page, error);
    }
}
