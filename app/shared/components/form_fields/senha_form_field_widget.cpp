/*
 * Builds a password line on top of the general text field, adding an eye button, a placeholder and
 * its own source for the saved text. A click on the eye changes nothing here: it only calls the
 * caller's hook, and the caller answers with setObscureText(), which stores the flag and redraws
 * through refresh(). Saving bypasses the base class and picks between the caller's text and the
 * typed one.
 */
#include "app/shared/components/form_fields/senha_form_field_widget.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/theme/app_theme.h"

// The base class is built before options_, so it copies what it needs first and the parameter is
// moved from only afterwards; the body must read options_.
SenhaFormFieldWidget::SenhaFormFieldWidget(Options options, QWidget* parent)
    : TextFormFieldWidget(TextFormFieldOptions{.label = options.label.isEmpty() ? QStringLiteral("Senha") : options.label,
                                               .required = options.required,
                                               .enabled = options.enabled,
                                               .validator = options.validator,
                                               .onChanged = options.onChanged,
                                               .capitalizeSentences = false,
                                               .maxLength = options.maxLength,
                                               .key = options.key},
                          parent),
      options_(std::move(options)) {
    if (options_.showToggle) {
        eye_ = new QToolButton(lineEdit());
        eye_->setObjectName(QStringLiteral("Btn senha"));
        eye_->setFixedSize(34, 34);
        eye_->setCursor(Qt::PointingHandCursor);
        eye_->setStyleSheet(QStringLiteral("QToolButton { border: none; border-radius: 17px; font-size: 15px; }"
                                           "QToolButton:hover { background: rgba(0,0,0,18); }"));
        // The eye never takes the focus, by click or by Tab: typing goes on in the field, and
        // Tab moves on to the next field instead of bouncing between the field and its eye.
        eye_->setFocusPolicy(Qt::NoFocus);
        connect(eye_, &QToolButton::clicked, this, [this] {
            if (options_.onToggleObscure) options_.onToggleObscure();
        });
        trailingRow()->addWidget(eye_);
        // Keeps the characters from running under the eye, which is 34 pixels wide.
        lineEdit()->setTextMargins(0, 0, 34, 0);
    }
    if (options_.showPlaceholder) {
        setText(QStringLiteral("********"));
        lineEdit()->setStyleSheet(QStringLiteral("QLineEdit { color: %1; }").arg(AppTheme::lightGrey().darker(130).name()));
    }
    refresh();
}

bool SenhaFormFieldWidget::charactersHidden() const { return lineEdit()->echoMode() == QLineEdit::Password; }

void SenhaFormFieldWidget::setObscureText(bool obscure) {
    options_.obscureText = obscure;
    refresh();
}

void SenhaFormFieldWidget::refresh() {
    // Without the toggle, obscureText = false has no effect and the text stays hidden.
    const bool hidden = !options_.showToggle || options_.obscureText;
    lineEdit()->setEchoMode(hidden ? QLineEdit::Password : QLineEdit::Normal);
    if (eye_) {
        const QColor color = AppTheme::muted();
        // Icon and tooltip stand for what a click would do, not for the present state.
        eye_->setIcon(QIcon(hidden ? AppIcons::visibility(20, color) : AppIcons::visibilityOff(20, color)));
        eye_->setIconSize(QSize(20, 20));
        eye_->setToolTip(hidden ? QStringLiteral("Mostrar") : QStringLiteral("Esconder"));
    }
}

// The text hook wins when set; without it a placeholder field saves an empty string, and otherwise
// the typed text is reported.
void SenhaFormFieldWidget::save() {
    // A stored password's placeholder is never what gets saved.
    if (options_.onSaved) options_.onSaved(options_.text ? options_.text() : (options_.showPlaceholder ? QString() : text()));
}
