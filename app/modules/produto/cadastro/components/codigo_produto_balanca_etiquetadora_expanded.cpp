/*
 * Edits the scale settings of the product held by the controller and keeps its own widgets in step
 * with them. User input goes straight to the controller or its product, and the controller's
 * change signals lead back to one refresh that rewrites the widgets from that state. The refresh
 * therefore has to tolerate being started by the very widgets it updates, which is why it silences
 * the checkbox while setting it. Whether the tile is open is also kept in the controller, and the
 * icon's colour is read from there.
 */
#include "app/modules/produto/cadastro/components/codigo_produto_balanca_etiquetadora_expanded.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "app/modules/produto/cadastro/components/nota_pequena.h"
#include "app/modules/produto/cadastro/controllers/produto_cadastro_controller.h"
#include "app/shared/components/form_fields/text_form_field_widget.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/menus/menu_item_habilitado_widget.h"
#include "app/shared/components/theme/app_theme.h"

QString CodigoProdutoBalancaEtiquetadoraExpanded::validarCodigo(const QString& texto) {
    // "0" and "000000" match, "010" does not, and neither does an empty text, since the pattern
    // needs at least one zero.
    static const QRegularExpression zeros(QStringLiteral("^0+$"));
    if (zeros.match(texto).hasMatch()) return QStringLiteral("O código do produto da balança etiquetadora não pode ser zero.");
    return QString();
}

CodigoProdutoBalancaEtiquetadoraExpanded::CodigoProdutoBalancaEtiquetadoraExpanded(
    std::shared_ptr<ProdutoCadastroController> controller, QWidget* parent)
    : ExpansionTileDefault({.icon = AppIcons::tag(24, QColor(0x75, 0x75, 0x75)),
                            .title = QStringLiteral("Balança etiquetadora"),
                            .leftBorderWidth = 3,
                            .leftBorderColor = AppTheme::lightGrey(),
                            .key = QStringLiteral("Balança etiquetadora")},
                           parent),
      controller_(std::move(controller)) {
    habilitado_ = new MenuItemHabilitadoWidget;
    setTitleTrailing(habilitado_);
    auto* conteudo = new QWidget;
    auto* coluna = new QVBoxLayout(conteudo);
    coluna->setContentsMargins(16, 0, 16, 8);
    coluna->addWidget(notaPequena(QStringLiteral("Habilite para que o sistema gere o código que será usado na balança etiquetadora.")));
    switch_ = new QCheckBox(QStringLiteral("Habilitar"));
    switch_->setObjectName(QStringLiteral("Switch balanca etiquetadora"));
    coluna->addWidget(switch_);
    TextFormFieldOptions codigo{.label = QStringLiteral("Código do produto"), .required = true};
    // The field's lambdas share ownership of the controller, so it cannot disappear while the
    // field can still call them.
    auto c = controller_;
    // A field the operator cannot see stops no save: the code is checked only while the scale
    // is on in its settings and for the product.
    codigo.validator = [c](const QString& texto) {
        // Both switches must be on for the rule to apply. With either one off, even "000" passes.
        if (!c->codigoProdutoBalancaEtiquetadoraHabilitado() || !c->produto()->campos().codigoProdutoBalancaEtiquetadoraHabilitado)
            return QString();
        return validarCodigo(texto);
    };
    codigo.maxLength = 6;
    codigo.key = QStringLiteral("TextForm codigo balanca etiquetadora");
    codigo.onChanged = [c](const QString& texto) {
        // An emptied field is stored as no code rather than as zero. Leading zeros are lost in the
        // conversion: "000123" is stored as 123.
        c->produto()->setCodigoProdutoBalancaEtiquetadora(texto.isEmpty() ? std::nullopt : std::optional<qint64>(texto.toLongLong()));
    };
    codigo_ = new TextFormFieldWidget(codigo);
    // Zero digits are allowed by the pattern so that the field can be cleared again; six is the
    // same ceiling as maxLength.
    codigo_->lineEdit()->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,6}")), codigo_));
    codigo_->lineEdit()->setInputMethodHints(Qt::ImhDigitsOnly);
    coluna->addWidget(codigo_);
    nota_ = notaPequena(QStringLiteral("Caso o código do produto não seja informado, ele será gerado automaticamente. O código "
                                       "deve conter no máximo 6 dígitos."));
    coluna->addWidget(nota_);
    addChild(conteudo);

    // After the controller has taken the new value, the refresh shows or hides the code field and
    // its note to match.
    connect(switch_, &QCheckBox::toggled, this, [this](bool v) {
        controller_->setCodigoProdutoBalancaEtiquetadoraHabilitado(v);
        atualizar();
    });
    connect(this, &ExpansionTileDefault::expansionChanged, this, [this](bool aberto) {
        // Store the state before painting, because pintarIcone() takes the colour from the
        // controller and would otherwise use the previous state.
        controller_->setBalancaTileAberto(aberto);
        pintarIcone();
    });
    // Replacing or changing the product elsewhere refreshes the tile too. Using this object as the
    // receiver ends the connection when the tile is destroyed, even though the controller may live
    // on.
    connect(controller_.get(), &ProdutoCadastroController::produtoChanged, this, &CodigoProdutoBalancaEtiquetadoraExpanded::atualizar);
    connect(controller_.get(), &ProdutoCadastroController::configuracaoChanged, this,
            &CodigoProdutoBalancaEtiquetadoraExpanded::atualizar);
    // The first fill must wait until every widget exists, since the refresh dereferences them all.
    atualizar();
}

void CodigoProdutoBalancaEtiquetadoraExpanded::pintarIcone() {
    setIcon(AppIcons::tag(24, controller_->balancaTileAberto() ? AppTheme::current().colors().primary : QColor(0x75, 0x75, 0x75)));
}

void CodigoProdutoBalancaEtiquetadoraExpanded::atualizar() {
    const ProdutoStore::Campos& p = controller_->produto()->campos();
    // The scale's own setting decides whether the tile is seen at all; the product's flag only
    // decides what is seen inside it.
    setVisible(controller_->codigoProdutoBalancaEtiquetadoraHabilitado());
    habilitado_->setVisible(controller_->codigoProdutoBalancaEtiquetadoraHabilitado() && p.codigoProdutoBalancaEtiquetadoraHabilitado);
    // Without the blocker, setChecked() would emit toggled whenever the value differs, writing it
    // back to the controller and entering this method again.
    const QSignalBlocker bloqueio(switch_);
    switch_->setChecked(p.codigoProdutoBalancaEtiquetadoraHabilitado);
    codigo_->setVisible(p.codigoProdutoBalancaEtiquetadoraHabilitado);
    nota_->setVisible(p.codigoProdutoBalancaEtiquetadoraHabilitado);
    // The text is rebuilt from the stored number, so a code typed as "007" reads "7" after a
    // refresh, and no code leaves the field blank.
    codigo_->setText(p.codigoProdutoBalancaEtiquetadora ? QString::number(*p.codigoProdutoBalancaEtiquetadora) : QString());
    pintarIcone();
}
