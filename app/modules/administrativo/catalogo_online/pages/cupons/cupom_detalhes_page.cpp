/*
 * Builds the coupon form as six cards and keeps it in step with the coupon store. Check boxes,
 * radio buttons and dates write to the store at once, while the code and amounts typed are written
 * through their onSaved callbacks. Changes announced by the store or the controller lead to
 * refresh, which sets checks, enabled states and status from the store but leaves typed text
 * alone. Validators that compare two typed fields therefore read the other field's text, not the
 * store. The two usage limits pass through coroutines, because switching them may need a dialog
 * first.
 */
#include "app/modules/administrativo/catalogo_online/pages/cupons/cupom_detalhes_page.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QRegularExpression>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/modules/administrativo/catalogo_online/factories/catalogo_cupom_factory.h"
#include "app/modules/administrativo/catalogo_online/pages/cupons/components/habilitar_login_dialog.h"
#include "app/shared/components/buttons/center_box.h"
#include "app/shared/components/buttons/default_container.h"
#include "app/shared/components/date_time/date_time_form_field_widget.h"
#include "app/shared/components/dialogs/confirm_dialog.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/dialogs/off_ui_thread.h"
#include "app/shared/components/form_fields/maiusculas_validator.h"
#include "app/shared/components/form_fields/numeric_up_down_form_field_widget.h"
#include "app/shared/components/form_fields/text_form_field_widget.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/scaffold_form/scaffold_form.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/components/widgets/cartao_configuracao.h"
#include "pkg_utils/extensions/double_extension.h"
#include "pkg_utils/extensions/string_extension.h"
#include "pkg_utils/masked/input_masked.h"
#include "pkg_utils/validators/greater_than_validator.h"
#include "pkg_utils/validators/valor_maximo_validator.h"

namespace cupom_detalhes_page {

constexpr double kQuantidadeMaxima = 999999999999.0;
const QColor kVerde(0x43, 0xa0, 0x47);
const QColor kVermelho(0xe5, 0x39, 0x35);
const QString kObrigatorio = QStringLiteral("Campo obrigatório");

// Text made only of spaces counts as blank too.
bool emBranco(const QString& texto) { return texto.trimmed().isEmpty(); }

// Follows the convention of the validators in these cards: an empty string means valid, anything
// else is the message to show.
QString maiorQueZero(const QString& texto) {
    const GreaterThanValidator maior(0);
    return maior.hasError(texto) ? maior.getMessage() : QString();
}

// A check box with its explanation under it.
QWidget* opcao(QCheckBox* caixa, const QString& explicacao) {
    auto* linha = new QWidget;
    auto* coluna = new QVBoxLayout(linha);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(2);
    coluna->addWidget(caixa, 0, Qt::AlignLeft);
    QLabel* texto = CartaoConfiguracao::texto(explicacao, 13);
    // The indent sets the explanation in from the check box above it.
    texto->setContentsMargins(26, 0, 0, 0);
    coluna->addWidget(texto);
    return linha;
}

QFrame* divisor() {
    auto* linha = new QFrame;
    linha->setFrameShape(QFrame::HLine);
    return linha;
}

// Looks the label up by its object name and does nothing when the field has none. The text margin
// is computed again because "%" and "R$" differ in width: a label 14 pixels wide gives a left
// margin of 20, which keeps the digits clear of the prefix.
void trocarPrefixo(TextFormFieldWidget* campo, const QString& prefixo) {
    if (auto* label = campo->findChild<QLabel*>(QStringLiteral("FieldPrefix"))) {
        label->setText(prefixo);
        campo->lineEdit()->setTextMargins(label->sizeHint().width() + 6, 0, 0, 0);
    }
}

// An amount typed as cents, shown with two decimals, "R$" before it.
TextFormFieldOptions campoValor(const QString& nome) {
    TextFormFieldOptions o;
    o.label = nome;
    o.key = nome;
    o.prefix = QStringLiteral("R$");
    o.formatter = std::shared_ptr<TextInputFormatter>(InputMasked::currency());
    return o;
}

// Drops the time of day, so an end stored as 23:59:59 shows as its plain date, and a null date
// becomes an empty field.
std::optional<QDate> dataDe(const QDateTime& data) {
    return data.isNull() ? std::nullopt : std::optional<QDate>(data.date());
}

}  // namespace cupom_detalhes_page

