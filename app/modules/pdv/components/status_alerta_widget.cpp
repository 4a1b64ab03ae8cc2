/*
 * Builds a one-line notice whose text shortens to fit the width. The constructor lays out icon,
 * text and optional button; afterwards resizeEvent cuts the text anew from text_, and eventFilter
 * turns a mouse release on the label into the tap callback.
 */
#include "app/modules/pdv/components/status_alerta_widget.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <algorithm>

#include "app/shared/components/theme/app_theme.h"

StatusAlertaWidget::StatusAlertaWidget(Options options, QWidget* parent)
    : QFrame(parent), text_(options.text), onTapText_(std::move(options.onTapText)), label_(new QLabel(this)) {
    setObjectName(QStringLiteral("StatusAlertaWidget"));
    setFixedHeight(50);
    const QColor red = AppTheme::error();
    // The selector names this object because QLabel is a QFrame too: a bare QFrame rule would also
    // colour the icon and the text.
    setStyleSheet(QStringLiteral("QFrame#StatusAlertaWidget { background: rgba(%1, %2, %3, 28); border-radius: 8px; }")
                      .arg(red.red())
                      .arg(red.green())
                      .arg(red.blue()));
    auto* row = new QHBoxLayout(this);
    // The alert closes the counter's bottom bar, its action at the window's bottom-right
    // corner: the room on its right keeps that caption clear of the corner's ribbon.
    row->setContentsMargins(12, 0, 24, 0);
    row->setSpacing(8);
    auto* icon = new QLabel(this);
    if (!options.icon.isNull()) icon->setPixmap(options.icon);
    row->addWidget(icon);
    label_->setStyleSheet(QStringLiteral("color: %1; font-weight: 500;").arg(red.name()));
    // The Ignored policy keeps a long text from forcing the strip wider; the label takes the room
    // left over through its stretch of 1.
    label_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    label_->setText(text_);
    label_->setObjectName(QStringLiteral("StatusAlertaTexto"));
    if (onTapText_) {
        label_->setCursor(Qt::PointingHandCursor);
        label_->installEventFilter(this);
    }
    row->addWidget(label_, 1);
    // Needs both a caption and a handler; with one missing no button is made and actionButton()
    // returns null.
    if (!options.actionLabel.isEmpty() && options.onAction) {
        action_ = new QPushButton(options.actionLabel, this);
        action_->setObjectName(options.actionKey);
        action_->setFlat(true);
        action_->setCursor(Qt::PointingHandCursor);
        action_->setFocusPolicy(Qt::NoFocus);
        action_->setStyleSheet(QStringLiteral("QPushButton { color: %1; font-weight: bold; border: none; padding: 6px 10px; }"
                                              "QPushButton:hover { background: rgba(211, 47, 47, 30); border-radius: 6px; }")
                                   .arg(red.name()));
        connect(action_, &QPushButton::clicked, this, [action = std::move(options.onAction)] { action(); });
        row->addWidget(action_);
    }
    // Left to the end, when the contents are in place. Without a parent, showing it opens a window
    // of its own.
    setVisible(options.visible);
}

bool StatusAlertaWidget::eventFilter(QObject* watched, QEvent* event) {
    if (watched == label_ && event->type() == QEvent::MouseButtonRelease && onTapText_) {
        onTapText_();
        // Returning true ends the event here, so the label doesn't handle the release as well.
        return true;
    }
    return QFrame::eventFilter(watched, event);
}

void StatusAlertaWidget::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    // Starts from the full text and not from what the label shows, so widening the strip brings
    // back words that were cut.
    label_->setText(label_->fontMetrics().elidedText(text_, Qt::ElideRight, std::max(0, label_->width())));
}
