/*
 * Keeps a box of suggestions under a text field in step with typing, focus and layout. Each change
 * restarts a pause; when it ends, non-blank text goes to the subclass's search under a new ticket,
 * and only the answer with the latest ticket opens the box. The box is a child of the window, not
 * of the field, so it can lie over the widgets below and must be placed and deleted by hand. New
 * content means a new frame, with the old one left to deleteLater. Choosing, closing and blank
 * text raise the ticket too, which makes running searches stale.
 */
#include "app/shared/components/type_ahead/type_ahead_field_base.h"

#include <QEasingCurve>
#include <QEvent>
#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>
#include <QVariantAnimation>
#include <cmath>

#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/components/widgets/circular_progress_indicator.h"
#include "app/shared/time/app_timer.h"
#include "app/shared/utils/logger.h"
#include "pkg_utils/exceptions/app_exception.h"

namespace type_ahead_field_base {

constexpr int kBoxPadding = 4;
constexpr int kLoadingSpace = 12;

// One suggestion of the box: the caller's drawing, tinted under the pointer, chosen by a tap.
// It never takes the focus, so the operator keeps typing in the field.
class SuggestionRow : public QWidget {
public:
    SuggestionRow(QWidget* content, std::function<void()> onTap, QWidget* parent)
        : QWidget(parent), onTap_(std::move(onTap)) {
        // Hover makes Qt repaint the row when the pointer enters or leaves; paintEvent relies on
        // that, as it only reads underMouse.
        setAttribute(Qt::WA_Hover);
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::NoFocus);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        if (!content) return;
        // The caller's drawing is looked at, not clicked: a rich-text label in it would keep
        // the release of a press on it, and the row would never be chosen.
        content->setAttribute(Qt::WA_TransparentForMouseEvents);
        layout->addWidget(content);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        if (!underMouse()) return;
        QPainter painter(this);
        painter.fillRect(rect(), QColor(0xf1, 0xf3, 0xf5));
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        // Qt sends the release to the widget that was pressed even when the pointer has left it,
        // so sliding off a row before letting go cancels the tap.
        if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint())) return;
        event->accept();
        // The copy keeps the callable alive for the whole call, even if the tap leads to the
        // destruction of this row and its onTap_.
        const auto tap = onTap_;
        tap();
    }

private:
    std::function<void()> onTap_;
};

// A fast start and a long, soft end. The segment must finish at (1, 1), or the animation would not
// land on its end value.
QEasingCurve fastOutSlowIn() {
    QEasingCurve curve(QEasingCurve::BezierSpline);
    curve.addCubicBezierSegment(QPointF(0.4, 0.0), QPointF(0.2, 1.0), QPointF(1.0, 1.0));
    return curve;
}

}  // namespace type_ahead_field_base

TypeAheadFieldBase::TypeAheadFieldBase(TextFormFieldOptions field, std::function<void(const QString&)> onSubmitted,
                                       bool hasEmptyBuilder, QWidget* parent)
    : QWidget(parent), onSubmitted_(std::move(onSubmitted)), hasEmptyBuilder_(hasEmptyBuilder) {
    setObjectName(QStringLiteral("TypeAheadField"));
    // The caller's handler is kept aside before the options are moved into the field, so every
    // change passes through onChanged here, which calls it and then starts the pause.
    onChangedHandler_ = std::move(field.onChanged);
    field.onChanged = [this](const QString& text) { onChanged(text); };
    // The field is always enabled: a record can always be looked for.
    field.enabled = true;
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    field_ = new TextFormFieldWidget(std::move(field), this);
    column->addWidget(field_);

    pause_.setSingleShot(true);
    pause_.setInterval(kTypingPauseMs);
    connect(&pause_, &AppTimer::timeout, this, [this] { updateSuggestions(pendingText_); });
    connect(lineEdit(), &QLineEdit::returnPressed, this, &TypeAheadFieldBase::handleSubmitted);
    // This filter brings the focus changes, and also the line edit's own moves and resizes:
    // followField starts at its parent and leaves the line edit out.
    lineEdit()->installEventFilter(this);

    animation_ = new QVariantAnimation(this);
    animation_->setDuration(kOpeningMs);
    animation_->setStartValue(0.5);
    animation_->setEndValue(1.0);
    animation_->setEasingCurve(type_ahead_field_base::fastOutSlowIn());
    // Each step stores the scale and lays the box out again. After the last step scale_ stays at
    // 1.0, so later calls to placeBox use the full size.
    connect(animation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        scale_ = value.toDouble();
        placeBox();
    });
}

// The line edit is destroyed later, by the QWidget base, when this class's members are gone; its
// events must stop arriving before that. The box belongs to the window and would outlive the field
// if it were not removed here.
TypeAheadFieldBase::~TypeAheadFieldBase() {
    lineEdit()->removeEventFilter(this);
    pause_.stop();
    animation_->stop();
    removeOverlay();
}

