/*
 * Edits the product's tax data: classification codes, origin, and the ICMS, PIS/COFINS and IBS/CBS
 * groups, which can each follow a default configuration or hold the product's own values. The
 * product has a companion, `copia_`, that remembers those own values, so that leaving the default
 * can bring them back. Picks from dialogs go into the product at once, while typed fields reach it
 * through their `onSaved` callbacks. `atualizar` carries state the other way, from product and
 * controller into the widgets. `recarregar` must run before any callback that uses the copy, since
 * it is what creates it.
 */
#include "app/modules/produto/cadastro/components/produto_fiscal_widget.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QVBoxLayout>

#include "app/modules/produto/cadastro/components/linha_formulario.h"
#include "app/modules/administrativo/fiscal/components/situacao_tributaria_icms_search_widget.h"
#include "app/modules/administrativo/fiscal/components/situacao_tributaria_pis_cofins_search_widget.h"
#include "app/modules/produto/components/classificacao_fiscal_produto_card.h"
#include "app/modules/produto/components/editar_cest_dialog.h"
#include "app/modules/produto/components/editar_ncm_dialog.h"
#include "app/modules/produto/components/origem_mercadoria_search_widget.h"
#include "app/shared/components/busca/busca_widget.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/form_fields/maiusculas_validator.h"
#include "app/modules/produto/utils/campos_fiscais_produto.h"
#include "app/shared/components/small_inputs/campo_percentual_widget.h"
#include "pkg_utils/extensions/double_extension.h"

namespace {

// Keeps a missing rate apart from a rate of zero: none gives an empty field, where the hint can
// show, and 0 gives a formatted zero.
QString percentualOuVazio(std::optional<double> valor) {
    return valor ? DoubleExtension::numberFormat(*valor, 2) : QString();
}

QLabel* tituloSecaoFiscal(const QString& texto) {
    auto* titulo = new QLabel(texto);
    titulo->setProperty("role", QStringLiteral("titleSmall"));
    titulo->setStyleSheet(QStringLiteral("font-weight: 600; margin-top: 8px;"));
    return titulo;
}


}  // namespace

// Answers the error message, or an empty text when the code is accepted. Only the length is
// tested, after trimming: "12345" has 5 characters and is refused, "000001" has 6 and passes. That
// they are digits is the job of the validator on the input field.
QString ProdutoFiscalWidget::validarCClassTrib(const QString& texto) {
    const QString codigo = texto.trimmed();
    if (codigo.isEmpty()) return QStringLiteral("Campo obrigatório.");
    if (codigo.size() < 6) return QStringLiteral("A classificação tributária deve ser composta por 6 dígitos");
    return QString();
}

