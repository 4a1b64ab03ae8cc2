/*
 * Edits or shows one payment line. The page works on its own store: the constructor clones the
 * given one or makes a new one, fills the fields from it and gives each field a callback that
 * writes back into it. salvar validates the form, lets the fields write their values once more and
 * closes the route with that store as the answer. In read-only mode the same fields are built but
 * disabled, and the save button is left out.
 */
#include "app/modules/nota_fiscal/submodules/econf/pages/econf_pagamento_page.h"

#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/modules/dashboard/components/expansion_tile_default.h"
#include "app/modules/nota_fiscal/submodules/econf/components/econf_formulario_frame.h"
#include "app/modules/nota_fiscal/submodules/econf/stores/econf_pagamento_store_factory.h"
#include "app/shared/components/app_bar/app_bar_widget.h"
#include "app/shared/components/date_time/date_time_form_field_widget.h"
#include "app/shared/components/form_fields/form_widget.h"
#include "app/shared/components/form_fields/text_form_field_widget.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/components/widgets/drop_down_button_widget.h"
#include "app/shared/time/clock.h"
#include "pkg_utils/extensions/double_extension.h"
#include "pkg_utils/extensions/string_extension.h"
#include "pkg_utils/masked/cnpj_text_input_formatter.h"
#include "pkg_utils/masked/currency_input_formatter.h"
#include "pkg_utils/validators/cnpj_validator.h"
#include "pkg_utils/validators/valor_maximo_validator.h"

namespace {
// Stands for "no brand" in the drop-down, whose items carry plain integers. It must differ from
// every value of EnumBandeiraCartao.
constexpr int kEconfSemBandeira = -1;

// Blank text becomes nullopt, so the store tells "not given" apart from a text. Other text is kept
// as typed, outer spaces included.
std::optional<QString> econfPagamentoTexto(const QString& texto) {
    return texto.trimmed().isEmpty() ? std::nullopt : std::optional<QString>(texto);
}
}  // namespace