CupomDetalhesPage::CupomDetalhesPage(std::shared_ptr<CatalogoCupomDetalhesController> controller,
                                     const std::optional<CatalogoCupomDto>& dto,
                                     std::shared_ptr<ConfiguracaoCatalogoStore> configuracaoCatalogo, QWidget* parent)
    : QWidget(parent), controller_(std::move(controller)), editando_(dto.has_value()) {
    setObjectName(QStringLiteral("CupomDetalhesPage"));
    // Has to come before the cards are built: they take their initial values from the coupon, and
    // the connection below is tied to the store held at that moment. Without a DTO the
    // controller's current coupon is used. Both setters emit changed, which at this point is not
    // yet connected to a refresh that would touch widgets still to be created.
    if (dto) controller_->setCupom(CatalogoCupomFactory::fromDto(*dto));
    controller_->setConfiguracaoCatalogo(std::move(configuracaoCatalogo));

    ScaffoldFormOptions options;
    options.scaffoldKey = QStringLiteral("CupomDetalhesScaffold");
    // The elements of a braced list are evaluated from left to right, so the cards are created in
    // the order shown.
    scaffold_ = new ScaffoldForm(QStringLiteral("Cupom de desconto"), controller_,
                                 {cardStatus(), cardCodigo(), cardTipo(), cardFormas(), cardValidade(), cardControleUso()},
                                 options);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scaffold_);
    connect(&controller_->cupom(), &ObservableStore::changed, this, &CupomDetalhesPage::refresh);
    connect(controller_.get(), &CatalogoCupomDetalhesController::changed, this, &CupomDetalhesPage::refresh);
    // The cards leave the checks and enabled states unset; this first call gives them their
    // values.
    refresh();
}

// Tells the controller that the form holds changes. The handlers of operator input call it;
// refresh does not, so merely showing a coupon does not count as an edit.
void CupomDetalhesPage::marcar() { controller_->setFormChanged(true); }

// Creates both the active and the error box once and keeps pointers to their labels; refresh later
// fills the two and shows at most one. The card itself is kept as well, because it is hidden whole
// when there is no status to show.
QWidget* CupomDetalhesPage::cardStatus() {
    // Hands the two labels back through the pointer arguments, since the caller needs them after
    // the container has been returned. The key names the container and, with a suffix, each label.
    const auto caixa = [](const QColor& cor, const QPixmap& icone, EnumBackgroundColorDefaultContainer tipo, QLabel** titulo,
                          QLabel** texto, const QString& key) {
        auto* textos = new QWidget;
        auto* coluna = new QVBoxLayout(textos);
        coluna->setContentsMargins(0, 0, 0, 0);
        *titulo = CartaoConfiguracao::texto(QString(), 15, QFont::DemiBold);
        (*titulo)->setObjectName(key + QStringLiteral(" titulo"));
        (*titulo)->setStyleSheet(QStringLiteral("color: %1;").arg(cor.name()));
        *texto = CartaoConfiguracao::texto(QString(), 12);
        (*texto)->setObjectName(key + QStringLiteral(" texto"));
        coluna->addWidget(*titulo);
        coluna->addWidget(*texto);
        auto* simbolo = new QLabel;
        simbolo->setPixmap(icone);
        DefaultContainerOptions o;
        o.kind = tipo;
        o.leading = simbolo;
        auto* container = new DefaultContainer(textos, o);
        container->setObjectName(key);
        return container;
    };
    statusAtivo_ = caixa(cupom_detalhes_page::kVerde, AppIcons::checkCircle(24, cupom_detalhes_page::kVerde),
                         EnumBackgroundColorDefaultContainer::confirmacao, &statusTituloAtivo_, &statusTextoAtivo_,
                         QStringLiteral("Status cupom ativo"));
    statusErro_ = caixa(cupom_detalhes_page::kVermelho, AppIcons::warningRounded(24, cupom_detalhes_page::kVermelho),
                        EnumBackgroundColorDefaultContainer::erro, &statusTituloErro_, &statusTextoErro_,
                        QStringLiteral("Status cupom erro"));
    cardStatus_ = CenterBox::cartao(QString(), {statusAtivo_, statusErro_});
    cardStatus_->setObjectName(QStringLiteral("CardStatusCupom"));
    return cardStatus_;
}