ProdutoFiscalWidget::ProdutoFiscalWidget(std::shared_ptr<ProdutoCadastroController> controller, QWidget* parent)
    : QWidget(parent), controller_(std::move(controller)) {
    setObjectName(QStringLiteral("Fiscal"));
    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->addWidget(tituloSecaoFiscal(QStringLiteral("Fiscal")));
    classificacao_ = new ClassificacaoFiscalProdutoCard([this] { mostrarDetalhesErroClassificacao(); }, [this] { abrirFenmar(); });
    classificacao_->setVisible(false);
    coluna->addWidget(classificacao_);
    // Having `this` as context ends the connection with the widget, which matters because the
    // controller is shared and may outlive it.
    connect(controller_.get(), &ProdutoCadastroController::classificacaoFiscalProdutoStatusChanged, this, [this] {
        classificacao_->setEstado(controller_->classificacaoFiscalProdutoStatus(), controller_->classificacaoFiscalProdutoResponse());
    });

    ncm_ = new BuscaWidget({.label = QStringLiteral("Código NCM"),
                            .onTap = [this] { editarNcm(); },
                            .onClear = [this] { controller_->produto()->setNcm(QString()); atualizar(); },
                            .key = QStringLiteral("Busca widget ncm")});
    cest_ = new BuscaWidget({.label = QStringLiteral("Código CEST"),
                             .onTap = [this] { editarCest(); },
                             .onClear = [this] { controller_->produto()->setCest(QString()); atualizar(); },
                             .key = QStringLiteral("Busca widget cest")});
    // Two checks work on this field: the input validator stops anything but up to three digits
    // while typing, and `validarExTipi` judges the finished text when the field is validated.
    TextFormFieldOptions exTipi{.label = QStringLiteral("EX TIPI"), .maxLength = 3, .key = QStringLiteral("TextForm ex tipi")};
    exTipi.validator = &CamposFiscaisProduto::validarExTipi;
    exTipi.onSaved = [this](const QString& t) { controller_->produto()->setExTipi(t.trimmed()); };
    exTipi_ = new TextFormFieldWidget(exTipi);
    exTipi_->lineEdit()->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,3}")), exTipi_));
    coluna->addWidget(linhaFormularioProduto(ncm_, exTipi_));
    coluna->addWidget(cest_);
    // Origin has no default configuration to switch to, so clearing or picking it touches the
    // product alone and not `copia_`.
    origem_ = new BuscaWidget({.label = QStringLiteral("Origem da mercadoria"),
                               .required = true,
                               .onTap = [this] { escolherOrigem(); },
                               .onClear = [this] {
                                   controller_->produto()->setOrigemMercadoria(std::nullopt);
                                   controller_->setFormChanged(true);
                                   atualizar();
                               },
                               .key = QStringLiteral("Busca widget origem mercadoria")});
    coluna->addWidget(origem_);
    TextFormFieldOptions cBenef{.label = QStringLiteral("Código de benefício fiscal - cBenef"),
                                .maxLength = 10,
                                .key = QStringLiteral("TextForm cbenef")};
    cBenef.validator = &CamposFiscaisProduto::validarCBenef;
    cBenef.onSaved = [this](const QString& t) { controller_->produto()->setCBenef(t.trimmed()); };
    cBenef_ = new TextFormFieldWidget(cBenef);
    cBenef_->lineEdit()->setValidator(new MaiusculasValidator(QRegularExpression(QStringLiteral("[A-Z0-9]{0,10}")), cBenef_));
    coluna->addWidget(cBenef_);

    // ICMS.
    icmsPadrao_ = new QCheckBox(QStringLiteral("Utilizar ICMS padrão"));
    icmsPadrao_->setObjectName(QStringLiteral("Utilizar ICMS padrão"));
    coluna->addWidget(icmsPadrao_, 0, Qt::AlignLeft);
    csosn_ = new BuscaWidget({.label = QStringLiteral("CSOSN ICMS"),
                              .required = true,
                              .onTap = [this] { escolherCsosn(); },
                              .onClear = [this] {
                                  // Cleared in the product and in the copy alike; if the copy kept
                                  // the old code, switching the default on and off again would
                                  // bring it back.
                                  controller_->produto()->setSitTribIcms(std::nullopt);
                                  copia_->setSitTribIcms(std::nullopt);
                                  atualizar();
                              },
                              .key = QStringLiteral("Busca widget csosn")});
    coluna->addWidget(csosn_);
    // Typing writes to the copy and saving writes to the product. The two fields treat an empty
    // value differently on save: an empty reduction becomes 0, an empty rate stays without a
    // value.
    reducaoEfetiva_ = new CampoPercentualWidget(
        {.label = QStringLiteral("Redução da base de cálculo efetiva"),
         .onSaved = [this](std::optional<double> v) { controller_->produto()->setPRedBcEfetIcms(v.value_or(0)); },
         .onChanged = [this](std::optional<double> v) { copia_->setPRedBcEfetIcms(v.value_or(0)); },
         .key = QStringLiteral("Redução da base de cálculo efetiva")});
    aliquotaEfetiva_ = new CampoPercentualWidget(
        {.label = QStringLiteral("Alíquota do ICMS efetiva"),
         .onSaved = [this](std::optional<double> v) { controller_->produto()->setPAliqEfetIcms(v); },
         .onChanged = [this](std::optional<double> v) { copia_->setPAliqEfetIcms(v); },
         .key = QStringLiteral("Alíquota do ICMS efetiva")});
    coluna->addWidget(linhaFormularioProduto(reducaoEfetiva_, aliquotaEfetiva_));

    // PIS/COFINS.
    pisCofinsPadrao_ = new QCheckBox(QStringLiteral("Utilizar PIS/COFINS padrão"));
    pisCofinsPadrao_->setObjectName(QStringLiteral("Utilizar PIS/COFINS padrão"));
    coluna->addWidget(pisCofinsPadrao_, 0, Qt::AlignLeft);
    pisCofins_ = new BuscaWidget({.label = QStringLiteral("CST PIS/COFINS"),
                                  .required = true,
                                  .onTap = [this] { escolherPisCofins(); },
                                  .onClear = [this] {
                                      controller_->produto()->setSitTribPisCofins(std::nullopt);
                                      copia_->setSitTribPisCofins(std::nullopt);
                                      atualizar();
                                  },
                                  .key = QStringLiteral("Busca widget pis cofins")});
    coluna->addWidget(pisCofins_);

    // IBS/CBS.
    ibsCbsPadrao_ = new QCheckBox(QStringLiteral("Utilizar IBS/CBS padrão"));
    ibsCbsPadrao_->setObjectName(QStringLiteral("Utilizar IBS/CBS padrão"));
    coluna->addWidget(ibsCbsPadrao_, 0, Qt::AlignLeft);
    TextFormFieldOptions cClass{.label = QStringLiteral("Código de Classificação Tributária"),
                                .required = true,
                                .maxLength = 6,
                                .key = QStringLiteral("Código de Classificação Tributária")};
    // Under the default configuration, or for a product marked `produtoFinanceiro`, the field is
    // disabled and the operator could not correct it, so an error here would block the form with
    // no way out.
    cClass.validator = [this](const QString& t) {
        if (controller_->ibsCbsConfigPadrao() || controller_->produto()->campos().produtoFinanceiro) return QString();
        return validarCClassTrib(t);
    };
    cClass.onChanged = [this](const QString& t) {
        // `setIbsCbs` takes the whole group at once, so the four rates are read back and passed
        // along unchanged with the new code.
        const ProdutoStore::Campos& c = copia_->campos();
        copia_->setIbsCbs(t.trimmed(), c.pIbsUf, c.pRedAliqIbsUf, c.pCbs, c.pRedAliqCbs);
    };
    cClass.onSaved = [this](const QString& t) {
        // While the default applies, the text shown is not the operator's own entry, so saving
        // leaves the product's group as it is.
        if (controller_->ibsCbsConfigPadrao()) return;
        const ProdutoStore::Campos& c = controller_->produto()->campos();
        controller_->produto()->setIbsCbs(t.trimmed(), c.pIbsUf, c.pRedAliqIbsUf, c.pCbs, c.pRedAliqCbs);
    };
    cClassTrib_ = new TextFormFieldWidget(cClass);
    // Digits only: a comma would let a code through that every NF-e of the product fails on.
    cClassTrib_->lineEdit()->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,6}")), cClassTrib_->lineEdit()));
    cClassTrib_->lineEdit()->setInputMethodHints(Qt::ImhDigitsOnly);
    coluna->addWidget(cClassTrib_);
    // Each rate: its own member of the four, written into the copy as typed and into the
    // product by the form's save.
    using Membro = std::optional<double> ProdutoStore::Campos::*;
    auto taxa = [this](const QString& rotulo, Membro membro) {
        // Changes one rate through the setter that takes all five values: it copies the fields,
        // replaces the one `membro` points at and writes the group back. For `pCbs` with 0.9
        // typed, only the fourth argument differs from what was stored. Taking the store as a
        // parameter lets the same function serve the product and the copy.
        auto escrever = [membro](ProdutoStore& p, std::optional<double> v) {
            ProdutoStore::Campos c = p.campos();
            c.*membro = v;
            p.setIbsCbs(c.cClassTrib, c.pIbsUf, c.pRedAliqIbsUf, c.pCbs, c.pRedAliqCbs);
        };
        return new CampoPercentualWidget({.label = rotulo,
                                          .onSaved = [this, escrever](std::optional<double> v) {
                                              if (!controller_->ibsCbsConfigPadrao()) escrever(*controller_->produto(), v);
                                          },
                                          .onChanged = [this, escrever](std::optional<double> v) { escrever(*copia_, v); },
                                          .hintText = QStringLiteral("0,00"),
                                          .key = rotulo});
    };
    pIbsUf_ = taxa(QStringLiteral("Alíquota IBS (UF)"), &ProdutoStore::Campos::pIbsUf);
    pRedAliqIbsUf_ = taxa(QStringLiteral("Redução IBS (UF)"), &ProdutoStore::Campos::pRedAliqIbsUf);
    pCbs_ = taxa(QStringLiteral("Alíquota CBS"), &ProdutoStore::Campos::pCbs);
    pRedAliqCbs_ = taxa(QStringLiteral("Redução CBS"), &ProdutoStore::Campos::pRedAliqCbs);
    coluna->addWidget(linhaFormularioProduto(pIbsUf_, pRedAliqIbsUf_));
    coluna->addWidget(linhaFormularioProduto(pCbs_, pRedAliqCbs_));

    // The switches listen to `clicked`, which Qt does not emit for `setChecked`. With `toggled`,
    // the `setChecked` calls in `atualizar` would come back into `alternar`.
    connect(icmsPadrao_, &QCheckBox::clicked, this, [this] {
        alternar(icmsPadrao_, &ProdutoCadastroController::setIcmsConfigPadrao, controller_->icmsConfigPadrao(),
                 [](ProdutoStore& p, const ProdutoStore& proprio) {
                     // Brings back the ICMS group from the copy. A reduction or rate the copy
                     // lacks is restored as 0.
                     p.setSitTribIcms(proprio.sitTribIcms());
                     p.setPRedBcEfetIcms(proprio.pRedBcEfetIcms().value_or(0));
                     p.setPAliqEfetIcms(proprio.pAliqEfetIcms().value_or(0));
                 });
    });
    connect(pisCofinsPadrao_, &QCheckBox::clicked, this, [this] {
        alternar(pisCofinsPadrao_, &ProdutoCadastroController::setPisCofinsConfigPadrao, controller_->pisCofinsConfigPadrao(),
                 [](ProdutoStore& p, const ProdutoStore& proprio) { p.setSitTribPisCofins(proprio.campos().sitTribPisCofins); });
    });
    connect(ibsCbsPadrao_, &QCheckBox::clicked, this, [this] {
        alternar(ibsCbsPadrao_, &ProdutoCadastroController::setIbsCbsConfigPadrao, controller_->ibsCbsConfigPadrao(),
                 [](ProdutoStore& p, const ProdutoStore& proprio) {
                     const ProdutoStore::Campos& c = proprio.campos();
                     p.setIbsCbs(c.cClassTrib, c.pIbsUf, c.pRedAliqIbsUf, c.pCbs, c.pRedAliqCbs);
                 });
    });
    // Needs every field built, since it ends in `atualizar`, which writes to all of them.
    recarregar();
}

