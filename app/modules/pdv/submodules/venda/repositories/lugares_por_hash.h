#pragma once

#include <QtGlobal>
#include <cstddef>
#include <optional>
#include <vector>

// An open-addressed table of places in a list its user keeps, each beside the high half of its
// hash while the low bits choose where a look-up starts: most entries a look-up passes are told
// apart by that half, without a look at the list (Qt's QHash keeps no hash and compares the key
// of every entry it passes). Its user keeps it at most half full, so a look-up soon meets its
// entry or a free place.
class LugaresPorHash {
public:
    // Empty, with `lugares` places, a power of two.
    void esvaziar(std::size_t lugares) { lugares_.assign(lugares, Lugar{}); }
    std::size_t lugares() const { return lugares_.size(); }

    // Starts fetching the place a look-up of hash `h` begins at: a caller with many look-ups
    // to make over a table larger than the processor's caches asks a few ahead.
    void preparar(std::size_t h) const {
        if (!lugares_.empty()) __builtin_prefetch(&lugares_[h & (lugares_.size() - 1)]);
    }

    void por(std::size_t h, qint32 indice) {
        const std::size_t mascara = lugares_.size() - 1;
        std::size_t l = h & mascara;
        while (lugares_[l].indice >= 0) l = (l + 1) & mascara;
        lugares_[l] = Lugar{marca(h), indice};
    }

    // The place in the list of the entry of hash `h` that `procurado` takes for the one looked for.
    template <typename Procurado>
    std::optional<qint32> achar(std::size_t h, const Procurado& procurado) const {
        if (lugares_.empty()) return std::nullopt;
        const std::size_t mascara = lugares_.size() - 1;
        for (std::size_t l = h & mascara; lugares_[l].indice >= 0; l = (l + 1) & mascara) {
            const Lugar& lugar = lugares_[l];
            if (lugar.marca == marca(h) && procurado(lugar.indice)) return lugar.indice;
        }
        return std::nullopt;
    }

private:
    struct Lugar {
        quint32 marca = 0;
        qint32 indice = -1;
    };
    static quint32 marca(std::size_t h) { return quint32(quint64(h) >> 32); }

    std::vector<Lugar> lugares_;
};