QWidget* CupomDetalhesPage::cardCodigo() {
    CatalogoCupomDetalhesController* c = controller_.get();
    TextFormFieldOptions o;
    o.key = QStringLiteral("Código do cupom");
    o.maxLength = 50;
    // Length is measured without surrounding spaces: "AB" is refused and "ABC" passes.
    o.validator = [](const QString& texto) {
        if (cupom_detalhes_page::emBranco(texto)) return cupom_detalhes_page::kObrigatorio;
        if (texto.trimmed().size() < 3) return QStringLiteral("Deve conter no mínimo 3 caracteres.");
        return QString();
    };
    // The code goes to the coupon in capitals, matching the A-Z and 0-9 pattern the field is
    // limited to.
    o.onSaved = [c](const QString& texto) { c->cupom().setCodigo(texto.toUpper()); };
    auto* codigo = new TextFormFieldWidget(o);
    codigo->lineEdit()->setValidator(
        new MaiusculasValidator(QRegularExpression(QStringLiteral("[A-Z0-9]*")), codigo->lineEdit()));
    codigo->setText(c->cupom().codigoCupom());
    return CenterBox::cartao(QStringLiteral("Código do cupom"), {codigo});
}

// Lays out two independent choices, what the coupon applies to and how the discount is measured.
// All the handlers listen to clicked, which Qt emits for the operator's action but not for
// setChecked, so refresh can set the buttons without writing back to the coupon or marking the
// form as changed.
QWidget* CupomDetalhesPage::cardTipo() {
    CatalogoCupomDetalhesController* c = controller_.get();
    entregaGratis_ = new QRadioButton(QStringLiteral("Entrega grátis"));
    entregaGratis_->setObjectName(QStringLiteral("Entrega grátis"));
    descontoPedido_ = new QRadioButton(QStringLiteral("Desconto no pedido"));
    descontoPedido_->setObjectName(QStringLiteral("Desconto no pedido"));
    // The four radio buttons end up in one card, where Qt would by default treat siblings as a
    // single exclusive set; separate groups keep the two pairs apart.
    auto* tipos = new QButtonGroup(this);
    tipos->addButton(entregaGratis_);
    tipos->addButton(descontoPedido_);
    connect(entregaGratis_, &QRadioButton::clicked, this, [this, c] {
        c->cupom().setAplicacaoCupom(EnumAplicacaoCupom::entregaGratis);
        marcar();
    });
    connect(descontoPedido_, &QRadioButton::clicked, this, [this, c] {
        c->cupom().setAplicacaoCupom(EnumAplicacaoCupom::descontoPedido);
        marcar();
    });

    tituloValor_ = CartaoConfiguracao::texto(QStringLiteral("Valor do desconto"), 16, QFont::DemiBold);
    percentual_ = new QRadioButton(QStringLiteral("Desconto Percentual (%)"));
    percentual_->setObjectName(QStringLiteral("Desconto Percentual (%)"));
    monetario_ = new QRadioButton(QStringLiteral("Valor monetário (R$)"));
    monetario_->setObjectName(QStringLiteral("Valor monetário (R$)"));
    // Neither is shown chosen while the coupon has no choice.
    auto* modos = new QButtonGroup(this);
    // An exclusive group does not let its checked button be unchecked from code, and refresh has
    // to be able to clear both.
    modos->setExclusive(false);
    modos->addButton(percentual_);
    modos->addButton(monetario_);
    connect(percentual_, &QRadioButton::clicked, this, [this, c] {
        c->cupom().setTipoDesconto(true);
        marcar();
    });
    connect(monetario_, &QRadioButton::clicked, this, [this, c] {
        c->cupom().setTipoDesconto(false);
        marcar();
    });

    TextFormFieldOptions o = cupom_detalhes_page::campoValor(QStringLiteral("Valor do desconto"));
    // The checks run from the general to the particular. Free delivery needs no amount, so it
    // leaves at once; then a discount kind must be chosen, the field must be filled, a percentage
    // may not exceed 100, and the amount must pass the greater-than-zero check. As a percentage,
    // 100,00 passes and 100,01 is refused; as money, both pass.
    o.validator = [c](const QString& texto) {
        const CatalogoCupomStore& cupom = c->cupom();
        if (cupom.tipoAplicacaoCupom() != EnumAplicacaoCupom::descontoPedido) return QString();
        // Tests whether the optional holds a value, not whether the discount is a percentage. The
        // dereference further down relies on this check.
        if (!cupom.isDescontoPercentual())
            return QStringLiteral("É necessário marcar se o desconto é percentual ou um valor monetário fixo");
        if (cupom_detalhes_page::emBranco(texto))
            return QStringLiteral("Cupons do tipo \"Desconto no Pedido\" precisam de um valor de desconto");
        if (*cupom.isDescontoPercentual() && StringExtension::convertToDouble(texto) > 100)
            return QStringLiteral("O valor do desconto deve ser menor ou igual a 100,00%");
        return cupom_detalhes_page::maiorQueZero(texto);
    };
    // A blank field is stored as 0, which happens with free delivery, where the validator accepts
    // an empty amount.
    o.onSaved = [c](const QString& texto) {
        c->cupom().setValorDesconto(cupom_detalhes_page::emBranco(texto) ? 0 : StringExtension::convertToDouble(texto));
    };
    valorDesconto_ = new TextFormFieldWidget(o);
    valorDesconto_->lineEdit()->setInputMethodHints(Qt::ImhDigitsOnly);
    const std::optional<double> valor = c->cupom().valorDesconto();
    // A coupon without a value shows an empty field, not a zero amount.
    valorDesconto_->setText(valor ? DoubleExtension::moneyWithoutSymbol(*valor) : QString());
    return CenterBox::cartao(QStringLiteral("Tipo do cupom"), {entregaGratis_, descontoPedido_, cupom_detalhes_page::divisor(),
                                                              tituloValor_, percentual_, monetario_, valorDesconto_});
}

