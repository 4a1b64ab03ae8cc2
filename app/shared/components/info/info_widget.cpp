/*
 * Builds a bordered frame around a tinted container that holds the caller's content beside an
 * icon. The text constructor only prepares a label and delegates to the widget one, so both share
 * one look.
 */
#include "app/shared/components/info/info_widget.h"

#include <QLabel>
#include <QVBoxLayout>

#include "app/shared/components/buttons/default_container.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/theme/app_theme.h"

InfoWidget::InfoWidget(QWidget* content, QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("InfoWidget"));
    // The rule names the object because `QLabel` is a `QFrame` too: a bare `QFrame` selector would
    // also border the labels inside.
    setStyleSheet(QStringLiteral("QFrame#InfoWidget { border: 1px solid %1; border-radius: 17px; }")
                      .arg(getColor(EnumBackgroundColorDefaultContainer::informacao).name()));
    auto* column = new QVBoxLayout(this);
    // Room for the inner box's tighter corners inside the border's rounder ones.
    column->setContentsMargins(3, 3, 3, 3);
    auto* icon = new QLabel;
    icon->setPixmap(AppIcons::infoOutline(24, getColor(EnumBackgroundColorDefaultContainer::informacao)));
    column->addWidget(new DefaultContainer(
        content, {.kind = EnumBackgroundColorDefaultContainer::informacao, .opacity = 0.1, .leading = icon}));
}

InfoWidget::InfoWidget(const QString& text, QWidget* parent)
    : InfoWidget(
          [&] {
              // Made before the frame is constructed, so it starts without a parent and is passed
              // on as `content`.
              auto* label = new QLabel(text);
              label->setWordWrap(true);
              label->setStyleSheet(QStringLiteral("font-size: 16px; color: %1; border: none;").arg(AppTheme::muted().name()));
              return label;
          }(),
          parent) {}
