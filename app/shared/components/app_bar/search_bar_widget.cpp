/*
 * Shows one of two stacked rows, a title bar or a search field, as the controller's value says:
 * none means closed, and a text, even an empty one, means open. Taps and typing hand a value to
 * the controller, and follow() answers its valueChanged by filling the field, moving the page's
 * actions and swapping the rows. The callback is fed from the field's own text changes, except for
 * the reports closeSearch() makes by hand.
 */
#include "app/shared/components/app_bar/search_bar_widget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStackedLayout>
#include <QTimer>
#include <QToolButton>

#include "app/shared/components/app_bar/app_bar_widget.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/theme/app_theme.h"

SearchBarWidget::SearchBarWidget(const QString& title, const QString& hintText, OnChanged onChanged,
                                 SearchBarOptions options, QWidget* parent)
    : QFrame(parent),
      controller_(options.appBarController ? options.appBarController : new AppBarController(this)),
      onChanged_(std::move(onChanged)) {
    setObjectName(options.key.isEmpty() ? QStringLiteral("SearchBarWidget") : options.key);
    setFixedHeight(56);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    const QColor textColor = AppTheme::current().colors().font;
    modes_ = new QStackedLayout(this);
    modes_->setContentsMargins(0, 0, 0, 0);

    QToolButton* magnifier = AppBarWidget::iconButton(AppIcons::search(24, Qt::black), QStringLiteral("Buscar"),
                                                      QStringLiteral("Btn buscar"));
    // An empty text, not none, is what opens the search: follow() treats none as closed.
    connect(magnifier, &QToolButton::clicked, this, [this] {
        controller_->add(QString());
        field_->setFocus(Qt::OtherFocusReason);
    });
    QList<QWidget*> actions{magnifier};
    // The page's actions share one wrapper, so placeActions() can move them between the rows as a
    // single widget. Without actions the pointer stays null and placeActions() does nothing.
    if (!options.actions.isEmpty()) {
        actions_ = new QWidget;
        actions_->setObjectName(QStringLiteral("SearchBarActions"));
        auto* box = new QHBoxLayout(actions_);
        box->setContentsMargins(0, 0, 0, 0);
        box->setSpacing(0);
        for (QWidget* action : options.actions) box->addWidget(action, 0, Qt::AlignVCenter);
        actions << actions_;
    }
    closedBar_ = new AppBarWidget(title, AppBarOptions{.actions = actions});
    modes_->addWidget(closedBar_);

    openBar_ = new QFrame;
    openBar_->setObjectName(QStringLiteral("SearchAppBar"));
    openBar_->setAttribute(Qt::WA_StyledBackground);
    openBar_->setStyleSheet(QStringLiteral("QFrame#SearchAppBar { background: %1; border-bottom: 1px solid %2; }")
                                .arg(AppTheme::background().name(), QColor(0xe6, 0xe8, 0xeb).name()));
    auto* row = new QHBoxLayout(openBar_);
    row->setContentsMargins(8, 0, 16, 0);
    row->setSpacing(8);
    QToolButton* close = AppBarWidget::iconButton(AppIcons::close(24, textColor), QStringLiteral("Limpar"),
                                                  QStringLiteral("Btn limpar busca"), openBar_);
    connect(close, &QToolButton::clicked, this, &SearchBarWidget::closeSearch);
    row->addWidget(close);
    field_ = new QLineEdit(openBar_);
    field_->setObjectName(QStringLiteral("SearchField"));
    field_->setPlaceholderText(hintText);
    QColor hint = textColor;
    hint.setAlpha(100);
    QPalette palette = field_->palette();
    palette.setColor(QPalette::PlaceholderText, hint);
    palette.setColor(QPalette::Text, textColor);
    field_->setPalette(palette);
    field_->setStyleSheet(QStringLiteral("QLineEdit, QLineEdit:focus { border: none; background: transparent; "
                                         "font-size: 20px; color: %1; padding: 0px; }")
                              .arg(textColor.name()));
    row->addWidget(field_, 1);
    auto* faded = new QLabel(openBar_);
    QColor fadedColor = textColor;
    fadedColor.setAlpha(100);
    faded->setPixmap(AppIcons::search(22, fadedColor));
    row->addWidget(faded);
    modes_->addWidget(openBar_);

    // textChanged fires for typing and for setText() alike, so a text that arrives through the
    // controller is reported to the page too.
    connect(field_, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (onChanged_) onChanged_(text);
    });
    // textEdited fires only for the user's own edits. Feeding the controller from textChanged
    // instead would send back each text that follow() had just taken from it.
    connect(field_, &QLineEdit::textEdited, this, [this](const QString& text) { controller_->add(text); });
    connect(controller_.data(), &AppBarController::valueChanged, this, &SearchBarWidget::follow);
    // This comes last because follow() needs both rows and the field. A controller that already
    // holds "abc" opens the bar here with that text, and since textChanged is connected by now,
    // the callback hears "abc" during construction.
    follow(controller_->lastValue());
}