// Adds one check box per payment method. The position in formas_ is the only link between a box
// and its method, so this order must match the list in refresh; changing one alone would tick the
// wrong boxes. An empty selection is not reported here but by the controller's validar on saving.
QWidget* CupomDetalhesPage::cardFormas() {
    CatalogoCupomDetalhesController* c = controller_.get();
    QList<QWidget*> linhas;
    for (EnumCatalogoFormaPagamento forma :
         {EnumCatalogoFormaPagamento::cartao, EnumCatalogoFormaPagamento::dinheiro, EnumCatalogoFormaPagamento::pix}) {
        QCheckBox* caixa = CartaoConfiguracao::opcao(EnumCatalogoFormaPagamentoExtension::label(forma));
        connect(caixa, &QCheckBox::clicked, this, [this, c, forma](bool marcado) {
            c->cupom().alterarFormaPagamento(forma, marcado);
            marcar();
        });
        formas_ << caixa;
        linhas << caixa;
    }
    return CenterBox::cartao(QStringLiteral("Formas de pagamento"), linhas);
}

QWidget* CupomDetalhesPage::cardValidade() {
    CatalogoCupomDetalhesController* c = controller_.get();
    prazo_ = CartaoConfiguracao::opcao(QStringLiteral("Prazo de validade"));
    connect(prazo_, &QCheckBox::clicked, this, [this, c](bool marcado) {
        c->cupom().setHabilitarPrazoValidade(marcado);
        marcar();
    });
    // Builds one date row for either end of the period, with inicio choosing which end is read and
    // written. The button that empties the date is returned through the pointer argument, so that
    // refresh can enable it together with the field.
    const auto campoData = [this, c](const QString& nome, bool inicio, QWidget** limpar) {
        DateTimeFormFieldWidget::Options o;
        o.label = nome;
        o.key = nome;
        const CatalogoCupomStore& cupom = c->cupom();
        o.initialValue = cupom_detalhes_page::dataDe(inicio ? cupom.dataInicioValidade() : cupom.dataTerminoValidade());
        o.onChanged = [this, c, inicio](const DateTimeFormFieldWidget::Value& data) {
            // An empty value is not written from here; the clearing button below stores the null
            // date itself.
            if (!data) return;
            if (inicio) {
                // The start takes the first second of its day and the end the last one, so a
                // coupon from the 10th to the 10th covers that whole day and passes the order
                // check.
                c->cupom().setDataHoraInicial(QDateTime(*data, QTime(0, 0, 0)));
            } else {
                c->cupom().setDataHoraFinal(QDateTime(*data, QTime(23, 59, 59)));
            }
            marcar();
        };
        // Ignores the value handed in and reads the coupon, which the change handler and the
        // clearing button keep current. With the period switched off, dates left over in the store
        // are not checked.
        o.validator = [c, inicio](const DateTimeFormFieldWidget::Value&) {
            const CatalogoCupomStore& s = c->cupom();
            if (!s.habilitarPrazoValidade()) return QString();
            const QDateTime& propria = inicio ? s.dataInicioValidade() : s.dataTerminoValidade();
            if (propria.isNull()) return cupom_detalhes_page::kObrigatorio;
            // Only the end field reports a reversed period, so the message appears once. A missing
            // start is left to the start field's own check.
            if (!inicio && !s.dataInicioValidade().isNull() && s.dataTerminoValidade() < s.dataInicioValidade())
                return QStringLiteral("Data final menor que a data inicial.");
            return QString();
        };
        auto* campo = new DateTimeFormFieldWidget(o);
        auto* botao = new QToolButton;
        botao->setObjectName(QStringLiteral("Limpar ") + nome);
        botao->setToolTip(QStringLiteral("Limpar"));
        botao->setIcon(QIcon(AppIcons::close(18, AppTheme::muted())));
        botao->setAutoRaise(true);
        connect(botao, &QToolButton::clicked, this, [this, c, campo, inicio] {
            // Empties the field and the coupon separately, because the change handler skips empty
            // values.
            campo->updateDate(std::nullopt);
            if (inicio) {
                c->cupom().setDataHoraInicial(QDateTime());
            } else {
                c->cupom().setDataHoraFinal(QDateTime());
            }
            marcar();
        });
        *limpar = botao;
        auto* linha = new QWidget;
        auto* fila = new QHBoxLayout(linha);
        fila->setContentsMargins(0, 0, 0, 0);
        fila->addWidget(campo, 1);
        fila->addWidget(botao, 0, Qt::AlignVCenter);
        // The caller needs both: the field to enable or disable it later, the row to place it in
        // the layout.
        return std::pair{campo, linha};
    };
    auto [inicio, linhaInicio] = campoData(QStringLiteral("Início"), true, &limparInicio_);
    auto [fim, linhaFim] = campoData(QStringLiteral("Fim"), false, &limparFim_);
    inicio_ = inicio;
    fim_ = fim;
    auto* datas = new QWidget;
    auto* lado = new QHBoxLayout(datas);
    lado->setContentsMargins(0, 0, 0, 0);
    lado->addWidget(linhaInicio, 1);
    lado->addWidget(linhaFim, 1);
    return CenterBox::cartao(
        QStringLiteral("Validade"),
        {cupom_detalhes_page::opcao(prazo_, QStringLiteral("O cupom poderá ser utilizado entre as datas informadas")), datas});
}

