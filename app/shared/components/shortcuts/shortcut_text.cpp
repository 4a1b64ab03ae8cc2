#include "app/shared/components/shortcuts/shortcut_text.h"

#include "app/app_controller.h"

QString ShortcutText::value() const {
    if (keys.trimmed().isEmpty() || AppController::instance().autoatendimentoAtivo()) return text;
    return keys + QStringLiteral(" - ") + text;
}
