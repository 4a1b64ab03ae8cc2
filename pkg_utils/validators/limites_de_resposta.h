#pragma once

#include <QString>
#include <algorithm>

// The ranges the values of an outside answer (a lookup, a feed, the tax-data service) must keep
// before they reach a product: each reader refuses one outside them with its own error, so a
// hostile or faulty peer can neither ask the formatters for billions of decimals nor put a
// wrong tax figure on a fiscal document.
namespace LimitesDeResposta {

inline constexpr int kCasasDecimaisMaximas = 6;

// A unit's decimal places: 0 to 6.
inline bool casasDecimais(long long casas) { return casas >= 0 && casas <= kCasasDecimaisMaximas; }

// An NCM code: exactly eight digits.
inline bool ncm(const QString& codigo) {
    return codigo.size() == 8 && std::all_of(codigo.cbegin(), codigo.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// A rate or a reduction in percent: 0 to 100.
inline bool percentual(double valor) { return valor >= 0 && valor <= 100; }

}  // namespace LimitesDeResposta