// Puts three optional restrictions in one card, each a check box followed by its field. The
// minimum amount's box writes straight to the coupon, while the two limits go through the
// coroutines at the end, which may ask or refuse first. Each validator accepts anything while its
// box is unticked.
QWidget* CupomDetalhesPage::cardControleUso() {
    CatalogoCupomDetalhesController* c = controller_.get();
    const CatalogoCupomStore& cupom = c->cupom();

    valorMinimoAtivo_ = CartaoConfiguracao::opcao(QStringLiteral("Valor mínimo"));
    connect(valorMinimoAtivo_, &QCheckBox::clicked, this, [this, c](bool marcado) {
        c->cupom().setHabilitarValorMinimo(marcado);
        marcar();
    });
    TextFormFieldOptions o = cupom_detalhes_page::campoValor(QStringLiteral("Valor mínimo"));
    o.validator = [this, c](const QString& texto) {
        const CatalogoCupomStore& s = c->cupom();
        // Only while ticked: the field is disabled otherwise, and a coupon stored without a
        // minimum could never be saved again.
        if (!s.habilitarValorMinimo()) return QString();
        if (cupom_detalhes_page::emBranco(texto)) return cupom_detalhes_page::kObrigatorio;
        // The discount is taken from its field because the coupon may still hold the amount from
        // before this edit. It matters only for a fixed sum: with a discount of 20,00 a minimum of
        // 15,00 is refused and 20,00 passes. Comparing the optional with false also leaves out a
        // coupon whose discount kind has not been chosen.
        const QString desconto = valorDesconto_->text();
        if (s.tipoAplicacaoCupom() == EnumAplicacaoCupom::descontoPedido &&
            s.isDescontoPercentual() == false && !cupom_detalhes_page::emBranco(desconto) &&
            StringExtension::convertToDouble(texto) < StringExtension::convertToDouble(desconto))
            return QStringLiteral("O valor mínimo não pode ser menor que o valor do desconto do cupom");
        return QString();
    };
    o.onSaved = [c](const QString& texto) {
        // A blank field is stored as 0. A typed zero with the option ticked can pass the field's
        // check on a free delivery coupon, and is then stopped by the controller's validar.
        c->cupom().setValorMinimoCupom(cupom_detalhes_page::emBranco(texto) ? 0 : StringExtension::convertToDouble(texto));
    };
    valorMinimo_ = new TextFormFieldWidget(o);
    valorMinimo_->lineEdit()->setInputMethodHints(Qt::ImhDigitsOnly);
    valorMinimo_->setText(cupom.valorMinimo() ? DoubleExtension::moneyWithoutSymbol(*cupom.valorMinimo()) : QString());

    // Makes a whole-number field for either limit, counting in steps of 1 from 0. Zero stays
    // reachable because a limit that is switched off is held as 0; the validators passed in are
    // what refuse it while the limit is on.
    const auto quantidade = [](const QString& key, int inicial, std::function<QString(const QString&)> validar,
                               std::function<void(double)> salvar, std::function<void(double)> mudou) {
        NumericUpDownFormFieldWidget::Options q;
        q.label = QStringLiteral("Quantidade de cupons");
        q.key = key;
        q.min = 0;
        q.step = 1;
        q.decimals = 0;
        q.text = QString::number(inicial);
        q.validator = std::move(validar);
        q.onSaved = std::move(salvar);
        q.onChanged = std::move(mudou);
        return new NumericUpDownFormFieldWidget(q);
    };

    usoGeral_ = CartaoConfiguracao::opcao(QStringLiteral("Cupons disponíveis"));
    connect(usoGeral_, &QCheckBox::clicked, this, [this](bool marcado) { onControleUsoGeralChecked(marcado); });
    // Typing here only marks the form as changed. The number is written on saving, and as 0 when
    // the limit is off, so a figure left in the disabled field does not reach the coupon.
    quantidadeGeral_ = quantidade(
        QStringLiteral("Quantidade de cupons"), cupom.limiteUsoGeral(),
        [c](const QString& texto) {
            if (!c->cupom().habilitarLimiteUsoGeral()) return QString();
            if (cupom_detalhes_page::emBranco(texto)) return cupom_detalhes_page::kObrigatorio;
            if (QString maior = cupom_detalhes_page::maiorQueZero(texto); !maior.isEmpty()) return maior;
            const ValorMaximoValidator maximo(cupom_detalhes_page::kQuantidadeMaxima);
            return maximo.hasError(texto) ? maximo.getMessage() : QString();
        },
        [c](double v) { c->cupom().setLimiteCupons(c->cupom().habilitarLimiteUsoGeral() ? int(v) : 0); },
        [this](double) { marcar(); });

    usoCliente_ = CartaoConfiguracao::opcao(QStringLiteral("Limitar uso por cliente"));
    connect(usoCliente_, &QCheckBox::clicked, this, [this](bool marcado) { onControleUsoClienteChecked(marcado); });
    // Unlike the total, this figure is written to the coupon as it changes. Saving writes it once
    // more, this time as 0 when the limit is off.
    quantidadeCliente_ = quantidade(
        QStringLiteral("Quantidade de cupons por cliente"), cupom.limiteUsoCliente(),
        [this, c](const QString& texto) {
            const CatalogoCupomStore& s = c->cupom();
            if (!s.habilitarLimiteUsoCliente()) return QString();
            if (cupom_detalhes_page::emBranco(texto)) return cupom_detalhes_page::kObrigatorio;
            if (QString maior = cupom_detalhes_page::maiorQueZero(texto); !maior.isEmpty()) return maior;
            // Compared with the total as typed, since that one is written only on saving. With 3
            // coupons available, 5 per customer is refused and 3 passes; without a total limit, or
            // with its field blank, there is nothing to compare.
            const QString geral = quantidadeGeral_->text();
            if (s.habilitarLimiteUsoGeral() && !cupom_detalhes_page::emBranco(geral) &&
                StringExtension::convertToDouble(texto) > StringExtension::convertToDouble(geral))
                return QStringLiteral("A quantidade não pode ser maior que o total de cupons disponíveis.");
            return QString();
        },
        [c](double v) { c->cupom().setLimiteCupomCliente(c->cupom().habilitarLimiteUsoCliente() ? int(v) : 0); },
        [this, c](double v) {
            c->cupom().setLimiteCupomCliente(int(v));
            marcar();
        });

    return CenterBox::cartao(
        QStringLiteral("Controle de uso"),
        {cupom_detalhes_page::opcao(valorMinimoAtivo_,
                                    QStringLiteral("O cupom será válido somente para pedidos a partir do valor definido")),
         valorMinimo_, cupom_detalhes_page::divisor(),
         cupom_detalhes_page::opcao(usoGeral_, QStringLiteral("Defina a quantidade de cupons disponibilizados")),
         quantidadeGeral_, cupom_detalhes_page::divisor(),
         cupom_detalhes_page::opcao(usoCliente_, QStringLiteral("Defina a quantidade máxima de uso desse cupom por cliente")),
         quantidadeCliente_});
}

