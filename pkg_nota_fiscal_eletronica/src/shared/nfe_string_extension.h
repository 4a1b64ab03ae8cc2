#pragma once

#include "pkg_nota_fiscal_eletronica/src/shared/tipo.h"

#include <QString>
#include <optional>

// The field rule of every fiscal XML group and the text cleaning the layout demands.
namespace StringExtension {

// Normalises a value by its kind and checks its lengths. A kind of nullopt keeps the
// trimmed characters as given (e-mail addresses). Gives null for a blank value that is not
// required; raises CampoObrigatorioException for a blank required one and
// CampoInvalidoException for one shorter than the minimum. A longer value is cut.
QString toNFe(const QString& value, std::optional<Tipo> kind, bool required, int minimum,
              int maximum, const QString& label);

// The rule for an input that may be left out: null stays null without any check, any
// other value (a blank one included) goes through toNFe.
QString toNFeWhenGiven(const QString& value, std::optional<Tipo> kind, bool required,
                       int minimum, int maximum, const QString& label);

// Folds accents and turns each character the layout refuses into one hyphen, so the
// length of the text is kept.
QString replaceCaracteresInvalidos(const QString& text);

} // namespace StringExtension

namespace DoubleExtension {

// Fixed-point text with a point and exactly `decimals` decimals, rounded to the nearest from
// the exact binary value, an exact half away from zero (0.125 gives 0.13, 1.005 gives 1.00).
QString toNFe(double value, int decimals);

} // namespace DoubleExtension
