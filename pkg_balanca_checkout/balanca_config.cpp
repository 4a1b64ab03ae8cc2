/*
 * Translates the scale's settings between stored numbers, enum values and display labels. The
 * three getByValue functions share one search, porValor, each over the kTodos list of its own
 * namespace, so an enumerator missing from that list is never found.
 */
#include "pkg_balanca_checkout/balanca_config.h"

#include <algorithm>

namespace balanca_config_detail {

// Compares the enumerators' values and not their positions: for the stop bits, 3 finds
// onePointFive, which stands third in the list, and 2 finds two, which stands last. A number that
// matches none, such as 9, gives nullopt, so no invalid enum value is made from it.
template <typename E, std::size_t N>
std::optional<E> porValor(const E (&todos)[N], int value) {
    const auto achado = std::find_if(std::begin(todos), std::end(todos), [value](E e) { return int(e) == value; });
    if (achado == std::end(todos)) return std::nullopt;
    return *achado;
}

}  // namespace balanca_config_detail

namespace EnumModeloBalancaExtension {
QString label(EnumModeloBalanca modelo) {
    // Without a default branch, compilers can warn when a new enumerator has no label.
    switch (modelo) {
        case EnumModeloBalanca::toledo: return QStringLiteral("Toledo");
        case EnumModeloBalanca::upx: return QStringLiteral("UPX");
        case EnumModeloBalanca::elgin: return QStringLiteral("Elgin");
        case EnumModeloBalanca::filizola: return QStringLiteral("Filizola");
        case EnumModeloBalanca::urano: return QStringLiteral("Urano");
    }
    // Reached only by a value outside the enumerators, which gets a null string.
    return {};
}
std::optional<EnumModeloBalanca> getByValue(int value) { return balanca_config_detail::porValor(kTodos, value); }
}  // namespace EnumModeloBalancaExtension

namespace EnumParityExtension {
QString label(EnumParity parity) {
    switch (parity) {
        case EnumParity::none: return QStringLiteral("None");
        case EnumParity::odd: return QStringLiteral("Odd");
        case EnumParity::even: return QStringLiteral("Even");
        case EnumParity::mark: return QStringLiteral("Mark");
        case EnumParity::space: return QStringLiteral("Space");
    }
    return {};
}
std::optional<EnumParity> getByValue(int value) { return balanca_config_detail::porValor(kTodos, value); }
}  // namespace EnumParityExtension

namespace EnumStopBitsExtension {
QString label(EnumStopBits stopBits) {
    switch (stopBits) {
        case EnumStopBits::none: return QStringLiteral("None");
        case EnumStopBits::one: return QStringLiteral("One");
        case EnumStopBits::onePointFive: return QStringLiteral("OnePointFive");
        case EnumStopBits::two: return QStringLiteral("Two");
    }
    return {};
}
std::optional<EnumStopBits> getByValue(int value) { return balanca_config_detail::porValor(kTodos, value); }
}  // namespace EnumStopBitsExtension