// Copies the coupon's state to the widgets, in that direction only. It can run on every change
// because setting a check from code emits no clicked signal and the text of the input fields is
// not rewritten, so an edit in progress is not overwritten.
void CupomDetalhesPage::refresh() {
    const CatalogoCupomDetalhesController& c = *controller_;
    const CatalogoCupomStore& s = c.cupom();

    // The status card is for a coupon opened from a DTO that has a total limit; a new coupon or
    // one without that limit hides it.
    const bool comStatus = editando_ && s.habilitarLimiteUsoGeral();
    const EnumStatusCupom status = c.statusCupom();
    const bool ativo = status == EnumStatusCupom::ativo;
    statusAtivo_->setVisible(comStatus && ativo);
    statusErro_->setVisible(comStatus && !ativo);
    cardStatus_->setVisible(comStatus);
    // Both boxes receive the same title and text, so either one is current when it becomes
    // visible.
    for (QLabel* titulo : {statusTituloAtivo_, statusTituloErro_}) titulo->setText(EnumStatusCupomHelper::label(status));
    QStringList linhas;
    // Blank lines are dropped so that they take up no room in the box.
    for (const QString& linha : c.descricaoStatusCupom().split(QLatin1Char('\n')))
        if (!linha.trimmed().isEmpty()) linhas << linha;
    for (QLabel* texto : {statusTextoAtivo_, statusTextoErro_}) texto->setText(linhas.join(QLatin1Char('\n')));

    const bool desconto = s.tipoAplicacaoCupom() == EnumAplicacaoCupom::descontoPedido;
    // Anything other than an order discount shows as free delivery.
    entregaGratis_->setChecked(!desconto);
    descontoPedido_->setChecked(desconto);
    tituloValor_->setEnabled(desconto);
    percentual_->setEnabled(desconto);
    monetario_->setEnabled(desconto);
    // Each comparison is false while the optional is empty, so a coupon without a chosen kind
    // shows both buttons clear.
    percentual_->setChecked(s.isDescontoPercentual() == true);
    monetario_->setChecked(s.isDescontoPercentual() == false);
    valorDesconto_->setFieldEnabled(desconto);
    valorDesconto_->setRequired(desconto);
    const bool emPercentual = s.isDescontoPercentual() == true;
    cupom_detalhes_page::trocarPrefixo(valorDesconto_, emPercentual ? QStringLiteral("%") : QStringLiteral("R$"));
    // Six characters are just enough for "100,00", the largest percentage accepted; 32767 is
    // QLineEdit's own default and lifts the limit again for money. Qt cuts text that is already
    // longer than a new limit.
    valorDesconto_->lineEdit()->setMaxLength(emPercentual ? 6 : 32767);

    // Same order as in cardFormas, because the loop pairs boxes and methods by index.
    const QList<EnumCatalogoFormaPagamento> formas{EnumCatalogoFormaPagamento::cartao, EnumCatalogoFormaPagamento::dinheiro,
                                                   EnumCatalogoFormaPagamento::pix};
    for (qsizetype i = 0; i < formas_.size(); ++i) formas_[i]->setChecked(s.formasPagamentoCupom().contains(formas[i]));

    prazo_->setChecked(s.habilitarPrazoValidade());
    // The casts give the list a single element type, as the two date fields and the two buttons
    // are held as different pointer types.
    for (QWidget* w : {static_cast<QWidget*>(inicio_), static_cast<QWidget*>(fim_), limparInicio_, limparFim_})
        w->setEnabled(s.habilitarPrazoValidade());

    valorMinimoAtivo_->setChecked(s.habilitarValorMinimo());
    valorMinimo_->setFieldEnabled(s.habilitarValorMinimo());
    valorMinimo_->setRequired(s.habilitarValorMinimo());
    usoGeral_->setChecked(s.habilitarLimiteUsoGeral());
    quantidadeGeral_->setFieldEnabled(s.habilitarLimiteUsoGeral());
    quantidadeGeral_->setRequired(s.habilitarLimiteUsoGeral());
    usoCliente_->setChecked(s.habilitarLimiteUsoCliente());
    quantidadeCliente_->setFieldEnabled(s.habilitarLimiteUsoCliente());
    quantidadeCliente_->setRequired(s.habilitarLimiteUsoCliente());
}

