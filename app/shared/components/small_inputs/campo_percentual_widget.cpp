/*
 * Builds a percentage field on top of the general text field. Every edit passes through one
 * formatter that filters characters, applies the decimal mask and then the maximum. The text
 * handed to the change and save callbacks goes through converte first, so callers receive an
 * optional number instead of text. The constructor then adds the percent sign and the initial
 * value.
 */
#include "app/shared/components/small_inputs/campo_percentual_widget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include "app/shared/components/small_inputs/valor_maximo_input_formatter.h"
#include "app/shared/components/theme/app_theme.h"
#include "pkg_utils/extensions/double_extension.h"
#include "pkg_utils/extensions/string_extension.h"
#include "pkg_utils/masked/decimal_input_formatter.h"

namespace {

// Only digits and the decimal comma pass, then the decimal mask, then the maximum.
class PercentualFormatter : public TextInputFormatter {
public:
    PercentualFormatter(int decimalPlaces, double maximo) : decimal_(decimalPlaces), maximo_(maximo) {}

    // The caret is recounted over the characters kept before it: "1a2,5" with the caret at 3
    // becomes "12,5" with the caret at 2.
    TextEditingValue formatEditUpdate(const TextEditingValue& oldValue, const TextEditingValue& newValue) override {
        QString kept;
        qsizetype caret = 0;
        for (qsizetype i = 0; i < newValue.text.size(); ++i) {
            const QChar c = newValue.text.at(i);
            if (!c.isDigit() && c != u',') continue;
            kept.append(c);
            if (i < newValue.caret()) ++caret;
        }
        const TextEditingValue masked = decimal_.formatEditUpdate(oldValue, TextEditingValue::collapsed(kept, caret));
        // The maximum comes last so that it judges the masked text, and both steps compare with
        // the same old value.
        return maximo_.formatEditUpdate(oldValue, masked);
    }

private:
    DecimalInputFormatter decimal_;
    ValorMaximoInputFormatter maximo_;
};

// Runs before the base class is constructed, so it uses nothing but the options. The callbacks are
// copied into the lambdas, which outlive the reference, and an absent one is skipped.
TextFormFieldOptions campoPercentualTextOptions(const CampoPercentualWidget::Options& o) {
    return TextFormFieldOptions{
        .label = o.label,
        .enabled = o.enabled,
        .validator = o.validator,
        .formatter = std::make_shared<PercentualFormatter>(o.decimalPlaces, o.maximo),
        .onSaved = [onSaved = o.onSaved](const QString& text) {
            if (onSaved) onSaved(CampoPercentualWidget::converte(text));
        },
        .onChanged = [onChanged = o.onChanged](const QString& text) {
            if (onChanged) onChanged(CampoPercentualWidget::converte(text));
        },
        .key = o.key,
    };
}

}  // namespace

CampoPercentualWidget::CampoPercentualWidget(Options options, QWidget* parent)
    : TextFormFieldWidget(campoPercentualTextOptions(options), parent) {
    lineEdit()->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    lineEdit()->setPlaceholderText(options.hintText);
    auto* percent = new QLabel(QStringLiteral("%"), lineEdit());
    percent->setObjectName(QStringLiteral("Prefixo percentual"));
    percent->setContentsMargins(12, 0, 0, 0);
    percent->setStyleSheet(QStringLiteral("color: %1; font-weight: 600;").arg(AppTheme::muted().name()));
    trailingRow()->insertWidget(0, percent);
    // Measured after the label's margins and style are set, since they affect its width; the
    // margin keeps typed text clear of the sign.
    lineEdit()->setTextMargins(percent->sizeHint().width() + 5, 0, 0, 0);
    // An absent initial value is shown as zero, not as an empty field.
    setText(DoubleExtension::numberFormat(options.initialValue.value_or(0), options.decimalPlaces));
}

// Blank text gives nullopt, which keeps an emptied field distinct from a typed zero.
std::optional<double> CampoPercentualWidget::converte(const QString& text) {
    if (text.trimmed().isEmpty()) return std::nullopt;
    return StringExtension::convertToDouble(text);
}