QLineEdit* TypeAheadFieldBase::lineEdit() const { return field_->lineEdit(); }

void TypeAheadFieldBase::onChanged(const QString& text) {
    if (onChangedHandler_) onChangedHandler_(text);
    pendingText_ = text;
    pause_.start();
}

void TypeAheadFieldBase::updateSuggestions(const QString& text) {
    if (text.trimmed().isEmpty()) {
        // A search still running for the old text must not reopen the box.
        ++ticket_;
        loading_ = false;
        removeOverlay();
        return;
    }
    // loading_ is set before the search because an answer may come inside that call and clear it;
    // set afterwards, it would stay true. redrawBox puts the spinner in a box already open and
    // does nothing when there is none.
    loading_ = true;
    redrawBox();
    search(text, ++ticket_);
}

void TypeAheadFieldBase::suggestionsArrived(quint64 ticket) {
    // A stale answer leaves loading_ alone: either a newer search is still running, or whatever
    // raised the ticket has already cleared it.
    if (!isLatest(ticket)) return;
    loading_ = false;
    showOverlay();
}

void TypeAheadFieldBase::showOverlay() {
    removeOverlay();
    if (suggestionCount() == 0 && !loading_ && !hasEmptyBuilder_) return;
    box_ = buildSuggestionsBox();
    followField(true);
    // Set before the first placing, or the new box would flash at the scale left by the previous
    // opening.
    scale_ = 0.5;
    placeBox();
    animation_->stop();
    animation_->start();
}

// Swaps the content of an open box without opening it again: scale_, a running animation and the
// followed ancestors carry over to the new frame.
void TypeAheadFieldBase::redrawBox() {
    if (!box_) return;
    QFrame* old = box_;
    old->hide();
    old->deleteLater();
    box_ = buildSuggestionsBox();
    placeBox();
}

QFrame* TypeAheadFieldBase::buildSuggestionsBox() {
    using namespace type_ahead_field_base;
    auto* box = new QFrame(lineEdit()->window());
    box->setObjectName(QStringLiteral("TypeAheadSuggestionsBox"));
    box->setFocusPolicy(Qt::NoFocus);
    box->setStyleSheet(QStringLiteral("#TypeAheadSuggestionsBox { background: %1; border-radius: 6px; }"
                                      "QScrollArea, QScrollArea > QWidget > QWidget { background: %1; }"
                                      "QScrollBar:vertical { background: transparent; width: 8px; margin: 2px; }"
                                      "QScrollBar::handle:vertical { background: %2; border-radius: 2px; min-height: 24px; }"
                                      "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }"
                                      "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }")
                           .arg(AppTheme::surface().name(), AppTheme::lightGrey().name()));
    auto* shadow = new QGraphicsDropShadowEffect(box);
    shadow->setBlurRadius(16);
    shadow->setOffset(0, 4);
    shadow->setColor(QColor(0, 0, 0, 64));
    box->setGraphicsEffect(shadow);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, kBoxPadding, 0, kBoxPadding);
    column->setSpacing(0);

    // Loading is tested first, so the suggestions of an earlier search are not drawn while a new
    // one runs.
    if (loading_) {
        column->setContentsMargins(kLoadingSpace, kLoadingSpace, kLoadingSpace, kLoadingSpace);
        column->addWidget(new CircularProgressIndicator(28, 3.0, box), 0, Qt::AlignCenter);
    } else if (suggestionCount() == 0) {
        if (QWidget* empty = buildEmpty()) column->addWidget(empty);
    } else {
        auto* scroll = new QScrollArea(box);
        scroll->setObjectName(QStringLiteral("TypeAheadSuggestions"));
        scroll->setFocusPolicy(Qt::NoFocus);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroll->setWidgetResizable(true);
        auto* list = new QWidget;
        auto* rows = new QVBoxLayout(list);
        rows->setContentsMargins(0, 0, 0, 0);
        rows->setSpacing(0);
        for (int i = 0; i < suggestionCount(); ++i) {
            auto* row = new SuggestionRow(buildRow(i), [this, i] { chooseSuggestion(i); }, list);
            row->setObjectName(QStringLiteral("TypeAheadSuggestion %1").arg(i));
            rows->addWidget(row);
        }
        scroll->setWidget(list);
        // Shrunk to its rows, scrolling beyond the box's height.
        scroll->setFixedHeight(std::min(list->sizeHint().height(), kBoxMaxHeight - 2 * kBoxPadding));
        column->addWidget(scroll);
    }
    // placeBox scales this height at every step; the frame's own height is already scaled and
    // could not serve as the base.
    box->setProperty("naturalHeight", std::min(column->sizeHint().height(), kBoxMaxHeight));
    return box;
}

int TypeAheadFieldBase::getFieldWidth() const {
    const int width = lineEdit()->width();
    return lineEdit()->isVisible() && width > 0 ? width : kWidthWithoutSize;
}

