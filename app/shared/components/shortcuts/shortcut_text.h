#pragma once

#include <QString>

// A caption with the keys that trigger it: "F8 ou CTRL+S - Salvar", or the text alone when
// there are no keys or while the counter runs as a self-service kiosk (customers use no keys).
struct ShortcutText {
    QString text;
    QString keys;
    QString value() const;
};
