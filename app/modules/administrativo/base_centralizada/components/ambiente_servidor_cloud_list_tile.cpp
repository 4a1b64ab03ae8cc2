/*
 * Draws one selectable environment and reports a choice through a callback. A click on the radio
 * button and a mouse release over the heading both lead to onChanged_ with this tile's value, and
 * neither records the choice here. The radio is brought in line with the choice by setGroupValue.
 */
#include "app/modules/administrativo/base_centralizada/components/ambiente_servidor_cloud_list_tile.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/shared/components/theme/app_theme.h"

AmbienteServidorCloudListTile::AmbienteServidorCloudListTile(const QString& title, const QString& subtitle,
                                                             const QPixmap& icon, EnumAmbienteServidorCloud value,
                                                             std::function<void(EnumAmbienteServidorCloud)> onChanged,
                                                             QWidget* child, QWidget* parent)
    : QFrame(parent), value_(value), onChanged_(std::move(onChanged)) {
    setObjectName(QStringLiteral("Ambiente ") + title);
    setCursor(Qt::PointingHandCursor);
    // The selector names the class because QLabel is a QFrame too: a plain QFrame rule would also
    // put a border round the labels inside.
    setStyleSheet(QStringLiteral("AmbienteServidorCloudListTile { border: 1px solid #E0E0E0; border-radius: 8px; }"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 12, 12, 12);
    // The heading is a widget of its own so that its geometry can mark the tappable area; the
    // child lies outside it.
    heading_ = new QWidget;
    auto* row = new QHBoxLayout(heading_);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    auto* iconLabel = new QLabel;
    iconLabel->setPixmap(icon);
    row->addWidget(iconLabel, 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto* titleLabel = new QLabel(title);
    titleLabel->setFont(AppTheme::current().font(15, QFont::DemiBold));
    auto* subtitleLabel = new QLabel(subtitle);
    subtitleLabel->setWordWrap(true);
    subtitleLabel->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::muted().name()));
    texts->addWidget(titleLabel);
    texts->addWidget(subtitleLabel);
    row->addLayout(texts, 1);
    radio_ = new QRadioButton;
    radio_->setObjectName(QStringLiteral("Radio ") + title);
    // Qt groups auto-exclusive buttons by parent, and each radio has its own heading as parent.
    // Exclusivity between tiles therefore comes from setGroupValue, which also restores a chosen
    // radio that a second click has switched off.
    radio_->setAutoExclusive(false);
    // The clicked signal is not emitted by setChecked, so setGroupValue cannot call back into
    // onChanged_.
    connect(radio_, &QRadioButton::clicked, this, [this] {
        if (onChanged_) onChanged_(value_);
    });
    row->addWidget(radio_, 0, Qt::AlignVCenter);
    column->addWidget(heading_);
    if (child) column->addWidget(child);
}

void AmbienteServidorCloudListTile::setGroupValue(EnumAmbienteServidorCloud groupValue) {
    radio_->setChecked(groupValue == value_);
}

void AmbienteServidorCloudListTile::mouseReleaseEvent(QMouseEvent* event) {
    // The event position and the heading's geometry are both in the tile's coordinates, so they
    // compare directly.
    if (heading_->geometry().contains(event->position().toPoint()) && onChanged_) onChanged_(value_);
    QFrame::mouseReleaseEvent(event);
}
