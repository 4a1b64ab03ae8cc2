/*
 * Builds the product form, has the controller fill and save it, and returns the saved product with
 * the cost and quantity typed. show() launches the dialog, the first showEvent starts the load,
 * and updateTextControllers then copies the controller's product into the fields. Picks of group,
 * subgroup and unit go straight into that product, while typed fields reach it, or the two number
 * members, only when salvar() saves the form. Each coroutine holds its own pointer to the
 * controller and checks that the dialog still exists after waiting, since it can be closed in
 * between.
 */
#include "app/modules/estoque/submodules/entrada/submodules/entrada_manual/components/cadastro_produto_entrada_manual_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/modules/estoque/submodules/entrada/submodules/entrada_manual/controllers/cadastro_produto_entrada_manual_controller.h"
#include "app/shared/components/app_bar/app_bar_widget.h"
#include "app/shared/components/busca/busca_widget.h"
#include "app/shared/components/dialogs/default_dialog.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/dialogs/loading_dialog.h"
#include "app/shared/components/form_fields/form_widget.h"
#include "app/shared/components/form_fields/numeric_up_down_form_field_widget.h"
#include "app/shared/components/form_fields/quantidade_digitada_formatter.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/components/widgets/circular_progress_indicator.h"
#include "app/shared/components/widgets/scroll_area.h"
#include "app/shared/router/modular.h"
#include "pkg_utils/masked/input_masked.h"
#include "pkg_utils/validators/greater_than_validator.h"
#include "pkg_utils/validators/input_validator.h"
#include "pkg_utils/validators/valor_maximo_validator.h"

namespace cadastro_produto_entrada_manual_dialog {

// One ceiling for both cost and quantity, used by their shared validator and by the quantity's
// range and formatter. Change it here so that what can be typed and what is accepted stay in step.
constexpr double kValorMaximo = 999999999999.0;

// Validates cost and quantity alike: above zero and no higher than kValorMaximo. The validator is
// static, so it is built on the first call and reused by both fields.
QString validarValor(const QString& texto) {
    static const InputValidator validador(
        {std::make_shared<GreaterThanValidator>(0), std::make_shared<ValorMaximoValidator>(kValorMaximo)}, true);
    return validador.validate(texto);
}

QString obrigatorio(const QString& texto) { return InputValidator::required(texto); }

// A digit or comma at a time, as the barcode field takes them.
class SoDigitos : public TextInputFormatter {
public:
    // Accepts or refuses the edit as a whole: one unwanted character gives back the old value, so
    // pasting "789A" over "12" leaves "12", not "789". An empty text passes the loop untouched,
    // which lets the field be cleared.
    TextEditingValue formatEditUpdate(const TextEditingValue& oldValue, const TextEditingValue& newValue) override {
        for (const QChar c : newValue.text)
            if (!c.isDigit() && c != u',') return oldValue;
        return newValue;
    }
};

// Keeps the subgroups not marked as deleted. One without a base has no deletion mark to read and
// counts as live: of a deleted one, a live one and one without a base, two remain. escolherGrupo
// uses the count to decide whether it has to ask.
QList<ProdSubgrupoDto> vivos(const ProdGrupoDto& grupo) {
    QList<ProdSubgrupoDto> subgrupos;
    for (const ProdSubgrupoDto& s : grupo.prodSubgrupos)
        if (!s.base || !s.base->isDeleted()) subgrupos << s;
    return subgrupos;
}

}  // namespace cadastro_produto_entrada_manual_dialog

