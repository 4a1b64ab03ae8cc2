/*
 * Builds the product form and moves values between its fields and the product store held by a
 * shared controller. Typing writes straight to the store, and preencherCampos copies the store
 * back to the fields after a load, a pick, a clear, a clone or an import. The four price fields
 * also recalculate one another through the store. Saving and deleting first pass through
 * coroutines that may ask for another operator's authorisation. Dialogs are awaited, so the page
 * can be destroyed meanwhile; code that resumes tests a QPointer before touching it, while a
 * shared_ptr keeps the controller alive.
 */
#include "app/modules/produto/cadastro/pages/produto_cadastro_page.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpressionValidator>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/modules/produto/cadastro/cadastro_automatico/cadastro_automatico_produto_dialog.h"
#include "app/modules/produto/cadastro/components/linha_formulario.h"
#include "app/modules/administrativo/operadores/components/dialogs/solicitar_permissao_admin_dialog.h"
#include "app/modules/administrativo/operadores/submodules/permissoes/utils/autorizacao_alteracao_estoque.h"
#include "app/app_controller.h"
#include "app/modules/produto/cadastro/components/produto_cadastro_tour.h"
#include "app/modules/produto/cadastro/components/codigo_produto_balanca_etiquetadora_expanded.h"
#include "app/modules/produto/cadastro/components/complementos/produto_complementos_expanded.h"
#include "app/modules/produto/cadastro/components/plataformas/produto_plataformas_venda_expanded.h"
#include "app/modules/produto/cadastro/components/ponto_impressao_expanded.h"
#include "app/modules/produto/cadastro/components/produto_autoatendimento_expanded.h"
#include "app/modules/produto/cadastro/components/produto_codigos_barras_expanded.h"
#include "app/modules/produto/cadastro/components/produto_producao_expanded.h"
#include "app/modules/produto/exceptions/operador_nao_alterar_estoque_preco_venda_produto.h"
#include "app/modules/produto/cadastro/components/produto_fiscal_widget.h"
#include "app/modules/produto/cadastro/components/produto_fotos_cadastro_widget.h"
#include "app/modules/produto/cadastro/components/produto_multissabor_expanded.h"
#include "app/shared/components/app_bar/app_bar_widget.h"
#include "app/shared/components/busca/busca_widget.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/form_fields/text_area_form_field_widget.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/components/scaffold_form/scaffold_form.h"
#include "app/shared/exceptions/csosn_invalido_exception.h"
#include "app/shared/extensions/string_list_extension.h"
#include "pkg_utils/extensions/double_extension.h"
#include "pkg_utils/extensions/string_extension.h"
#include "pkg_utils/masked/currency_input_formatter.h"
#include "pkg_utils/masked/decimal_input_formatter.h"

namespace {

// Turns masked text into the number the store keeps. Empty text and a lone minus give 0, so a
// half-typed field never reaches the conversion.
double numeroDigitado(const QString& texto) {
    const QString limpo = texto.trimmed();
    // A lone minus is the start of a negative stock being typed.
    if (limpo.isEmpty() || limpo == QLatin1String("-")) return 0;
    // The dots are thousands separators and go before the conversion: "1.234,56" is handed over as
    // "1234,56". A dot is therefore never read as a decimal point here.
    return StringExtension::convertToDouble(QString(limpo).remove(QLatin1Char('.')));
}


// Shared builder for the six quantity and price fields. `escrever` stores the parsed number and
// the optional `depois` runs what depends on it; both are copied into the field's callbacks, so
// whatever they capture must live as long as the field.
TextFormFieldWidget* campoNumerico(const QString& rotulo, const QString& chave, const QString& prefixo,
                                   std::shared_ptr<TextInputFormatter> mascara, std::function<void(double)> escrever,
                                   std::function<void()> depois = {}) {
    TextFormFieldOptions o;
    o.label = rotulo;
    o.key = chave;
    o.prefix = prefixo;
    o.formatter = std::move(mascara);
    // An empty string means valid. The limit is inclusive: 999999999999 passes and 1000000000000
    // gets the message. No lower bound is tested, so negative values pass.
    o.validator = [](const QString& texto) {
        return numeroDigitado(texto) > 999999999999.0 ? QStringLiteral("O valor máximo é ") +
                                                            DoubleExtension::numberFormat(999999999999.0, 0)
                                                      : QString();
    };
    // The store is written before `depois` runs, because the recalculations in `depois` read the
    // number from the store and would otherwise work with the previous one.
    o.onChanged = [escrever, depois](const QString& texto) {
        escrever(numeroDigitado(texto));
        if (depois) depois();
    };
    // Saving writes the number again but leaves `depois` out, so it starts no new price
    // calculation.
    o.onSaved = [escrever](const QString& texto) { escrever(numeroDigitado(texto)); };
    auto* campo = new TextFormFieldWidget(o);
    campo->lineEdit()->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    return campo;
}

}  // namespace

