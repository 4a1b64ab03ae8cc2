#pragma once

#include "app/shared/components/dialogs/default_dialog.h"

// Help for a screen: a help mark above the caller's content, closed with "OK". Show it with
// DialogRoute::showCard; it closes without a value.
class AjudaDialog : public DefaultDialog {
    Q_OBJECT
public:
    explicit AjudaDialog(QWidget* content, QWidget* parent = nullptr);
};