// Only stores the starting values and builds the widgets. The fields stay empty until carregar()
// has finished, because the description, barcode, group and unit depend on what the controller
// loads.
CadastroProdutoEntradaManualDialog::CadastroProdutoEntradaManualDialog(
    QWidget* context, std::shared_ptr<CadastroProdutoEntradaManualController> controller, QString texto, bool telaCheia,
    QString precoCusto, QString quantidade)
    : DialogRoute(context),
      controller_(std::move(controller)),
      texto_(std::move(texto)),
      precoCustoInicial_(std::move(precoCusto)),
      quantidadeInicial_(std::move(quantidade)) {
    using namespace cadastro_produto_entrada_manual_dialog;
    setObjectName(QStringLiteral("CadastroProdutoEntradaManualDialog"));

    form_ = new FormWidget;
    auto* coluna = new QVBoxLayout(form_);
    coluna->setContentsMargins(telaCheia ? 16 : 0, 8, telaCheia ? 16 : 0, 8);
    coluna->setSpacing(8);
    TextFormFieldOptions descricao;
    descricao.label = QStringLiteral("Descrição");
    descricao.required = true;
    descricao.validator = obrigatorio;
    descricao.capitalizeSentences = true;
    descricao.key = QStringLiteral("DescricaoProdutoEntradaManual");
    // Typing does not touch the product. This runs from form_->save(), so the store keeps its
    // former description until salvar() has passed validation.
    descricao.onSaved = [this](const QString& v) { controller_->produto()->setDescricao(v); };
    descricao_ = new TextFormFieldWidget(descricao);
    coluna->addWidget(descricao_);

    auto* grupos = new QHBoxLayout;
    grupos->setSpacing(12);
    grupo_ = new BuscaWidget({.label = QStringLiteral("Grupo"),
                              .required = true,
                              .onTap = [this] { escolherGrupo(); },
                              .onClear =
                                  [this] {
                                      controller_->produto()->clearProdGrupo();
                                      // Redraws both fields, not just the group: with no group
                                      // left, mostrarGrupos also disables the subgroup search.
                                      mostrarGrupos();
                                  },
                              .key = QStringLiteral("GrupoProdutoEntradaManual")});
    subgrupo_ = new BuscaWidget({.label = QStringLiteral("Subgrupo"),
                                 .required = true,
                                 .onTap = [this] { escolherSubgrupo(); },
                                 .onClear =
                                     [this] {
                                         controller_->produto()->clearProdSubgrupo();
                                         mostrarGrupos();
                                     },
                                 .key = QStringLiteral("SubgrupoProdutoEntradaManual")});
    grupos->addWidget(grupo_, 1);
    grupos->addWidget(subgrupo_, 1);
    coluna->addLayout(grupos);

    auto* unidadeCodigo = new QHBoxLayout;
    unidadeCodigo->setSpacing(12);
    unidade_ = new BuscaWidget({.label = QStringLiteral("Unidade"),
                                .required = true,
                                .onTap = [this] { escolherUnidade(); },
                                .onClear =
                                    [this] {
                                        // Clearing puts a new blank unit in place of the old one
                                        // rather than a null pointer. The text is emptied by hand
                                        // because this field has no redraw of its own like
                                        // mostrarGrupos.
                                        controller_->produto()->setProdUnidade(ProdUnidadeStoreFactory::novo());
                                        unidade_->setText(QString());
                                    },
                                .key = QStringLiteral("UnidadeProdutoEntradaManual")});
    TextFormFieldOptions codigo;
    codigo.label = QStringLiteral("Código de barras");
    codigo.key = QStringLiteral("CodigoBarrasProdutoEntradaManual");
    codigo.formatter = std::make_shared<SoDigitos>();
    codigo.onSaved = [this](const QString& v) {
        ProdutoStore& produto = *controller_->produto();
        // A copy of the list, because the loop below removes codes from the product while walking
        // through it. After the loop the product has either the one code typed or, when the field
        // is blank, none.
        const CodigosBarrasStores atuais = produto.codigosBarras();
        for (const auto& c : atuais) produto.removerCodigoBarras(c);
        if (!v.trimmed().isEmpty())
            produto.adicionarCodigoBarras(std::make_shared<ProdCodBarrasStore>(std::nullopt, v.trimmed(), produto.base().id));
    };
    codigoBarras_ = new TextFormFieldWidget(codigo);
    codigoBarras_->lineEdit()->setInputMethodHints(Qt::ImhDigitsOnly);
    unidadeCodigo->addWidget(unidade_, 1);
    unidadeCodigo->addWidget(codigoBarras_, 1);
    coluna->addLayout(unidadeCodigo);

    auto* entrada = new QLabel(QStringLiteral("Entrada"));
    entrada->setFont(AppTheme::current().font(15, QFont::DemiBold));
    coluna->addWidget(entrada);
    auto* dica = new QLabel(QStringLiteral("Informe o preço de custo e quantidade recebida."));
    dica->setWordWrap(true);
    dica->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::muted().name()));
    coluna->addWidget(dica);
    auto* valores = new QHBoxLayout;
    valores->setSpacing(12);
    TextFormFieldOptions preco;
    preco.label = QStringLiteral("Preço de custo");
    preco.required = true;
    preco.prefix = QStringLiteral("R$");
    preco.key = QStringLiteral("PrecoCustoProdutoEntradaManual");
    preco.formatter = std::shared_ptr<TextInputFormatter>(InputMasked::currency());
    preco.validator = validarValor;
    // The field holds masked currency text, so it is turned into a number here. The cost is not
    // part of the product store and waits in this member until salvar() builds the result.
    preco.onSaved = [this](const QString& v) { precoCustoLido_ = QuantidadeDigitadaFormatter::numero(v); };
    precoCusto_ = new TextFormFieldWidget(preco);
    NumericUpDownFormFieldWidget::Options qtd;
    qtd.label = QStringLiteral("Quantidade");
    qtd.required = true;
    // The range starts at 0, but the validator asks for more than 0, so a quantity left at zero is
    // stopped when the form is validated.
    qtd.min = 0;
    qtd.max = kValorMaximo;
    qtd.step = 1;
    qtd.validator = validarValor;
    qtd.inputFormatter = std::make_shared<QuantidadeDigitadaFormatter>(true, kValorMaximo);
    qtd.key = QStringLiteral("QuantidadeProdutoEntradaManual");
    qtd.onSaved = [this](double v) { quantidadeLida_ = v; };
    quantidade_ = new NumericUpDownFormFieldWidget(qtd);
    valores->addWidget(precoCusto_, 1);
    valores->addWidget(quantidade_, 1);
    coluna->addLayout(valores);
    coluna->addStretch(1);

    corpo_ = new QStackedWidget;
    auto* espera = new QWidget;
    auto* centro = new QVBoxLayout(espera);
    centro->addWidget(new CircularProgressIndicator, 0, Qt::AlignCenter);
    // The order of the two addWidget calls on corpo_ matters: the spinner must be page 0 and the
    // form page 1, as the loading switch at the end of the constructor picks them by number.
    corpo_->addWidget(espera);
    QScrollArea* rolagem = newScrollArea(form_);
    // The form stands on the card's own white (a scroll area fills both by default).
    rolagem->viewport()->setAutoFillBackground(false);
    form_->setAutoFillBackground(false);
    corpo_->addWidget(rolagem);
    // In the card, the fixed minimum keeps the body from shrinking to the size of the spinner
    // while loading. In full screen the page gives it the height, so no minimum is needed.
    corpo_->setMinimumHeight(telaCheia ? 0 : 420);

    if (telaCheia) {
        setFullWindow(true);
        auto* pagina = new QWidget;
        pagina->setObjectName(QStringLiteral("CadastroProdutoEntradaManualPagina"));
        auto* layout = new QVBoxLayout(pagina);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        auto* voltar = AppBarWidget::iconButton(AppIcons::arrowBack(24, Qt::black), QStringLiteral("Voltar"), QStringLiteral("BtnVoltar"));
        connect(voltar, &QToolButton::clicked, this, [this] { closeRoute(); });
        auto* salvarBotao = AppBarWidget::iconButton(AppIcons::check(24, Qt::black), QStringLiteral("Salvar"), QStringLiteral("Salvar"));
        connect(salvarBotao, &QToolButton::clicked, this, [this] { salvar(); });
        AppBarOptions barra;
        barra.automaticallyImplyLeading = false;
        barra.actions = {salvarBotao};
        auto* appBar = new AppBarWidget(QStringLiteral("Cadastrar produto"), barra);
        // Index 0 puts the back button ahead of whatever the bar has already laid out. The
        // insertion depends on the bar using a horizontal box layout.
        if (auto* linha = qobject_cast<QHBoxLayout*>(appBar->layout())) linha->insertWidget(0, voltar);
        layout->addWidget(appBar);
        layout->addWidget(corpo_, 1);
        setCard(pagina);
    } else {
        DefaultDialogOptions opcoes;
        opcoes.title = QStringLiteral("Cadastrar produto");
        opcoes.showCancelButton = false;
        opcoes.actions = QList<DialogAction>{
            DialogAction::textButton(QStringLiteral("CANCELAR"), QStringLiteral("BtnCancelarCadastroProduto"),
                                     [this] { closeRoute(); }, DialogTextButton::Tone::Cancel),
            DialogAction::textButton(QStringLiteral("CONFIRMAR"), QStringLiteral("Salvar"), [this] { salvar(); })};
        opcoes.width = 500;
        opcoes.scrollable = false;
        // Both branches use the same corpo_ and call the same salvar() and closeRoute(), so
        // validation and saving do not differ between the full page and the card.
        setCard(new DefaultDialog(corpo_, opcoes));
    }
    // The controller reports every change by one signal, product edits included, so this runs
    // often and simply sets the page again. Passing this as context ends the connection with the
    // dialog, even if a running coroutine still keeps the controller alive.
    connect(controller_.get(), &CadastroProdutoEntradaManualController::changed, this,
            [this] { corpo_->setCurrentIndex(controller_->loading() ? 0 : 1); });
    // Connecting does not replay the current state, so the first page has to be chosen by hand.
    corpo_->setCurrentIndex(controller_->loading() ? 0 : 1);
}

