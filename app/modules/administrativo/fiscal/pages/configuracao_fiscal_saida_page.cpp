/*
 * Edits the default outgoing tax rules in a form whose fields are built only after the controller
 * has loaded them. The constructor sets up the scaffold around an empty holder, montar() fills the
 * holder, and refresh() copies the controller's current selection into the two picker boxes.
 * Picked codes go to the controller at once, while percentages and the classification reach the
 * store through onSaved when the form saves.
 */
#include "app/modules/administrativo/fiscal/pages/configuracao_fiscal_saida_page.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "app/modules/administrativo/fiscal/components/situacao_tributaria_icms_search_widget.h"
#include "app/modules/administrativo/fiscal/components/situacao_tributaria_pis_cofins_search_widget.h"
#include "app/shared/components/busca/busca_widget.h"
#include "app/shared/components/scaffold_form/scaffold_form.h"
#include "app/shared/components/small_inputs/campo_percentual_widget.h"
#include "app/shared/utils/logger.h"

namespace {

// Each text is both the label and the key of its box, and the tests find the box by it, so a
// change here affects them too.
const QString kCsosn = QStringLiteral("CSOSN ICMS");
const QString kCst = QStringLiteral("CST PIS/COFINS");

// A blank percentage is stored as 0, not absent.
double zeroSeVazio(std::optional<double> valor) { return valor.value_or(0); }

}  // namespace

ConfiguracaoFiscalSaidaPage::ConfiguracaoFiscalSaidaPage(std::shared_ptr<ConfiguracaoFiscalSaidaController> controller,
                                                         QWidget* parent)
    : QWidget(parent), controller_(std::move(controller)) {
    setObjectName(QStringLiteral("ConfiguracaoFiscalSaidaPage"));
    // Stays empty until onLoaded runs; montar() then adds the fields to this layout.
    auto* holder = new QWidget;
    auto* holderLayout = new QVBoxLayout(holder);
    holderLayout->setContentsMargins(0, 0, 0, 0);
    ScaffoldFormOptions options;
    options.scaffoldKey = QStringLiteral("Configuração fiscal padrão");
    // The fields start from the stored rules, so they are made once these are read.
    options.onLoaded = [this, holder] {
        montar(holder);
        // Cleared after the fields are filled, so that nothing done while building them counts as
        // an edit.
        controller_->setFormChanged(false);
    };
    // Without a stored row nothing is saved and the page stays open.
    options.onSave = [c = controller_] { return c->salvar(); };
    scaffold_ = new ScaffoldForm(QStringLiteral("Configuração fiscal padrão"), controller_, {holder}, options);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scaffold_);
    // Passing this as the context ends the connection with the page, even if the controller lives
    // longer.
    connect(controller_.get(), &ConfiguracaoFiscalSaidaController::selecaoChanged, this, [this] { refresh(); });
}

