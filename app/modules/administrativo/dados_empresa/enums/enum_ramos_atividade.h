#pragma once

#include <QList>
#include <QString>

// The lines of business asked in the set-up step; they decide the next step only.
enum class EnumRamosAtividade { varejoEmGeral, baresERestaurantes };

namespace EnumRamosAtividadeExtension {

inline const QList<EnumRamosAtividade>& values() {
    static const QList<EnumRamosAtividade> all{EnumRamosAtividade::varejoEmGeral, EnumRamosAtividade::baresERestaurantes};
    return all;
}

inline QString label(EnumRamosAtividade ramo) {
    return ramo == EnumRamosAtividade::varejoEmGeral ? QStringLiteral("Varejo em geral")
                                                     : QStringLiteral("Bares e restaurantes");
}

}  // namespace EnumRamosAtividadeExtension