QCoro::Task<std::optional<CadastroProdutoEntradaManualDialog::Resultado>> CadastroProdutoEntradaManualDialog::show(
    QWidget* context, QString texto, bool telaCheia, QString precoCusto, QString quantidade) {
    auto controller = Modular::get<CadastroProdutoEntradaManualController>();
    auto* dialogo = new CadastroProdutoEntradaManualDialog(context, std::move(controller), std::move(texto), telaCheia,
                                                           std::move(precoCusto), std::move(quantidade));
    const RouteAnswer resposta = co_await launch(dialogo);
    // Cancel and back close the route without a value, and that ends here as nullopt. An answer of
    // another type is treated the same way, so callers need to test only for an empty result.
    if (!resposta || !resposta->canConvert<Resultado>()) co_return std::nullopt;
    co_return resposta->value<Resultado>();
}

void CadastroProdutoEntradaManualDialog::showEvent(QShowEvent* event) {
    DialogRoute::showEvent(event);
    // A widget can get several show events, for example when hidden and shown again. Without this
    // flag a later one would load again and overwrite what the operator has typed.
    if (iniciado_) return;
    iniciado_ = true;
    // Zero delay puts the load on the next turn of the event loop, after this show event has been
    // handled. The timer is dropped if the dialog is destroyed first.
    QTimer::singleShot(0, this, [this] { carregar(); });
}

