/*
 * Builds the fee form over the store held by the controller. Fields are first filled from the
 * store; after that the name and the value go back to it through their onSaved callbacks, while
 * the type and the two options are written at each click. The record must therefore be given to
 * the controller before any field is created.
 */
#include "app/modules/administrativo/config_taxa_servico/pages/config_taxa_servico_cadastro_page.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLineEdit>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/shared/components/buttons/center_box.h"
#include "app/shared/components/form_fields/text_form_field_widget.h"
#include "app/shared/components/scaffold_form/scaffold_form.h"
#include "app/shared/components/theme/app_theme.h"
#include "pkg_utils/extensions/double_extension.h"
#include "pkg_utils/extensions/string_extension.h"
#include "pkg_utils/masked/input_masked.h"
#include "pkg_utils/validators/double_validator.h"
#include "pkg_utils/validators/valor_maximo_validator.h"

namespace config_taxa_servico_cadastro_page {

constexpr double kValorMaximo = 999999999999.0;

// An option with its explanation under it.
QWidget* opcao(QCheckBox* caixa, const QString& explicacao) {
    // Created without a parent; the layout makes the checkbox and the label its children, and the
    // row itself is adopted by the card it is put in.
    auto* linha = new QWidget;
    auto* layout = new QVBoxLayout(linha);
    layout->setContentsMargins(0, 4, 0, 4);
    layout->addWidget(caixa);
    auto* texto = new QLabel(explicacao);
    texto->setWordWrap(true);
    texto->setFont(AppTheme::current().font(13));
    texto->setContentsMargins(26, 0, 0, 0);
    layout->addWidget(texto);
    return linha;
}

}  // namespace config_taxa_servico_cadastro_page

