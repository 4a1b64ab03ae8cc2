/*
 * Builds a section with a clickable header over a body that is shown or hidden. A click on the
 * header goes through toggle(), which checks that opening is allowed, then setExpanded(), which
 * updates the body and the arrow together. Only toggle() emits expansionChanged, so a change made
 * directly by code stays silent.
 */
#include "app/modules/dashboard/components/expansion_tile_default.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QToolButton>
#include <QTransform>
#include <QVBoxLayout>

#include "app/shared/components/icons/app_icons.h"

ExpansionTileDefault::ExpansionTileDefault(ExpansionTileDefaultOptions options, QWidget* parent)
    : QFrame(parent), expanded_(options.initiallyExpanded) {
    // Set before anything else because the header and the title derive their names from it: the
    // key "vendas" gives "vendas header" and "vendas title".
    setObjectName(options.key.isEmpty() ? QStringLiteral("ExpansionTileDefault") : options.key);
    const QPixmap seta = AppIcons::arrowBack(20, QColor(0x61, 0x61, 0x61));
    // Positive angles turn clockwise on screen, so an arrow pointing left points down at -90 and
    // up at 90.
    arrowDown_ = seta.transformed(QTransform().rotate(-90));
    arrowUp_ = seta.transformed(QTransform().rotate(90));

    header_ = new QToolButton;
    header_->setObjectName(objectName() + QStringLiteral(" header"));
    header_->setAutoRaise(true);
    header_->setCursor(Qt::PointingHandCursor);
    header_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The button has no text or icon of its own, and its size hint ignores the row laid inside it;
    // this minimum gives the header its height.
    header_->setMinimumHeight(48);
    auto* headerRow = new QHBoxLayout(header_);
    headerRow->setContentsMargins(options.headerPadding);
    headerRow->setSpacing(12);
    icon_ = new QLabel;
    headerRow->addWidget(icon_);
    auto* title = new QLabel(options.title);
    title->setObjectName(objectName() + QStringLiteral(" title"));
    title->setStyleSheet(QStringLiteral("font-weight: 600;"));
    headerRow->addWidget(title);
    // A header of no icon or no title keeps no room for it: what follows starts at the edge.
    // Only once both sit in the header: shown without a parent, either would be a window.
    setIcon(options.icon);
    title->setVisible(!options.title.isEmpty());
    titleTrailing_ = new QWidget;
    auto* trailingLayout = new QHBoxLayout(titleTrailing_);
    trailingLayout->setContentsMargins(0, 0, 0, 0);
    headerRow->addWidget(titleTrailing_);
    headerRow->addStretch(1);
    arrow_ = new QLabel;
    headerRow->addWidget(arrow_);
    // Lets clicks on the labels reach the header button beneath. The trailing area is left out, so
    // a widget placed there can take its own clicks.
    for (QLabel* label : {icon_, title, arrow_}) label->setAttribute(Qt::WA_TransparentForMouseEvents);
    connect(header_, &QToolButton::clicked, this, &ExpansionTileDefault::toggle);

    body_ = new QWidget;
    bodyLayout_ = new QVBoxLayout(body_);
    bodyLayout_->setContentsMargins(16, 0, 16, 8);
    bodyLayout_->setSpacing(8);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    if (options.leftBorderWidth > 0) {
        auto* line = new QWidget;
        line->setFixedWidth(options.leftBorderWidth);
        // A plain QWidget does not paint its palette's Window colour without this.
        line->setAutoFillBackground(true);
        QPalette palette = line->palette();
        palette.setColor(QPalette::Window, options.leftBorderColor);
        line->setPalette(palette);
        row->addWidget(line);
    }
    auto* column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(header_);
    column->addWidget(body_);
    row->addLayout(column, 1);
    // Done once the body belongs to the section: shown without a parent, it would open as a
    // window.
    body_->setVisible(expanded_);
    refreshArrow();
}

void ExpansionTileDefault::addChild(QWidget* child) {
    bodyLayout_->addWidget(child);
    ++children_;
}

void ExpansionTileDefault::setTitleTrailing(QWidget* widget) {
    titleTrailing_->layout()->addWidget(widget);
}

// Works even while toggling is disabled or the section is empty; those conditions are checked in
// toggle() alone.
void ExpansionTileDefault::setExpanded(bool expanded) {
    expanded_ = expanded;
    body_->setVisible(expanded);
    refreshArrow();
}

// Leaves the section open or closed as it is. The header button stays enabled and still receives
// clicks, which toggle() then drops.
void ExpansionTileDefault::setToggleEnabled(bool enabled) {
    toggleEnabled_ = enabled;
    header_->setCursor(enabled ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void ExpansionTileDefault::toggle() {
    if (!toggleEnabled_ || children_ == 0) return;
    setExpanded(!expanded_);
    // Emitted after the change, so a listener calling isExpanded() reads the new state.
    emit expansionChanged(expanded_);
}

void ExpansionTileDefault::setIcon(const QPixmap& icon) {
    icon_->setPixmap(icon);
    icon_->setVisible(!icon.isNull());
}

void ExpansionTileDefault::refreshArrow() {
    arrow_->setPixmap(expanded_ ? arrowUp_ : arrowDown_);
}