// Switching the total limit on, or off while no use has been counted, takes effect at once.
// Switching it off after uses, say 7, resets the count and so asks first. The controller is held
// by a shared pointer of its own, so it stays alive if the page is closed while the question is
// open.
QCoro::Task<> CupomDetalhesPage::onControleUsoGeralChecked(bool marcado) {
    QPointer<CupomDetalhesPage> self(this);
    std::shared_ptr<CatalogoCupomDetalhesController> c = controller_;
    if (marcado || c->cupom().vezesUtilizado() <= 0) {
        c->cupom().setLimitarUsoGeral(marcado);
        marcar();
        co_return;
    }
    // The click has already unticked the box. Ticking it again keeps the screen true to the coupon
    // while the question is open, and a refusal then needs no undoing.
    usoGeral_->setChecked(true);
    ConfirmDialogOptions o;
    o.textConfirmButton = QStringLiteral("CONTINUAR");
    QCoro::Task<bool> pergunta =
        ConfirmDialog::confirm(this, QStringLiteral("Atenção!"),
                               QStringLiteral("Ao desmarcar esta opção, a quantidade de uso do cupom será zerada. Deseja continuar?"), o);
    const bool continuar = co_await std::move(pergunta);
    // The page may have been destroyed during the wait, so self is checked before any member is
    // used.
    if (!self || !continuar) co_return;
    c->cupom().setLimitarUsoGeral(false);
    c->cupom().setVezesUtilizados();
    // The lines above change only the coupon on screen; this flag makes the next save clear the
    // count held by the service.
    c->limparQuantidadeUsoAoSalvar = true;
    marcar();
}