ConfigTaxaServicoCadastroPage::ConfigTaxaServicoCadastroPage(std::shared_ptr<ConfigTaxaServicoCadastroController> controller,
                                                             const std::optional<TaxaServicoDto>& taxa, QWidget* parent)
    : QWidget(parent), controller_(std::move(controller)) {
    setObjectName(QStringLiteral("ConfigTaxaServicoCadastroPage"));
    // Comes before `store` is read, because it replaces the controller's store. Without a record,
    // the controller's new fee is edited.
    if (taxa) controller_->setTaxaFromDto(*taxa);
    ConfigTaxaServicoCadastroController* c = controller_.get();
    const TaxaServicoStore& store = c->taxa();

    TextFormFieldOptions nome;
    nome.label = QStringLiteral("Nome");
    nome.key = QStringLiteral("Nome");
    nome.required = true;
    nome.capitalizeSentences = true;
    // Asks for the store on every call instead of capturing `store`, since the controller puts
    // another one in its place after a save.
    nome.onSaved = [c](const QString& texto) { c->taxa().setNome(texto); };
    auto* campoNome = new TextFormFieldWidget(nome);
    campoNome->setText(store.nome().value_or(QString()));

    auto* percentual = new QRadioButton(QStringLiteral("(%) Percentual"));
    auto* valorMonetario = new QRadioButton(QStringLiteral("(R$) Valor monetário"));
    percentual->setObjectName(QStringLiteral("Percentual"));
    valorMonetario->setObjectName(QStringLiteral("Valor monetário"));
    // The group makes the two buttons exclude each other whatever widgets they end up in.
    auto* grupo = new QButtonGroup(this);
    grupo->addButton(percentual);
    grupo->addButton(valorMonetario);
    // An empty type compares unequal to `valor`, so it is shown as a percentage.
    const bool emReais = store.tipo() == EnumTipoTaxaServico::valor;
    (emReais ? valorMonetario : percentual)->setChecked(true);

    TextFormFieldOptions valor;
    valor.label = QStringLiteral("Valor");
    valor.key = QStringLiteral("Valor");
    valor.required = true;
    // Must agree with the button checked above; later changes go through `escolherTipo`.
    valor.prefix = emReais ? QStringLiteral("R$") : QStringLiteral("%");
    valor.formatter = std::shared_ptr<TextInputFormatter>(InputMasked::currency());
    valor.validators = {std::make_shared<DoubleValidator>(),
                        std::make_shared<ValorMaximoValidator>(config_taxa_servico_cadastro_page::kValorMaximo)};
    valor.onSaved = [c](const QString& texto) {
        // Blank text is stored as 0 without going through the conversion, and the repository
        // refuses a fee of 0.
        c->taxa().setValor(texto.trimmed().isEmpty() ? 0 : StringExtension::convertToDouble(texto));
    };
    valor_ = new TextFormFieldWidget(valor);
    valor_->lineEdit()->setInputMethodHints(Qt::ImhDigitsOnly);
    // Written without a currency symbol because the prefix already shows the unit, which may be
    // "%".
    valor_->setText(DoubleExtension::moneyWithoutSymbol(store.valor().value_or(0)));

    // The prefix follows the type at once.
    const auto escolherTipo = [this, c](EnumTipoTaxaServico tipo) {
        c->taxa().setTipo(tipo);
        c->setFormChanged(true);
        // The prefix label is looked up by object name inside the field. If it is not found, the
        // store already has the new type and only the redrawing is skipped.
        if (auto* prefixo = valor_->findChild<QLabel*>(QStringLiteral("FieldPrefix"))) {
            prefixo->setText(tipo == EnumTipoTaxaServico::valor ? QStringLiteral("R$") : QStringLiteral("%"));
            // "R$" and "%" differ in width, so the left margin is measured again, with 6 pixels to
            // spare; with the old margin the digits could run under the wider prefix.
            valor_->lineEdit()->setTextMargins(prefixo->sizeHint().width() + 6, 0, 0, 0);
        }
    };
    // The clicked signal fires for the user's action but not for setChecked(), so filling in the
    // form does not mark it as changed. The checkboxes below rely on the same thing.
    connect(percentual, &QRadioButton::clicked, this, [escolherTipo] { escolherTipo(EnumTipoTaxaServico::percentual); });
    connect(valorMonetario, &QRadioButton::clicked, this, [escolherTipo] { escolherTipo(EnumTipoTaxaServico::valor); });

    auto* obrigatoria = new QCheckBox(QStringLiteral("Taxa obrigatória"));
    obrigatoria->setObjectName(QStringLiteral("Taxa obrigatória"));
    obrigatoria->setChecked(store.obrigatoria().value_or(false));
    connect(obrigatoria, &QCheckBox::clicked, this, [c](bool marcado) {
        c->taxa().setObrigatoria(marcado);
        c->setFormChanged(true);
    });
    auto* gorjeta = new QCheckBox(QStringLiteral("Gorjeta"));
    gorjeta->setObjectName(QStringLiteral("Gorjeta"));
    gorjeta->setChecked(store.gorjeta());
    connect(gorjeta, &QCheckBox::clicked, this, [c](bool marcado) {
        c->taxa().setGorjeta(marcado);
        c->setFormChanged(true);
    });
    QWidget* linhaGorjeta = config_taxa_servico_cadastro_page::opcao(gorjeta, QStringLiteral("Ao selecionar, será informado o CFOP 5949 e CSOSN 900 na nota fiscal."));
    // Decided once, while the page is built. If a marked fee is opened in a state outside the list
    // and the mark is removed, the row stays in view, so the user can still put it back before
    // saving. A hidden row leaves the store's mark untouched.
    linhaGorjeta->setVisible(c->exibirGorjeta());

    QWidget* cobranca = CenterBox::cartao(QStringLiteral("Tipo de cobrança"), {percentual, valorMonetario, valor_});
    scaffold_ = new ScaffoldForm(
        QStringLiteral("Taxa de serviço"), controller_,
        {CenterBox::cartao(QStringLiteral("Identificação"), {campoNome}), cobranca,
         CenterBox::cartao(QStringLiteral("Opções"),
                {config_taxa_servico_cadastro_page::opcao(obrigatoria, QStringLiteral("Para solicitar autenticação ao remover a taxa do atendimento quando o "
                                                   "usuário não for Administrador")),
                 linhaGorjeta})});
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scaffold_);
}