SearchBarWidget::~SearchBarWidget() {
    // The bar closes the stream also when the page gave it, so nobody feeds a gone bar.
    if (controller_) {
        // Disconnecting first keeps whatever dispose() may signal from reaching follow() on a bar
        // half torn down. A controller the bar made itself is still alive here, as child objects
        // are deleted after this body; one given by the page may be gone already, which the
        // QPointer shows as null.
        disconnect(controller_.data(), nullptr, this, nullptr);
        controller_->dispose();
    }
}

bool SearchBarWidget::isOpen() const { return modes_->currentWidget() == openBar_; }

// Typed text comes back here equal to the field's and is not set again; setting it would throw the
// caret to the end while the user edits in the middle.
void SearchBarWidget::follow(const std::optional<QString>& value) {
    if (value && *value != field_->text()) {
        field_->setText(*value);
        field_->setCursorPosition(static_cast<int>(value->size()));
    }
    if (!value) {
        // The field keeps its text when none arrives; the next value, such as the magnifier's
        // empty text, replaces it.
        placeActions(false);
        modes_->setCurrentWidget(closedBar_);
        return;
    }
    placeActions(true);
    modes_->setCurrentWidget(openBar_);
    if (!field_->hasFocus()) field_->setFocus(Qt::OtherFocusReason);
}

void SearchBarWidget::showEvent(QShowEvent* event) {
    QFrame::showEvent(event);
    // The wait of 0 runs this after the events already queued. Having the field as context drops
    // the call if the field is deleted first, and the state is tested again because the search may
    // have closed meanwhile.
    QTimer::singleShot(0, field_, [this] {
        if (isOpen() && isVisible() && !field_->hasFocus()) field_->setFocus(Qt::OtherFocusReason);
    });
}

// Runs on every value followed, so on each keystroke, and leaves early when the actions already
// stand in the shown row. The casts are unchecked: both rows must keep a box layout.
void SearchBarWidget::placeActions(bool open) {
    if (!actions_) return;
    auto* from = static_cast<QBoxLayout*>((open ? closedBar_ : openBar_)->layout());
    auto* to = static_cast<QBoxLayout*>((open ? openBar_ : closedBar_)->layout());
    if (to->indexOf(actions_) >= 0) return;
    // Taken out of the other bar's row first: a widget stands in one layout at a time.
    from->removeWidget(actions_);
    to->addWidget(actions_, 0, Qt::AlignVCenter);
    // Changing its parent hid it.
    actions_->setVisible(true);
}

// The page hears the same two reports whatever the field held: an empty text, then none. With
// "abc" in it, clear() sends the first through textChanged; an already empty field would send
// nothing, so it is reported by hand.
void SearchBarWidget::closeSearch() {
    // Clearing reports the empty text; closing then reports none.
    if (field_->text().isEmpty()) {
        if (onChanged_) onChanged_(QString());
    } else {
        field_->clear();
    }
    // clear() does not fire textEdited, so the controller has heard nothing yet; this none is what
    // swaps the title back.
    controller_->add(std::nullopt);
    if (onChanged_) onChanged_(std::nullopt);
}