QCoro::Task<> CadastroProdutoEntradaManualDialog::carregar() {
    QPointer<CadastroProdutoEntradaManualDialog> self(this);
    // Shares ownership for as long as the coroutine runs. If the dialog is destroyed during the
    // wait, controller_ goes with it, but the controller must outlive its own load().
    auto controller = controller_;
    try {
        co_await controller->load(texto_);
    } catch (const std::exception& e) {
        if (self) ErrorDialog::show(self, e);
    }
    if (!self) co_return;
    // Reached after a failed load too. The controller stores the searched text before it reads the
    // defaults, so the operator still finds that text in the form and can go on by hand.
    updateTextControllers();
    descricao_->lineEdit()->setFocus();
}

// Copies from the product to the fields, overwriting whatever they hold, so it belongs right after
// loading and not later. Cost and quantity come from the strings given to the constructor, as the
// product has no place for them.
void CadastroProdutoEntradaManualDialog::updateTextControllers() {
    const ProdutoStore& produto = *controller_->produto();
    descricao_->setText(produto.descricao());
    mostrarGrupos();
    unidade_->setText(produto.prodUnidade() ? produto.prodUnidade()->descricao() : QString());
    // A product may have several codes but the form has one field, so the first is shown; an empty
    // list gives an empty field.
    codigoBarras_->setText(produto.codigosBarras().isEmpty() ? QString() : produto.codigosBarras().first()->codigoBarra());
    precoCusto_->setText(precoCustoInicial_);
    quantidade_->setText(quantidadeInicial_);
}

// Redraws group and subgroup together from the product, since the subgroup can be searched only
// while there is a group. Call it after any change to the group.
void CadastroProdutoEntradaManualDialog::mostrarGrupos() {
    const ProdutoStore& produto = *controller_->produto();
    const QString grupo = produto.prodGrupo() ? produto.prodGrupo()->descricao() : QString();
    grupo_->setText(grupo);
    subgrupo_->setText(produto.prodSubgrupo() ? produto.prodSubgrupo()->descricao() : QString());
    // A group whose description is blank counts as no group, the same test that escolherSubgrupo
    // makes before it opens the search.
    subgrupo_->setFieldEnabled(!grupo.trimmed().isEmpty());
}

QCoro::Task<> CadastroProdutoEntradaManualDialog::escolherGrupo() {
    QPointer<CadastroProdutoEntradaManualDialog> self(this);
    auto controller = controller_;
    try {
        const std::optional<ProdGrupoDto> grupo = co_await controller->selecionarGrupo();
        // Closing the search without a choice leaves the product's group and subgroup as they
        // were.
        if (!self || !grupo) co_return;
        ProdutoStore& produto = *controller->produto();
        produto.setProdGrupo(ProdGrupoStoreFactory::fromDto(*grupo));
        const QString idGrupo = grupo->base ? grupo->base->id : QString();
        // Decides whether the present subgroup can stay. Choosing group A again with a subgroup of
        // A keeps it; moving to group B does not match and goes on to replace it. A subgroup with
        // an empty description counts as none.
        const bool doGrupo = produto.prodSubgrupo() && !produto.prodSubgrupo()->descricao().isEmpty() &&
                             produto.prodSubgrupo()->idProdGrupo == idGrupo;
        if (!doGrupo) {
            const QList<ProdSubgrupoDto> subgrupos = cadastro_produto_entrada_manual_dialog::vivos(*grupo);
            // With exactly one live subgroup there is nothing to ask, so it is taken. With none,
            // or two or more, the old one is cleared and the subgroup search opens.
            if (subgrupos.size() == 1) {
                produto.setProdSubgrupo(ProdSubgrupoStoreFactory::fromDto(subgrupos.first()));
            } else {
                produto.clearProdSubgrupo();
                // Drawn before the wait so that the new group and the emptied subgroup already
                // show behind the search. If that search is cancelled, the subgroup stays empty.
                mostrarGrupos();
                co_await escolherSubgrupo();
                // The second search is another wait in which the dialog may have been closed, so
                // the earlier check no longer holds.
                if (!self) co_return;
            }
        }
        mostrarGrupos();
    } catch (const std::exception& e) {
        if (self) ErrorDialog::show(self, e);
    }
}

