#pragma once

#include <QCoroTask>
#include <QList>
#include <QPoint>
#include <QVariant>
#include <optional>

#include "app/shared/components/popup_menu/default_popup_menu_item.h"

class QWidget;

// Every context menu of the application: opens `entries` with the menu's corner at
// `position` (global coordinates; moved inside the window when it would not fit); the task
// gives, once it has closed, what the picked entry's action answered. None when the menu
// was dismissed (a click outside or Escape), the entry has no action, or `context` went
// meanwhile (the menu goes with it and no entry's action runs).
QCoro::Task<std::optional<QVariant>> showPopupMenu(QWidget* context, QList<DefaultPopupMenuItem> entries,
                                                   QPoint position);

// Closes the open menu that `inside` is part of, as a dismissal (a control inside an entry,
// such as a filter panel's buttons, ends the menu this way).
void closePopupMenu(QWidget* inside);