// Cloning means that edits abandoned by leaving the page do not reach the caller's line. It also
// means the answer is a different object from the one passed in, so the opener has to put it in
// the old one's place.
EconfPagamentoPage::EconfPagamentoPage(std::shared_ptr<EconfPagamentoStore> pagamento, bool editavel, QWidget* parent)
    : QWidget(parent), pagamento_(pagamento ? pagamento->clone() : EconfPagamentoStoreFactory::novo()) {
    setObjectName(QStringLiteral("EconfPagamentoPage"));
    // The callbacks below capture this plain pointer. It stays valid only while pagamento_ holds
    // the same store, so pagamento_ must not be reassigned once the fields exist.
    EconfPagamentoStore* p = pagamento_.get();

    DropDownButtonOptions indicador;
    indicador.label = QStringLiteral("Indicador de pagamento");
    indicador.key = QStringLiteral("Indicador de pagamento");
    indicador.expanded = true;
    for (EnumIndicadorPagamento i : {EnumIndicadorPagamento::aVista, EnumIndicadorPagamento::aPrazo})
        indicador.items << DropDownItem{EnumIndicadorPagamentoHelper::descricao(i), EnumIndicadorPagamentoHelper::value(i)};
    indicador.value = EnumIndicadorPagamentoHelper::value(p->indicadorPagamento());
    indicador.onChanged = [p](const QVariant& valor) {
        // A value that matches no indicator is ignored and the store keeps its previous one.
        if (auto i = EnumIndicadorPagamentoHelper::getByValue(valor.toLongLong())) p->setIndicadorPagamento(*i);
    };
    auto* campoIndicador = new DropDownButtonWidget(indicador);

    DropDownButtonOptions forma;
    forma.label = QStringLiteral("Forma de pagamento");
    forma.key = QStringLiteral("Forma de pagamento");
    forma.expanded = true;
    for (EnumFormaPagamento f : EnumFormaPagamentoExtension::values()) {
        // These three values of the shared enum are not offered as payment forms for an event.
        if (f == EnumFormaPagamento::venda || f == EnumFormaPagamento::recebimento || f == EnumFormaPagamento::devolucao) continue;
        forma.items << DropDownItem{EnumFormaPagamentoExtension::descricao(f), EnumFormaPagamentoExtension::value(f)};
    }
    forma.value = EnumFormaPagamentoExtension::value(p->formaPagamento());
    forma.onChanged = [p](const QVariant& valor) {
        if (auto f = EnumFormaPagamentoExtension::getByValue(valor.toInt())) p->setFormaPagamento(*f);
    };
    auto* campoForma = new DropDownButtonWidget(forma);

    DateTimeFormFieldWidget::Options data;
    data.label = QStringLiteral("Data do pagamento");
    data.key = QStringLiteral("Data do pagamento");
    data.required = true;
    data.enabled = editavel;
    // An invalid date leaves the field without an initial value, so the user has to choose a day
    // before saving.
    if (p->dataPagamento().isValid()) data.initialValue = p->dataPagamento().date();
    data.validator = [](const DateTimeFormFieldWidget::Value& dia) { return dia ? QString() : QStringLiteral("Informe a data"); };
    // The field knows only the day, so the time of day is carried over from the store: with 10
    // March 14:30 stored, choosing 12 March gives 12 March 14:30, and with no valid date before,
    // midnight. A cleared field puts the current moment in the store, but the validator above
    // still rejects the empty field on saving.
    const auto gravarData = [p](const DateTimeFormFieldWidget::Value& dia) {
        const QDateTime antes = p->dataPagamento();
        p->setDataPagamento(dia ? QDateTime(*dia, antes.isValid() ? antes.time() : QTime(0, 0)) : Clock::current().now());
    };
    data.onChanged = gravarData;
    // The same function serves editing and saving. Running it twice for one day changes nothing,
    // since the time is read back from the store.
    data.onSaved = gravarData;
    auto* campoData = new DateTimeFormFieldWidget(data);

    TextFormFieldOptions valor;
    valor.label = QStringLiteral("Valor");
    valor.key = QStringLiteral("Valor");
    valor.prefix = QStringLiteral("R$");
    valor.enabled = editavel;
    valor.formatter = std::make_shared<CurrencyInputFormatter>();
    valor.validators = {std::make_shared<ValorMaximoValidator>(999999999999.0)};
    // The field is not required: emptied, it holds no amount rather than a text that fails to read.
    valor.onChanged = [p](const QString& texto) {
        p->setValor(texto.trimmed().isEmpty() ? 0 : StringExtension::convertToDouble(texto));
    };
    // Copies the callback, so this has to follow the assignment of onChanged; the same holds for
    // the fields below.
    valor.onSaved = valor.onChanged;
    auto* campoValor = new TextFormFieldWidget(valor);
    // The amount is written without its currency symbol because the field already shows "R$" as a
    // prefix.
    campoValor->setText(DoubleExtension::moneyWithoutSymbol(p->valor()));

    TextFormFieldOptions cnpj;
    cnpj.label = QStringLiteral("CNPJ da credenciadora");
    cnpj.key = QStringLiteral("CNPJ da credenciadora");
    cnpj.enabled = editavel;
    cnpj.formatter = std::make_shared<CnpjTextInputFormatter>();
    cnpj.validators = {std::make_shared<CnpjValidator>()};
    cnpj.onChanged = [p](const QString& texto) { p->setCnpjInstituicaoFinanceira(econfPagamentoTexto(texto)); };
    cnpj.onSaved = cnpj.onChanged;
    auto* campoCnpj = new TextFormFieldWidget(cnpj);
    // The line holds the CNPJ without its mask, so it is formatted before being shown. An absent
    // one leaves the field empty.
    if (p->cnpjInstituicaoFinanceira()) campoCnpj->setText(StringExtension::formatCpfCnpj(*p->cnpjInstituicaoFinanceira()));

    DropDownButtonOptions bandeira;
    bandeira.label = QStringLiteral("Bandeira");
    bandeira.key = QStringLiteral("Bandeira");
    bandeira.expanded = true;
    bandeira.items << DropDownItem{QStringLiteral("Nenhuma"), kEconfSemBandeira};
    for (EnumBandeiraCartao b : EnumBandeiraCartaoHelper::values())
        bandeira.items << DropDownItem{EnumBandeiraCartaoHelper::descricao(b), EnumBandeiraCartaoHelper::value(b)};
    // An absent brand selects "Nenhuma"; the callback below makes the reverse step, turning -1
    // back into nullopt.
    bandeira.value = p->bandeira() ? EnumBandeiraCartaoHelper::value(*p->bandeira()) : kEconfSemBandeira;
    bandeira.onChanged = [p](const QVariant& valor) {
        p->setBandeira(valor.toInt() == kEconfSemBandeira ? std::nullopt : EnumBandeiraCartaoHelper::getByValue(valor.toInt()));
    };
    auto* campoBandeira = new DropDownButtonWidget(bandeira);

    TextFormFieldOptions autorizacao;
    autorizacao.label = QStringLiteral("Número de autorização");
    autorizacao.key = QStringLiteral("Número de autorização");
    autorizacao.enabled = editavel;
    autorizacao.onChanged = [p](const QString& texto) { p->setCodigoAutorizacao(econfPagamentoTexto(texto)); };
    autorizacao.onSaved = autorizacao.onChanged;
    auto* campoAutorizacao = new TextFormFieldWidget(autorizacao);
    if (p->codigoAutorizacao()) campoAutorizacao->setText(*p->codigoAutorizacao());

    // The text and date fields received editavel through their options; the drop-downs are
    // switched here, once built.
    for (QWidget* campo : {static_cast<QWidget*>(campoIndicador), static_cast<QWidget*>(campoForma),
                           static_cast<QWidget*>(campoBandeira)})
        campo->setEnabled(editavel);

    ExpansionTileDefaultOptions secao;
    secao.icon = AppIcons::cardMachine(22, Qt::black);
    secao.title = QStringLiteral("Informações adicionais");
    secao.initiallyExpanded = true;
    secao.key = QStringLiteral("Informações adicionais");
    auto* adicionais = new ExpansionTileDefault(secao);
    // Adding these to the section, and the section to the form's column further down, puts them
    // inside form_ with the other fields.
    for (QWidget* campo : {static_cast<QWidget*>(campoCnpj), static_cast<QWidget*>(campoBandeira),
                           static_cast<QWidget*>(campoAutorizacao)})
        adicionais->addChild(campo);

    form_ = new FormWidget;
    auto* coluna = new QVBoxLayout(form_);
    coluna->setContentsMargins(16, 16, 16, 16);
    coluna->setSpacing(15);
    for (QWidget* campo : {static_cast<QWidget*>(campoIndicador), static_cast<QWidget*>(campoForma),
                           static_cast<QWidget*>(campoData), static_cast<QWidget*>(campoValor),
                           static_cast<QWidget*>(adicionais)})
        coluna->addWidget(campo);
    // Takes up the spare height, so the fields stay together at the top instead of spreading over
    // the page.
    coluna->addStretch();

    AppBarOptions barra;
    // salvar is connected only here, so a read-only page never answers with a store through it.
    if (editavel) {
        QToolButton* salvar = AppBarWidget::iconButton(AppIcons::check(26, Qt::black), QStringLiteral("Salvar"), QStringLiteral("Salvar"));
        connect(salvar, &QToolButton::clicked, this, &EconfPagamentoPage::salvar);
        barra.actions = {salvar};
    }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new EconfFormularioFrame(QStringLiteral("Pagamento"), barra, form_, this));
}

void EconfPagamentoPage::salvar() {
    if (!form_->validate()) {
        // A failed check keeps the page open with nothing returned, and from then on the fields
        // check themselves as they are corrected.
        form_->setAutovalidate(true);
        return;
    }
    // Has to run before the route closes: it calls each field's onSaved, which brings the store in
    // line with what the fields show.
    form_->save();
    // The answer is wrapped as a shared pointer to EconfPagamentoStore, and the opener must read
    // exactly that type from the QVariant.
    Navigator::instance().popRoute(QVariant::fromValue(pagamento_));
}