// Flips one group between default and own values. `atual` is the controller's state before the
// click, not the box's, which Qt has already flipped. Switching the default on (`atual` false)
// only sets the flag; switching it off (`atual` true) also copies the remembered values into the
// product. So with code 102 picked by the operator, on and then off again ends with 102, whatever
// the product held in between.
void ProdutoFiscalWidget::alternar(QCheckBox* chave, void (ProdutoCadastroController::*set)(bool), bool atual,
                                   const std::function<void(ProdutoStore&, const ProdutoStore&)>& restaurar) {
    if (controller_->produto()->campos().produtoFinanceiro) {
        // Undoes the flip Qt made on the click, since nothing changes for such a product.
        chave->setChecked(atual);
        return;
    }
    try {
        ((*controller_).*set)(!atual);
        // Runs after the setter, so the product's own values have the last word over anything the
        // setter wrote. If the setter throws, this step and the changed mark are both skipped.
        if (atual) restaurar(*controller_->produto(), *copia_);
        controller_->setFormChanged(true);
    } catch (const std::exception& e) {
        ErrorDialog::show(this, e);
    }
    // Runs after a failure too: the box then goes back to the state the controller still has.
    atualizar();
}

// Starts over from the controller's current product, dropping whatever the old copy remembered.
// The copy is made before `atualizar` so that field callbacks always have one to write to.
void ProdutoFiscalWidget::recarregar() {
    copia_ = controller_->produto()->clone();
    // The copy holds the product's own values; a new product has none of its own yet.
    if (controller_->icmsConfigPadrao()) copia_->setSitTribIcms(std::nullopt);
    // A group that follows the default is emptied in the copy, because its values are not the
    // product's own. Switching that default off later then leaves the code blank for the operator
    // to fill in, instead of passing the default off as a choice.
    if (controller_->pisCofinsConfigPadrao()) copia_->setSitTribPisCofins(std::nullopt);
    if (controller_->ibsCbsConfigPadrao()) copia_->setIbsCbs(QString(), std::nullopt, std::nullopt, std::nullopt, std::nullopt);
    atualizar();
}

