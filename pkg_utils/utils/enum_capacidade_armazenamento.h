#pragma once

#include <QString>
#include <QtGlobal>

// Units of storage size, powers of 1024. There is none above gigabyte: a terabyte is
// written as 1024 GB.
enum class EnumCapacidadeArmazenamento { byte, kilobyte, megabyte, gigabyte };

namespace EnumCapacidadeArmazenamentoValues {

// "B", "KB", "MB", "GB".
QString sigla(EnumCapacidadeArmazenamento unit);
qint64 quantidadeBytes(EnumCapacidadeArmazenamento unit);
// "EnumCapacidadeArmazenamento.megabyte".
QString toString(EnumCapacidadeArmazenamento unit);

// A size in bytes in the largest unit not above it: "1,50 KB", "2.0 KB" (a whole quotient
// keeps its ".0"), "0 B" for zero and for anything below one byte.
QString formatarBytes(double bytes);

}  // namespace EnumCapacidadeArmazenamentoValues
