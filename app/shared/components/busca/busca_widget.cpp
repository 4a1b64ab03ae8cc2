/*
 * Makes a read-only text field act as a button that opens a search. An event filter on the line
 * edit turns a mouse release or Enter into onTap, and the magnifier calls it directly. The clear
 * button exists only with onClear, and mostrarLimpar() works out again whether it shows whenever
 * the text or the enabled state of the line edit changes.
 */
#include "app/shared/components/busca/busca_widget.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>

#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/theme/app_theme.h"

namespace {

// The validator captures copies, so it does not depend on the options object it was built from.
TextFormFieldOptions buscaTextOptions(const BuscaWidget::Options& o) {
    return TextFormFieldOptions{
        .label = o.label,
        .required = o.required,
        .enabled = o.enabled,
        .readOnly = true,
        // A disabled box is never in the way of its form.
        .validator = [required = o.required, enabled = o.enabled, own = o.validator](const QString& text) {
            if (!enabled) return QString();
            // A validator of the caller's takes over entirely: the required rule is then not
            // checked here.
            return own ? own(text) : InputValidator({}, required).validate(text);
        },
        .key = o.key,
    };
}

}  // namespace

// The base is built before options_, so the options are read for the base first and moved
// afterwards.
BuscaWidget::BuscaWidget(Options options, QWidget* parent)
    : TextFormFieldWidget(buscaTextOptions(options), parent), options_(std::move(options)) {
    lineEdit()->setCursor(Qt::PointingHandCursor);
    lineEdit()->installEventFilter(this);
    auto* lupa = new QToolButton(lineEdit());
    lupa->setIcon(options_.icon.isNull() ? QIcon(AppIcons::search(20, AppTheme::muted())) : options_.icon);
    lupa->setAutoRaise(true);
    // Taking no focus, the button leaves it with whichever field had it.
    lupa->setFocusPolicy(Qt::NoFocus);
    lupa->setToolTip(QStringLiteral("Buscar"));
    connect(lupa, &QToolButton::clicked, this, [this] {
        if (options_.enabled && options_.onTap) options_.onTap();
    });
    if (options_.onClear) {
        clear_ = new QToolButton(lineEdit());
        clear_->setObjectName(QStringLiteral("Btn limpar"));
        clear_->setIcon(QIcon(AppIcons::close(18, AppTheme::muted())));
        clear_->setAutoRaise(true);
        clear_->setFocusPolicy(Qt::NoFocus);
        clear_->setToolTip(QStringLiteral("Limpar"));
        clear_->setVisible(false);
        trailingRow()->addWidget(clear_);
        connect(clear_, &QToolButton::clicked, this, [this] {
            setText(QString());
            // onClear runs between emptying the text and notifyChanged(), so whatever it resets is
            // done when the change is announced.
            options_.onClear();
            notifyChanged();
        });
        connect(lineEdit(), &QLineEdit::textChanged, clear_, [this] { mostrarLimpar(); });
    }
    trailingRow()->addWidget(lupa);
    // Keeps 32 free for each button, 64 with the clear button. The room stays reserved while that
    // button is hidden, so the text does not jump when it appears.
    lineEdit()->setTextMargins(0, 0, options_.onClear ? 64 : 32, 0);
}

// Only a choice that can be cleared offers its button: a box the form disabled (a default
// taken from the settings) keeps its value.
void BuscaWidget::mostrarLimpar() {
    // isEnabled() is also false when a parent is disabled, so disabling the whole form hides the
    // button too.
    if (clear_) clear_->setVisible(options_.enabled && lineEdit()->isEnabled() && !lineEdit()->text().isEmpty());
}

bool BuscaWidget::eventFilter(QObject* watched, QEvent* event) {
    // Handled before the early return below, so the clear button also follows the enabled state in
    // a box without onTap. The event itself still goes on.
    if (watched == lineEdit() && event->type() == QEvent::EnabledChange) mostrarLimpar();
    if (watched != lineEdit() || !options_.enabled || !options_.onTap) return TextFormFieldWidget::eventFilter(watched, event);
    const bool tapped = event->type() == QEvent::MouseButtonRelease;
    const bool enter = event->type() == QEvent::KeyPress &&
                       (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Return ||
                        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Enter);
    if (tapped || enter) {
        // The search opens a page and waits for it; it starts once this event is done.
        QMetaObject::invokeMethod(this, [this] { options_.onTap(); }, Qt::QueuedConnection);
        return true;
    }
    return TextFormFieldWidget::eventFilter(watched, event);
}
