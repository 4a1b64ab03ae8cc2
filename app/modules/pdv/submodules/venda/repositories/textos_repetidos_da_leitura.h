#pragma once

#include <QByteArrayView>
#include <QHashFunctions>
#include <QString>
#include <QtGlobal>
#include <cstddef>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "app/modules/pdv/submodules/venda/repositories/lugares_por_hash.h"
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
        const std::size_t h = hash(utf8);
        const std::optional<qint32> guardado = lugares_.achar(h, [&](qint32 i) {
            const Guardado& g = guardados_[std::size_t(i)];
            return g.tamanho == utf8.size() &&
                   std::memcmp(bytes_.data() + g.inicio, utf8.data(), std::size_t(g.tamanho)) == 0;
        });
        return guardado ? guardados_[std::size_t(*guardado)].texto : guardar(utf8, h);
    }

private:
    static constexpr qsizetype kMaximo = 16384;

    // A kept text and its bytes, which lie in `bytes_` from `inicio`.
    struct Guardado {
        qsizetype inicio;
        qsizetype tamanho;
        QString texto;
    };

    // Seeded per process, so the places texts take cannot be foreseen from the texts alone.
    std::size_t hash(QByteArrayView utf8) const { return qHash(utf8, semente_); }
    QString guardar(QByteArrayView utf8, std::size_t h);
    void crescer();

    std::size_t semente_;
    LugaresPorHash lugares_;
    std::vector<Guardado> guardados_;
    std::string bytes_;
};
