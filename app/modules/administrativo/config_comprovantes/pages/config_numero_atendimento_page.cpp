/*
 * Builds the attendance number form: a checkbox that turns numbering on, and the next number with
 * a button that restarts it. The controller holds the settings; loading copies the number into the
 * field, and the field's onSaved writes it back. Typing and "Reiniciar" also report that the
 * number was altered, separately from its value, so a number that was only loaded can be told from
 * one the operator chose. refresh() then enables or greys the number and its button.
 */
#include "app/modules/administrativo/config_comprovantes/pages/config_numero_atendimento_page.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/shared/components/buttons/center_box.h"
#include "app/shared/components/form_fields/text_form_field_widget.h"
#include "app/shared/components/info/info_widget.h"
#include "app/shared/components/scaffold_form/scaffold_form.h"
#include "app/shared/components/theme/app_theme.h"
#include "pkg_utils/validators/input_validator.h"

ConfigNumeroAtendimentoPage::ConfigNumeroAtendimentoPage(std::shared_ptr<ConfigNumeroAtendimentoController> controller,
                                                         bool baseCentralizadaAtivada, OnSavedConfigComprovantes onSaved,
                                                         QWidget* parent)
    : QWidget(parent), controller_(std::move(controller)) {
    setObjectName(QStringLiteral("ConfigNumeroAtendimentoPage"));
    controller_->setOnSaved(std::move(onSaved));
    ConfigNumeroAtendimentoController* c = controller_.get();

    habilitar_ = new QCheckBox(QStringLiteral("Habilitar"));
    habilitar_->setObjectName(QStringLiteral("Habilitar"));
    habilitar_->setFont(AppTheme::current().font(15, QFont::DemiBold));
    // The setting is changed first because refresh() reads it back from the controller.
    // setChecked() in there doesn't emit clicked, so this handler isn't called again.
    connect(habilitar_, &QCheckBox::clicked, this, [this, c](bool ligado) {
        c->setHabilitado(ligado);
        refresh();
    });

    // Evaluated at each validation, so the rule follows the current tick. A missing config counts
    // as off.
    const auto ligado = [c] { return c->config() && c->config()->flag(&ConfigComprovantesDto::habilitadoNumeroAtendimento); };
    proximo_ = new TextFormFieldWidget(
        {.label = QStringLiteral("Próximo número"),
         .required = true,
         .validator =
             [ligado](const QString& texto) {
                 // An empty QString means no error. With numbering off the number isn't checked,
                 // so an empty field doesn't block the save.
                 if (!ligado()) return QString();
                 const QString obrigatorio = InputValidator::required(texto);
                 if (!obrigatorio.isNull()) return obrigatorio;
                 // Text that can't be read as a number gives 0 and is refused just like a typed
                 // "0"; "1" is the lowest value accepted.
                 return texto.trimmed().toLongLong() < 1 ? QStringLiteral("Próximo número deve ser maior que zero.") : QString();
             },
         .onSaved =
             [c](const QString& texto) {
                 // toInt() fails on empty text, which the validator lets through while numbering
                 // is off, and 1 is stored then.
                 bool lido = false;
                 const int numero = texto.trimmed().toInt(&lido);
                 c->config()->setProximoNumeroAtendimento(lido ? numero : 1);
             },
         .onChanged = [c](const QString&) { c->setProximoNumeroAlterado(); },
         .key = QStringLiteral("Próximo número")});
    // Keeps letters and signs from being typed. The pattern also accepts an empty field, which
    // leaves the required check to the validator above.
    proximo_->lineEdit()->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), proximo_));
    proximo_->lineEdit()->setInputMethodHints(Qt::ImhDigitsOnly);
    reiniciar_ = new QToolButton;
    reiniciar_->setObjectName(QStringLiteral("Reiniciar"));
    reiniciar_->setText(QStringLiteral("⟲ Reiniciar"));
    reiniciar_->setAutoRaise(true);
    reiniciar_->setCursor(Qt::PointingHandCursor);
    proximo_->trailingRow()->addWidget(reiniciar_);
    proximo_->trailingRow()->addSpacing(8);
    connect(reiniciar_, &QToolButton::clicked, this, [this, c] {
        proximo_->setText(QStringLiteral("1"));
        proximo_->lineEdit()->setCursorPosition(1);
        // Reported explicitly, so the restart counts even if the field already showed 1. For
        // example, a sale may have raised the stored number to 2 in the meantime, and saving must
        // bring it back to 1.
        c->setProximoNumeroAlterado();
    });

    const QString nome = QStringLiteral("<b>%1</b>");
    QString texto = QStringLiteral("A configuração de número de atendimento será aplicada no %1, %2, %3 e %4.")
                        .arg(nome.arg(QStringLiteral("Caixa")), nome.arg(QStringLiteral("Delivery")),
                             nome.arg(QStringLiteral("Mesas e comandas")), nome.arg(QStringLiteral("Autoatendimento")));
    // Needs the label's rich text format, as the added sentence carries its own tags.
    if (baseCentralizadaAtivada) texto += QStringLiteral("<br><b>Outros dispositivos não serão afetados.</b>");
    auto* aviso = new QLabel(texto);
    aviso->setObjectName(QStringLiteral("Aviso numero atendimento"));
    aviso->setWordWrap(true);
    aviso->setTextFormat(Qt::RichText);
    aviso->setFont(AppTheme::current().font(12, QFont::Medium));
    aviso->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::muted().name()));

    auto* conteudo = new QWidget;
    auto* layout = new QVBoxLayout(conteudo);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(habilitar_, 0, Qt::AlignLeft);
    auto* campos = new QVBoxLayout;
    campos->setContentsMargins(20, 20, 20, 20);
    campos->addWidget(proximo_);
    campos->addSpacing(15);
    campos->addWidget(new InfoWidget(aviso));
    layout->addLayout(campos);

    ScaffoldFormOptions options;
    options.scaffoldKey = QStringLiteral("ConfigNumeroAtendimentoPage scaffold");
    options.contentInsets = {0, 16, 0, 16};
    // The number is copied in only here. refresh() doesn't touch it, so switching numbering off
    // and on again keeps what was typed.
    options.onLoaded = [this, c] {
        proximo_->setText(c->proximoNumeroTexto());
        refresh();
    };
    auto* scaffold = new ScaffoldForm(QStringLiteral("Número de atendimento"), controller_,
                                      {new CenterBox(conteudo, {.behavior = BoxBehavior::card, .padding = {16, 10, 16, 10}})},
                                      std::move(options));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scaffold);
    // Before loading there may be no config, in which case the box is clear and the number greyed
    // until onLoaded runs.
    refresh();
}

void ConfigNumeroAtendimentoPage::refresh() {
    // The config is tested before its flag is read because the constructor calls this ahead of
    // loading.
    const bool ligado =
        controller_->config() && controller_->config()->flag(&ConfigComprovantesDto::habilitadoNumeroAtendimento);
    habilitar_->setChecked(ligado);
    proximo_->setFieldEnabled(ligado);
    reiniciar_->setEnabled(ligado);
}