// Compares the product as opened with the edited store and returns the texts for the authorisation
// request, or nullopt when neither sale price nor stock changed. It only reads its arguments;
// validarPermissao decides what to do with the result.
std::optional<PermissaoAlteracaoProduto> ProdutoCadastroPage::permissaoAlteracao(const ProdutoDto& aberto,
                                                                                  const ProdutoStore& editado) {
    const int casas = editado.numeroCasasDecimaisEstoque();
    const bool estoqueMudou = editado.valorAjusteEstoque() != 0;
    // Both prices are rounded to two decimals first, so differences below a cent do not ask for
    // permission: 10.001 and 10.004 both become 10.00 and count as equal, while 10.00 and 10.01 do
    // not.
    const bool precoMudou = DoubleExtension::toRound(editado.precoVenda(), 2) != DoubleExtension::toRound(aberto.precoVenda, 2);
    if (!estoqueMudou && !precoMudou) return std::nullopt;
    // Three parallel lists, filled in the same order with price before stock: the bare names for
    // the refusal message, the names with old and new values for the permission text, and one line
    // per change for the details.
    QStringList oque, mudanca, detalhes;
    if (precoMudou) {
        const QString de = DoubleExtension::money(aberto.precoVenda), para = DoubleExtension::money(editado.precoVenda());
        oque << QStringLiteral("o preço de venda");
        mudanca << QStringLiteral("o preço de venda de ") + de + QStringLiteral(" para ") + para;
        detalhes << QStringLiteral("Preço de venda: ") + de + QStringLiteral(" para ") + para;
    }
    if (estoqueMudou) {
        // Both stock figures come from the edited store, which keeps its own initial quantity,
        // whereas the old price comes from the opened product. They use the stock's number of
        // decimals, not a fixed two.
        const QString de = DoubleExtension::numberFormat(editado.qtdEstoqueInicial(), casas);
        const QString para = DoubleExtension::numberFormat(editado.qtdEstoque(), casas);
        oque << QStringLiteral("a quantidade de estoque");
        mudanca << QStringLiteral("a quantidade de estoque de ") + de + QStringLiteral(" para ") + para;
        detalhes << QStringLiteral("Estoque: ") + de + QStringLiteral(" para ") + para;
    }
    PermissaoAlteracaoProduto p;
    p.alteracoes = StringListExtension::joinWithAnE(oque);
    p.mensagem = QStringLiteral("Usuário sem permissão para alterar ") + p.alteracoes + QStringLiteral(".");
    p.textoPermissao = QStringLiteral("Permissão concedida para alterar ") + StringListExtension::joinWithAnE(mudanca) +
                       QStringLiteral(" no produto ") + editado.descricao() + QStringLiteral(".");
    p.detalhes = detalhes.join(QLatin1Char('\n'));
    return p;
}