QCoro::Task<> CadastroProdutoEntradaManualDialog::escolherSubgrupo() {
    QPointer<CadastroProdutoEntradaManualDialog> self(this);
    auto controller = controller_;
    const std::shared_ptr<ProdGrupoStore> grupo = controller->produto()->prodGrupo();
    if (!grupo || grupo->descricao().trimmed().isEmpty()) co_return;
    try {
        const ProdGrupoDto registro = grupo->toDto();
        // The controller throws when the chosen subgroup belongs to another group. That lands in
        // the catch below, before the product is touched, so the former subgroup is kept.
        const std::optional<ProdSubgrupoDto> subgrupo = co_await controller->selecionarSubgrupo(registro);
        if (!self || !subgrupo) co_return;
        controller->produto()->setProdSubgrupo(ProdSubgrupoStoreFactory::fromDto(*subgrupo));
        subgrupo_->setText(subgrupo->descricao);
    } catch (const std::exception& e) {
        if (self) ErrorDialog::show(self, e);
    }
}

QCoro::Task<> CadastroProdutoEntradaManualDialog::escolherUnidade() {
    QPointer<CadastroProdutoEntradaManualDialog> self(this);
    auto controller = controller_;
    try {
        const std::optional<ProdUnidadeDto> unidade = co_await controller->selecionarUnidade();
        if (!self || !unidade) co_return;
        const std::shared_ptr<ProdUnidadeStore>& atual = controller->produto()->prodUnidade();
        const QString id = unidade->base ? unidade->base->id : QString();
        // Picking the unit already in use changes nothing, which avoids replacing the store and
        // sending out a needless change.
        if (atual && atual->base.id == id) co_return;
        controller->produto()->setProdUnidade(ProdUnidadeStoreFactory::fromDto(*unidade));
        unidade_->setText(unidade->descricao);
    } catch (const std::exception& e) {
        if (self) ErrorDialog::show(self, e);
    }
}

QCoro::Task<> CadastroProdutoEntradaManualDialog::salvar() {
    if (!form_->validate()) {
        // From the first refused attempt on, the fields validate themselves as they are edited, so
        // messages clear as each value is corrected.
        form_->setAutovalidate(true);
        co_return;
    }
    // Runs the onSaved callbacks, which fill the product and the two number members. It must come
    // after validation and before anything below reads them.
    form_->save();
    QPointer<CadastroProdutoEntradaManualDialog> self(this);
    auto controller = controller_;
    std::exception_ptr falha;
    try {
        const QString mensagem = QStringLiteral("Salvando...");
        // Captures the controller and not the dialog, so the save can run to its end even if the
        // dialog goes away meanwhile.
        std::function<QCoro::Task<>(LoadingDialogController&)> salvarProduto =
            [controller](LoadingDialogController&) { return controller->salvarProduto(); };
        co_await LoadingDialog::whileAwaiting(this, mensagem, std::move(salvarProduto));
    } catch (...) {
        // Kept for later instead of being shown here, so that the check on the dialog comes first.
        // On failure the dialog stays open with the typed values for another try.
        falha = std::current_exception();
    }
    if (!self) co_return;
    if (falha) {
        ErrorDialog::show(this, falha);
        co_return;
    }
    // Reads the product again after saving, because salvarProduto replaces it with the one the
    // service returned. The values follow the field order of Resultado: a cost of 12.5 and a
    // quantity of 3 give {12.5, product, 3}. Both numbers are doubles, so swapping them would
    // still compile.
    const Resultado resultado{precoCustoLido_, controller_->produto()->toDto(), quantidadeLida_};
    closeRoute(QVariant::fromValue(resultado));
}
