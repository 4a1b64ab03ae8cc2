#pragma once

#include <QString>
#include <optional>

// The state of a POS app on the payment hub, stored by its integer value.
enum class EnumStatusAplicativoHub { desconhecido = 0, disponivel = 1, ocupado = 2 };

namespace EnumStatusAplicativoHubValues {
inline int value(EnumStatusAplicativoHub s) { return static_cast<int>(s); }
// A value no state has reads as `desconhecido`.
inline EnumStatusAplicativoHub getByValue(std::optional<int> value) {
    if (!value || *value < 0 || *value > 2) return EnumStatusAplicativoHub::desconhecido;
    return static_cast<EnumStatusAplicativoHub>(*value);
}
}  // namespace EnumStatusAplicativoHubValues

// A POS app as the hub announces it when it links to this counter: not stored yet, so never
// deleted.
struct POSHubDto {
    QString nome;
    EnumStatusAplicativoHub status = EnumStatusAplicativoHub::desconhecido;
    QString serial;
    bool possuiPix = false;

    bool isDeleted() const { return false; }
};