QString ProdutoCadastroPage::detalhesCsosnInvalido() {
    return QStringLiteral("Na venda para consumidor final com produto de produção própria é possível utilizar os "
                          "seguintes CSOSN:\n 102, 103, 300, 400 ou 900.");
}

// The order matters here: the product is opened before any field reads it, the fields exist before
// the scaffold receives them, and the first fill comes after all of them. An empty `produto` means
// a new product, which is what later enables cloning and skips the save permission.
ProdutoCadastroPage::ProdutoCadastroPage(std::shared_ptr<ProdutoCadastroController> controller, AppController& app,
                                         std::optional<ProdutoDto> produto, QWidget* parent)
    : QWidget(parent), controller_(std::move(controller)), app_(app), produto_(std::move(produto)) {
    setObjectName(QStringLiteral("ProdutoCadastroPage"));
    if (produto_) controller_->abrir(*produto_);
    // Asks the controller for the product on every call instead of keeping one store, so the field
    // callbacks write to whichever product the controller currently holds. The captured shared_ptr
    // also keeps the controller alive as long as the callbacks.
    const auto p = [c = controller_] { return c->produto(); };

    fotos_ = new ProdutoFotosCadastroWidget(controller_);
    TextFormFieldOptions descricao;
    descricao.label = QStringLiteral("Descrição");
    descricao.required = true;
    descricao.capitalizeSentences = true;
    descricao.key = QStringLiteral("TextForm descricao");
    descricao.onChanged = [p](const QString& t) { p()->setDescricao(t); };
    // Trimming waits until the save. While typing, the text is stored as it stands, so a space
    // between two words is not dropped before the second word arrives.
    descricao.onSaved = [p](const QString& t) { p()->setDescricao(t.trimmed()); };
    descricao_ = new TextFormFieldWidget(descricao);
    TextFormFieldOptions detalhada;
    detalhada.label = QStringLiteral("Descrição detalhada");
    detalhada.capitalizeSentences = true;
    detalhada.key = QStringLiteral("TextForm descricao detalhada");
    detalhada.onSaved = [p](const QString& t) { p()->setDescricaoDetalhada(t); };
    descricaoDetalhada_ = new TextAreaFormFieldWidget(detalhada, 4);

    // For the close callback at the end of the constructor: the controller is shared and may
    // outlive the page, so that callback must be able to see that the page is gone.
    QPointer<ProdutoCadastroPage> self(this);
    unidade_ = new BuscaWidget({.label = QStringLiteral("Unidade"),
                                .required = true,
                                .onTap = [this] {
                                    // The coroutine lambda captures nothing and receives the page
                                    // and controller as parameters. Parameters are copied into the
                                    // coroutine frame, while captures would stay in the temporary
                                    // closure, which is destroyed at the end of this statement
                                    // although the coroutine may still be suspended.
                                    [](QPointer<ProdutoCadastroPage> s, std::shared_ptr<ProdutoCadastroController> c) -> QCoro::Task<> {
                                        auto u = co_await c->selecionarUnidade();
                                        if (s && u) s->preencherCampos();
                                    }(this, controller_);
                                },
                                .onClear = [this] {
                                    // Clearing puts a fresh unit in place rather than null, since
                                    // the minimum stock field below dereferences prodUnidade()
                                    // when it is built.
                                    controller_->produto()->setProdUnidade(ProdUnidadeStoreFactory::novo());
                                    unidade_->setText(QString());
                                },
                                .key = QStringLiteral("Busca widget unidade")});
    grupo_ = new BuscaWidget({.label = QStringLiteral("Grupo"),
                              .required = true,
                              .onTap = [this] { escolherGrupo(); },
                              .onClear = [this] {
                                  controller_->produto()->clearProdGrupo();
                                  // A full refill, not just an empty group text, because the
                                  // subgroup field is enabled or disabled according to the group.
                                  preencherCampos();
                              },
                              .key = QStringLiteral("Busca widget grupo")});
    subgrupo_ = new BuscaWidget({.label = QStringLiteral("Subgrupo"),
                                 .required = true,
                                 .onTap = [this] {
                                     [](QPointer<ProdutoCadastroPage> s, std::shared_ptr<ProdutoCadastroController> c) -> QCoro::Task<> {
                                         try {
                                             auto sg = co_await c->selecionarSubgrupo();
                                             if (s && sg) s->preencherCampos();
                                         } catch (const std::exception& e) {
                                             if (s) ErrorDialog::show(s, e);
                                         }
                                     }(this, controller_);
                                 },
                                 .onClear = [this] {
                                     controller_->produto()->clearProdSubgrupo();
                                     preencherCampos();
                                 },
                                 .key = QStringLiteral("Busca widget subgrupo")});

    const int casasEstoque = p()->numeroCasasDecimaisEstoque();
    // The `true` lets the stock be typed with a minus; the minimum stock below is built without
    // it. Each has its own number of decimals, the stock's from the product and the minimum's from
    // the unit. Both masks are replaced on every fill.
    estoque_ = campoNumerico(QStringLiteral("Estoque"), QStringLiteral("TextForm estoque"), QString(),
                             std::make_shared<DecimalInputFormatter>(casasEstoque, true), [p](double v) { p()->setQtdEstoque(v); });
    estoqueMinimo_ = campoNumerico(QStringLiteral("Estoque mínimo"), QStringLiteral("TextForm estoque minimo"), QString(),
                                   std::make_shared<DecimalInputFormatter>(p()->prodUnidade()->numeroCasasDecimais()),
                                   [p](double v) { p()->setQtdEstoqueMinimo(v); });
    // This lambda and refazerPreco are created before margem_ and precoVenda_ are assigned, hence
    // the null tests. They capture `this` and read the member at call time, so they reach the
    // fields created further down.
    auto refazerMargem = [this] {
        if (margem_) margem_->setText(DoubleExtension::numberFormat(controller_->produto()->margem(), 2));
    };
    auto refazerPreco = [this] {
        if (precoVenda_) precoVenda_->setText(DoubleExtension::moneyWithoutSymbol(controller_->produto()->precoVenda()).trimmed());
    };
    // Price fields work in one pattern: store the typed number, call calcularPrecoVenda with the
    // field as origin, then rewrite only the counterpart. Cost, other costs and sale price refresh
    // the margin, and the margin refreshes the sale price. The field being typed in is never
    // rewritten by its own callback, which would disturb the cursor and the half-typed text.
    precoCusto_ = campoNumerico(QStringLiteral("Preço de custo"), QStringLiteral("TextForm preco custo"), QStringLiteral("R$"),
                                std::make_shared<CurrencyInputFormatter>(), [p](double v) { p()->setPrecoCusto(v); },
                                [p, refazerMargem] {
                                    p()->calcularPrecoVenda(EnumOrigemCalculoPrecoVenda::PrecoCusto);
                                    refazerMargem();
                                });
    outrosCustos_ = campoNumerico(QStringLiteral("Outros custos"), QStringLiteral("TextForm outros custos"), QStringLiteral("%"),
                                  std::make_shared<DecimalInputFormatter>(2), [p](double v) { p()->setOutrosCustos(v); },
                                  [p, refazerMargem] {
                                      p()->calcularPrecoVenda(EnumOrigemCalculoPrecoVenda::OutrosCustos);
                                      refazerMargem();
                                  });
    // A price below cost is a negative margin, shown and typed with its sign.
    margem_ = campoNumerico(QStringLiteral("Margem"), QStringLiteral("TextForm margem"), QStringLiteral("%"),
                            std::make_shared<DecimalInputFormatter>(2, true), [p](double v) { p()->setMargem(v); },
                            [p, refazerPreco] {
                                p()->calcularPrecoVenda(EnumOrigemCalculoPrecoVenda::Margem);
                                refazerPreco();
                            });
    precoVenda_ = campoNumerico(QStringLiteral("Preço de venda"), QStringLiteral("TextForm preco venda"), QStringLiteral("R$"),
                                std::make_shared<CurrencyInputFormatter>(), [p](double v) { p()->setPrecoVenda(v); },
                                [this, p, refazerMargem] {
                                    p()->calcularPrecoVenda(EnumOrigemCalculoPrecoVenda::PrecoVenda);
                                    refazerMargem();
                                    // Comes last, once the typed price is stored and the
                                    // calculation is done, so the platforms follow the new price
                                    // and not the one before it.
                                    controller_->acompanharPrecoVendaNasPlataformas();
                                });

    multissabor_ = new ProdutoMultissaborExpanded(controller_);
    // Switching this section on or off changes whether the six stock and price fields can be
    // edited; the refill applies that state.
    connect(multissabor_, &ProdutoMultissaborExpanded::habilitadoAlterado, this, &ProdutoCadastroPage::preencherCampos);
    codigosBarras_ = new ProdutoCodigosBarrasExpanded(controller_);
    complementos_ = new ProdutoComplementosExpanded(controller_);
    plataformas_ = new ProdutoPlataformasVendaExpanded(controller_);
    balanca_ = new CodigoProdutoBalancaEtiquetadoraExpanded(controller_);
    autoatendimento_ = new ProdutoAutoatendimentoExpanded(controller_);
    pontoImpressao_ = new PontoImpressaoExpanded(
        [this] {
            [](QPointer<ProdutoCadastroPage> s, std::shared_ptr<ProdutoCadastroController> c) -> QCoro::Task<> {
                auto ponto = co_await c->selecionarPontoImpressao();
                if (s && ponto) s->preencherCampos();
            }(this, controller_);
        },
        [this] {
            // Here null is the stored form of "no print point", and preencherCampos shows it as an
            // empty description.
            controller_->produto()->setPontoImpressao(nullptr);
            pontoImpressao_->setDescricao(QString());
        });
    producao_ = new ProdutoProducaoExpanded([p](const QString& t) { p()->setIngredientes(t); },
                                            [p](const QString& t) { p()->setModoPreparo(t); });
    fiscal_ = new ProdutoFiscalWidget(controller_);
    // Hidden until a fill finds that the controller reports a pessoaJuridica, so the section does
    // not flash up before the data is known.
    fiscal_->setVisible(false);

    QList<QWidget*> campos{fotos_,
                           descricao_,
                           descricaoDetalhada_,
                           unidade_,
                           grupo_,
                           subgrupo_,
                           linhaFormularioProduto(estoque_, estoqueMinimo_),
                           linhaFormularioProduto(precoCusto_, outrosCustos_),
                           linhaFormularioProduto(margem_, precoVenda_),
                           multissabor_,
                           complementos_,
                           plataformas_,
                           balanca_,
                           autoatendimento_,
                           codigosBarras_,
                           pontoImpressao_,
                           producao_,
                           fiscal_};

    // Both are the bar's own round icon buttons, as its save and delete are.
    clonar_ = AppBarWidget::iconButton(AppIcons::contentCopy(24, Qt::black), QStringLiteral("Clonar produto"),
                                       QStringLiteral("Clonar produto"));
    // Only a new product can be filled from a clone; for an opened one the button stays hidden.
    // Each fill applies the same rule and also hides it once a clone was made.
    clonar_->setVisible(!produto_);
    connect(clonar_, &QToolButton::clicked, this, [this] { clonar(); });

    // The form's tour finds the button by its name.
    QToolButton* importar = AppBarWidget::iconButton(AppIcons::barcodeSearch(24, Qt::black),
                                                     QStringLiteral("Importar produto através do código de barras"),
                                                     QString::fromLatin1(ProdutoCadastroTour::kChaveBotao));
    connect(importar, &QToolButton::clicked, this, [this] {
        [](QPointer<ProdutoCadastroPage> s, std::shared_ptr<ProdutoCadastroController> c) -> QCoro::Task<> {
            QString codigo;
            // Offers the dialog the first barcode not marked as deleted. With a deleted first
            // entry and an active second one, the second is taken; with no active entry `codigo`
            // stays empty.
            for (const std::shared_ptr<ProdCodBarrasStore>& existente : c->produto()->codigosBarras())
                if (existente->dataHoraDeletado().isNull()) {
                    codigo = existente->codigoBarra();
                    break;
                }
            const std::optional<bool> aceito = co_await CadastroAutomaticoProdutoDialog::show(s, c, codigo);
            // The page may have been closed while the dialog was awaited, so this test must come
            // before either branch uses `s`.
            if (!s) co_return;
            // A lookup that found the product put its code on the edited one, taken or not: the
            // list shows it, so what a later "Salvar" stores is what the operator sees.
            if (!aceito.value_or(false)) {
                s->codigosBarras_->atualizar();
                co_return;
            }
            s->preencherCampos();
            // The imported values were not typed by the operator, so the form is marked as changed
            // explicitly, after the fields show them.
            c->setFormChanged(true);
        }(this, controller_);
    });

    ScaffoldFormOptions opcoes;
    opcoes.scaffoldKey = QStringLiteral("scaffold");
    opcoes.actions = {clonar_, importar};
    auto* tour = new ProdutoCadastroTour(this, app_);
    opcoes.onBack = [tour] { tour->aoSair(); };
    // Only the load's own filling leaves the form unchanged: a later one (a picked unit or
    // group, a clone) keeps what the operator typed pending.
    opcoes.onLoaded = [this] {
        preencherCampos();
        // The reset must follow the fill, so that nothing the fill marks as changed stays pending.
        // The fiscal classification runs after it, so a change it marks is not cleared here.
        controller_->setFormChanged(false);
        if (controller_->possuiNFCe()) fiscal_->classificar();
    };
    opcoes.confirmSave = [this] { return validarPermissao(); };
    opcoes.confirmDelete = [this] { return confirmarExclusao(); };
    // Rethrowing is how the type held by an exception_ptr is told apart. The CSOSN error gets its
    // own dialog, with a button that opens the list of accepted codes, and returns true; any other
    // failure returns false with nothing shown here.
    opcoes.onSaveFailure = [this](std::exception_ptr falha) {
        try {
            std::rethrow_exception(falha);
        } catch (const CSOSNInvalidoException& e) {
            ErrorDialog::show(this, e, QString(),
                              DialogAction::textButton(QStringLiteral("DETALHES"), QStringLiteral("Btn detalhes"), [this] {
                                  ErrorDialog::show(this, AppException(detalhesCsosnInvalido()));
                              }));
            return true;
        } catch (...) {
            return false;
        }
    };
    scaffold_ = new ScaffoldForm(QStringLiteral("Produto"), controller_, campos, opcoes);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scaffold_);
    // Called once directly for a controller that is not loading, because a change signalled before
    // the connection below would never arrive. During a load it does nothing and onLoaded fills
    // the fields.
    ligarProduto();
    // Queued, so the refill runs from the event loop after the emitting code has returned, and
    // reads the product the controller holds by then rather than the one at the time of the
    // signal.
    connect(controller_.get(), &ProdutoCadastroController::produtoChanged, this, &ProdutoCadastroPage::ligarProduto,
            Qt::QueuedConnection);
    // Closes the route with the saved product as its result, or with no result when there is none.
    // The result travels as a QVariant, so whoever awaits the route must unpack a ProdutoDto.
    controller_->setOnFechar([self](const std::optional<ProdutoDto>& salvo) {
        if (!self) return;
        Navigator::instance().popRoute(salvo ? std::optional<QVariant>(QVariant::fromValue(*salvo)) : std::nullopt);
    });
}

