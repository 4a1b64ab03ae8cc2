#include "app/shared/dtos/uuid.h"

#include <atomic>
#include <chrono>
#include <random>

namespace {

// 100-nanosecond steps from the start of the Gregorian calendar (1582-10-15) to the Unix epoch.
constexpr quint64 kGregorianToUnix = 0x01B21DD213814000ULL;

// What stays the same for every id of this process: a clock sequence and a node id drawn at
// random, the node with its multicast bit set, as a node id that is no network card's address
// must have.
struct Origem {
    quint16 sequencia;
    quint64 no;
};

Origem origem() {
    std::random_device aleatorio;
    std::uniform_int_distribution<quint64> sorteio;
    const quint64 no = (sorteio(aleatorio) & 0xFFFFFFFFFFFFULL) | 0x010000000000ULL;
    return Origem{quint16(sorteio(aleatorio) & 0x3FFF), no};
}

}  // namespace

// Made in the process rather than by libuuid, which for every id first tries to reach its daemon
// through a socket (about 100 us each here, three ids per sale line). A clock that has not moved
// since the last id, or went back, gives the step after the last one, so the ids of a process
// never repeat; the random node and sequence keep them apart from other processes' ids.
QString Uuid::v1() {
    static const Origem o = origem();
    static std::atomic<quint64> ultimo{0};
    const auto desdeUnix = std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::system_clock::now().time_since_epoch());
    const quint64 agora = quint64(desdeUnix.count() / 100) + kGregorianToUnix;
    quint64 anterior = ultimo.load(std::memory_order_relaxed);
    quint64 t = 0;
    do {
        t = agora > anterior ? agora : anterior + 1;
    } while (!ultimo.compare_exchange_weak(anterior, t, std::memory_order_relaxed));
    return v1(t, o.sequencia, o.no);
}

quint64 Uuid::momento(const QDateTime& quando) {
    return quint64(quando.toMSecsSinceEpoch()) * 10000 + kGregorianToUnix;
}

// Written digit by digit: snprintf's format parsing cost more than the rest of a new id.
QString Uuid::v1(quint64 momento, quint16 sequencia, quint64 no) {
    static constexpr char16_t kHex[] = u"0123456789abcdef";
    QString text(36, Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    const auto hex = [&out](quint64 value, int digits) {
        for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4) *out++ = kHex[(value >> shift) & 0xFU];
    };
    hex(momento & 0xFFFFFFFFU, 8);
    *out++ = u'-';
    hex((momento >> 32) & 0xFFFFU, 4);
    *out++ = u'-';
    hex(((momento >> 48) & 0x0FFFU) | 0x1000U, 4);
    *out++ = u'-';
    hex(((sequencia >> 8) & 0x3FU) | 0x80U, 2);
    hex(sequencia & 0xFFU, 2);
    *out++ = u'-';
    hex(no & 0xFFFFFFFFFFFFULL, 12);
    return text;
}
