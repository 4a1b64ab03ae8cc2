#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>
#include <functional>

#include "app/shared/components/popup_menu/popup_menu_entry.h"
#include "testing/flow_testing.h"
#include "testing/screen_testing.h"

// Runs `action` on the open menu as soon as it shows, while the caller waits in showPopupMenu.
inline void whenMenuOpens(std::function<void(QWidget* menu, QList<PopupMenuEntry*> entries)> action) {
    ScreenTest::whenShown(QStringLiteral("PopupMenuShortcutListener"), [action](QWidget* listener) {
        ASSERT_TRUE(ScreenTest::waitFor([listener] { return QApplication::focusWidget() == listener; }));
        action(listener->window(), listener->window()->findChildren<PopupMenuEntry*>());
    });
}