// Skips the fill while the controller is loading, when the store does not yet hold the final
// product.
void ProdutoCadastroPage::ligarProduto() {
    if (!controller_->isLoading()) preencherCampos();
}

// Copies the whole store to the screen and can be repeated at will. Whatever a field shows is
// replaced, so a value has to be in the store before this is called or the operator loses sight of
// it.
void ProdutoCadastroPage::preencherCampos() {
    // The local shared_ptr keeps the store alive while `c`, a reference into it, is read, even if
    // the controller switches to another product.
    const std::shared_ptr<ProdutoStore> p = controller_->produto();
    const ProdutoStore::Campos& c = p->campos();
    descricao_->setText(c.descricao);
    descricaoDetalhada_->setText(c.descricaoDetalhada);
    unidade_->setText(c.prodUnidade ? c.prodUnidade->descricao() : QString());
    grupo_->setText(c.prodGrupo ? c.prodGrupo->descricao() : QString());
    subgrupo_->setText(c.prodSubgrupo ? c.prodSubgrupo->descricao() : QString());
    // A group object alone is not enough: one without a description counts as no group, and the
    // subgroup cannot be picked until a real one is chosen.
    subgrupo_->setFieldEnabled(c.prodGrupo && !c.prodGrupo->descricao().isEmpty());
    // The quantities take the decimals of the unit now chosen, so a product by the kilo is not
    // held to whole units and one by the piece does not take fractions.
    const int casasMinimo = c.prodUnidade ? c.prodUnidade->numeroCasasDecimais() : 0;
    // Masks are replaced before the texts are set, so the new text meets the mask with matching
    // decimals. With a unit of three decimals the minimum stock gets a three-decimal mask and a
    // text formatted to three; without a unit both use zero.
    estoque_->setFormatter(std::make_shared<DecimalInputFormatter>(c.numeroCasasDecimaisEstoque, true));
    estoqueMinimo_->setFormatter(std::make_shared<DecimalInputFormatter>(casasMinimo));
    estoque_->setText(DoubleExtension::numberFormat(c.qtdEstoque, c.numeroCasasDecimaisEstoque));
    estoqueMinimo_->setText(DoubleExtension::numberFormat(c.qtdEstoqueMinimo, casasMinimo));
    precoCusto_->setText(DoubleExtension::moneyWithoutSymbol(c.precoCusto).trimmed());
    outrosCustos_->setText(DoubleExtension::numberFormat(c.outrosCustos, 2));
    margem_->setText(DoubleExtension::numberFormat(c.margem, 2));
    precoVenda_->setText(DoubleExtension::moneyWithoutSymbol(c.precoVenda).trimmed());
    // With multissabor enabled, stock, costs, margin and price are locked but still show the
    // stored values. The loop runs on every fill, so switching it off unlocks them again.
    for (QWidget* campo : {static_cast<QWidget*>(estoque_), static_cast<QWidget*>(estoqueMinimo_),
                           static_cast<QWidget*>(precoCusto_), static_cast<QWidget*>(outrosCustos_),
                           static_cast<QWidget*>(margem_), static_cast<QWidget*>(precoVenda_)})
        static_cast<TextFormFieldWidget*>(campo)->setFieldEnabled(!c.multissaborHabilitado);
    pontoImpressao_->setDescricao(c.pontoImpressao ? c.pontoImpressao->valores.descricao : QString());
    producao_->setTextos(c.ingredientes, c.modoPreparo);
    complementos_->atualizar();
    plataformas_->atualizar();
    balanca_->atualizar();
    autoatendimento_->atualizar();
    codigosBarras_->atualizar();
    fotos_->atualizar();
    // Visibility is decided on each fill, but the section is reloaded even while hidden, so its
    // content is current whenever it appears.
    fiscal_->setVisible(controller_->pessoaJuridica());
    fiscal_->recarregar();
    clonar_->setVisible(!produto_ && !controller_->jaFoiClonado());
}