// Meant to run once, after loading: it appends to the layout without clearing it and takes the
// starting values from the store. The cast relies on the constructor having given the holder a
// QVBoxLayout.
void ConfiguracaoFiscalSaidaPage::montar(QWidget* holder) {
    auto* layout = static_cast<QVBoxLayout*>(holder->layout());
    layout->setSpacing(16);
    // Without a loaded configuration a new store stands in, so the fields have something to read
    // and write. The onSaved callbacks below share ownership of it and so keep it alive after this
    // method returns.
    const std::shared_ptr<ConfiguracaoFiscalStore> store =
        controller_->configFiscal() ? controller_->configFiscal() : ConfiguracaoFiscalStoreFactory::novo();
    const auto mudou = [c = controller_] { c->setFormChanged(true); };

    auto* texto = new QLabel(QStringLiteral("A configuração fiscal padrão será utilizada pelos produtos que estiverem "
                                            "com a opção \"Utilizar padrão\" habilitada."));
    texto->setObjectName(QStringLiteral("ConfiguracaoFiscalPadraoTexto"));
    texto->setWordWrap(true);
    layout->addWidget(texto);

    BuscaWidget::Options csosn;
    csosn.label = kCsosn;
    csosn.key = kCsosn;
    csosn.required = true;
    csosn.onTap = [this] { escolherCsosn(); };
    csosn_ = new BuscaWidget(csosn);
    layout->addWidget(csosn_);

    // Builds one percentage field. guarda receives the value on save and writes it to the store,
    // while onChanged ignores the value and only marks the form as changed.
    const auto percentual = [store, mudou](const QString& label, std::optional<double> valor,
                                           std::function<void(std::optional<double>)> guarda) {
        CampoPercentualWidget::Options options;
        options.label = label;
        options.key = label;
        options.initialValue = valor;
        options.onSaved = std::move(guarda);
        options.onChanged = [mudou](std::optional<double>) { mudou(); };
        return new CampoPercentualWidget(options);
    };
    // Both effective ICMS fields share one parent so that refresh() can show or hide them in one
    // call.
    efetivos_ = new QWidget;
    efetivos_->setObjectName(QStringLiteral("IcmsEfetivo"));
    auto* efetivosLayout = new QVBoxLayout(efetivos_);
    efetivosLayout->setContentsMargins(0, 0, 0, 0);
    efetivosLayout->setSpacing(16);
    efetivosLayout->addWidget(percentual(QStringLiteral("Redução da base de cálculo efetiva"), store->pRedBcEfetIcms(),
                                         [store](std::optional<double> v) { store->setPRedBcEfetIcms(zeroSeVazio(v)); }));
    efetivosLayout->addWidget(percentual(QStringLiteral("Alíquota do ICMS efetiva"), store->pAliqEfetIcms(),
                                         [store](std::optional<double> v) { store->setPAliqEfetIcms(zeroSeVazio(v)); }));
    layout->addWidget(efetivos_);

    BuscaWidget::Options cst;
    cst.label = kCst;
    cst.key = kCst;
    cst.required = true;
    cst.onTap = [this] { escolherCst(); };
    cst_ = new BuscaWidget(cst);
    layout->addWidget(cst_);

    TextFormFieldOptions classificacao;
    classificacao.label = QStringLiteral("Classificação tributária do IBS/CBS");
    classificacao.key = classificacao.label;
    classificacao.maxLength = 6;
    classificacao.onChanged = [mudou](const QString&) { mudou(); };
    // A blank classification is stored as absent.
    classificacao.onSaved = [store](const QString& texto) {
        store->setCClassTrib(texto.trimmed().isEmpty() ? QString() : texto.trimmed());
    };
    auto* cClassTrib = new TextFormFieldWidget(classificacao);
    // Limits typing to at most six digits: entering 12a34567 leaves 123456, as the letter and the
    // seventh digit are refused.
    cClassTrib->lineEdit()->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,6}")), cClassTrib));
    cClassTrib->lineEdit()->setInputMethodHints(Qt::ImhDigitsOnly);
    cClassTrib->setText(store->cClassTrib());
    layout->addWidget(cClassTrib);

    layout->addWidget(percentual(QStringLiteral("Alíquota do IBS (UF)"), store->pIbsUf(),
                                 [store](std::optional<double> v) { store->setPIbsUf(zeroSeVazio(v)); }));
    layout->addWidget(percentual(QStringLiteral("Redução da alíquota do IBS (UF)"), store->pRedAliqIbsUf(),
                                 [store](std::optional<double> v) { store->setPRedAliqIbsUf(zeroSeVazio(v)); }));
    layout->addWidget(percentual(QStringLiteral("Alíquota da CBS"), store->pCbs(),
                                 [store](std::optional<double> v) { store->setPCbs(zeroSeVazio(v)); }));
    layout->addWidget(percentual(QStringLiteral("Redução da alíquota da CBS"), store->pRedAliqCbs(),
                                 [store](std::optional<double> v) { store->setPRedAliqCbs(zeroSeVazio(v)); }));
    // Comes after csosn_, cst_ and efetivos_ are all set, since refresh() uses the three of them.
    refresh();
}

QCoro::Task<> ConfiguracaoFiscalSaidaPage::escolherCsosn() {
    // The page may be destroyed while the picker is open, so the guard is taken before co_await
    // and checked before any member is used again.
    QPointer<ConfiguracaoFiscalSaidaPage> self(this);
    const std::optional<SituacaoTributariaIcmsDto> escolha = co_await SituacaoTributariaIcmsSearchWidget::show();
    // An empty escolha means the picker closed without a choice, which leaves both the selection
    // and the changed mark as they were.
    if (!self || !escolha) co_return;
    controller_->setSitTribIcms(*escolha);
    controller_->setFormChanged(true);
}

// Follows the same steps as escolherCsosn(), but hands the picker the whole CST table as its
// choices.
QCoro::Task<> ConfiguracaoFiscalSaidaPage::escolherCst() {
    QPointer<ConfiguracaoFiscalSaidaPage> self(this);
    const std::optional<SituacaoTributariaPisCofinsDto> escolha =
        co_await SituacaoTributariaPisCofinsSearchWidget::show(SituacaoTributariaPisCofinsDto::values());
    if (!self || !escolha) co_return;
    controller_->setSitTribPisCofins(*escolha);
    controller_->setFormChanged(true);
}

void ConfiguracaoFiscalSaidaPage::refresh() {
    // selecaoChanged is connected before the fields exist, so a signal that comes before montar()
    // has to be ignored.
    if (!csosn_) return;
    csosn_->setText(controller_->sitTribIcms() ? controller_->sitTribIcms()->display() : QString());
    cst_->setText(controller_->sitTribPisCofins() ? controller_->sitTribPisCofins()->display() : QString());
    // Hidden fields hand nothing over when the form saves.
    efetivos_->setVisible(controller_->isCsosn500());
}
