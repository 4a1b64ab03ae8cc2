#pragma once

#include <QString>
#include <optional>

// The form a store's sub-domain must have on the catalogue platform (the form store writes it
// in lower case; letter case plays no part here).
namespace ValidatorSubdominio {

// The first rule the text breaks, none when it is acceptable: at least 3 characters; ASCII
// letters and digits only (a blank, dot, hyphen, underscore, accented letter or control
// character is refused); no "http" in any case.
std::optional<QString> validate(const QString& texto);

}  // namespace ValidatorSubdominio
