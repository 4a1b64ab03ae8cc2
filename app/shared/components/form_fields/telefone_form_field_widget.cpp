/*
 * Sets up the general text field for phone numbers: a mask formats the typing, validateTelefone()
 * checks it, and up to two buttons inside the box act on the number. A click reads the field's
 * text at that moment, turns it into an address with callUrl() or whatsappUrl() and hands it to
 * the function held by urlOpener(). When that function returns false, an error dialog tells the
 * user.
 */
#include "app/shared/components/form_fields/telefone_form_field_widget.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>
#include <QUrl>
#include <QUrlQuery>

#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/theme/app_theme.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/extensions/string_extension.h"
#include "pkg_utils/masked/input_masked.h"

namespace {

QToolButton* fieldButton(const QString& text, const QString& tooltip, const QString& key, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName(key);
    button->setText(text);
    button->setToolTip(tooltip);
    button->setFixedSize(34, 34);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(QStringLiteral("QToolButton { border: none; border-radius: 17px; font-size: 16px; }"
                                         "QToolButton:hover { background: rgba(0,0,0,18); }"));
    return button;
}

}  // namespace

// Returns a reference to one function shared by the whole process, so an assignment through it
// changes what each phone field opens from then on.
std::function<bool(const QUrl&)>& TelefoneFormFieldWidget::urlOpener() {
    static std::function<bool(const QUrl&)> opener = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
    return opener;
}

// The required flag goes in twice: the option marks the label, while the validator needs its own
// copy because a custom validator replaces the built-in required check. The mask is built from the
// initial text as well, before that text is set.
TelefoneFormFieldWidget::TelefoneFormFieldWidget(Options options, QWidget* parent)
    : TextFormFieldWidget(TextFormFieldOptions{.label = QStringLiteral("Telefone"),
                                               .required = options.required,
                                               .validator = [required = options.required](const QString& text) {
                                                   return validateTelefone(text, required);
                                               },
                                               .formatter = std::shared_ptr<TextInputFormatter>(
                                                   InputMasked::fone(options.initialText)),
                                               .onSaved = options.onSaved,
                                               .onChanged = options.onChanged,
                                               .key = QStringLiteral("Telefone")},
                          parent) {
    lineEdit()->setInputMethodHints(Qt::ImhDialableCharactersOnly);
    if (!options.initialText.isEmpty()) setText(options.initialText);
    // Copied into each click handler, since this local is gone once the constructor returns.
    const auto open = [this](const QUrl& url, const QString& failure) {
        if (urlOpener()(url)) return;
        ErrorDialog::show(this, AppException(failure));
    };
    if (options.showCallButton) {
        QToolButton* call = fieldButton(QStringLiteral("☎"), QStringLiteral("Telefonar"), QStringLiteral("Btn telefone"), lineEdit());
        connect(call, &QToolButton::clicked, this, [this, open] {
            open(callUrl(text()), QStringLiteral("Não foi possível abrir a aplicação de telefone."));
        });
        trailingRow()->addWidget(call);
    }
    if (options.showWhatsappButton) {
        QToolButton* whatsapp = fieldButton(QStringLiteral("✆"), QStringLiteral("Enviar mensagem no Whatsapp"),
                                            QStringLiteral("Btn whatsapp"), lineEdit());
        // Appended so that the shared border and hover rules stay in force; a plain replacement
        // would drop them.
        whatsapp->setStyleSheet(whatsapp->styleSheet() + QStringLiteral("QToolButton { color: #25d366; }"));
        connect(whatsapp, &QToolButton::clicked, this, [this, open] {
            open(whatsappUrl(text()), QStringLiteral("Não foi possível abrir o Whatsapp"));
        });
        trailingRow()->addWidget(whatsapp);
    }
    // Room for the buttons at the end of the box.
    lineEdit()->setTextMargins(0, 0, 34 * (options.showCallButton + options.showWhatsappButton), 0);
}

QUrl TelefoneFormFieldWidget::callUrl(const QString& text) {
    QUrl url;
    url.setScheme(QStringLiteral("tel"));
    url.setPath(text);
    return url;
}

// "(11) 987654321" gives phone=5511987654321: the mask's characters are dropped and 55 is put in
// front.
QUrl TelefoneFormFieldWidget::whatsappUrl(const QString& text) {
    QUrl url(QStringLiteral("https://api.whatsapp.com/send"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("phone"), QStringLiteral("55") + StringExtension::extractNumbers(text.trimmed()));
    url.setQuery(query);
    return url;
}

// Returns an empty string for a valid text. A blank one passes when not required, having 0 digits;
// "(11) 9876543" has 9 and fails, and a tenth digit makes it pass.
QString TelefoneFormFieldWidget::validateTelefone(const QString& text, bool required) {
    if (required && text.trimmed().isEmpty()) return InputValidator::required(text);
    const qsizetype digits = StringExtension::extractNumbers(text.trimmed()).size();
    if (digits >= 1 && digits <= 9) return QStringLiteral("Telefone inválido");
    return QString();
}
