#pragma once

#include <QByteArrayView>
#include <QHashFunctions>
#include <QString>
#include <QtGlobal>
#include <cstddef>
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

    // Seeded per process, so the places texts take cannot be foreseen from the texts alone.
    quint64 hash(QByteArrayView utf8) const { return quint64(qHash(utf8, semente_)); }
    QString guardar(QByteArrayView utf8, quint64 h);
    void crescer();

    std::size_t semente_;
    std::vector<Lugar> lugares_;
    std::vector<Guardado> guardados_;
    std::string bytes_;
};
