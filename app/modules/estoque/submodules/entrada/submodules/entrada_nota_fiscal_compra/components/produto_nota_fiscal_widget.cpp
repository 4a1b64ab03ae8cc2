/*
 * Shows one invoice line and lets the user tie it to a product, register a product for it or
 * change the quantity received. The controller holds the working state; the widget has two faces
 * over it, a choice panel and a form. `atualizar` picks the face and rebuilds the form when its
 * shape must change, and `preencherCampos` then copies the controller's values into the fields, so
 * they are called in that order. Slow actions go through `executar`, which shows a loading dialog,
 * reports a failure and tells the caller whether to go on. The same widget serves as a side panel
 * or as the card of a dialog, where finished actions also close it.
 */
#include "app/modules/estoque/submodules/entrada/submodules/entrada_nota_fiscal_compra/components/produto_nota_fiscal_widget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/shared/components/app_bar/app_bar_widget.h"
#include "app/shared/components/buttons/button_default_style.h"
#include "app/shared/components/buttons/button_widget.h"
#include "app/shared/components/busca/busca_widget.h"
#include "app/shared/components/dialogs/confirm_dialog.h"
#include "app/shared/components/dialogs/dialog_route.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/dialogs/loading_dialog.h"
#include "app/shared/components/form_fields/form_widget.h"
#include "app/shared/components/form_fields/text_form_field_widget.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/theme/app_theme.h"
#include "pkg_utils/extensions/string_extension.h"
#include "pkg_utils/masked/input_masked.h"
#include "pkg_utils/validators/double_validator.h"
#include "pkg_utils/validators/valor_maximo_validator.h"

namespace produto_nota_fiscal_widget {

constexpr int kLarguraBotao = 300;
constexpr int kLarguraCampoUnidade = 200;
constexpr int kLarguraOrigem = 110;

QLabel* texto(const QString& conteudo, int tamanho, bool negrito, const QColor& cor) {
    auto* label = new QLabel(conteudo);
    label->setWordWrap(true);
    label->setStyleSheet(QStringLiteral("font-size: %1px; font-weight: %2; color: %3;")
                             .arg(tamanho)
                             .arg(negrito ? 600 : 400)
                             .arg(cor.name()));
    return label;
}

// "Qtd. recebida": required, a number, above zero and within the largest quantity stored.
QString validarQuantidade(const QString& valor) {
    // The first rule broken gives the message, and a null string means the text is valid. The
    // order matters: the text is converted only after it has passed as a number.
    if (const QString obrigatorio = InputValidator::required(valor); !obrigatorio.isNull()) return obrigatorio;
    const DoubleValidator numero;
    if (numero.hasError(valor)) return numero.getMessage();
    if (StringExtension::convertToDouble(valor) <= 0) return QStringLiteral("Valor deve ser maior que zero");
    const ValorMaximoValidator maximo(999999999999);
    if (maximo.hasError(valor)) return maximo.getMessage();
    return QString();
}

// The invoice's value over the product's field, with the two-way arrows between them.
QHBoxLayout* linhaConversao(const QString& rotulo, QLabel* valor, QWidget* campo) {
    auto* linha = new QHBoxLayout;
    linha->setSpacing(12);
    auto* coluna = new QVBoxLayout;
    coluna->setSpacing(2);
    coluna->addWidget(texto(rotulo, 12, false, AppTheme::muted()));
    coluna->addWidget(valor);
    auto* origem = new QWidget;
    // Both conversion rows use this minimum, so their arrows and fields line up while the
    // invoice's values are narrower than it.
    origem->setMinimumWidth(kLarguraOrigem);
    origem->setLayout(coluna);
    linha->addWidget(origem, 0, Qt::AlignBottom);
    auto* setas = new QLabel;
    setas->setPixmap(AppIcons::sync(22, AppTheme::muted()));
    linha->addWidget(setas, 0, Qt::AlignBottom);
    // The field grows with the row up to this width; the stretch after it takes what is left over.
    campo->setMaximumWidth(kLarguraCampoUnidade);
    linha->addWidget(campo, 1);
    linha->addStretch(1);
    return linha;
}

}  // namespace produto_nota_fiscal_widget