// Picks a group and, when still needed, goes straight on to the subgroup. A cancelled group leaves
// the fields as they are. The controller is held locally, so the coroutine can go on using it even
// if the page is destroyed between the awaits.
QCoro::Task<> ProdutoCadastroPage::escolherGrupo() {
    QPointer<ProdutoCadastroPage> self(this);
    const std::shared_ptr<ProdutoCadastroController> controller = controller_;
    try {
        std::shared_ptr<ProdGrupoStore> grupo = co_await controller->selecionarGrupo();
        if (!self || !grupo) co_return;
        // Shows the new group before the subgroup selection opens; otherwise the form behind it
        // would still display the old one.
        preencherCampos();
        // Asks for a subgroup only if the product's current one has no creation date and the group
        // does not have exactly one. A group with one subgroup skips the question; groups with
        // none or with several still ask it.
        if (controller->produto()->prodSubgrupo()->base.dataHoraCriado.isNull() && grupo->subgrupos().size() != 1) {
            co_await controller->selecionarSubgrupo();
            // Refills whether or not a subgroup was picked, since the result of the selection is
            // not looked at.
            if (self) preencherCampos();
        }
    } catch (const std::exception& e) {
        if (self) ErrorDialog::show(self, e);
    }
}

// The controller does the cloning and this only shows the result; the fill also hides the clone
// button once the controller reports that a clone was made. On failure the fields are not refilled
// and the error is shown if the page still exists.
QCoro::Task<> ProdutoCadastroPage::clonar() {
    QPointer<ProdutoCadastroPage> self(this);
    const std::shared_ptr<ProdutoCadastroController> controller = controller_;
    try {
        co_await controller->clonarProduto();
        if (self) preencherCampos();
    } catch (const std::exception& e) {
        if (self) ErrorDialog::show(self, e);
    }
}

