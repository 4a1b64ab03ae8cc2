#include "app/shared/components/dialogs/default_dialog.h"

#include <algorithm>

#include <QBoxLayout>
#include <QGraphicsDropShadowEffect>
#include <QKeyEvent>
#include <QLabel>
#include <QResizeEvent>
#include <QPointer>
#include <QScrollArea>
#include <QTimer>

#include "app/shared/components/dialogs/dialog_route.h"
#include "app/shared/components/navigation/navigator.h"

namespace default_dialog {

constexpr int kPadding = 24;
constexpr int kMinWidth = 280;
constexpr int kPlatformWidth = 560;
constexpr int kTitleIconGap = 8;
constexpr int kTitleIconSize = 24;

// A scroll area as tall as its content wants, so that short dialogs do not stretch and long
// ones scroll inside the window.
class DialogScroll : public QScrollArea {
public:
    using QScrollArea::QScrollArea;
    QSize sizeHint() const override {
        if (!widget()) return QScrollArea::sizeHint();
        QSize content = widget()->sizeHint();
        // Wrapped texts need more lines at the width the card gives them than their hint says.
        if (widget()->hasHeightForWidth() && viewport()->width() > 0)
            content.setHeight(std::max(content.height(), widget()->heightForWidth(viewport()->width())));
        return {content.width() + 2 * frameWidth(), content.height() + 2 * frameWidth()};
    }
    QSize minimumSizeHint() const override {
        if (!widget()) return QScrollArea::minimumSizeHint();
        return {widget()->minimumSizeHint().width(), 60};
    }

protected:
    // The wrapped texts' height holds only at the width the card finally gives them: a hint
    // taken before the first layout (a narrow viewport) asks for a card far too tall, so the
    // hint is asked again whenever the viewport's width changes.
    bool viewportEvent(QEvent* event) override {
        if (event->type() == QEvent::Resize &&
            static_cast<QResizeEvent*>(event)->oldSize().width() != static_cast<QResizeEvent*>(event)->size().width())
            updateGeometry();
        return QScrollArea::viewportEvent(event);
    }
    // Content that grows after the dialog opened (a step's error, a field's message) asks for
    // the room again, so the dialog grows with it instead of squeezing or scrolling it away.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == widget() && event->type() == QEvent::LayoutRequest) updateGeometry();
        return QScrollArea::eventFilter(watched, event);
    }
};

void closeOwnRoute(QWidget* inside) {
    for (QWidget* w = inside; w; w = w->parentWidget()) {
        if (auto* route = qobject_cast<DialogRoute*>(w)) {
            route->closeRoute(std::nullopt);
            return;
        }
    }
    Navigator::instance().popRoute(std::nullopt);
}

}  // namespace default_dialog

DefaultDialog::DefaultDialog(QWidget* content, DefaultDialogOptions options, QWidget* parent)
    : QFrame(parent), content_(content), options_(std::move(options)) {
    setObjectName(options_.key.isEmpty() ? QStringLiteral("DialogCard") : options_.key);
    // The card look is keyed on a property so that frames with their own key keep it.
    setProperty("dialogCard", true);
    setFocusPolicy(Qt::StrongFocus);
    if (options_.actions) actions_ = *options_.actions;
    build();
}

DefaultDialog* DefaultDialog::orientation(const QList<DialogAction>& actions, QWidget* content,
                                          const QString& title, bool canBeFullScreen) {
    DefaultDialogOptions options;
    options.title = title;
    options.actions = actions;
    options.canBeFullScreen = canBeFullScreen;
    return new DefaultDialog(content, std::move(options));
}

void DefaultDialog::build() {
    using namespace default_dialog;
    if (options_.showCancelButton && !cancelAdded_) {
        const QString caption = options_.textCancelButton.isNull()
                                    ? QStringLiteral("cancelar")
                                    : options_.textCancelButton;
        QPointer<DefaultDialog> self(this);
        actions_.prepend(DialogAction::textButton(
            caption.toUpper(), QString(), [self] { if (self) closeOwnRoute(self); },
            DialogTextButton::Tone::Cancel));
        cancelAdded_ = true;
    }

    auto* shadow = new QGraphicsDropShadowEffect(this);
    shadow->setBlurRadius(36);
    shadow->setOffset(0, 8);
    shadow->setColor(QColor(0, 0, 0, 70));
    setGraphicsEffect(shadow);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* body = new QWidget;
    body->setObjectName(QStringLiteral("DialogScrollBody"));
    auto* bodyLayout = new QVBoxLayout(body);
    bodyLayout->setContentsMargins(kPadding, kPadding, kPadding, 16);
    bodyLayout->setSpacing(16);
    QWidget* title = buildTitle();
    if (content_) content_->setParent(body);

    if (options_.scrollable) {
        if (title) bodyLayout->addWidget(title);
        if (content_) bodyLayout->addWidget(content_);
        auto* scroll = new DialogScroll(this);
        scroll->setObjectName(QStringLiteral("DialogScroll"));
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroll->setWidgetResizable(true);
        scroll->setWidget(body);
        column->addWidget(scroll, 1);
    } else {
        if (title) {
            auto* titleBox = new QWidget(this);
            auto* titleLayout = new QVBoxLayout(titleBox);
            titleLayout->setContentsMargins(kPadding, kPadding, kPadding, 0);
            titleLayout->addWidget(title);
            column->addWidget(titleBox);
            bodyLayout->setContentsMargins(kPadding, 16, kPadding, 16);
        }
        if (content_) bodyLayout->addWidget(content_);
        column->addWidget(body, 1);
    }

    if (!actions_.isEmpty()) {
        actionsBar_ = new QWidget(this);
        actionsLayout_ = new QBoxLayout(QBoxLayout::LeftToRight, actionsBar_);
        actionsLayout_->setContentsMargins(16, 4, 16, 14);
        actionsLayout_->setSpacing(8);
        for (const DialogAction& action : actions_) action.draw(actionsBar_);
        layoutActions();
        column->addWidget(actionsBar_);
    }

    applyWidth();
}