ProdutoNotaFiscalWidget::ProdutoNotaFiscalWidget(std::shared_ptr<EntradaItemStore> item, Opcoes opcoes, QWidget* parent)
    : QWidget(parent), item_(std::move(item)), opcoes_(std::move(opcoes)) {
    using namespace produto_nota_fiscal_widget;
    setObjectName(QStringLiteral("ProdutoNotaFiscalWidget"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#ProdutoNotaFiscalWidget { background: %1; }").arg(AppTheme::surface().name()));
    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(0);
    if (opcoes_.dialogo) {
        QToolButton* fecharBotao =
            AppBarWidget::iconButton(AppIcons::close(24, Qt::black), QStringLiteral("Fechar"), QStringLiteral("BtnFecharProduto"));
        connect(fecharBotao, &QToolButton::clicked, this, &ProdutoNotaFiscalWidget::fechar);
        QToolButton* salvarBotao =
            AppBarWidget::iconButton(AppIcons::check(24, Qt::black), QStringLiteral("Salvar"), QStringLiteral("BtnSalvarProduto"));
        connect(salvarBotao, &QToolButton::clicked, this, [this] { salvar(); });
        // Kept so that `atualizar` can hide it while there is nothing to save.
        salvarDialogo_ = salvarBotao;
        coluna->addWidget(new AppBarWidget(QStringLiteral("Produto"),
                                           {.actions = {salvarBotao, fecharBotao}, .automaticallyImplyLeading = false}));
    }
    faces_ = new QStackedWidget;
    // The order of the pages is fixed: `atualizar` selects 0 for the choice panel and 1 for the
    // form.
    faces_->addWidget(painelNaoEncontrado());
    auto* rolagem = new QScrollArea;
    rolagem->setFrameShape(QFrame::NoFrame);
    rolagem->setWidgetResizable(true);
    auto* conteudo = new QWidget;
    // The form is not built here. This layout stays for the widget's whole life and receives each
    // form that `construirFormulario` makes.
    colunaFormulario_ = new QVBoxLayout(conteudo);
    colunaFormulario_->setContentsMargins(20, 16, 20, 16);
    rolagem->setWidget(conteudo);
    faces_->addWidget(rolagem);
    coluna->addWidget(faces_, 1);
    // The panel has its own cancel and save buttons at the bottom; the dialog has save and close
    // in its bar instead.
    if (!opcoes_.dialogo) {
        comandos_ = new QWidget;
        comandos_->setObjectName(QStringLiteral("ComandosProdutoNotaFiscal"));
        auto* linha = new QHBoxLayout(comandos_);
        linha->setContentsMargins(20, 8, 20, 16);
        linha->addStretch(1);
        auto* cancelarBotao = new QPushButton(QStringLiteral("CANCELAR"));
        cancelarBotao->setObjectName(QStringLiteral("BtnCancelarProduto"));
        cancelarBotao->setFlat(true);
        cancelarBotao->setCursor(Qt::PointingHandCursor);
        cancelarBotao->setStyleSheet(QStringLiteral("QPushButton { border: none; padding: 8px 16px; font-weight: 600; color: %1; }")
                                         .arg(AppTheme::current().colors().primary.name()));
        connect(cancelarBotao, &QPushButton::clicked, this, &ProdutoNotaFiscalWidget::cancelar);
        linha->addWidget(cancelarBotao);
        auto* salvarBotao = new ButtonWidget([this] { salvar(); }, QStringLiteral("Salvar"),
                                             {.iconWidget = AppIcons::check(18, Qt::white), .key = QStringLiteral("BtnSalvarProduto")});
        salvarBotao->setMinimumWidth(140);
        linha->addWidget(salvarBotao);
        coluna->addWidget(comandos_);
    }

    ProdutoNotaFiscalController* c = opcoes_.controller.get();
    // The line is handed over before the signal is connected, so what the controller announces
    // while taking it does not reach this widget. The two calls at the end of the constructor do
    // the first drawing.
    c->setEntradaItemStore(item_);
    connect(c, &ObservableStore::changed, this, [this] {
        // The controller announces more than this flag, so only a flip of it passes. Typing "12"
        // sets the flag twice, but `onEditing(true)` is called once and the buttons are refreshed
        // once.
        if (opcoes_.controller->formChanged() == editando_) return;
        editando_ = opcoes_.controller->formChanged();
        if (opcoes_.onEditing) opcoes_.onEditing(editando_);
        atualizar();
    });
    atualizar();
    // Needed even though `atualizar` fills a form it has just built: when the line starts on the
    // choice panel there is no form, and this call puts the description there.
    preencherCampos();
}

ProdutoNotaFiscalWidget::~ProdutoNotaFiscalWidget() {
    // A widget destroyed in the middle of an edit would otherwise leave its owner believing that
    // the edit goes on.
    if (opcoes_.onEditing) opcoes_.onEditing(false);
}

QWidget* ProdutoNotaFiscalWidget::painelNaoEncontrado() {
    using namespace produto_nota_fiscal_widget;
    auto* painel = new QWidget;
    painel->setObjectName(QStringLiteral("ProdutoNaoEncontradoWidget"));
    auto* coluna = new QVBoxLayout(painel);
    coluna->setContentsMargins(24, 24, 24, 24);
    coluna->setSpacing(10);
    coluna->addStretch(1);
    auto* selecionado = texto(QStringLiteral("Item selecionado:"), 13, false, AppTheme::muted());
    selecionado->setAlignment(Qt::AlignCenter);
    coluna->addWidget(selecionado);
    // Empty for now; `preencherCampos` writes the line's description into it.
    descricaoNaoEncontrado_ = texto(QString(), 16, true, AppTheme::onSurface());
    descricaoNaoEncontrado_->setAlignment(Qt::AlignCenter);
    coluna->addWidget(descricaoNaoEncontrado_);
    coluna->addSpacing(16);
    auto* escolha = texto(QStringLiteral("Escolha uma opção:"), 13, false, AppTheme::muted());
    escolha->setAlignment(Qt::AlignCenter);
    coluna->addWidget(escolha);
    auto* cadastrarBotao = new ButtonWidget([this] { cadastrar(); }, QStringLiteral("Cadastrar produto"),
                                            {.style = ButtonDefaultStyle::Secondary, .key = QStringLiteral("BtnCadastrarProduto")});
    auto* selecionarBotao = new ButtonWidget([this] { selecionarProduto(); }, QStringLiteral("Selecionar produto cadastrado"),
                                             {.key = QStringLiteral("BtnSelecionarProdutoCadastrado")});
    // One fixed width for both, so the two choices look like a pair whatever the length of their
    // texts.
    for (ButtonWidget* botao : {cadastrarBotao, selecionarBotao}) {
        botao->setFixedWidth(kLarguraBotao);
        coluna->addWidget(botao, 0, Qt::AlignHCenter);
    }
    coluna->addStretch(1);
    return painel;
}

// The fields open to edits depend on the option and on whether the product is registered, so
// the form is built again when either changes.
void ProdutoNotaFiscalWidget::construirFormulario() {
    using namespace produto_nota_fiscal_widget;
    const ProdutoNotaFiscalController& c = *opcoes_.controller;
    const bool cadastrando = c.opcao() == ProdutoNotaFiscalController::Opcao::cadastrar;
    const bool registrado = !c.produtoNaoEncontradoVisible();
    // Remembers what this form was built for. `atualizar` compares it with the controller's
    // present state to decide whether another form is needed.
    construidoPara_ = std::make_pair(c.opcao(), registrado);
    // No unit has -1 decimals, so the next `preencherCampos` is sure to install a formatter on the
    // new quantity field.
    casasDecimais_ = -1;
    // Deleted later rather than at once, because a rebuild can start inside the clear callback of
    // a field that belongs to this very form.
    if (formulario_) formulario_->deleteLater();
    form_ = new FormWidget;
    formulario_ = form_;
    auto* coluna = new QVBoxLayout(form_);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(12);
    // Untying makes sense only while the line has a registered product.
    if (registrado) {
        auto* desvincularBotao = new QPushButton(QIcon(AppIcons::callSplit(20, AppTheme::error())), QStringLiteral("Desvincular produto"));
        desvincularBotao->setObjectName(QStringLiteral("BtnDesvincularProduto"));
        desvincularBotao->setFlat(true);
        desvincularBotao->setCursor(Qt::PointingHandCursor);
        desvincularBotao->setStyleSheet(
            QStringLiteral("QPushButton { border: none; text-align: left; font-weight: 600; color: %1; }").arg(AppTheme::error().name()));
        connect(desvincularBotao, &QPushButton::clicked, this, [this] { desvincular(); });
        coluna->addWidget(desvincularBotao, 0, Qt::AlignLeft);
        coluna->addWidget(texto(QStringLiteral("Desfazer a relação entre o item da nota fiscal e o produto cadastrado."), 12, false,
                                AppTheme::muted()));
    }
    // Editable only while a product is being registered; for a product already registered the
    // description is just shown.
    descricao_ = new TextFormFieldWidget({.label = QStringLiteral("Descrição"),
                                          .required = true,
                                          .enabled = cadastrando,
                                          .onSaved = [this](const QString& t) { opcoes_.controller->produto()->setDescricao(t.trimmed()); },
                                          .capitalizeSentences = true,
                                          .key = QStringLiteral("FieldDescricaoProduto")});
    coluna->addWidget(descricao_);
    // A group whose description is blank counts as no group, so the subgroup is then neither
    // enabled nor required.
    const bool grupoComNome = c.produto()->prodGrupo() && !c.produto()->prodGrupo()->descricao().trimmed().isEmpty();
    grupo_ = new BuscaWidget({.label = QStringLiteral("Grupo"),
                              .required = cadastrando,
                              .enabled = cadastrando,
                              .onTap = [this] { escolherGrupo(); },
                              // Without a group there is no subgroup to choose.
                              .onClear = cadastrando ? std::function<void()>([this] {
                                  opcoes_.controller->produto()->clearProdGrupo();
                                  // The subgroup's enabled and required states are fixed when the
                                  // field is made, so clearing the group takes a new form and not
                                  // just a refill.
                                  construirFormulario();
                                  preencherCampos();
                              })
                                                     : std::function<void()>(),
                              .key = QStringLiteral("FieldGrupoProduto")});
    subgrupo_ = new BuscaWidget({.label = QStringLiteral("Subgrupo"),
                                 .required = cadastrando && grupoComNome,
                                 .enabled = cadastrando && grupoComNome,
                                 .onTap = [this] { escolherSubgrupo(); },
                                 .onClear = cadastrando ? std::function<void()>([this] {
                                     // Clearing the subgroup changes no other field's state, so a
                                     // refill is enough here.
                                     opcoes_.controller->produto()->clearProdSubgrupo();
                                     preencherCampos();
                                 })
                                                        : std::function<void()>(),
                                 .key = QStringLiteral("FieldSubgrupoProduto")});
    auto* grupos = new QHBoxLayout;
    grupos->setSpacing(12);
    grupos->addWidget(grupo_, 1);
    grupos->addWidget(subgrupo_, 1);
    coluna->addLayout(grupos);
    coluna->addSpacing(6);
    coluna->addWidget(texto(QStringLiteral("Unidade"), 15, true, AppTheme::onSurface()));
    coluna->addWidget(texto(QStringLiteral("Informe a unidade de venda e a quantidade total recebida deste produto."), 12, false,
                            AppTheme::muted()));
    unidade_ = new BuscaWidget({.label = QStringLiteral("Unidade de venda"),
                                .required = cadastrando,
                                .enabled = cadastrando,
                                .onTap = [this] { escolherUnidade(); },
                                .onClear = cadastrando ? std::function<void()>([this] {
                                    // The unit is replaced by a new one instead of being removed.
                                    // The refill then follows the number of decimals the
                                    // controller gives for it.
                                    opcoes_.controller->produto()->setProdUnidade(ProdUnidadeStoreFactory::novo());
                                    preencherCampos();
                                })
                                                       : std::function<void()>(),
                                .key = QStringLiteral("FieldUnidadeVenda")});
    unidadeNf_ = texto(QString(), 15, true, AppTheme::onSurface());
    coluna->addLayout(linhaConversao(QStringLiteral("Unidade NF"), unidadeNf_, unidade_));
    quantidade_ = new TextFormFieldWidget({.label = QStringLiteral("Qtd. recebida"),
                                           .validator = validarQuantidade,
                                           .onChanged =
                                               [this](const QString& t) {
                                                   ProdutoNotaFiscalController& controller = *opcoes_.controller;
                                                   // Raises the flag that brings up the save buttons
                                                   // and makes `salvar` in a dialog save instead of
                                                   // just closing.
                                                   controller.setFormChanged(true);
                                                   // Text that is empty or not a number counts as 0, so
                                                   // the controller does not keep the previous
                                                   // quantity: typing 12 and then erasing it leaves 0.
                                                   // The field's validator refuses such text when the
                                                   // form is validated.
                                                   const bool numero = !t.trimmed().isEmpty() && !DoubleValidator().hasError(t);
                                                   controller.setQuantidade(numero ? StringExtension::convertToDouble(t) : 0);
                                               },
                                           .key = QStringLiteral("FieldQtdRecebida")});
    quantidade_->lineEdit()->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    quantidadeNf_ = texto(QString(), 15, true, AppTheme::onSurface());
    coluna->addLayout(linhaConversao(QStringLiteral("Quantidade NF"), quantidadeNf_, quantidade_));
    coluna->addStretch(1);
    colunaFormulario_->addWidget(form_);
}

void ProdutoNotaFiscalWidget::atualizar() {
    const ProdutoNotaFiscalController& c = *opcoes_.controller;
    // Both conditions are needed: once registering is chosen the product is still not found, yet
    // the form has to show.
    const bool naoEncontrado = c.produtoNaoEncontradoVisible() && c.opcao() == ProdutoNotaFiscalController::Opcao::nenhuma;
    faces_->setCurrentIndex(naoEncontrado ? 0 : 1);
    // The form is kept while the option and the registered state stay the same. One built for
    // (cadastrar, false) no longer matches once the product is registered, and is then replaced
    // and filled.
    if (!naoEncontrado && construidoPara_ != std::make_pair(c.opcao(), !c.produtoNaoEncontradoVisible())) {
        construirFormulario();
        preencherCampos();
    }
    if (comandos_) comandos_->setVisible(c.formChanged());
    // In a dialog, save is hidden only while the line has no registered product and nothing has
    // changed, which is when there is nothing to save.
    if (salvarDialogo_) salvarDialogo_->setVisible(!c.produtoNaoEncontradoVisible() || c.formChanged());
}

void ProdutoNotaFiscalWidget::preencherCampos() {
    const ProdutoNotaFiscalController& c = *opcoes_.controller;
    const ProdutoStore& produto = *c.produto();
    // Comes before the test for a form, because the choice panel can be showing when no form has
    // been built. The text is the line's own description, not the working product's.
    descricaoNaoEncontrado_->setText(item_->descricaoProduto());
    if (!form_) return;
    descricao_->setText(produto.descricao());
    grupo_->setText(produto.prodGrupo() ? produto.prodGrupo()->descricao() : QString());
    subgrupo_->setText(produto.prodSubgrupo() ? produto.prodSubgrupo()->descricao() : QString());
    unidade_->setText(produto.prodUnidade() ? produto.prodUnidade()->descricao() : QString());
    unidadeNf_->setText(c.unidadeProdutoNotaFiscalDisplay());
    quantidadeNf_->setText(c.quantidadeProdutoNotaFiscalDisplay());
    // The formatter is replaced only when the number of decimals changes, and before the text is
    // set, so that the quantity goes into a field already masked for its decimals.
    if (casasDecimais_ != c.numeroCasasDecimaisQuantidade()) {
        casasDecimais_ = c.numeroCasasDecimaisQuantidade();
        quantidade_->setFormatter(InputMasked::decimal(casasDecimais_));
    }
    quantidade_->setText(c.quantidadeProdutoEntradaDisplay());
}

void ProdutoNotaFiscalWidget::fechar() {
    // Does nothing in panel mode, so the actions shared by both modes can end with it without
    // asking which one they are in.
    if (opcoes_.dialogo) DialogRoute::closeRouteOf(this);
}

// Runs an action under the loading dialog. The answer is true only if the action finished without
// an exception and the widget still exists; after false the caller must stop.
QCoro::Task<bool> ProdutoNotaFiscalWidget::executar(QString mensagem, std::function<QCoro::Task<>()> acao) {
    QPointer<ProdutoNotaFiscalWidget> self(this);
    // The exception is carried out of the handler so that the widget's existence is tested first.
    // If the widget has gone, the failure is dropped, as there is no parent left for the error
    // dialog.
    std::exception_ptr falha;
    try {
        std::function<QCoro::Task<>(LoadingDialogController&)> fluxo = [acao](LoadingDialogController&) -> QCoro::Task<> {
            co_await acao();
        };
        co_await LoadingDialog::whileAwaiting(this, std::move(mensagem), std::move(fluxo));
    } catch (...) {
        falha = std::current_exception();
    }
    if (!self) co_return false;
    if (falha) {
        ErrorDialog::show(this, falha);
        co_return false;
    }
    co_return true;
}

QCoro::Task<> ProdutoNotaFiscalWidget::cadastrar() {
    QPointer<ProdutoNotaFiscalWidget> self(this);
    // A copy of the shared pointer, captured by the action as well, keeps the controller alive
    // while it works even if the widget is destroyed meanwhile.
    auto c = opcoes_.controller;
    std::function<QCoro::Task<>()> acao = [c] { return c->cadastrar(); };
    const bool feito = co_await executar(QStringLiteral("Carregando configurações padrões do produto..."), std::move(acao));
    if (!self || !feito) co_return;
    atualizar();
    preencherCampos();
    // The timer belongs to the widget and does not fire once it is destroyed. The field is looked
    // up when it fires, so the focus goes to the form in place at that moment.
    QTimer::singleShot(50, this, [this] {
        if (descricao_) descricao_->lineEdit()->setFocus();
    });
}

QCoro::Task<> ProdutoNotaFiscalWidget::selecionarProduto() {
    QPointer<ProdutoNotaFiscalWidget> self(this);
    auto c = opcoes_.controller;
    // The search opens with the description the working product has now, so the user starts from
    // the invoice line's candidates.
    QCoro::Task<std::optional<ProdutoDto>> busca = opcoes_.seletores.produto(c->produto()->descricao());
    const std::optional<ProdutoDto> escolhido = co_await std::move(busca);
    // Closing the search without a choice leaves the line as it was.
    if (!self || !escolhido) co_return;
    // Copied into the action, which then depends on no variable of this coroutine.
    const ProdutoDto produto = *escolhido;
    std::function<QCoro::Task<>()> acao = [c, produto] { return c->vincularProduto(produto); };
    const bool feito = co_await executar(QStringLiteral("Salvando produto..."), std::move(acao));
    if (!self || !feito) co_return;
    atualizar();
    preencherCampos();
    fechar();
}

QCoro::Task<> ProdutoNotaFiscalWidget::desvincular() {
    QPointer<ProdutoNotaFiscalWidget> self(this);
    ConfirmDialogOptions opcoes;
    opcoes.textConfirmButton = QStringLiteral("Desvincular");
    const bool confirmado = co_await ConfirmDialog::confirm(this, QString(), QStringLiteral("Desvincular produto?"), opcoes);
    // Nothing has been changed up to this point, so a refusal needs no undoing.
    if (!self || !confirmado) co_return;
    auto c = opcoes_.controller;
    std::function<QCoro::Task<>()> acao = [c] { return c->desvincularProduto(); };
    const bool feito = co_await executar(QStringLiteral("Desvinculando..."), std::move(acao));
    if (!self || !feito) co_return;
    // The owner is told only after the action has succeeded, and before a dialog closes, while the
    // widget still holds the item.
    if (opcoes_.onUpdate) opcoes_.onUpdate(*item_);
    atualizar();
    preencherCampos();
    fechar();
}

QCoro::Task<> ProdutoNotaFiscalWidget::salvar() {
    QPointer<ProdutoNotaFiscalWidget> self(this);
    auto c = opcoes_.controller;
    // In a dialog with nothing changed, save is the same as close: no validation and no write.
    if (opcoes_.dialogo && !c->formChanged()) {
        fechar();
        co_return;
    }
    // Without a form there are no fields to validate. An invalid field ends the save here, with
    // the edits still in place.
    if (!form_ || !form_->validate()) co_return;
    // Runs the fields' `onSaved`, which puts the trimmed description into the working product, so
    // it has to come before the controller's own `salvar`.
    form_->save();
    // The option is read before the action starts, as the message must describe what is about to
    // happen.
    const QString mensagem = c->opcao() == ProdutoNotaFiscalController::Opcao::cadastrar ? QStringLiteral("Cadastrando produto...")
                                                                                         : QStringLiteral("Salvando produto...");
    std::function<QCoro::Task<>()> acao = [c] { return c->salvar(); };
    const bool feito = co_await executar(mensagem, std::move(acao));
    // After a failure the fields are not refilled, so the user can correct them and save again.
    if (!self || !feito) co_return;
    if (opcoes_.onUpdate) opcoes_.onUpdate(*item_);
    atualizar();
    preencherCampos();
    fechar();
}

void ProdutoNotaFiscalWidget::cancelar() {
    ProdutoNotaFiscalController& c = *opcoes_.controller;
    // The flag and the option are reset before the line is handed over again, and the fields are
    // then refilled from the controller. With the option back at `nenhuma`, a line whose product
    // is not found returns to the choice panel.
    c.setFormChanged(false);
    c.setOpcao(ProdutoNotaFiscalController::Opcao::nenhuma);
    c.setEntradaItemStore(item_);
    // Called directly because the signal's handler reacts only to the changed flag, while the
    // option has been reset as well.
    atualizar();
    preencherCampos();
}

QCoro::Task<> ProdutoNotaFiscalWidget::escolherGrupo() {
    QPointer<ProdutoNotaFiscalWidget> self(this);
    QCoro::Task<std::optional<ProdGrupoDto>> busca = opcoes_.seletores.grupo();
    const std::optional<ProdGrupoDto> grupo = co_await std::move(busca);
    if (!self || !grupo) co_return;
    // The controller's answer says whether to go straight on to choosing a subgroup.
    const bool escolherSub = opcoes_.controller->escolherGrupo(*grupo);
    // `atualizar` would not rebuild here, since neither the option nor the registered state has
    // changed; yet the subgroup field must be enabled for a group that has a name.
    construirFormulario();
    preencherCampos();
    // The last step, so nothing of this widget is used after the wait.
    if (escolherSub) co_await escolherSubgrupo();
}

QCoro::Task<> ProdutoNotaFiscalWidget::escolherSubgrupo() {
    QPointer<ProdutoNotaFiscalWidget> self(this);
    const std::shared_ptr<ProdGrupoStore> grupo = opcoes_.controller->produto()->prodGrupo();
    // Subgroups are looked up by group, so without one there is nothing to offer.
    if (!grupo) co_return;
    QCoro::Task<std::optional<ProdSubgrupoDto>> busca = opcoes_.seletores.subgrupo(grupo->toDto());
    const std::optional<ProdSubgrupoDto> subgrupo = co_await std::move(busca);
    if (!self || !subgrupo) co_return;
    // This call does not go through `executar`, so its exception is caught here; the task is often
    // started without being awaited, and the user would not see the failure. The fields are then
    // left unfilled by this choice.
    try {
        opcoes_.controller->escolherSubgrupo(*subgrupo);
    } catch (const std::exception& e) {
        ErrorDialog::show(this, e);
        co_return;
    }
    preencherCampos();
}

QCoro::Task<> ProdutoNotaFiscalWidget::escolherUnidade() {
    QPointer<ProdutoNotaFiscalWidget> self(this);
    QCoro::Task<std::optional<ProdUnidadeDto>> busca = opcoes_.seletores.unidade();
    const std::optional<ProdUnidadeDto> unidade = co_await std::move(busca);
    if (!self || !unidade) co_return;
    opcoes_.controller->escolherUnidade(*unidade);
    // Besides the unit's name, the refill updates the quantity's mask when the controller now
    // gives another number of decimals.
    preencherCampos();
}

QCoro::Task<> ProdutoNotaFiscalWidget::show(QWidget* context, std::shared_ptr<EntradaItemStore> item, Opcoes opcoes) {
    // Set here whatever the caller passed, since the bar with save and close, and `fechar` itself,
    // depend on it.
    opcoes.dialogo = true;
    auto* route = new DialogRoute(context);
    route->setObjectName(QStringLiteral("ProdutoNotaFiscalDialog"));
    route->setFullWindow(true);
    route->setCard(new ProdutoNotaFiscalWidget(std::move(item), std::move(opcoes)));
    // Waits for the dialog's end, so a caller that awaits `show` goes on only after it has closed.
    co_await DialogRoute::launch(route);
}
