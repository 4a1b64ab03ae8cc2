#pragma once

#include <QString>
#include <optional>

// The scale model; it chooses the layout its answers are read with. Stored by value.
enum class EnumModeloBalanca { toledo = 0, upx = 1, elgin = 2, filizola = 3, urano = 4 };

// The parity of the line; the stored value is the usual parity code (0 none ... 4 space).
enum class EnumParity { none = 0, odd = 1, even = 2, mark = 3, space = 4 };

// The stop bits of the line; stored values 0, 1, 3, 2 in this declared order.
enum class EnumStopBits { none = 0, one = 1, onePointFive = 3, two = 2 };

namespace EnumModeloBalancaExtension {
inline constexpr EnumModeloBalanca kTodos[] = {EnumModeloBalanca::toledo, EnumModeloBalanca::upx,
                                               EnumModeloBalanca::elgin, EnumModeloBalanca::filizola,
                                               EnumModeloBalanca::urano};
QString label(EnumModeloBalanca modelo);
std::optional<EnumModeloBalanca> getByValue(int value);
}  // namespace EnumModeloBalancaExtension

namespace EnumParityExtension {
inline constexpr EnumParity kTodos[] = {EnumParity::none, EnumParity::odd, EnumParity::even, EnumParity::mark,
                                        EnumParity::space};
QString label(EnumParity parity);
std::optional<EnumParity> getByValue(int value);
}  // namespace EnumParityExtension

namespace EnumStopBitsExtension {
inline constexpr EnumStopBits kTodos[] = {EnumStopBits::none, EnumStopBits::one, EnumStopBits::onePointFive,
                                          EnumStopBits::two};
QString label(EnumStopBits stopBits);
std::optional<EnumStopBits> getByValue(int value);
}  // namespace EnumStopBitsExtension

// The text of `porta` that asks for the scale to be found by probing every port.
inline const QString kPortaAutomatica = QStringLiteral("Automática");

// The settings of one reading of the checkout scale; callers build a fresh one per reading.
struct BalancaConfig {
    EnumModeloBalanca modeloBalanca = EnumModeloBalanca::toledo;
    QString porta;
    int baudRate = 4800;
    int bits = 8;
    EnumParity parity = EnumParity::none;
    EnumStopBits stopBits = EnumStopBits::one;
    // Milliseconds between the request and each look for the answer.
    int sleep = 100;

    // Exactly "Automática": no trimming and no case folding, so a port named otherwise is looked up as typed.
    bool portaAutomatica() const { return porta == kPortaAutomatica; }
};
