/*
 * Puts the keys before the text, unless they are blank or self-service is active.
 */
#include "app/shared/components/shortcuts/shortcut_text.h"

#include "app/shared/utils/autoatendimento_utils.h"

QString ShortcutText::value() const {
    if (keys.trimmed().isEmpty() || AutoatendimentoUtils::autoatendimentoAtivo()) return text;
    return keys + QStringLiteral(" - ") + text;
}