// Runs before a save. A new product has nothing to compare with and passes, as does an edit that
// touches neither price nor stock. The comparison uses produto_, the product as it was handed to
// the page, not the values of the last fill.
QCoro::Task<bool> ProdutoCadastroPage::validarPermissao() {
    if (!produto_) co_return true;
    const std::optional<PermissaoAlteracaoProduto> pedido = permissaoAlteracao(*produto_, *controller_->produto());
    if (!pedido) co_return true;
    const bool autorizado = co_await AutorizacaoAlteracaoEstoque::autorizar(nullptr, app_, pedido->mensagem,
                                                                            pedido->textoPermissao, pedido->detalhes);
    // A refusal leaves as an exception that names the refused changes, never as a false result.
    // Callers must therefore handle the throw; `pedido` lives in the coroutine frame, so its texts
    // are still valid after the await.
    if (!autorizado) throw OperadorNaoAlterarEstoquePrecoVendaProduto(pedido->alteracoes);
    co_return true;
}

// Decides whether a delete may go on. An admin operator passes at once, and so does anyone when
// the application does not require validation for deletions; otherwise an authorisation dialog is
// awaited.
QCoro::Task<bool> ProdutoCadastroPage::confirmarExclusao() {
    AppController& app = app_;
    if (app.operadorAdmin() || !app.validarExclusaoProduto()) co_return true;
    SolicitacaoPermissaoAdmin solicitacao;
    solicitacao.mensagem = QStringLiteral("Usuário sem permissão para excluir o produto.");
    solicitacao.textoPermissao = QStringLiteral("Permissão concedida para excluir o produto ") +
                                 (produto_ ? produto_->descricao : controller_->produto()->descricao()) + QStringLiteral(".");
    solicitacao.tipo = EnumTipoAutenticacao::excluirProduto;
    const std::optional<OperadorDto> autorizado = co_await SolicitarPermissaoAdminDialog::show(solicitacao);
    // Only the presence of an operator counts: a dialog that ends without one yields false, and
    // the deletion is not confirmed.
    co_return autorizado.has_value();
}
