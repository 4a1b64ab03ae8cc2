/*
 * Checks a sub-domain rule by rule and returns the message of the first one broken, so the order
 * of the checks decides what the user reads.
 */
#include "app/modules/administrativo/catalogo_online/utils/validator_subdominio.h"

namespace ValidatorSubdominio {

std::optional<QString> validate(const QString& texto) {
    if (texto.size() < 3) return QStringLiteral("O subdomínio deve conter no mínimo 3 caracteres.");
    const QString especiais = QStringLiteral("O subdomínio não pode conter caracter especiais ou espaços em branco.");
    for (const QChar c : texto) {
        const char16_t u = c.unicode();
        const bool palavra = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '_';
        if (!palavra) return especiais;
    }
    if (texto.contains(QLatin1Char('_'))) return especiais;
    if (texto.contains(QLatin1String("http"), Qt::CaseInsensitive)) return QStringLiteral("URL inválida.");
    return std::nullopt;
}

}  // namespace ValidatorSubdominio