void ProdutoFiscalWidget::classificar() {
    // The controller goes in as a parameter, not as a capture: parameters are kept in the
    // coroutine's own frame, while captures would die with this temporary lambda at the end of the
    // statement. The work can therefore finish even if the widget is gone.
    [](std::shared_ptr<ProdutoCadastroController> c) -> QCoro::Task<> { co_await c->classificarProduto(); }(controller_);
}

void ProdutoFiscalWidget::abrirFenmar() {
    const std::optional<ClassificacaoFiscalProdutoResponseContract>& resposta = controller_->classificacaoFiscalProdutoResponse();
    // No answer yet, an answer without an address, or a blank address: in these cases the tap does
    // nothing.
    if (!resposta || !resposta->urlRedirecionamento || resposta->urlRedirecionamento->trimmed().isEmpty()) return;
    try {
        TipoAcessoFenmarHelper::abrir(controller_->tipoAcessoFenmar(), resposta->urlRedirecionamento->trimmed());
    } catch (const std::exception& e) {
        ErrorDialog::show(this, e);
    }
}

void ProdutoFiscalWidget::mostrarDetalhesErroClassificacao() {
    // Without a stored error there are no details to show, and no dialog opens.
    if (const std::exception_ptr erro = controller_->classificacaoFiscalProdutoErro())
        ErrorDialog::show(this, erro, controller_->classificacaoFiscalProdutoStackTrace());
}

