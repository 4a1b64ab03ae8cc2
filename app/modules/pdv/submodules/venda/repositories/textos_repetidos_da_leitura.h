#pragma once

#include <QByteArrayView>
#include <QString>
#include <QtGlobal>
#include <cstring>
#include <string>
#include <vector>

#include "app/shared/sqflite/sql_row_cursor.h"

// The texts a long read's rows repeat (a regular's name, the payment methods and amounts, a
// table's service), each kept once by the read and shared by the rows that carry it: a year's
// list then holds (and touches) one block per distinct text instead of one per row. Found by
// the bytes the statement gives, so a repeated text costs no conversion and no block of its
// own even while it is read. Bounded, so a read of texts that never repeat keeps no more than
// that many; empty texts stay as read (an empty text and a null one compare equal).
class TextosRepetidosDaLeitura {
public:
    TextosRepetidosDaLeitura();

    // The text of a column of text affinity (a number stored there comes back as text), as
    // the cursor reads it.
    QString coluna(const SqlRowCursor& row, int c) {
        const QByteArrayView utf8 = row.utf8(c);
        // A NULL (most rows' rare texts) is told by its view alone, without another look at the column.
        if (utf8.isNull()) return QString();
        return utf8.isEmpty() ? row.text(c) : comum(utf8);
    }
    // A text the read joined itself, never empty.
    QString comum(QByteArrayView utf8) {
        const quint64 h = hash(utf8);
        if (!lugares_.empty()) {
            const std::size_t mascara = lugares_.size() - 1;
            for (std::size_t l = std::size_t(h) & mascara; lugares_[l].texto >= 0; l = (l + 1) & mascara) {
                const Lugar& lugar = lugares_[l];
                if (lugar.marca != marca(h)) continue;
                const Guardado& g = guardados_[std::size_t(lugar.texto)];
                if (g.tamanho == utf8.size() &&
                    std::memcmp(bytes_.data() + g.inicio, utf8.data(), std::size_t(g.tamanho)) == 0)
                    return g.texto;
            }
        }
        return guardar(utf8, h);
    }

private:
    static constexpr qsizetype kMaximo = 16384;

    // A place of the open-addressed table: the hash's high half beside the kept text its low
    // bits chose, so that texts sharing a place are mostly told apart without their bytes
    // (Qt's QHash keeps no hash and compares the key of every place it passes).
    struct Lugar {
        quint32 marca = 0;
        qint32 texto = -1;
    };
    // A kept text and its bytes, which lie in `bytes_` from `inicio`.
    struct Guardado {
        qsizetype inicio;
        qsizetype tamanho;
        QString texto;
    };

    static quint32 marca(quint64 h) { return quint32(h >> 32); }

    // The text's bytes hashed a machine word at a time in line with the look-up, seeded per
    // process as Qt's hashes are: Qt's hash of bytes is a call of its own, dearer for a shop's
    // short texts, and dearer still on a processor without AES instructions.
    quint64 hash(QByteArrayView utf8) const {
        const char* p = utf8.data();
        qsizetype n = utf8.size();
        quint64 h = semente_ ^ (quint64(n) * kMultiplicador);
        if (n >= 8) {
            const char* const fim = p + n;
            for (; n > 8; p += 8, n -= 8) h = misturar(h, palavra<quint64>(p));
            // The last word overlaps the one before it; the length is already in the hash.
            h = misturar(h, palavra<quint64>(fim - 8));
        } else if (n >= 4) {
            h = misturar(h, (quint64(palavra<quint32>(p)) << 32) | palavra<quint32>(p + n - 4));
        } else if (n > 0) {
            h = misturar(h, (quint64(uchar(p[0])) << 16) | (quint64(uchar(p[n / 2])) << 8) | uchar(p[n - 1]));
        }
        h = (h ^ (h >> 33)) * 0xff51afd7ed558ccdULL;
        h = (h ^ (h >> 33)) * 0xc4ceb9fe1a85ec53ULL;
        return h ^ (h >> 33);
    }
    static constexpr quint64 kMultiplicador = 0x9e3779b97f4a7c15ULL;
    static quint64 misturar(quint64 h, quint64 w) {
        h = (h ^ w) * kMultiplicador;
        return h ^ (h >> 32);
    }
    template <typename Palavra>
    static Palavra palavra(const char* p) {
        Palavra w;
        std::memcpy(&w, p, sizeof w);
        return w;
    }
    QString guardar(QByteArrayView utf8, quint64 h);
    void crescer();

    quint64 semente_;
    std::vector<Lugar> lugares_;
    std::vector<Guardado> guardados_;
    std::string bytes_;
};
