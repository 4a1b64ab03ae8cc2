/*
 * Builds the fee form from two text fields inside a scaffold. The controller's store sits between
 * them and the record: the fields are filled from it, and each onSaved writes its text back, which
 * has to happen before the controller's save reads the store.
 */
#include "app/modules/integracoes/delivery/submodules/taxa_delivery/pages/taxa_delivery_cadastro_page.h"

#include <QLineEdit>
#include <QVBoxLayout>

#include "app/shared/components/buttons/center_box.h"
#include "app/shared/components/form_fields/text_form_field_widget.h"
#include "app/shared/components/scaffold_form/scaffold_form.h"
#include "pkg_utils/extensions/double_extension.h"
#include "pkg_utils/extensions/string_extension.h"
#include "pkg_utils/masked/input_masked.h"
#include "pkg_utils/validators/double_validator.h"
#include "pkg_utils/validators/valor_maximo_validator.h"

namespace taxa_delivery_cadastro_page {
constexpr double kValorMaximo = 999999999999.0;
}  // namespace taxa_delivery_cadastro_page

TaxaDeliveryCadastroPage::TaxaDeliveryCadastroPage(std::shared_ptr<TaxaDeliveryCadastroController> controller,
                                                   const std::optional<TaxaDeliveryDto>& taxa, QWidget* parent)
    : QWidget(parent), controller_(std::move(controller)) {
    setObjectName(QStringLiteral("TaxaDeliveryCadastroPage"));
    // Must come before the store reference is taken below: setTaxaFromDto replaces the store
    // object, and a reference taken earlier would be left pointing at the old one.
    if (taxa) controller_->setTaxaFromDto(*taxa);
    TaxaDeliveryCadastroController* c = controller_.get();
    const TaxaDeliveryStore& store = c->taxa();

    TextFormFieldOptions nome;
    nome.label = QStringLiteral("Nome");
    nome.key = QStringLiteral("Nome");
    nome.required = true;
    nome.capitalizeSentences = true;
    // Asks the controller for the store at the time of the call instead of capturing it, because
    // afterSave puts a new store in its place.
    nome.onSaved = [c](const QString& texto) { c->taxa().setNome(texto); };
    auto* campoNome = new TextFormFieldWidget(nome);
    campoNome->setText(store.nome().value_or(QString()));

    TextFormFieldOptions valor;
    valor.label = QStringLiteral("Valor");
    valor.key = QStringLiteral("Valor");
    valor.required = true;
    valor.prefix = QStringLiteral("R$");
    valor.formatter = std::shared_ptr<TextInputFormatter>(InputMasked::currency());
    valor.validators = {std::make_shared<DoubleValidator>(),
                        std::make_shared<ValorMaximoValidator>(taxa_delivery_cadastro_page::kValorMaximo)};
    valor.onSaved = [c](const QString& texto) {
        // Blank text gives 0 without reaching the converter; "1.234,50" is stored as 1234.5.
        c->taxa().setValor(texto.trimmed().isEmpty() ? 0 : StringExtension::convertToDouble(texto));
    };
    auto* campoValor = new TextFormFieldWidget(valor);
    campoValor->lineEdit()->setInputMethodHints(Qt::ImhDigitsOnly);
    // No symbol in the text, since the field's prefix already shows R$.
    campoValor->setText(DoubleExtension::moneyWithoutSymbol(store.valor()));

    scaffold_ = new ScaffoldForm(QStringLiteral("Taxa de entrega"), controller_,
                                 {CenterBox::cartao(QStringLiteral("Identificação"), {campoNome, campoValor})});
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The layout makes this page the scaffold's Qt parent, so the scaffold is destroyed with the
    // page.
    layout->addWidget(scaffold_);
}
