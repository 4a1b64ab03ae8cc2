/*
 * Builds one platform's row and keeps it in step with values held elsewhere: the row stores no
 * product data of its own, only the callbacks in `o_`. The constructor creates the widgets once,
 * wires their signals to the writing callbacks and ends with a first `atualizar`. From then on a
 * user's tick goes out through a callback, and `atualizar` brings the resulting state back through
 * the reading ones. Signals of the check boxes are blocked during that refresh, so showing a value
 * is never taken for a user's change.
 */
#include "app/modules/produto/cadastro/components/plataformas/integracoes_widget.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "app/modules/produto/cadastro/components/nota_pequena.h"
#include "app/shared/components/form_fields/text_form_field_widget.h"
#include "pkg_utils/masked/currency_input_formatter.h"
#include "pkg_utils/validators/double_validator.h"
#include "pkg_utils/validators/valor_maximo_validator.h"

namespace {

// An absent callback counts as false, so a platform that leaves one out gets a hidden or unticked
// box instead of the std::bad_function_call an empty std::function throws.
bool ler(const std::function<bool()>& f) { return f && f(); }

}  // namespace

IntegracoesWidget::IntegracoesWidget(Opcoes opcoes, QWidget* parent) : QWidget(parent), o_(std::move(opcoes)) {
    setObjectName(QStringLiteral("Plataforma ") + o_.titulo);
    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(0, 4, 0, 4);
    vendido_ = new QCheckBox(o_.titulo);
    vendido_->setObjectName(QStringLiteral("Switch ") + o_.titulo);
    coluna->addWidget(vendido_);

    linhaPreco_ = new QWidget;
    auto* linha = new QHBoxLayout(linhaPreco_);
    linha->setContentsMargins(24, 0, 0, 0);
    precoDiferente_ = new QCheckBox(QStringLiteral("Preço diferente"));
    precoDiferente_->setObjectName(QStringLiteral("Preço diferente ") + o_.titulo);
    TextFormFieldOptions preco{.label = QStringLiteral("Preço diferente")};
    // Only a price in use is checked: a platform the product is not offered on, or one that
    // follows the counter price, may leave its field blank. A cleared field in use is refused
    // rather than stored as a price of nothing.
    preco.validator = [this](const QString& texto) {
        // The three conditions are read when the validator runs, not when it is built, so the
        // answer follows the current ticks. With the platform ticked and "Preço diferente"
        // unticked, for instance, the empty string returned here lets a blank field pass.
        if (!(ler(o_.vendido) && ler(o_.precoDiferentePermitido) && ler(o_.usarPrecoDiferente))) return QString();
        return InputValidator({std::make_shared<DoubleValidator>(), std::make_shared<ValorMaximoValidator>(999999999999.0)})
            .validate(texto);
    };
    preco.formatter = std::make_shared<CurrencyInputFormatter>();
    preco.prefix = QStringLiteral("R$");
    preco.key = QStringLiteral("TextForm preco ") + o_.titulo;
    preco.onChanged = [this](const QString& texto) {
        if (o_.onPreco) o_.onPreco(texto);
    };
    preco_ = new TextFormFieldWidget(preco);
    preco_->lineEdit()->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    // Only what the currency mask can read gets in: any other key would make the mask fail.
    preco_->lineEdit()->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.,]*")), preco_));
    linha->addWidget(precoDiferente_, 0, Qt::AlignBottom);
    linha->addWidget(preco_, 1);
    coluna->addWidget(linhaPreco_);

    controleEstoque_ = new QCheckBox(QStringLiteral("Habilitar controle de estoque"));
    controleEstoque_->setObjectName(QStringLiteral("Controle estoque ") + o_.titulo);
    notaControleEstoque_ = notaPequena();
    avisoEscassez_ = new QCheckBox(QStringLiteral("Exibir produto com indicação de escassez"));
    avisoEscassez_->setObjectName(QStringLiteral("Aviso escassez ") + o_.titulo);
    notaAvisoEscassez_ = notaPequena();
    for (QWidget* w : {static_cast<QWidget*>(controleEstoque_), static_cast<QWidget*>(notaControleEstoque_),
                       static_cast<QWidget*>(avisoEscassez_), static_cast<QWidget*>(notaAvisoEscassez_)}) {
        w->setContentsMargins(24, 0, 0, 0);
        coluna->addWidget(w);
    }

    // The new value is handed over before the refresh, because `atualizar` reads it back through
    // `o_.vendido`; in the other order the box would be set back to the old state.
    connect(vendido_, &QCheckBox::toggled, this, [this](bool v) {
        if (o_.onVendido) o_.onVendido(v);
        atualizar();
    });
    connect(precoDiferente_, &QCheckBox::toggled, this, [this](bool v) {
        if (o_.onUsarPrecoDiferente) o_.onUsarPrecoDiferente(v);
        atualizar();
    });
    // No refresh follows here or for the scarcity box, since nothing else in the row depends on
    // these two ticks.
    connect(controleEstoque_, &QCheckBox::toggled, this, [this](bool v) {
        if (o_.onControleEstoque) o_.onControleEstoque(v);
    });
    connect(avisoEscassez_, &QCheckBox::toggled, this, [this](bool v) {
        if (o_.onAvisoEscassez) o_.onAvisoEscassez(v);
    });
    atualizar();
}

void IntegracoesWidget::atualizar() {
    const bool mostrar = ler(o_.mostrar);
    setVisible(mostrar);
    // A hidden row keeps its old contents; they are brought up to date by the first call that
    // finds `mostrar` true again.
    if (!mostrar) return;
    const bool vendido = ler(o_.vendido);
    // setChecked emits toggled when the state changes, which would run the writing callbacks and
    // enter `atualizar` again. The blockers last until the function returns, so every setChecked
    // below is covered.
    const QSignalBlocker b1(vendido_), b2(precoDiferente_), b3(controleEstoque_), b4(avisoEscassez_);
    vendido_->setChecked(vendido);

    linhaPreco_->setVisible(vendido && ler(o_.precoDiferentePermitido));
    const bool usar = ler(o_.usarPrecoDiferente);
    precoDiferente_->setChecked(usar);
    const QString texto = o_.precoTexto ? o_.precoTexto() : QString();
    // Text typed by the user has normally reached the source through `onPreco` already, so equal
    // text is left alone and the edit in progress is not disturbed.
    if (preco_->text() != texto) preco_->setText(texto);
    preco_->setFieldEnabled(usar);

    // An unticked platform hides both boxes whatever their own callbacks say. Their ticks are
    // still refreshed, so they are right when the platform is ticked again.
    const bool estoque = vendido && ler(o_.mostrarControleEstoque);
    controleEstoque_->setVisible(estoque);
    controleEstoque_->setChecked(ler(o_.controleEstoque));
    const QString notaEstoque = o_.notaControleEstoque ? o_.notaControleEstoque() : QString();
    notaControleEstoque_->setText(notaEstoque);
    // The note has to be hidden separately because it is a sibling of the box, and an empty one
    // would still take up room in the layout.
    notaControleEstoque_->setVisible(estoque && !notaEstoque.isEmpty());

    const bool escassez = vendido && ler(o_.mostrarAvisoEscassez);
    avisoEscassez_->setVisible(escassez);
    avisoEscassez_->setChecked(ler(o_.avisoEscassez));
    const QString notaEscassez = o_.notaAvisoEscassez ? o_.notaAvisoEscassez() : QString();
    notaAvisoEscassez_->setText(notaEscassez);
    notaAvisoEscassez_->setVisible(escassez && !notaEscassez.isEmpty());
}