// The limit per customer needs customers to log in, so ticking it without that setting leads to a
// dialog instead. Unticking skips that condition and is applied directly.
QCoro::Task<> CupomDetalhesPage::onControleUsoClienteChecked(bool marcado) {
    QPointer<CupomDetalhesPage> self(this);
    std::shared_ptr<CatalogoCupomDetalhesController> c = controller_;
    try {
        if (marcado && !(c->configuracaoCatalogo() && c->configuracaoCatalogo()->loginHabilitado())) {
            // Takes back the tick the click has made, since the coupon itself has not been
            // changed.
            usoCliente_->setChecked(false);
            QCoro::Task<> dialogo = HabilitarLoginDialog::show(c->configuracaoCatalogo(), this);
            co_await std::move(dialogo);
            // The settings are read again whatever the dialog's outcome, because they may have
            // changed meanwhile. The function holds the controller and not the page, so closing
            // the page does not disturb the load.
            std::function<void()> ler = [c] { c->load(); };
            const std::exception_ptr falha = co_await OffUiThread::outcomeOf(std::move(ler));
            // The failure arrives as a value and is thrown again here, so that it reaches the same
            // handler as the other errors.
            if (falha) std::rethrow_exception(falha);
            // Ends without ticking the box: the operator ticks it again, and the condition above
            // is then tested against the settings just loaded.
            co_return;
        }
        c->cupom().setLimitarUsoCliente(marcado);
        marcar();
    } catch (...) {
        // If the page has gone there is no parent for the dialog, and the error is dropped.
        if (self) ErrorDialog::show(this, std::current_exception());
    }
}