void TypeAheadFieldBase::placeBox() {
    if (!box_) return;
    if (!lineEdit()->isVisible()) {
        // Hidden, not closed: when the line edit shows again, the Show event leads back here and
        // the box returns.
        box_->hide();
        return;
    }
    QWidget* layer = box_->parentWidget();
    const QPoint anchor = lineEdit()->mapTo(layer, QPoint(0, kBoxOffset));
    const int width = getFieldWidth();
    const int height = box_->property("naturalHeight").toInt();
    // With a width of 400 at scale 0.5 the box is 200 wide and starts (400 - 200) / 2 = 100
    // further right, while its top stays put.
    const int shownWidth = static_cast<int>(std::lround(width * scale_));
    const int shownHeight = static_cast<int>(std::lround(height * scale_));
    // It grows from its top centre.
    box_->setGeometry(anchor.x() + (width - shownWidth) / 2, anchor.y(), shownWidth, shownHeight);
    box_->show();
    box_->raise();
}

void TypeAheadFieldBase::followField(bool follow) {
    // Old filters go first, so calling this twice leaves no ancestor behind from an earlier chain.
    // An ancestor deleted meanwhile reads as null and is skipped.
    for (const QPointer<QWidget>& followed : followed_) {
        if (followed) followed->removeEventFilter(this);
    }
    followed_.clear();
    if (!follow) return;
    // Moving or hiding any piece the field sits in moves or hides the box.
    for (QWidget* up = lineEdit()->parentWidget(); up; up = up->parentWidget()) {
        up->installEventFilter(this);
        followed_ << up;
        // The box is placed in window coordinates, so nothing above the window can shift it
        // against the field.
        if (up->isWindow()) break;
    }
}

bool TypeAheadFieldBase::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::FocusIn:
        case QEvent::FocusOut:
            // The focus is read when the delay ends, not now, so losing it and getting it back
            // within 300 ms leaves the box open.
            if (watched == lineEdit()) AppTimer::singleShot(kFocusDelayMs, this, [this] { focusListener(); });
            break;
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
            // A filter runs before the widget handles the event, when layouts have not yet moved
            // their children. The zero timer waits for the new geometry.
            if (box_) QTimer::singleShot(0, this, &TypeAheadFieldBase::placeBox);
            break;
        default:
            break;
    }
    return false;
}

void TypeAheadFieldBase::focusListener() {
    const bool focused = lineEdit()->hasFocus();
    // After a choice picked_ holds off this closing, until a later check finds the line edit
    // focused and clears it.
    if (!focused && !picked_) removeOverlay();
    if (focused) picked_ = false;
}

void TypeAheadFieldBase::beginChoice(const QString& text) {
    picked_ = true;
    // Stopping the pause drops a search not yet started; the new ticket disowns one already
    // running. Either alone would leave the other able to reopen the box. The box itself is not
    // closed here.
    pause_.stop();
    ++ticket_;
    loading_ = false;
    field_->setText(text);
    lineEdit()->setCursorPosition(static_cast<int>(lineEdit()->text().size()));
}

void TypeAheadFieldBase::closeSuggestions() {
    pause_.stop();
    ++ticket_;
    // The answer now made stale will no longer clear this flag, so it is cleared here.
    loading_ = false;
    removeOverlay();
}

void TypeAheadFieldBase::removeOverlay() {
    if (!box_) return;
    followField(false);
    animation_->stop();
    // The box may hold the row whose tap got us here.
    box_->hide();
    box_->deleteLater();
    // Cleared at once, because the QPointer would go null only when the deferred deletion runs,
    // and until then the box would count as open.
    box_ = nullptr;
}

void TypeAheadFieldBase::handleSubmitted() {
    // Read before the handler runs, so submit gets the text as it was at Enter even if the handler
    // changes the field. A handler that throws stops the submit.
    const QString text = lineEdit()->text();
    if (onSubmitted_) {
        try {
            onSubmitted_(text);
        } catch (...) {
            reportFailure(std::current_exception());
            return;
        }
    }
    submit(text);
}

// Any count but zero gives the "more than one" message, so a single match must not come here.
void TypeAheadFieldBase::reportNoSingleMatch(qsizetype found) {
    reportFailure(std::make_exception_ptr(
        AppException(found == 0 ? QStringLiteral("Nenhum item encontrado.")
                                : QStringLiteral("Mais de um item encontrado. Selecione qual deseja inserir."))));
}

void TypeAheadFieldBase::reportFailure(std::exception_ptr failure) {
    // The day's log keeps it, as it keeps every error nobody caught; the operator sees it too.
    logSearchFailure(failure);
    ErrorDialog::show(this, failure);
}

// Rethrowing is the way to look inside an exception_ptr, and it needs a non-null one. Being
// static, this can log without a live field.
void TypeAheadFieldBase::logSearchFailure(std::exception_ptr failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        Logger::saveLogFile(error);
    } catch (...) {
        Logger::saveLogFile(QStringLiteral("Erro desconhecido."));
    }
}