void DefaultDialog::limitWidth(int room) {
    room = std::max(room, 0);
    if (room == room_) return;
    room_ = room;
    // The row is measured against the room: a card held wide by its row would not narrow (nor
    // be resized) until its actions stack.
    if (!options_.forceActionsInline) layoutActions();
    applyWidth();
}

void DefaultDialog::applyWidth() {
    using namespace default_dialog;
    // Full screen is never granted on the desktop, so the card always keeps its margins.
    if (options_.width || !options_.willHaveIntrinsicsWidth) {
        setFixedWidth(std::min(options_.width.value_or(kPlatformWidth), room_));
    } else {
        setMinimumWidth(std::min(kMinWidth, room_));
        setMaximumWidth(room_);
    }
}

QWidget* DefaultDialog::buildTitle() {
    using namespace default_dialog;
    const bool hasTitle = !options_.title.isEmpty();
    const bool hasIcon = !options_.titleIcon.isNull();
    const bool hasTitleActions = !options_.titleActions.isEmpty();
    if (!hasTitle && !hasIcon && !hasTitleActions) return nullptr;

    auto* line = new QWidget;
    auto* row = new QHBoxLayout(line);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(kTitleIconGap);
    if (hasIcon) {
        auto* icon = new QLabel(line);
        icon->setPixmap(options_.titleIcon.pixmap(kTitleIconSize, kTitleIconSize));
        row->addWidget(icon, 0, Qt::AlignVCenter);
    }
    if (hasTitle) {
        auto* text = new QLabel(options_.title, line);
        text->setObjectName(QStringLiteral("DialogTitle"));
        text->setProperty("role", QStringLiteral("title"));
        text->setWordWrap(true);
        row->addWidget(text, 1);
    }
    if (hasTitleActions) {
        if (!hasTitle) row->addStretch(1);
        for (QWidget* action : options_.titleActions) row->addWidget(action);
    }
    return line;
}

void DefaultDialog::layoutActions() {
    if (!actionsLayout_) return;
    int needed = actionsLayout_->contentsMargins().left() + actionsLayout_->contentsMargins().right() +
                 actionsLayout_->spacing() * std::max(0, int(actions_.size()) - 1);
    for (const DialogAction& action : actions_) needed += action.button()->sizeHint().width();
    // A card sized to its content may widen up to the room its window leaves, so the row is
    // measured against that room, not against the width the row itself (or a column) gave it.
    const bool intrinsic = !options_.width && options_.willHaveIntrinsicsWidth;
    const int available = intrinsic ? room_ : width();
    const bool column = options_.forceActionsInline || (width() > 0 && isVisible() && needed > available);
    if (actionsLaidOut_ && column == actionsInColumn_) return;
    actionsLaidOut_ = true;
    actionsInColumn_ = column;
    while (actionsLayout_->count() > 0) delete actionsLayout_->takeAt(0);
    actionsLayout_->setDirection(column ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    const Qt::Alignment alignment = column ? Qt::AlignRight : options_.actionsAlignment;
    if (!column && (alignment & (Qt::AlignRight | Qt::AlignHCenter))) actionsLayout_->addStretch(1);
    for (const DialogAction& action : actions_) {
        actionsLayout_->addWidget(action.button(), 0, column ? Qt::AlignRight : Qt::Alignment());
    }
    if (!column && (alignment & (Qt::AlignLeft | Qt::AlignHCenter))) actionsLayout_->addStretch(1);
}

void DefaultDialog::takeFocusIfAsked() {
    if (options_.isConfirmation || options_.requestFocus) setFocus(Qt::OtherFocusReason);
}

void DefaultDialog::showEvent(QShowEvent* event) {
    QFrame::showEvent(event);
    // A card given its width before it showed was never resized since: its actions are laid
    // out for that width now, stacked when they do not fit side by side.
    if (!options_.forceActionsInline) layoutActions();
    takeFocusIfAsked();
    QPointer<DefaultDialog> self(this);
    QTimer::singleShot(0, this, [self] { if (self) self->takeFocusIfAsked(); });
}

void DefaultDialog::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    if (!options_.forceActionsInline) layoutActions();
}

bool DefaultDialog::anActionHasFocus() const {
    for (const DialogAction& action : actions_) {
        if (action.hasFocus()) return true;
    }
    return false;
}

void DefaultDialog::keyPressEvent(QKeyEvent* event) {
    if (options_.onKey) {
        if (!anActionHasFocus() && options_.onKey(event)) {
            event->accept();
            return;
        }
        QFrame::keyPressEvent(event);
        return;
    }
    // Only the main Enter key confirms; the keypad's is left alone.
    const bool mainEnter =
        event->key() == Qt::Key_Return && !(event->modifiers() & Qt::KeypadModifier);
    if (!mainEnter) {
        QFrame::keyPressEvent(event);
        return;
    }
    event->accept();
    if (closedByEnter_ || actions_.isEmpty() || !options_.isConfirmation || anActionHasFocus()) {
        return;
    }
    closedByEnter_ = true;
    clearFocus();
    Navigator::instance().popRoute(true);
}
