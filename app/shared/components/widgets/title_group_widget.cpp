/*
 * Stacks the header over a padded row that holds a thin vertical line and the body.
 */
#include "app/shared/components/widgets/title_group_widget.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QVBoxLayout>

TitleGroupWidget::TitleGroupWidget(QWidget* header, QWidget* body, QMargins padding, QWidget* parent)
    : QWidget(parent), header_(header), body_(body) {
    setObjectName(QStringLiteral("TitleGroupWidget"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // A null header or body is left out, while the line is added in either case.
    if (header_) column->addWidget(header_);
    auto* indented = new QHBoxLayout;
    indented->setContentsMargins(padding);
    indented->setSpacing(16);
    auto* line = new QFrame(this);
    line->setObjectName(QStringLiteral("TitleGroupLine"));
    line->setFixedWidth(1);
    line->setStyleSheet(QStringLiteral("background: #bdbdbd;"));
    indented->addWidget(line);
    // The stretch gives the body all the width left after the line and the spacing.
    if (body_) indented->addWidget(body_, 1);
    column->addLayout(indented);
}
