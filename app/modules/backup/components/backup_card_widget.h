#pragma once

#include <QList>
#include <QPixmap>

#include "app/shared/components/buttons/center_box.h"

// A card of the backup and restore screens: at most 800 wide, drawn as a card on wide
// windows, holding a 40-high icon, a centred explanation and the card's controls in a column
// at most 480 wide.
class BackupCardWidget : public CenterBox {
    Q_OBJECT
public:
    BackupCardWidget(const QPixmap& icone, const QString& texto, const QList<QWidget*>& controles,
                     QWidget* parent = nullptr);
};
