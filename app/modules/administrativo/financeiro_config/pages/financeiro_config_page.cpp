/*
 * Builds the form for late-payment interest, fine and grace days around the controller. The fields
 * are created before the record is loaded and are filled again by preencher() once it is. Edits
 * return by two paths: the kind of interest and the grace days reach the controller at each
 * change, the two percentages only when the form saves its fields.
 */
#include "app/modules/administrativo/financeiro_config/pages/financeiro_config_page.h"

#include <QLineEdit>
#include <QVBoxLayout>

#include "app/shared/components/buttons/center_box.h"
#include "app/shared/components/form_fields/numeric_up_down_form_field_widget.h"
#include "app/shared/components/form_fields/text_form_field_widget.h"
#include "app/shared/components/scaffold_form/scaffold_form.h"
#include "app/shared/components/widgets/drop_down_button_widget.h"
#include "pkg_utils/extensions/double_extension.h"
#include "pkg_utils/extensions/string_extension.h"
#include "pkg_utils/masked/input_masked.h"
#include "pkg_utils/validators/input_validator.h"
#include "pkg_utils/validators/valor_maximo_validator.h"

namespace financeiro_config_page {

// Not required; a value above it shows "O valor máximo é …".
const InputValidator& validadorNumero() {
    // Built on the first call and then shared by both percentages and the grace days.
    static const InputValidator validador({std::make_shared<ValorMaximoValidator>(999999999999.0)});
    return validador;
}

// A percentage typed as on a calculator with two decimals; an empty text is 0.
TextFormFieldWidget* percentual(const QString& rotulo, std::function<void(double)> onSaved) {
    TextFormFieldOptions opcoes;
    opcoes.label = rotulo;
    opcoes.key = rotulo;
    opcoes.prefix = QStringLiteral("%");
    opcoes.formatter = std::shared_ptr<TextInputFormatter>(InputMasked::decimal(2));
    opcoes.validator = [](const QString& texto) { return validadorNumero().validate(texto); };
    // A blank text is turned into 0 here instead of being parsed, so clearing the field saves a
    // percentage of zero.
    opcoes.onSaved = [onSaved = std::move(onSaved)](const QString& texto) {
        onSaved(texto.trimmed().isEmpty() ? 0 : StringExtension::convertToDouble(texto));
    };
    auto* campo = new TextFormFieldWidget(opcoes);
    campo->lineEdit()->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    return campo;
}

}  // namespace financeiro_config_page

FinanceiroConfigPage::FinanceiroConfigPage(std::shared_ptr<FinanceiroConfigController> controller, QWidget* parent)
    : QWidget(parent), controller_(std::move(controller)) {
    using namespace financeiro_config_page;
    setObjectName(QStringLiteral("FinanceiroConfigPage"));
    // The callbacks below hold this plain pointer and do not own the controller; controller_ is
    // what keeps it alive for them.
    FinanceiroConfigController* c = controller_.get();

    DropDownButtonOptions tipo;
    tipo.label = QStringLiteral("Tipo de juros");
    tipo.key = QStringLiteral("Tipo de juros");
    tipo.expanded = true;
    // Only the kinds named here can be chosen, so a kind added to the enum must be added to this
    // list as well.
    for (EnumTipoJuros t : {EnumTipoJuros::simples, EnumTipoJuros::composto})
        tipo.items.append({EnumTipoJurosExtension::descricao(t), EnumTipoJurosExtension::value(t)});
    // Before loading there is no record, so this starts as simple interest; the stored kind comes
    // with preencher().
    tipo.value = EnumTipoJurosExtension::value(c->tipoJuros());
    tipo.onChanged = [c](const QVariant& valor) {
        // A null choice, or a number that names no kind, leaves the record as it was.
        if (valor.isNull()) return;
        if (const std::optional<EnumTipoJuros> t = EnumTipoJurosExtension::getByValue(valor.toInt())) c->setTipoJuros(*t);
    };
    tipoJuros_ = new DropDownButtonWidget(tipo);

    juros_ = percentual(QStringLiteral("Juros"), [c](double valor) { c->setJurosPercentual(valor); });
    multa_ = percentual(QStringLiteral("Multa"), [c](double valor) { c->setMultaPercentual(valor); });

    NumericUpDownFormFieldWidget::Options carencia;
    carencia.label = QStringLiteral("Dias de carência");
    carencia.key = QStringLiteral("Dias de carência");
    carencia.min = 0;
    carencia.step = 1;
    carencia.decimals = 0;
    carencia.initialValue = c->diasCarencia();
    carencia.validator = [](const QString& texto) { return validadorNumero().validate(texto); };
    carencia.onChanged = [c](double dias) { c->setDiasCarencia(int(dias)); };
    carencia_ = new NumericUpDownFormFieldWidget(carencia);

    ScaffoldFormOptions options;
    // Runs after the record has been loaded. Without it the fields would go on showing the
    // defaults they were built with.
    options.onLoaded = [this] { preencher(); };
    // Created last, since it takes the finished fields. It shares the controller with the page.
    scaffold_ = new ScaffoldForm(QStringLiteral("Crediário"), controller_,
                                 {CenterBox::cartao(QString(), {tipoJuros_, juros_, multa_, carencia_})}, options);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scaffold_);
}

// Copies the controller's values into the fields and works without a record too, as the getters
// then give simple interest and zeros.
void FinanceiroConfigPage::preencher() {
    const FinanceiroConfigController& c = *controller_;
    // For a stored kind that is unknown, this shows simple interest although the record has no
    // kind set.
    tipoJuros_->setValue(EnumTipoJurosExtension::value(c.tipoJuros()));
    juros_->setText(DoubleExtension::moneyWithoutSymbol(c.jurosPercentual()));
    multa_->setText(DoubleExtension::moneyWithoutSymbol(c.multaPercentual()));
    carencia_->setValue(c.diasCarencia());
}