// Redraws every field from the product and the controller's switches; nothing is written to the
// product here on purpose, so call it after the change, not before. A tax group can be edited only
// when it does not follow its default and the product is not `produtoFinanceiro`.
void ProdutoFiscalWidget::atualizar() {
    // Holding the shared pointer keeps `c`, a reference into the product, valid to the end of the
    // method.
    const std::shared_ptr<ProdutoStore> p = controller_->produto();
    const ProdutoStore::Campos& c = p->campos();
    classificacao_->setVisible(controller_->dorvakHabilitado());
    const bool financeiro = c.produtoFinanceiro;
    ncm_->setText(c.ncm);
    cest_->setText(c.cest);
    exTipi_->setText(c.exTipi);
    origem_->setText(c.origemMercadoria ? c.origemMercadoria->display() : QString());
    origem_->setFieldEnabled(!financeiro);
    cBenef_->setText(c.cBenef);
    cBenef_->setVisible(controller_->deveExibirCBenef());

    icmsPadrao_->setChecked(controller_->icmsConfigPadrao());
    icmsPadrao_->setEnabled(!financeiro);
    const bool icmsEditavel = !controller_->icmsConfigPadrao() && !financeiro;
    csosn_->setText(c.sitTribIcms ? c.sitTribIcms->display() : QString());
    csosn_->setFieldEnabled(icmsEditavel);
    // Required only while editable, so a locked field never demands an entry.
    csosn_->setRequired(icmsEditavel);
    // The two effective ICMS fields belong to code 500 and are shown for no other.
    const bool csosn500 = c.sitTribIcms && c.sitTribIcms->codigo == QLatin1String("500");
    reducaoEfetiva_->setText(DoubleExtension::numberFormat(c.pRedBcEfetIcms.value_or(0), 2));
    aliquotaEfetiva_->setText(DoubleExtension::numberFormat(c.pAliqEfetIcms.value_or(0), 2));
    // The two fields share one row widget, so hiding that parent hides both along with the space
    // they take.
    QWidget* efetivos = reducaoEfetiva_->parentWidget();
    // Has to be read before `setVisible`. `isVisibleTo` tells whether the row would show within
    // this widget, even while the page itself is not on screen, where `isVisible` would be false
    // regardless. Going from 102 to 500 compares false with true, a change; staying at 500
    // compares true with true, no change.
    const bool efetivosMudaram = efetivos->isVisibleTo(this) != csosn500;
    efetivos->setVisible(csosn500);
    reducaoEfetiva_->setFieldEnabled(icmsEditavel);
    aliquotaEfetiva_->setFieldEnabled(icmsEditavel);

    pisCofinsPadrao_->setChecked(controller_->pisCofinsConfigPadrao());
    pisCofinsPadrao_->setEnabled(!financeiro);
    const bool pisEditavel = !controller_->pisCofinsConfigPadrao() && !financeiro;
    pisCofins_->setText(c.sitTribPisCofins ? c.sitTribPisCofins->codigo + QStringLiteral(" - ") + c.sitTribPisCofins->descricao
                                           : QString());
    pisCofins_->setFieldEnabled(pisEditavel);
    pisCofins_->setRequired(pisEditavel);

    ibsCbsPadrao_->setChecked(controller_->ibsCbsConfigPadrao());
    ibsCbsPadrao_->setEnabled(!financeiro);
    const bool ibsEditavel = !controller_->ibsCbsConfigPadrao() && !financeiro;
    cClassTrib_->setText(c.cClassTrib);
    cClassTrib_->setFieldEnabled(ibsEditavel);
    cClassTrib_->setRequired(ibsEditavel);
    pIbsUf_->setText(percentualOuVazio(c.pIbsUf));
    pRedAliqIbsUf_->setText(percentualOuVazio(c.pRedAliqIbsUf));
    pCbs_->setText(percentualOuVazio(c.pCbs));
    pRedAliqCbs_->setText(percentualOuVazio(c.pRedAliqCbs));
    for (CampoPercentualWidget* campo : {pIbsUf_, pRedAliqIbsUf_, pCbs_, pRedAliqCbs_}) campo->setFieldEnabled(ibsEditavel);
    // A row shown or hidden changes the height of every box up to the form's scroll area, each
    // told on a later turn: laid out now, the next picture never shows the fields squeezed into
    // the height the section had before. Only on screen: this also runs while the page is being
    // built, when nothing is drawn yet and laying out every pending widget would be wasted.
    if (efetivosMudaram && isVisible()) QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

QCoro::Task<> ProdutoFiscalWidget::editarNcm() {
    QPointer<ProdutoFiscalWidget> self(this);
    // Copied into a local, so the text does not depend on the product while the dialog is open.
    const QString atual = controller_->produto()->campos().ncm;
    // Named before it is awaited: GCC 12 runs both arms of a conditional written inside the
    // awaited call.
    const std::optional<QString> sugerido = atual.isEmpty() ? std::nullopt : std::optional(atual);
    const std::optional<QString> ncm = co_await EditarNcmDialog::show(this, sugerido);
    // Stops when the widget was destroyed during the wait or the dialog gave no code; the product
    // and the changed mark then stay as they were.
    if (!self || !ncm) co_return;
    controller_->produto()->setNcm(*ncm);
    controller_->setFormChanged(true);
    atualizar();
}

QCoro::Task<> ProdutoFiscalWidget::editarCest() {
    QPointer<ProdutoFiscalWidget> self(this);
    const std::optional<QString> cest = co_await EditarCestDialog::show(controller_->produto()->campos().cest, this);
    if (!self || !cest) co_return;
    controller_->produto()->setCest(*cest);
    controller_->setFormChanged(true);
    atualizar();
}

QCoro::Task<> ProdutoFiscalWidget::escolherCsosn() {
    QPointer<ProdutoFiscalWidget> self(this);
    const std::optional<SituacaoTributariaIcmsDto> escolha = co_await SituacaoTributariaIcmsSearchWidget::show();
    if (!self || !escolha) co_return;
    controller_->produto()->setSitTribIcms(escolha);
    // The pick is remembered as the product's own, so it survives switching the default on and
    // off.
    copia_->setSitTribIcms(escolha);
    controller_->setFormChanged(true);
    atualizar();
    // The fields the picked code asks for come into sight whole, not cut by the window's edge
    // below the code's field.
    QWidget* efetivos = reducaoEfetiva_->parentWidget();
    // Any code other than 500 leaves the row hidden, and there is nothing to scroll to. The test
    // relies on `atualizar` having run just before, which sets the row's visibility and, on
    // screen, settles the layout that the scroll position is computed from.
    if (!efetivos->isVisibleTo(this)) co_return;
    // Climbs from this widget to the nearest enclosing scroll area and stops there; outside of
    // one, the loop ends without scrolling.
    for (QWidget* w = parentWidget(); w; w = w->parentWidget())
        if (auto* rolagem = qobject_cast<QScrollArea*>(w)) {
            // Leaves 16 pixels above or below the row, so it does not sit flush against the edge.
            rolagem->ensureWidgetVisible(efetivos, 0, 16);
            break;
        }
}

QCoro::Task<> ProdutoFiscalWidget::escolherPisCofins() {
    QPointer<ProdutoFiscalWidget> self(this);
    const std::optional<SituacaoTributariaPisCofinsDto> escolha =
        co_await SituacaoTributariaPisCofinsSearchWidget::show(SituacaoTributariaPisCofinsDto::values());
    if (!self || !escolha) co_return;
    controller_->produto()->setSitTribPisCofins(escolha);
    // Goes into the copy as well, which is where `alternar` takes the code from when the
    // PIS/COFINS default is switched off.
    copia_->setSitTribPisCofins(escolha);
    controller_->setFormChanged(true);
    atualizar();
}

QCoro::Task<> ProdutoFiscalWidget::escolherOrigem() {
    QPointer<ProdutoFiscalWidget> self(this);
    const std::optional<OrigemMercadoriaDto> escolha = co_await OrigemMercadoriaSearchWidget::show(OrigemMercadoriaDto::values());
    if (!self || !escolha) co_return;
    controller_->produto()->setOrigemMercadoria(escolha);
    controller_->setFormChanged(true);
    atualizar();
}
